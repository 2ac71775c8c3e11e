// The verdict scale and the reward routine of the exercise series.

#include "common/series.h"
#include "support/harness.h"

class TestSeries : public QObject
{
    Q_OBJECT
private slots:
    void oordeel_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("r");
        QTest::addColumn<QString>("text");
        const QStringList scale{"dat is super",       "dat is uitstekend",        "dat is prima",
                                "dat is goed",        "dat gaat al aardig",       "je moet nog wat oefenen ",
                                "vraag best even hulp "};
        for (int n : {10, 14, 15})
            for (int r = 0; r <= n; ++r)
                QTest::addRow("N=%d r=%d", n, r) << n << r << scale[qMin(n - r, 6)];
    }
    void oordeel()
    {
        QFETCH(int, n);
        QFETCH(int, r);
        QFETCH(QString, text);
        QCOMPARE(rb::oordeel(r, n), text);
    }

    void eindereeksShowsTheFirstPicturesOfEachGroup()
    {
        QWidget parent;
        QList<QWidget *> a, b;
        for (int i = 0; i < 20; ++i) {
            a.append(new QWidget(&parent));
            b.append(new QWidget(&parent));
            a.last()->hide();
            b.last()->hide();
        }
        auto shown = [](const QList<QWidget *> &g) {
            int n = 0;
            for (QWidget *w : g)
                n += w->isVisibleTo(w->parentWidget()) ? 1 : 0;
            return n;
        };
        rb::eindereeks(-1, {a, b});
        QCOMPARE(shown(a) + shown(b), 0);
        rb::eindereeks(3 * 5 - 1, {a, b});
        QCOMPARE(shown(a), 15);
        QCOMPARE(shown(b), 15);
        QVERIFY(!a[15]->isVisibleTo(&parent));
        rb::eindereeks(40, {a, b}); // past the end of the groups: no crash, all shown
        QCOMPARE(shown(a), 20);
        rb::verbergbeloning({a, b});
        QCOMPARE(shown(a) + shown(b), 0);
    }

    void telgemaaktStopsAtTheTopOf16Bits()
    {
        rb::Label label;
        int counter = 32766;
        rb::telgemaakt(counter, &label);
        QCOMPARE(label.caption(), QStringLiteral("32767"));
        rb::telgemaakt(counter, &label);
        QCOMPARE(counter, 32767);
    }
};

REKENBORD_TEST_MAIN(TestSeries)
#include "tst_series.moc"
