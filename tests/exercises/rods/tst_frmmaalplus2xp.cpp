// The products of one table clicked on the product field: the reduced
// field, the product box, the strategy help, FOUT, NIEUW and STOP.

#include "exercises/rods/frmmaalplus2xp.h"
#include "common/rules/tables.h"
#include "support/harness.h"
#include "support/rods.h"

using namespace rbtest;
using rb::rnd::forRange;

namespace {
// The window is reached through the chooser button "cmdmaalxp". Each test again uses a fresh
// fixture.
frmmaalplus2xp *open(ProgramFixture &f) { return openExercise<frmmaalplus2xp>(f, "cmdmaalxp", true); }

void table(ProgramFixture &f, frmmaalplus2xp *w, int t, int n)
{
    // As in the typed variant, one scripted value n - 1 gives n rods for the table press.
    f.script({forRange(n - 1, 9, 1)});
    click(w->tafelknop(t));
}

void answer(frmmaalplus2xp *w, int cell)
{
    // The answer is given by clicking a cell of lbl100veld, which fills lblproduct, instead of
    // typing.
    click(w->lbl100veld->cell(cell));
    click(w->cmdcontrole);
}

// CONTROLE, FOUT, NIEUW, STOP, the question mark.
QString buttons(frmmaalplus2xp *w)
{
    // '?' stands for cmdhelp, the strategy help button.
    return visibleLetters({{w->cmdcontrole, 'C'}, {w->cmdfout, 'F'}, {w->cmdnieuw, 'N'}, {w->cmdstop, 'X'},
                           {w->cmdhelp, '?'}});
}
QString verdict(frmmaalplus2xp *w)
{
    return visibleLetters({{w->imggoed, 'v'}, {w->imgfout[0], 'x'}, {w->lblfout, 'b'}});
}
QSet<int> productCells()
{
    const QList<int> &p = rb::tafels::tafelproducten();
    // The product list becomes a set so it can be compared with numberedCells, and any repeated
    // product counts once.
    return QSet<int>(p.begin(), p.end());
}
} // namespace

class TestFrmmaalplus2xp : public QObject
{
    Q_OBJECT
private slots:
    void opensReady()
    {
        ProgramFixture f;
        frmmaalplus2xp *w = open(f);
        QVERIFY(w);
        QCOMPARE(w->caption(), QStringLiteral("Vermenigvuldiging : productgetallen leren"));
        QCOMPARE(tableRow(w), QStringLiteral("KABCDEFGHI"));
        QCOMPARE(buttons(w), QStringLiteral("---X-"));
        QCOMPARE(numberedCells(w), QSet<int>());
        // The product box starts as a single space, not empty, which the first CONTROLE also turns
        // into "0".
        QCOMPARE(w->lblproduct->caption(), QStringLiteral(" "));
        QVERIFY(!w->lblklik->isVisible());
        QVERIFY(!w->lblhelp->isVisible());
        // The hint and the help text wear the default label colours.
        QCOMPARE(w->lblklik->backColor(), rb::buttonFace());
        QCOMPARE(w->lblhelp->foreColor(), rb::windowText());
    }

