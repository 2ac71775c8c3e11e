// Tens bars and unit cells.

#include "common/ui/controls.h"
#include "common/displays/tens.h"
#include "support/harness.h"

namespace {

// Orange marks a counted tens bar, silver a counted unit cell and white an empty place; kBox is
// the colour verbergstaven gives the number box.
const QColor kOrange(255, 128, 0), kSilver(192, 192, 192), kWhite(255, 255, 255), kBox(255, 192, 128);

// What a row of labels shows: "X" for visible and counted, "." for visible
// and empty, "-" for hidden; a counted label must carry its caption and
// colour, an empty one no caption and white.
QString look(const QList<rb::Label *> &places, const QColor &counted, const QString &caption)
{
    QString s;
    for (rb::Label *l : places) {
        // isVisibleTo the parent reads the label's own flag; the test windows are never shown, so
        // isVisible would be false for every label.
        if (!l->isVisibleTo(l->parentWidget())) {
            s += QLatin1Char('-');
        } else if (l->caption() == caption && l->backColor() == counted) {
            s += QLatin1Char('X');
        } else if (l->caption().isEmpty() && l->backColor() == kWhite) {
            s += QLatin1Char('.');
        } else {
            // Any other mix of caption and colour gives "?", so a half-drawn place fails the
            // string comparison.
            s += QLatin1Char('?');
        }
    }
    return s;
}

QString bars(const QList<rb::Label *> &b) { return look(b, kOrange, QStringLiteral("10")); }
QString cells(const QList<rb::Label *> &c) { return look(c, kSilver, QStringLiteral("1")); }

// Left edges of the ten unit cells, in the units twRect takes: 450 apart, except for two steps of
// 465.
QList<double> unitLefts() { return {720, 1170, 1620, 2085, 2535, 2985, 3435, 3885, 4350, 4800}; }

} // namespace

