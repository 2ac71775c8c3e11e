// The two ten-hop windows, driven as a child does it: START with scripted
// draws, the two hops, STOP and opening again.

#include "exercises/bridgepractice/frmbrugdraad2b.h"
#include "exercises/bridgepractice/frmbrugdraad2minb.h"
#include "support/harness.h"

using namespace rbtest;
using rb::rnd::forRange;

namespace {
// Beads may only take these two colours; green() fails on any bead that is neither grey nor green.
const QColor kGrey(192, 192, 192), kGreen(0, 255, 0);

// Opens the plus or the minus window through its button on the first board. The static_cast gives
// the conditional the common type TenHopForm*, and the other branch converts to it.
TenHopForm *open(ProgramFixture &f, bool plus)
{
    return plus ? static_cast<TenHopForm *>(openExercise<frmbrugdraad2b>(f, "cmdbrugdraad"))
                : openExercise<frmbrugdraad2minb>(f, "cmdbrugdraadmin");
}

// START with the first draws d (1..8), u and b (1..9).
void start(ProgramFixture &f, TenHopForm *w, int d, int u, int b)
{
    // The draws are queued before the click because START takes them while it runs, in the order
    // d, u, b; the ranges passed to forRange are 1 to 8 for d and 1 to 9 for u and b.
    f.script({forRange(d, 8, 1), forRange(u, 9, 1), forRange(b, 9, 1)});
    click(w->cmdstart);
}

// START, STOP, first hop, second hop.
QString buttons(TenHopForm *w)
{
    // Each button that is visible adds its letter in this fixed order. For example, "--1-" means
    // only the first-hop button can be pressed, and "SX--" means START and STOP can.
    return visibleLetters({{w->cmdstart, 'S'}, {w->cmdstop2, 'X'}, {w->cmdnaar10, '1'}, {w->cmdverder, '2'}});
}
// The beads that are green.
QList<int> green(TenHopForm *w)
{
    // Bead indices are collected in ascending order, so callers sort any expected list before
    // comparing.
    QList<int> l;
    for (int k = 0; k < TenHopForm::kBeads; ++k) {
        // QCOMPARE returns from the function it sits in when it fails, and a function returning
        // QList<int> cannot take a bare return. The void lambda records the failure and lets the
        // loop go on.
        if (w->Shpdraad[k]->fillColor() == kGreen)
            l << k;
        else
            [&] { QCOMPARE(w->Shpdraad[k]->fillColor(), kGrey); }();
    }
    return l;
}
// The beads where a bird stands.
QList<int> birds(TenHopForm *w)
{
    QList<int> l;
    // isHidden reads each bird's own flag, so the list is right even when the window itself is not
    // on screen.
    for (int k = 0; k < TenHopForm::kBeads; ++k)
        if (!w->imghum[k]->isHidden())
            l << k;
    return l;
}
// The sum line as the child sees it: the shown labels' captions.
QString sumLine(TenHopForm *w)
{
    QStringList l;
    // Labels are read in screen order, and hidden or empty ones are dropped. The number slots that
    // START leaves empty therefore vanish: after START with 37 + 8 the line reads "37 + 8 = 37 + +
    // =".
    for (rb::Label *x : {w->lblmult1, w->lblplus, w->lblmult2, w->lblgelijk, w->lblgetal1b, w->lblplus2,
                         w->lblgetal2b, w->lblplus3, w->lblgetal2c, w->lblgelijk2, w->lbluitkomst})
        if (!x->isHidden() && !x->caption().isEmpty())
            l << x->caption();
    return l.join(' ');
}
// The split under the second number: "left|right", with a '*' for each red dot shown.
QString split(TenHopForm *w)
{
    // A hidden label shows as "-" and a shown one by its caption. So "-|-" means neither half of
    // the split is up, and "|" means both are shown but empty.
    QString s = (w->lbltot10b->isHidden() ? QStringLiteral("-") : w->lbltot10b->caption()) + '|'
        + (w->lblverder10b->isHidden() ? QStringLiteral("-") : w->lblverder10b->caption());
    // The two split lines are added only when both are shown; one line alone adds nothing.
    if (!w->lnetot10->isHidden() && !w->lneverder10->isHidden())
        s += QStringLiteral(" /\\");
    // One '*' is added for each red dot that is not hidden, so "**" means both dots are up.
    for (rb::Shape *dot : w->shpstip)
        s += dot->isHidden() ? "" : "*";
    return s;
}
// Qt stacks siblings in the order of their parent's child list, later ones on top, so a higher
// index means drawn above. Both widgets must be children of front's parent; a widget missing from
// the list gets index -1 and counts as lowest.
bool above(QWidget *front, QWidget *back)
{
    const QObjectList &c = front->parent()->children();
    return c.indexOf(front) > c.indexOf(back);
}
} // namespace

