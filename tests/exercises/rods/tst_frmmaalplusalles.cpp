// All tables mixed: START, the product clicked on the reduced field, the
// multiples coloured after a wrong answer, FOUT, NIEUW and STOP.

#include "exercises/rods/frmmaalplusalles.h"
#include "support/harness.h"
#include "support/rods.h"

using namespace rbtest;
using rb::rnd::forRange;

namespace {
// The window is reached through the chooser button "cmdtafelsall", with a fresh fixture in each
// test.
frmmaalplusalles *open(ProgramFixture &f) { return openExercise<frmmaalplusalles>(f, "cmdtafelsall", true); }

void start(ProgramFixture &f, frmmaalplusalles *w, int n, int t)
{
    // START uses two scripted values: first n - 1 for the rod count n, then t for the table.
    // lblmaler then shows t.
    f.script({forRange(n - 1, 9, 1), forRange(t, 10, 1)});
    click(w->cmdstart);
}

void answer(frmmaalplusalles *w, int cell)
{
    click(w->lbl100veld->cell(cell));
    click(w->cmdcontrole);
}

// START, CONTROLE, FOUT, NIEUW, STOP.
QString buttons(frmmaalplusalles *w)
{
    return visibleLetters(
        {{w->cmdstart, 'S'}, {w->cmdcontrole, 'C'}, {w->cmdfout, 'F'}, {w->cmdnieuw, 'N'}, {w->cmdstop, 'X'}});
}
QString verdict(frmmaalplusalles *w)
{
    // 'k' is lblklik. In this window it counts as part of the verdict, shown while an exercise
    // waits for its answer.
    return visibleLetters({{w->imggoed, 'v'}, {w->imgfout[0], 'x'}, {w->lblfout, 'b'}, {w->lblklik, 'k'}});
}
} // namespace

class TestFrmmaalplusalles : public QObject
{
    Q_OBJECT
private slots:
    void opensReady()
    {
        ProgramFixture f;
        frmmaalplusalles *w = open(f);
        QVERIFY(w);
        QCOMPARE(w->caption(), QStringLiteral("Vermenigvuldiging : alle tafels oefenen"));
        // These checks pin the form's fixed look: its background colour, the white Line1, the "5"
        // in lbleen(1) and the single space in the empty answer label.
        QCOMPARE(w->backColor(), QColor(0, 98, 98));
        QCOMPARE(buttons(w), QStringLiteral("S---X"));
        QCOMPARE(verdict(w), QStringLiteral("----"));
        QCOMPARE(numberedCells(w), QSet<int>());
        QCOMPARE(ctl<rb::Line>(w, "Line1")->color(), QColor(255, 255, 255));
        QCOMPARE(ctl<rb::Label>(w, "lbleen(1)")->caption(), QStringLiteral("5"));
        QCOMPARE(w->lbluitkomst->caption(), QStringLiteral(" "));
    }

