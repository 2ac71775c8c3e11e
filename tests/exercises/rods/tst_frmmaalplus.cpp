// How many times: rods, sum and field laid out by START, the count typed
// and judged, FOUT, NIEUW and STOP, driven as a child does it.

#include "exercises/rods/frmmaalplus.h"
#include "support/harness.h"
#include "support/rods.h"

using namespace rbtest;
using rb::bgr;
using rb::rnd::forRange;

namespace {
// Drives the how-many-times rod form. START lays out n rods of value t, their written sum, the
// product n × t and a hundred field with t's multiples coloured, and the child types n. Each START
// scripts two draws, the rod count as n − 1 within 9 and 1 and the value t within 10 and 1, so n
// runs from 2 to 10. The answer helper clicks the box, types and presses CONTROLE. The buttons and
// verdict helpers turn visibility into letter strings, so one compare pins which of START,
// CONTROLE, FOUT, NIEUW, STOP and foutje, and which of tick, cross and banner, are shown.
frmmaalplus *open(ProgramFixture &f) { return openExercise<frmmaalplus>(f, "cmdmaalplus", true); }

// START with n rods of value t.
void start(ProgramFixture &f, frmmaalplus *w, int n, int t)
{
    f.script({forRange(n - 1, 9, 1), forRange(t, 10, 1)});
    click(w->cmdstart);
}

void answer(frmmaalplus *w, const QString &text)
{
    // Clicking the box first matters because, after a right answer, that click empties the box and
    // brings CONTROLE back, as the wrong-check test shows.
    click(w->txtaantal1);
    type(w->txtaantal1, text);
    click(w->cmdcontrole);
}

// START, CONTROLE, FOUT, NIEUW, STOP, "foutje" as letters.
QString buttons(frmmaalplus *w)
{
    // The letters come in the order S C F N X j, with '-' standing for a hidden control.
    return visibleLetters({{w->cmdstart, 'S'}, {w->cmdcontrole, 'C'}, {w->cmdfout, 'F'}, {w->cmdnieuw, 'N'},
                           {w->cmdstop, 'X'}, {w->cmdfoutje, 'j'}});
}
// The verdict the child sees: tick, cross, banner.
QString verdict(frmmaalplus *w)
{
    return visibleLetters({{w->imggoed, 'v'}, {w->imgfout[0], 'x'}, {w->lblfout, 'b'}});
}
} // namespace

class TestFrmmaalplus : public QObject
{
    Q_OBJECT
private slots:
    void opensReady()
    {
        ProgramFixture f;
        frmmaalplus *w = open(f);
        QVERIFY(w);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmmaalplus"});
        QVERIFY(!f.program().mainEnabled());
        QCOMPARE(w->caption(), QStringLiteral("Vermenigvuldiging : hoeveel x"));
        QCOMPARE(w->backColor(), QColor(113, 169, 109));
        // In the ready state only START, STOP and foutje are shown, with no verdict, no rods and
        // no numbered cells until START.
        QCOMPARE(buttons(w), QStringLiteral("S---Xj"));
        QCOMPARE(verdict(w), QStringLiteral("---"));
        QCOMPARE(rodsSeen(w), QStringList());
        QCOMPARE(sumSeen(w), QString());
        QCOMPARE(numberedCells(w), QSet<int>());
        QCOMPARE(colouredCells(w), QSet<int>());
        QCOMPARE(w->lblmaler->caption(), QStringLiteral(" "));
        QCOMPARE(w->lblmaler->backColor(), QColor(141, 141, 141));
        QCOMPARE(w->lblmaal->caption(), QStringLiteral("X"));
        QCOMPARE(w->Label1->caption(), QStringLiteral("="));
        QCOMPARE(w->cmdcontrole->toolTip(), QStringLiteral("CONTROLE"));
        QCOMPARE(w->cmdfoutje->toolTip(), QStringLiteral("foutje"));
        // The ruler is black, like its labels.
        QCOMPARE(ctl<rb::Line>(w, "Line1")->color(), QColor(0, 0, 0));
        QCOMPARE(ctl<rb::Label>(w, "lbleen(2)")->caption(), QStringLiteral("10"));
        QCOMPARE(ctl<rb::Label>(w, "lbleen(2)")->foreColor(), QColor(0, 0, 0));
    }