// Each slot named X_data fills the table that slot X then runs once per row, covering the plus
// window and the minus window.
class TestFrmbrugdraad : public QObject
{
    Q_OBJECT
private slots:
    void opensFromTheFirstBoard_data()
    {
        QTest::addColumn<bool>("plus");
        QTest::addColumn<QString>("caption");
        QTest::newRow("plus") << true << "Over het volgende tiental";
        QTest::newRow("min") << false << "Over het volgende tiental met min";
    }
    void opensFromTheFirstBoard()
    {
        QFETCH(bool, plus);
        QFETCH(QString, caption);
        ProgramFixture f;
        TenHopForm *w = open(f, plus);
        QVERIFY(w);
        // Only the exercise window is shown; the board that opened it is hidden.
        QCOMPARE(visibleForms(f.program()), QStringList{w->formName()});
        QVERIFY(!f.program().mainEnabled());
        QCOMPARE(w->caption(), caption);
        QCOMPARE(w->size(), QSize(792, 529));
        // Before any START only the START button is there: no green bead, no bird, no sum line and
        // no split.
        QCOMPARE(buttons(w), QStringLiteral("S---"));
        QCOMPARE(green(w), QList<int>());
        QCOMPARE(birds(w), QList<int>());
        QCOMPARE(sumLine(w), QString());
        QCOMPARE(split(w), QStringLiteral("-|-"));
        // All bead numbers stay empty until the first START fills them from d.
        for (rb::Label *l : w->lblcif)
            QCOMPARE(l->caption(), QString());
        QCOMPARE(w->cmdstop2->toolTip(), QStringLiteral("stop !"));
    }