class TestTens : public QObject
{
    Q_OBJECT
private slots:
    void barsAreMadeAsDesigned()
    {
        QWidget window;
        // The arguments after the name are the count, left, top, width, height and the step from
        // one bar down to the next, so bar i sits at top 360 + 360*i.
        const auto b = rb::makeTensBars(&window, QStringLiteral("lblstaaf"), 10, 720, 360, 4455, 255, 360);
        QCOMPARE(b.size(), 10);
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(b[i]->objectName(), QStringLiteral("lblstaaf(%1)").arg(i));
            QCOMPARE(b[i]->index(), i);
            QCOMPARE(b[i]->geometry(), rb::twRect(720, 360 + 360 * i, 4455, 255));
            QCOMPARE(b[i]->caption(), QStringLiteral("10"));
            QCOMPARE(b[i]->backColor(), kOrange);
            QVERIFY(b[i]->hasBorder());
            QCOMPARE(b[i]->alignment(), Qt::AlignHCenter);
            // The bars are made hidden; drawing a count is what shows them.
            QVERIFY(!b[i]->isVisibleTo(&window));
        }
        // The cells take their left edges from the list and share one top, width and height, so
        // the last cell sits at 4800.
        const auto c = rb::makeUnitCells(&window, QStringLiteral("lblstaaf1"), unitLefts(), 3600, 375, 255);
        QCOMPARE(c.size(), 10);
        QCOMPARE(c[3]->objectName(), QStringLiteral("lblstaaf1(3)"));
        QCOMPARE(c[9]->geometry(), rb::twRect(4800, 3600, 375, 255));
        QCOMPARE(c[0]->caption(), QStringLiteral("1"));
        QCOMPARE(cells(c), QStringLiteral("----------"));
    }

    void tensBars_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("expected");
        // Rows for nine and for ten bars, with N from 0 to 10. The first min(N, count) bars are
        // counted and the rest show empty, so nine bars with N=10 give nine X. N=0 shows every bar
        // empty rather than hidden.
        for (int count : {10, 9})
            for (int n = 0; n <= 10; ++n) {
                const int orange = qMin(n, count);
                QTest::addRow("%d bars, N=%d", count, n)
                    << count << n << QString(orange, QLatin1Char('X')) + QString(count - orange, QLatin1Char('.'));
            }
    }
    void tensBars()
    {
        QFETCH(int, count);
        QFETCH(int, n);
        QFETCH(QString, expected);
        QWidget window;
        const auto b = rb::makeTensBars(&window, QStringLiteral("lblstaaf"), count, 720, 360, 4455, 255, 360);
        rb::toontientallen(b, n);
        QCOMPARE(bars(b), expected);
        // A count drawn after a larger one leaves nothing of the larger one.
        rb::toontientallen(b, count);
        rb::toontientallen(b, n);
        QCOMPARE(bars(b), expected);
        // Hiding keeps colours and captions; the next drawing rewrites them.
        rb::verbergstaven(b);
        QCOMPARE(bars(b), QString(count, QLatin1Char('-')));
        // Bar 0 keeps the colour of the last drawing with N: orange when N was above zero, white
        // when N was 0.
        QCOMPARE(b[0]->backColor(), n > 0 ? kOrange : kWhite);
        rb::toontientallen(b, 3);
        QCOMPARE(bars(b), QStringLiteral("XXX") + QString(count - 3, QLatin1Char('.')));
    }

    void verbergstavenResetsTheNumberBox()
    {
        QWidget window;
        const auto b = rb::makeTensBars(&window, QStringLiteral("lblstaaf"), 9, 720, 360, 4455, 255, 360);
        rb::TextBox box(&window);
        box.setBackColor(QColor(255, 0, 0));
        box.setText(QStringLiteral("53"));
        rb::toontientallen(b, 5);
        // Passed the box, verbergstaven also clears its text and sets kBox, whatever colour and
        // text the box had before.
        rb::verbergstaven(b, &box);
        QCOMPARE(bars(b), QStringLiteral("---------"));
        QCOMPARE(box.backColor(), kBox);
        QCOMPARE(box.text(), QString());
    }

    void unitCells_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("expected");
        // Only N from 1 to 9 draws cells; 0, 10, -1 and 32767 leave a fresh row fully hidden.
        QTest::newRow("N=0 changes nothing") << 0 << "----------";
        for (int n = 1; n <= 9; ++n)
            QTest::addRow("N=%d", n) << n << QString(n, QLatin1Char('X')) + QString(10 - n, QLatin1Char('.'));
        QTest::newRow("N=10 changes nothing") << 10 << "----------";
        QTest::newRow("N=-1 changes nothing") << -1 << "----------";
        QTest::newRow("N=32767 changes nothing") << 32767 << "----------";
    }
    void unitCells()
    {
        QFETCH(int, n);
        QFETCH(QString, expected);
        QWidget window;
        const auto c = rb::makeUnitCells(&window, QStringLiteral("lblstaaf1"), unitLefts(), 3600, 375, 255);
        rb::tooneenheden(c, n);
        QCOMPARE(cells(c), expected);
        // Over a row that shows 6: a count out of range keeps the 6, any
        // other count replaces it completely.
        rb::tooneenheden(c, 6);
        rb::tooneenheden(c, n);
        // drawn marks the counts that tooneenheden acts on; for any other count the row keeps
        // whatever it showed before.
        const bool drawn = n >= 1 && n <= 9;
        QCOMPARE(cells(c), drawn ? expected : QStringLiteral("XXXXXX...."));
        // Hidden and drawn again: the whole row is back.
        rb::verbergeenheden(c);
        QCOMPARE(cells(c), QStringLiteral("----------"));
        rb::tooneenheden(c, n);
        // After hiding, an out-of-range count leaves the row hidden, because it does not touch the
        // row at all.
        QCOMPARE(cells(c), drawn ? expected : QStringLiteral("----------"));
    }
};

REKENBORD_TEST_MAIN(TestTens)
#include "tst_tens.moc"