    void exercise_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("t");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<QString>("product");
        // The data spans the smallest and largest exercises, 2 × 1 and 10 × 10; the sum repeats t,
        // n times, joined by " + ".
        QTest::newRow("10 x 10, the largest") << 10 << 10 << "10 + 10 + 10 + 10 + 10 + 10 + 10 + 10 + 10 + 10" << "100";
        QTest::newRow("2 x 1, the smallest") << 2 << 1 << "1 + 1" << "2";
        QTest::newRow("3 x 4") << 3 << 4 << "4 + 4 + 4" << "12";
        QTest::newRow("7 x 7, black rods") << 7 << 7 << "7 + 7 + 7 + 7 + 7 + 7 + 7" << "49";
    }
    void exercise()
    {
        QFETCH(int, n);
        QFETCH(int, t);
        QFETCH(QString, sum);
        QFETCH(QString, product);
        ProgramFixture f;
        frmmaalplus *w = open(f);
        start(f, w, n, t);

        QCOMPARE(rodsSeen(w), rodNames(t, n));
        QCOMPARE(w->rod(t, 0)->fillColor(), rb::staaf::kleur(t)->back);
        // A rod's width grows with its value: t = 4 gives rb::tw(600 · 4 + 15), which is
        // rb::tw(2415).
        QCOMPARE(w->rod(t, 0)->width(), rb::tw(600.0 * t + 15));
        QCOMPARE(sumSeen(w), sum);
        QCOMPARE(w->lblmaler->caption(), QString::number(t));
        QCOMPARE(w->lblmaler->backColor(), rb::staaf::kleur(t)->back);
        QCOMPARE(w->lblmaler->foreColor(), rb::staaf::kleur(t)->text);
        QCOMPARE(w->lblquotient->caption(), product); // n x t is shown, n is asked
        // START numbers 101 cells, which NIEUW later keeps; NIEUW removes only the colouring of
        // t's multiples.
        QCOMPARE(numberedCells(w).size(), 101);
        QCOMPARE(w->lbl100veld->caption(64), QStringLiteral("64"));
        QCOMPARE(colouredCells(w), multiples(t));
        // Cell 10·t, the tenth multiple, takes t's field colour; for t = 4 that is cell 40.
        QCOMPARE(w->lbl100veld->label(10 * t)->backColor(), rb::staaf::veldkleur(t)->back);
        QCOMPARE(buttons(w), QStringLiteral("-C---j"));
        QCOMPARE(w->focusWidget(), w->txtaantal1);

        // Wrong: the banner, the cross and FOUT with the focus; the answer stays.
        answer(w, QString::number(n + 1));
        // n + 1 is always wrong, so the cross and banner show and only FOUT and foutje remain,
        // with FOUT taking the focus.
        QCOMPARE(verdict(w), QStringLiteral("-xb"));
        QCOMPARE(buttons(w), QStringLiteral("--F--j"));
        QCOMPARE(w->focusWidget(), w->cmdfout);
        QCOMPARE(w->txtaantal1->text(), QString::number(n + 1));
        QCOMPARE(w->lblfout->caption(), QStringLiteral("fout : opnieuw"));

        // FOUT: the box emptied and focused, CONTROLE back, the same rods.
        click(w->cmdfout);
        QCOMPARE(verdict(w), QStringLiteral("---"));
        QCOMPARE(buttons(w), QStringLiteral("-C---j"));
        QCOMPARE(w->txtaantal1->text(), QString());
        QCOMPARE(w->focusWidget(), w->txtaantal1);
        QCOMPARE(rodsSeen(w), rodNames(t, n));

        // Right: the tick, 51 paws and NIEUW with the focus; STOP still hidden.
        answer(w, QString::number(n));
        QCOMPARE(verdict(w), QStringLiteral("v--"));
        // A right answer shows 51 paws alongside the tick.
        QCOMPARE(pawsSeen(w), 51);
        QCOMPARE(buttons(w), QStringLiteral("---N-j"));
        QCOMPARE(w->focusWidget(), w->cmdnieuw);

        // NIEUW: back to ready; the field keeps its numbers, grey again.
        click(w->cmdnieuw);
        // NIEUW returns to the ready buttons with the focus on START, and clears the rods, the
        // sum, the multiplier label and the product.
        QCOMPARE(buttons(w), QStringLiteral("S---Xj"));
        QCOMPARE(w->focusWidget(), w->cmdstart);
        QCOMPARE(verdict(w), QStringLiteral("---"));
        QCOMPARE(pawsSeen(w), 0);
        QCOMPARE(rodsSeen(w), QStringList());
        QCOMPARE(sumSeen(w), QString());
        QCOMPARE(w->lblmaler->caption(), QString());
        QCOMPARE(w->lblmaler->backColor(), QColor(141, 141, 141));
        QCOMPARE(w->lblmaler->foreColor(), QColor(0, 0, 0));
        QCOMPARE(w->lblquotient->caption(), QString());
        QCOMPARE(w->txtaantal1->text(), QString());
        QCOMPARE(numberedCells(w).size(), 101);
        QCOMPARE(colouredCells(w), QSet<int>());
    }

    // CONTROLE writes the answer back as its rule reads it and shows the
    // verdict; how a typed answer is read is tst_staafcontrole's table.
    void typedAnswers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("right");
        // An empty box is written back as "0" and judged wrong. "03" stays as typed and counts as
        // 3, which is right for three rods. "3,5" stays as typed and is judged wrong.
        QTest::newRow("empty") << "" << "0" << false;
        QTest::newRow("leading zero") << "03" << "03" << true;
        QTest::newRow("fraction") << "3,5" << "3,5" << false;
    }
    void typedAnswers()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, right);
        ProgramFixture f;
        frmmaalplus *w = open(f);
        start(f, w, 3, 6);
        answer(w, typed);
        QCOMPARE(w->txtaantal1->text(), shown);
        QCOMPARE(verdict(w), right ? QStringLiteral("v--") : QStringLiteral("-xb"));
    }

    void beforeTheFirstStartOneIsRight()
    {
        ProgramFixture f;
        frmmaalplus *w = open(f);
        // Even before any START, clicking the box shows CONTROLE beside START.
        click(w->txtaantal1);
        QCOMPARE(buttons(w), QStringLiteral("SC--Xj"));
        // With nothing drawn yet, 1 is judged right: the tick and paws appear while START and STOP
        // stay.
        type(w->txtaantal1, "1");
        click(w->cmdcontrole);
        QCOMPARE(verdict(w), QStringLiteral("v--"));
        QCOMPARE(pawsSeen(w), 51);
        QCOMPARE(buttons(w), QStringLiteral("S--NXj"));
    }

    void aWrongCheckAfterTheRightOneStaysIntoTheNextExercise()
    {
        ProgramFixture f;
        frmmaalplus *w = open(f);
        start(f, w, 4, 5);
        answer(w, "4");
        click(w->txtaantal1); // CONTROLE back beside the tick, the box empty
        QCOMPARE(buttons(w), QStringLiteral("-C-N-j"));
        QCOMPARE(w->txtaantal1->text(), QString());
        // Checking the empty box writes "0", which is wrong for 4. The tick, cross and banner then
        // all show at once, with FOUT beside NIEUW.
        click(w->cmdcontrole);
        QCOMPARE(w->txtaantal1->text(), QStringLiteral("0"));
        QCOMPARE(verdict(w), QStringLiteral("vxb"));
        QCOMPARE(pawsSeen(w), 51);
        QCOMPARE(buttons(w), QStringLiteral("--FN-j"));

        // NIEUW removes the tick and paws but keeps the cross, the banner and FOUT.
        click(w->cmdnieuw);
        QCOMPARE(verdict(w), QStringLiteral("-xb"));
        QCOMPARE(buttons(w), QStringLiteral("S-F-Xj"));
        // After NIEUW a check judges against the exercise just finished.
        start(f, w, 2, 9);
        QCOMPARE(verdict(w), QStringLiteral("-xb"));
        QCOMPARE(buttons(w), QStringLiteral("-CF--j")); // FOUT lies over CONTROLE
        QVERIFY(liesOver(w->cmdfout, w->cmdcontrole));
        click(w->cmdfout);
        QCOMPARE(verdict(w), QStringLiteral("---"));
        answer(w, "2");
        QCOMPARE(verdict(w), QStringLiteral("v--"));
    }

    void foutjeEmptiesTheBoxInEveryState()
    {
        ProgramFixture f;
        frmmaalplus *w = open(f);
        type(w->txtaantal1, "12");
        // Before START, foutje empties and focuses the box without touching the buttons. After a
        // wrong answer it does the same and keeps the cross, the banner and FOUT.
        click(w->cmdfoutje);
        QCOMPARE(w->txtaantal1->text(), QString());
        QCOMPARE(w->focusWidget(), w->txtaantal1);
        QCOMPARE(buttons(w), QStringLiteral("S---Xj"));
        start(f, w, 5, 2);
        answer(w, "7");
        click(w->cmdfoutje);
        QCOMPARE(w->txtaantal1->text(), QString());
        QCOMPARE(w->focusWidget(), w->txtaantal1);
        QCOMPARE(verdict(w), QStringLiteral("-xb"));
        QCOMPARE(buttons(w), QStringLiteral("--F--j"));
    }

    void stopAndReopen()
    {
        ProgramFixture f;
        frmmaalplus *w = open(f);
        // The centred position is recorded before anything moves. moveTw(0, 0) then shifts the
        // window, so the reopening can be seen to centre it again.
        const QPoint centre = w->pos();
        start(f, w, 6, 3);
        answer(w, "6");
        click(w->cmdnieuw);
        w->moveTw(0, 0);
        click(w->cmdstop);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis2"});
        QVERIFY(!f.program().mainEnabled());

        // Reopening goes through the board's own button instead of open. The field still has its
        // 101 numbers but no colours.
        click(ctl(f.program().existing("frmkiesbasis2"), "cmdmaalplus"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frmmaalplus"});
        QCOMPARE(w->pos(), centre); // centred at every showing
        QCOMPARE(buttons(w), QStringLiteral("S---Xj"));
        QCOMPARE(numberedCells(w).size(), 101);
        QCOMPARE(colouredCells(w), QSet<int>());
    }

    void stackingOfTheDesign()
    {
        ProgramFixture f;
        frmmaalplus *w = open(f);
        // Rods of two values in one row: the smaller lies in front.
        w->maler = 3;
        w->laatstestaaf = 1;
        w->toonoptelling();
        w->maler = 8;
        w->toonoptelling();
        QVERIFY(liesOver(w->rod(3, 0), w->rod(8, 0)));
        // rod(1, 9) also lies over rod(2, 0), and even the largest rod lies over Shape2.
        QVERIFY(liesOver(w->rod(1, 9), w->rod(2, 0)));
        QVERIFY(liesOver(w->rod(10, 0), w->Shape2));
        QCOMPARE(sumSeen(w), QStringLiteral("8 + 8"));
        // The cross lies over the tick, the answer box over both.
        QVERIFY(liesOver(w->imgfout[0], w->imggoed));
        QVERIFY(liesOver(w->txtaantal1, w->imgfout[0]));
    }
};

REKENBORD_TEST_MAIN(TestFrmmaalplus)
#include "tst_frmmaalplus.moc"