    void hops_data()
    {
        QTest::addColumn<bool>("plus");
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("u");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("afterStart");
        QTest::addColumn<QString>("afterFirst");
        QTest::addColumn<QString>("afterSecond");
        QTest::addColumn<QString>("split");
        QTest::addColumn<QList<int>>("beads"); // start, ten, end
        // Trace for this row: draws 3, 7, 8 give 37 + 8. The bird starts on bead 7 (37 counted
        // from 30), hops 3 to bead 10, then hops 5 to bead 15, which is 45.
        QTest::newRow("plus 37 + 8") << true << 3 << 7 << 8 << "37 + 8 = 37 + + =" << "37 + 8 = 37 + 3 + ="
                                     << "37 + 8 = 37 + 3 + 5 = 45" << "3|5" << QList<int>{7, 10, 15};
        // The minus window turns the same draws into 45 - 8. It walks the same beads backwards, 15
        // to 10 to 7, with hops of 5 and then 3.
        QTest::newRow("min 45 - 8") << false << 3 << 7 << 8 << "45 - 8 = 45 - - =" << "45 - 8 = 45 - 5 - ="
                                    << "45 - 8 = 45 - 5 - 3 = 37" << "5|3" << QList<int>{15, 10, 7};
        // With 89 + 9 the first hop is only 1 and the end bead 18 stands for 98; the bead numbers
        // then run from 80 to 100.
        QTest::newRow("plus 89 + 9") << true << 8 << 9 << 9 << "89 + 9 = 89 + + =" << "89 + 9 = 89 + 1 + ="
                                     << "89 + 9 = 89 + 1 + 8 = 98" << "1|8" << QList<int>{9, 10, 18};
        QTest::newRow("min 98 - 9") << false << 8 << 9 << 9 << "98 - 9 = 98 - - =" << "98 - 9 = 98 - 8 - ="
                                    << "98 - 9 = 98 - 8 - 1 = 89" << "8|1" << QList<int>{18, 10, 9};
        // u = 1 becomes 7, then b = 1 gives 8 - 1 ... : s = 8 -> 9, s = 16 stays.
        QTest::newRow("plus first draw 1, 1") << true << 1 << 1 << 1 << "17 + 9 = 17 + + ="
                                              << "17 + 9 = 17 + 3 + =" << "17 + 9 = 17 + 3 + 6 = 26" << "3|6"
                                              << QList<int>{7, 10, 16};
    }
    void hops()
    {
        QFETCH(bool, plus);
        QFETCH(int, d);
        QFETCH(int, u);
        QFETCH(int, b);
        QFETCH(QString, afterStart);
        QFETCH(QString, afterFirst);
        QFETCH(QString, afterSecond);
        QFETCH(QString, split);
        QFETCH(QList<int>, beads);
        ProgramFixture f;
        TenHopForm *w = open(f, plus);
        start(f, w, d, u, b);
        // After START only the first-hop button is shown; START and STOP are hidden until the
        // second hop is done.
        QCOMPARE(buttons(w), QStringLiteral("--1-"));
        QCOMPARE(sumLine(w), afterStart);
        QCOMPARE(birds(w), QList<int>{beads[0]});
        QCOMPARE(green(w), QList<int>{beads[0]});
        QCOMPARE(::split(w), QStringLiteral("-|-"));
        // Bead 0 carries ten times d and bead 20 carries that plus 20, for example 30 and 50 when
        // d is 3.
        QCOMPARE(w->lblcif[0]->caption(), QString::number(10 * d));
        QCOMPARE(w->lblcif[20]->caption(), QString::number(10 * d + 20));

        click(w->cmdnaar10);
        QCOMPARE(buttons(w), QStringLiteral("---2"));
        QCOMPARE(sumLine(w), afterFirst);
        QCOMPARE(birds(w), QList<int>{10});
        // In the minus rows the start bead lies above 10, so the expected pair is sorted to match
        // green()'s ascending order.
        QList<int> two{beads[0], 10};
        std::sort(two.begin(), two.end());
        QCOMPARE(green(w), two);
        // After the first hop only the left half of the split is filled, both lines are drawn and
        // both red dots show. For 37 + 8 this reads "3| /\**".
        QCOMPARE(::split(w), split.left(2) + QStringLiteral(" /\\**"));

        click(w->cmdverder);
        QCOMPARE(buttons(w), QStringLiteral("SX--"));
        QCOMPARE(sumLine(w), afterSecond);
        QCOMPARE(birds(w), QList<int>{beads[2]});
        QList<int> three = beads;
        std::sort(three.begin(), three.end());
        QCOMPARE(green(w), three);
        // After the second hop both halves and both lines show, and the red dots are hidden again.
        QCOMPARE(::split(w), split + QStringLiteral(" /\\"));

        // START again at once: the last exercise goes.
        start(f, w, 2, 5, 9);
        QCOMPARE(buttons(w), QStringLiteral("--1-"));
        QCOMPARE(birds(w).size(), 1);
        QCOMPARE(green(w).size(), 1);
        // The new START clears both split captions but keeps the labels shown, and takes down the
        // lines and the dots.
        QCOMPARE(::split(w), QStringLiteral("|"));
        // The new d of 2 puts 20 under bead 0.
        QCOMPARE(w->lblcif[0]->caption(), QStringLiteral("20"));
    }