    void exercise_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("wrongCell");
        QTest::newRow("10 x 10") << 10 << 10 << 90;
        QTest::newRow("2 x 1, the cell is n itself") << 2 << 1 << 3;
        QTest::newRow("7 x 8") << 7 << 8 << 54;
        QTest::newRow("3 x 9, a blank cell") << 3 << 9 << 29;
    }
    void exercise()
    {
        QFETCH(int, n);
        QFETCH(int, t);
        QFETCH(int, wrongCell);
        ProgramFixture f;
        frmmaalplusalles *w = open(f);
        start(f, w, n, t);
        QCOMPARE(rodsSeen(w), rodNames(t, n));
        QCOMPARE(w->lblquotient->caption(), QString::number(n));
        QCOMPARE(w->lblmaler->caption(), QString::number(t));
        // The field numbers 43 cells, and these always include the asked product n * t.
        QCOMPARE(numberedCells(w).size(), 43);
        QVERIFY(numberedCells(w).contains(n * t));
        QCOMPARE(colouredCells(w), QSet<int>());
        QCOMPARE(buttons(w), QStringLiteral("-C---"));
        QCOMPARE(verdict(w), QStringLiteral("---k"));

        answer(w, wrongCell);
        // A wrong cell shows the cross and lblfout and keeps the hint. Only FOUT is left, and it
        // takes the focus.
        QCOMPARE(verdict(w), QStringLiteral("-xbk"));
        QCOMPARE(buttons(w), QStringLiteral("--F--"));
        QCOMPARE(w->focusWidget(), w->cmdfout);
        // The multiples of t coloured; every one keeps its number.
        QCOMPARE(colouredCells(w), multiples(t));
        // The field colour comes from rb::staaf::veldkleur(t). Cell t is itself a multiple of t,
        // so it is among the coloured cells.
        QCOMPARE(w->lbl100veld->label(t)->backColor(), rb::staaf::veldkleur(t)->back);
        for (int m : multiples(t))
            QVERIFY(numberedCells(w).contains(m));

        // FOUT empties the answer but leaves the multiples coloured.
        click(w->cmdfout);
        QCOMPARE(w->lbluitkomst->caption(), QString());
        QCOMPARE(buttons(w), QStringLiteral("-C---"));
        QCOMPARE(colouredCells(w), multiples(t)); // until NIEUW

        // The right cell puts the product in lbluitkomst, hides the hint and leaves only NIEUW.
        answer(w, n * t);
        QCOMPARE(w->lbluitkomst->caption(), QString::number(n * t));
        QCOMPARE(verdict(w), QStringLiteral("v---"));
        QCOMPARE(pawsSeen(w), 51);
        QCOMPARE(buttons(w), QStringLiteral("---N-"));

        // NIEUW brings back START and STOP, puts the focus on START, and blanks the field's
        // numbers, colours and rods.
        click(w->cmdnieuw);
        QCOMPARE(buttons(w), QStringLiteral("S---X"));
        QCOMPARE(w->focusWidget(), w->cmdstart);
        QCOMPARE(numberedCells(w), QSet<int>());
        QCOMPARE(colouredCells(w), QSet<int>());
        QCOMPARE(w->lbluitkomst->caption(), QString());
        QCOMPARE(w->lblquotient->caption(), QString());
        QCOMPARE(rodsSeen(w), QStringList());
        QCOMPARE(pawsSeen(w), 0);
    }

    void theAnswerFieldLiesOverTheTickAndTheCross()
    {
        ProgramFixture f;
        frmmaalplusalles *w = open(f);
        // The answer field, cross and tick overlap, and FOUT lies over CONTROLE, so only one of
        // each pair can be seen at a time.
        QVERIFY(liesOver(w->lbluitkomst, w->imgfout[0]));
        QVERIFY(liesOver(w->imgfout[0], w->imggoed));
        QVERIFY(liesOver(w->cmdfout, w->cmdcontrole));
    }

    void beforeTheFirstStartAnEmptiedAnswerIsRight()
    {
        ProgramFixture f;
        frmmaalplusalles *w = open(f);
        // Before any START, the emptied answer is read as 0 and judged right, and NIEUW then shows
        // beside START and STOP.
        click(w->lbluitkomst);
        QCOMPARE(buttons(w), QStringLiteral("SC--X"));
        click(w->cmdcontrole);
        QCOMPARE(w->lbluitkomst->caption(), QStringLiteral("0"));
        QCOMPARE(verdict(w), QStringLiteral("v---"));
        QCOMPARE(buttons(w), QStringLiteral("S--NX"));
    }

    void afterNieuwTheKeptTableColoursTheBlankField()
    {
        ProgramFixture f;
        frmmaalplusalles *w = open(f);
        start(f, w, 3, 4);
        answer(w, 12);
        // After NIEUW the last table, x 4, is still held. An emptied answer is then wrong and
        // colours the multiples of 4 on an unnumbered field.
        click(w->cmdnieuw);
        click(w->lbluitkomst);
        click(w->cmdcontrole);
        QCOMPARE(verdict(w), QStringLiteral("-xb-"));
        QCOMPARE(colouredCells(w), multiples(4));
        QCOMPARE(numberedCells(w), QSet<int>());
        // START keeps the verdict and FOUT; the colours add up until NIEUW.
        start(f, w, 2, 5);
        QCOMPARE(verdict(w), QStringLiteral("-xbk"));
        QCOMPARE(buttons(w), QStringLiteral("-CF--"));
        QCOMPARE(colouredCells(w), multiples(4));
        click(w->cmdfout);
        answer(w, 11); // a blank cell: wrong
        // Colours from successive wrong answers add up. Cell 20, a multiple of both 4 and 5, ends
        // with the colour of 5, the later one.
        QCOMPARE(colouredCells(w), multiples(4) + multiples(5));
        QCOMPARE(w->lbl100veld->label(20)->backColor(), rb::staaf::veldkleur(5)->back);
        click(w->cmdfout);
        // 10 is 2 x 5, the right answer, and the NIEUW after it clears every colour.
        answer(w, 10);
        click(w->cmdnieuw);
        QCOMPARE(colouredCells(w), QSet<int>());
    }

    void afterTheRightAnswerAnEmptiedAnswerIsWrong()
    {
        ProgramFixture f;
        frmmaalplusalles *w = open(f);
        start(f, w, 6, 6);
        answer(w, 36);
        click(w->lbluitkomst);
        QCOMPARE(buttons(w), QStringLiteral("-C-N-"));
        // After the right 36, an emptied answer is read as 0 and judged wrong. It adds the cross
        // and the colours of 6, while pawsSeen stays 51.
        click(w->cmdcontrole);
        QCOMPARE(verdict(w), QStringLiteral("vxb-"));
        QCOMPARE(colouredCells(w), multiples(6));
        QCOMPARE(pawsSeen(w), 51);
    }

    void stopAndReopen()
    {
        ProgramFixture f;
        frmmaalplusalles *w = open(f);
        const QPoint centre = w->pos();
        start(f, w, 4, 2);
        answer(w, 8);
        click(w->cmdnieuw);
        // The window is moved away and then closed, so the position check after reopening shows it
        // is put back where it first opened.
        w->moveTw(0, 0);
        click(w->cmdstop);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis2"});
        click(ctl(f.program().existing("frmkiesbasis2"), "cmdtafelsall"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frmmaalplusalles"});
        QCOMPARE(w->pos(), centre);
        QCOMPARE(buttons(w), QStringLiteral("S---X"));
    }
};

REKENBORD_TEST_MAIN(TestFrmmaalplusalles)
#include "tst_frmmaalplusalles.moc"
