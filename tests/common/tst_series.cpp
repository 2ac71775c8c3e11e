// The reward routine and the counter of the exercise series.

#include "common/ui/series.h"
#include "support/harness.h"

class TestSeries : public QObject
{
    Q_OBJECT
private slots:
    void eindereeksShowsTheFirstPicturesOfEachGroup()
    {
        QWidget parent;
        QList<rb::Picture *> a, b;
        for (int i = 0; i < 20; ++i) {
            a.append(new rb::Picture(&parent));
            b.append(new rb::Picture(&parent));
            a.last()->hide();
            b.last()->hide();
        }
        auto shown = [](const QList<rb::Picture *> &g) {
            int n = 0;
            for (rb::Picture *w : g)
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