    void stopAndOpenAgain_data()
    {
        QTest::addColumn<bool>("plus");
        QTest::newRow("plus") << true;
        QTest::newRow("min") << false;
    }
    void stopAndOpenAgain()
    {
        QFETCH(bool, plus);
        ProgramFixture f;
        TenHopForm *w = open(f, plus);
        start(f, w, 8, 9, 9);
        // With d = 8, bead 20 reads 100, the largest number the line reaches.
        QCOMPARE(w->lblcif[20]->caption(), QStringLiteral("100"));
        click(w->cmdnaar10);
        click(w->cmdverder);
        click(w->cmdstop2);
        // STOP hides the window and shows the first board, while the main window stays disabled.
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        QVERIFY(!f.program().mainEnabled());
        QCOMPARE(::split(w), QStringLiteral("|"));
        click(ctl(f.program().existing("frmkiesbasis"), plus ? "cmdbrugdraad" : "cmdbrugdraadmin"));
        QCOMPARE(visibleForms(f.program()), QStringList{w->formName()});
        // Opening again gives back the same window object, which is why the old captions can still
        // be read from it.
        QCOMPARE(f.program().existing(w->formName()), w);
        // The old bead numbers under grey beads, no bird, no sum line, START and STOP.
        QCOMPARE(buttons(w), QStringLiteral("SX--"));
        QCOMPARE(w->lblcif[0]->caption(), QStringLiteral("80"));
        QCOMPARE(w->lblcif[20]->caption(), QStringLiteral("100"));
        QCOMPARE(green(w), QList<int>());
        QCOMPARE(birds(w), QList<int>());
        QCOMPARE(sumLine(w), QString());
        QCOMPARE(::split(w), QStringLiteral("|"));
        QCOMPARE(w->lblmult2->caption(), QStringLiteral("9")); // kept, but hidden
        QVERIFY(w->lblmult2->isHidden());
    }

    // Runs every first draw of u and b with d fixed at 4, in both windows, and counts which (u, b)
    // pair the window ends up with. The 29 expected counts add up to 81, so every draw lands
    // somewhere, and both windows must give the same spread.
    void theDrawOverAllFirstDraws()
    {
        // The pairs (u, b) that the 81 first draws give, with how many give each.
        const QMap<QPair<int, int>, int> expected{
            {{2, 9}, 1}, {{3, 8}, 1}, {{3, 9}, 1}, {{4, 7}, 1}, {{4, 8}, 1}, {{4, 9}, 1},
            {{5, 6}, 2}, {{5, 7}, 2}, {{5, 8}, 3}, {{5, 9}, 9},
            {{6, 6}, 1}, {{6, 7}, 2}, {{6, 8}, 2}, {{6, 9}, 4},
            {{7, 6}, 4}, {{7, 7}, 4}, {{7, 8}, 4}, {{7, 9}, 6},
            {{8, 5}, 2}, {{8, 6}, 4}, {{8, 7}, 4}, {{8, 8}, 4}, {{8, 9}, 3},
            {{9, 4}, 2}, {{9, 5}, 2}, {{9, 6}, 4}, {{9, 7}, 3}, {{9, 8}, 3}, {{9, 9}, 1}};
        for (bool plus : {true, false}) {
            ProgramFixture f;
            TenHopForm *w = open(f, plus);
            QMap<QPair<int, int>, int> seen;
            for (int u = 1; u <= 9; ++u)
                for (int b = 1; b <= 9; ++b) {
                    start(f, w, 4, u, b);
                    // The pair is read back from the window after START, not taken from the draws.
                    seen[{w->u, w->b}] += 1;
                    QVERIFY(w->s >= 11 && w->s <= 18);
                    QCOMPARE(w->lblmult2->caption(), QString::number(w->b));
                    // The plus window shows 40 + u and the minus window 40 + u + b; for example, u
                    // = 7 and b = 8 give 47 and 55.
                    QCOMPARE(w->lblmult1->caption(), QString::number(plus ? 40 + w->u : 40 + w->u + w->b));
                    // Both hops are clicked because START is hidden between START and the second
                    // hop (as hops() checks); only then can the next START be clicked.
                    click(w->cmdnaar10);
                    click(w->cmdverder);
                }
            QCOMPARE(seen, expected);
        }
    }