    void exerciseOfATable()
    {
        ProgramFixture f;
        frmmaalplus2xp *w = open(f);
        table(f, w, 7, 6);
        // For x 7 the row keeps "kies" and f, the sixth letter, shown but disabled.
        QCOMPARE(tableRow(w), QStringLiteral("k-----f---"));
        QCOMPARE(rodsSeen(w), rodNames(7, 6));
        QCOMPARE(sumSeen(w), QStringLiteral("7 + 7 + 7 + 7 + 7 + 7"));
        QCOMPARE(w->lblquotient->caption(), QStringLiteral("6"));
        QCOMPARE(w->lblmaler->caption(), QStringLiteral("7"));
        // This window gives the multiplier label a fixed black background and white text, not the
        // rod colour that the typed variant uses.
        QCOMPARE(w->lblmaler->backColor(), QColor(0, 0, 0));
        QCOMPARE(w->lblmaler->foreColor(), QColor(255, 255, 255));
        // The field is reduced: only the table products are numbered, and no cell is coloured at
        // any point.
        QCOMPARE(numberedCells(w), productCells());
        QCOMPARE(colouredCells(w), QSet<int>()); // this window never colours the field
        QVERIFY(w->lblklik->isVisible());
        QCOMPARE(w->lblklik->caption(), QStringLiteral("klik op het juiste product"));
        QCOMPARE(buttons(w), QStringLiteral("C---?"));

        // A blank cell empties the box; CONTROLE makes it "0": wrong.
        click(w->lbl100veld->cell(41));
        QCOMPARE(w->lblproduct->caption(), QString());
        // CONTROLE writes "0" into the empty box, and 0 is not 6 x 7 = 42.
        click(w->cmdcontrole);
        QCOMPARE(w->lblproduct->caption(), QStringLiteral("0"));
        QCOMPARE(verdict(w), QStringLiteral("-xb"));
        QCOMPARE(buttons(w), QStringLiteral("-F--?"));
        QCOMPARE(w->focusWidget(), w->cmdfout);
        QCOMPARE(colouredCells(w), QSet<int>());
        // A cell clicked meanwhile fills the box, but only FOUT leads on.
        click(w->lbl100veld->cell(42));
        QCOMPARE(w->lblproduct->caption(), QStringLiteral("42"));
        QCOMPARE(buttons(w), QStringLiteral("-F--?"));
        // FOUT empties the box that the cell click filled and clears the verdict.
        click(w->cmdfout);
        QCOMPARE(w->lblproduct->caption(), QString());
        QCOMPARE(verdict(w), QStringLiteral("---"));

        click(w->cmdhelp);
        QVERIFY(w->lblhelp->isVisible());
        // For 6 rods the help builds on 5 x 7 plus one more 7: 35 + 7 = 42.
        QCOMPARE(w->lblhelp->caption(), QStringLiteral(" denk eerst aan 5 x 7 = 35 en tel er 1 x 7 = 7 bij "));
        // Pressing help hides the '?' button, so only CONTROLE is left.
        QCOMPARE(buttons(w), QStringLiteral("C----"));

        // 42 is 6 x 7, so this takes the right branch and leaves only NIEUW.
        answer(w, 42);
        QCOMPARE(verdict(w), QStringLiteral("v--"));
        QCOMPARE(pawsSeen(w), 51);
        QCOMPARE(buttons(w), QStringLiteral("--N--"));
        QVERIFY(w->lblhelp->isVisible()); // the text stays until NIEUW
        QVERIFY(w->lblklik->isVisible());

        // NIEUW re-enables "kies" and x 7, blanks and greys the field, empties the help text and
        // hides the hint.
        click(w->cmdnieuw);
        QCOMPARE(tableRow(w), QStringLiteral("K-----F---"));
        QCOMPARE(buttons(w), QStringLiteral("---X-"));
        QCOMPARE(numberedCells(w), QSet<int>()); // blank and grey
        QVERIFY(!w->lblhelp->isVisible());
        QCOMPARE(w->lblhelp->caption(), QString());
        QVERIFY(!w->lblklik->isVisible());
        QCOMPARE(w->lblproduct->caption(), QString());
        QCOMPARE(pawsSeen(w), 0);
        QCOMPARE(rodsSeen(w), QStringList());
    }

    void theHelpButtonForFourToNineRods_data()
    {
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("help");
        QTest::addColumn<int>("numbered");
        // By these rows help shows for 4 and 9 rods with x 3 and x 9. It does not show for 2, 3 or
        // 10 rods, nor for x 10 even with 5 or 9 rods.
        QTest::newRow("x 3, 2 rods") << 3 << 2 << false << 43;
        QTest::newRow("x 3, 3 rods") << 3 << 3 << false << 43;
        QTest::newRow("x 3, 4 rods") << 3 << 4 << true << 43;
        QTest::newRow("x 9, 9 rods") << 9 << 9 << true << 43;
        QTest::newRow("x 2, 10 rods") << 2 << 10 << false << 43;
        // Table x 10 numbers all 101 cells, while every other table shows the 43 product cells.
        QTest::newRow("x 10, 5 rods") << 10 << 5 << false << 101;
        QTest::newRow("x 10, 9 rods") << 10 << 9 << false << 101;
    }
    void theHelpButtonForFourToNineRods()
    {
        QFETCH(int, t);
        QFETCH(int, n);
        QFETCH(bool, help);
        QFETCH(int, numbered);
        ProgramFixture f;
        frmmaalplus2xp *w = open(f);
        table(f, w, t, n);
        QCOMPARE(w->cmdhelp->isVisible(), help);
        QCOMPARE(numberedCells(w).size(), numbered);
        // The "klik" hint shows for every table except x 10.
        QCOMPARE(w->lblklik->isVisible(), t != 10);
    }

    void strategyTexts_data()
    {
        QTest::addColumn<int>("n");
        // The columns are n then t, but table takes t before n, as in the call below.
        QTest::addColumn<int>("t");
        QTest::addColumn<QString>("text");
        QTest::newRow("4 x 3") << 4 << 3 << " denk eerst aan 5 x 3 = 15 en trek er 1 x 3 = 3 af ";
        // The strategy is chosen by the rod count. With 5 rods the help halves ten times t: 80 / 2
        // = 40 for x 8.
        QTest::newRow("5 x 8") << 5 << 8 << " denk eerst aan 10 x 8 = 80 en neem dan de helft ";
        QTest::newRow("6 x 4") << 6 << 4 << " denk eerst aan 5 x 4 = 20 en tel er 1 x 4 = 4 bij ";
        QTest::newRow("7 x 2") << 7 << 2 << " denk eerst aan 5 x 2 = 10 en dan aan 2 x 2 = 4.  Tel samen.";
        // With 7 or 8 rods the help splits n into 5 and n - 5. For 8 x 6 that is 30 + 18 = 48.
        QTest::newRow("8 x 6") << 8 << 6 << " denk eerst aan 5 x 6 = 30 en dan aan 3 x 6 = 18.  Tel samen.";
        // With 4 rods the help takes 5 x t minus one t, with 6 rods 5 x t plus one t, and with 9
        // rods 10 x t minus one t: 90 - 9 = 81.
        QTest::newRow("9 x 9") << 9 << 9 << " denk eerst aan 10 x 9 = 90 en trek er 1 x 9 = 9 af ";
    }
    void strategyTexts()
    {
        QFETCH(int, n);
        QFETCH(int, t);
        QFETCH(QString, text);
        ProgramFixture f;
        frmmaalplus2xp *w = open(f);
        table(f, w, t, n);
        click(w->cmdhelp);
        QCOMPARE(w->lblhelp->caption(), text);
        QVERIFY(!w->cmdhelp->isVisible()); // once per exercise
        // The help text is drawn over the first digit label lblcijfer1[0].
        QVERIFY(liesOver(w->lblhelp, w->lblcijfer1[0]));
    }

    void cellsAnswer_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("right");
        // With 4 rods of x 6, only cell 24 is right. Cell 25 holds a product of another table, so
        // it is numbered but wrong.
        QTest::newRow("the product") << 24 << "24" << true;
        QTest::newRow("cell 0") << 0 << "0" << false;
        QTest::newRow("another table's product") << 25 << "25" << false;
        // A blank cell empties the box, and CONTROLE then turns it into "0", the same as cell 0.
        QTest::newRow("a blank cell") << 84 << "0" << false;
    }
    void cellsAnswer()
    {
        QFETCH(int, cell);
        QFETCH(QString, shown);
        QFETCH(bool, right);
        ProgramFixture f;
        frmmaalplus2xp *w = open(f);
        table(f, w, 6, 4);
        answer(w, cell);
        QCOMPARE(w->lblproduct->caption(), shown);
        QCOMPARE(verdict(w), right ? QStringLiteral("v--") : QStringLiteral("-xb"));
    }

    void firstCheckTurnsTheBlankIntoZero()
    {
        ProgramFixture f;
        frmmaalplus2xp *w = open(f);
        table(f, w, 5, 3);
        // With no cell clicked, the initial single space is read as 0 and judged wrong against 15.
        click(w->cmdcontrole);
        QCOMPARE(w->lblproduct->caption(), QStringLiteral("0"));
        QCOMPARE(verdict(w), QStringLiteral("-xb"));
    }

    void beforeAnyTableAnEmptiedBoxIsRight()
    {
        ProgramFixture f;
        frmmaalplus2xp *w = open(f);
        // Clicking the product box before any table shows CONTROLE. The emptied box is then judged
        // right, as in the typed window.
        click(w->lblproduct);
        QCOMPARE(buttons(w), QStringLiteral("C--X-"));
        click(w->cmdcontrole);
        QCOMPARE(w->lblproduct->caption(), QStringLiteral("0"));
        QCOMPARE(verdict(w), QStringLiteral("v--"));
        QCOMPARE(buttons(w), QStringLiteral("--NX-"));
    }

    void aWrongCheckAfterTheRightOneStays()
    {
        ProgramFixture f;
        frmmaalplus2xp *w = open(f);
        table(f, w, 4, 3);
        answer(w, 12);
        // Clicking the box after a right answer brings CONTROLE back next to NIEUW.
        click(w->lblproduct);
        QCOMPARE(buttons(w), QStringLiteral("C-N--"));
        answer(w, 12); // the right product repeats the right branch
        QCOMPARE(verdict(w), QStringLiteral("v--"));
        click(w->lblproduct);
        answer(w, 16);
        // A wrong product after the right one adds the cross to the tick, and both FOUT and NIEUW
        // show.
        QCOMPARE(verdict(w), QStringLiteral("vxb"));
        QCOMPARE(buttons(w), QStringLiteral("-FN--"));
        click(w->cmdnieuw);
        QCOMPARE(verdict(w), QStringLiteral("-xb"));
        // NIEUW keeps the cross and FOUT, and STOP comes back alongside them.
        QCOMPARE(buttons(w), QStringLiteral("-F-X-"));
    }

    void stopAndReopen()
    {
        ProgramFixture f;
        frmmaalplus2xp *w = open(f);
        table(f, w, 2, 2);
        answer(w, 4);
        click(w->cmdnieuw);
        click(w->cmdstop);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis2"});
        click(ctl(f.program().existing("frmkiesbasis2"), "cmdmaalxp"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frmmaalplus2xp"});
        // Reopening through "cmdmaalxp" restores the full row and the opening buttons.
        QCOMPARE(tableRow(w), QStringLiteral("KABCDEFGHI"));
        QCOMPARE(buttons(w), QStringLiteral("---X-"));
    }
};

REKENBORD_TEST_MAIN(TestFrmmaalplus2xp)
#include "tst_frmmaalplus2xp.moc"