    void designOfTheBeadLine_data()
    {
        QTest::addColumn<bool>("plus");
        QTest::addColumn<QList<int>>("birdLefts"); // beads 3, 14, 16 (pixels)
        QTest::addColumn<int>("firstHopLeft");
        QTest::addColumn<int>("secondHopLeft");
        QTest::addColumn<QPoint>("splitDot");
        QTest::addColumn<QPoint>("sumDot");
        // The two windows place birds, hop buttons and dots a few pixels apart, and their hop
        // buttons swap places at 405 and 592.
        QTest::newRow("plus") << true << QList<int>{112, 528, 608} << 405 << 592 << QPoint(248, 104)
                              << QPoint(520, 40);
        QTest::newRow("min") << false << QList<int>{104, 527, 603} << 592 << 405 << QPoint(248, 120)
                             << QPoint(512, 48);
    }
    void designOfTheBeadLine()
    {
        QFETCH(bool, plus);
        QFETCH(QList<int>, birdLefts);
        QFETCH(int, firstHopLeft);
        QFETCH(int, secondHopLeft);
        QFETCH(QPoint, splitDot);
        QFETCH(QPoint, sumDot);
        ProgramFixture f;
        TenHopForm *w = open(f, plus);
        QCOMPARE(w->imghum[3]->x(), birdLefts[0]);
        QCOMPARE(w->imghum[14]->x(), birdLefts[1]);
        QCOMPARE(w->imghum[16]->x(), birdLefts[2]);
        // On the posts the birds stand higher.
        QCOMPARE(w->imghum[0]->geometry(), QRect(0, 224, 40, 64));
        QCOMPARE(w->imghum[10]->geometry(), QRect(376, 232, 40, 64));
        QCOMPARE(w->imghum[20]->geometry(), QRect(752, 224, 40, 64));
        QCOMPARE(w->imghum[5]->y(), 248);
        // The last bead number is 41 wide against 25 for the one before it; bead 20 is the label
        // that reaches 100.
        QCOMPARE(w->lblcif[20]->width(), 41);
        QCOMPARE(w->lblcif[19]->width(), 25);
        QCOMPARE(w->cmdnaar10->x(), firstHopLeft);
        QCOMPARE(w->cmdverder->x(), secondHopLeft);
        QCOMPARE(w->shpstip[0]->pos(), splitDot);
        QCOMPARE(w->shpstip[1]->pos(), sumDot);
        // In the minus window slot 0 of shpstip is the control named "shpstip(2)", so the array
        // index and the control's number differ there.
        QCOMPARE(w->shpstip[0]->objectName(), plus ? "shpstip(0)" : "shpstip(2)");
        // Birds behind beads, string, posts and numbers; the ground over the
        // posts; the dots over their labels; the numbers over the posts.
        for (int k : {0, 5, 10, 20}) {
            // Each checked bird must lie below its bead, its number, Line1 and Shape2.
            QVERIFY(above(w->Shpdraad[k], w->imghum[k]));
            QVERIFY(above(w->lblcif[k], w->imghum[k]));
            QVERIFY(above(w->Line1, w->imghum[k]));
            QVERIFY(above(w->Shape2, w->imghum[k]));
        }
        // Bead 4 sits above Line1, and the numbers sit above the post shapes; Shape4 covers
        // Shape1.
        QVERIFY(above(w->Shpdraad[4], w->Line1));
        QVERIFY(above(w->lblcif[10], w->Shape2));
        QVERIFY(above(w->lblcif[0], w->Shape1));
        QVERIFY(above(w->lblcif[20], w->Shape3));
        QVERIFY(above(w->Shape4, w->Shape1));
        // Each red dot must be drawn over the label it marks, or the label would hide it.
        QVERIFY(above(w->shpstip[0], w->lblverder10b));
        QVERIFY(above(w->shpstip[1], w->lblgetal2c));
    }
};

REKENBORD_TEST_MAIN(TestFrmbrugdraad)
#include "tst_frmbrugdraad.moc"
