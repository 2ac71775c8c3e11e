// The products of one table, typed: the table row, the exercise a table
// button lays out, the typed product judged, FOUT, NIEUW, "kies" and STOP.

#include "exercises/rods/frmmaalplus2.h"
#include "support/harness.h"
#include "support/rods.h"

using namespace rbtest;
using rb::rnd::forRange;

namespace {
// Every test builds its own ProgramFixture and reaches the window through the chooser button
// "cmdmaal", so no state carries over from one test to the next.
frmmaalplus2 *open(ProgramFixture &f) { return openExercise<frmmaalplus2>(f, "cmdmaal", true); }

// The table button of t, with n rods drawn.
void table(ProgramFixture &f, frmmaalplus2 *w, int t, int n)
{
    // A table press uses exactly one scripted value, and a value of n - 1 gives n rods: n = 4
    // scripts 3, and lblquotient then shows 4.
    f.script({forRange(n - 1, 9, 1)});
    click(w->tafelknop(t));
}

void answer(frmmaalplus2 *w, const QString &text)
{
    // The box is clicked before typing because that click alone hides the verdict and FOUT, as
    // aWrongCheckAfterTheRightOne shows.
    click(w->txtaantal1);
    type(w->txtaantal1, text);
    click(w->cmdcontrole);
}

QString row(frmmaalplus2 *w) { return tableRow(w); }
// CONTROLE, FOUT, NIEUW, STOP, "foutje".
QString buttons(frmmaalplus2 *w)
{
    // Each control gives its letter when visible and '-' when hidden, so "---Xj" means only STOP
    // and "foutje" are showing.
    return visibleLetters({{w->cmdcontrole, 'C'}, {w->cmdfout, 'F'}, {w->cmdnieuw, 'N'}, {w->cmdstop, 'X'},
                           {w->cmdfoutje, 'j'}});
}
QString verdict(frmmaalplus2 *w)
{
    // 'v' is the tick, 'x' is the first cross image and 'b' is lblfout. A tick and a cross can
    // show together, as "vxb" below.
    return visibleLetters({{w->imggoed, 'v'}, {w->imgfout[0], 'x'}, {w->lblfout, 'b'}});
}
} // namespace

class TestFrmmaalplus2 : public QObject
{
    Q_OBJECT
private slots:
    // Before any table the whole row is enabled, only STOP and "foutje" show, and the grid has no
    // numbers and no rods.
    void opensWithTheWholeRow()
    {
        ProgramFixture f;
        frmmaalplus2 *w = open(f);
        QVERIFY(w);
        QCOMPARE(w->caption(), QStringLiteral("Vermenigvuldiging : productgetallen leren"));
        QCOMPARE(row(w), QStringLiteral("KABCDEFGHI"));
        QCOMPARE(w->cmdkies->caption(), QStringLiteral("kies"));
        QCOMPARE(w->tafelknop(2)->caption(), QStringLiteral("x 2"));
        QCOMPARE(w->tafelknop(10)->caption(), QStringLiteral("x 10"));
        QCOMPARE(buttons(w), QStringLiteral("---Xj"));
        QCOMPARE(numberedCells(w), QSet<int>()); // a blank grey grid
        QCOMPARE(rodsSeen(w), QStringList());
    }

    void tableButtons_data()
    {
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("rowRunning");
        QTest::addColumn<QString>("rowAfter");
        // rowRunning keeps "kies" and the chosen table disabled and hides the rest. For t = 6 that
        // is the fifth letter, e, so "k----e----".
        QTest::newRow("x 2, 10 rods") << 2 << 10 << "ka--------" << "KA--------";
        QTest::newRow("x 6, 4 rods") << 6 << 4 << "k----e----" << "K----E----";
        QTest::newRow("x 7, 2 rods") << 7 << 2 << "k-----f---" << "K-----F---";
        QTest::newRow("x 10, 9 rods") << 10 << 9 << "k--------i" << "K--------I";
    }
    void tableButtons()
    {
        QFETCH(int, t);
        QFETCH(int, n);
        QFETCH(QString, rowRunning);
        QFETCH(QString, rowAfter);
        ProgramFixture f;
        frmmaalplus2 *w = open(f);
        table(f, w, t, n);

        QCOMPARE(row(w), rowRunning);
        for (int k = 2; k <= 10; ++k)
            QVERIFY2(k == t || w->tafelknop(k)->isEnabled(), "a hidden table button stays enabled");
        QCOMPARE(buttons(w), QStringLiteral("C---j"));
        QCOMPARE(w->focusWidget(), w->txtaantal1);
        QCOMPARE(rodsSeen(w), rodNames(t, n));
        // lblquotient and lblmaler read as "n X t =". For 4 rods of x 6 they show "4" and "6".
        QCOMPARE(w->lblquotient->caption(), QString::number(n)); // n X t =
        QCOMPARE(w->lblmaler->caption(), QString::number(t));
        // The multiplier label takes the background of the rod colour that rb::staaf::kleur gives
        // for t.
        QCOMPARE(w->lblmaler->backColor(), rb::staaf::kleur(t)->back);
        // All 101 cells are numbered while a table runs, and only the multiples of t are coloured.
        QCOMPARE(numberedCells(w).size(), 101);
        QCOMPARE(colouredCells(w), multiples(t));

        // n * t + 1 can never be the product, so this always takes the wrong branch. It shows the
        // cross and lblfout, leaves only FOUT, and moves focus to FOUT.
        answer(w, QString::number(n * t + 1));
        QCOMPARE(verdict(w), QStringLiteral("-xb"));
        QCOMPARE(buttons(w), QStringLiteral("-F--j"));
        QCOMPARE(w->focusWidget(), w->cmdfout);
        // FOUT clears the verdict, empties the box and brings CONTROLE back for another try.
        click(w->cmdfout);
        QCOMPARE(verdict(w), QStringLiteral("---"));
        QCOMPARE(buttons(w), QStringLiteral("C---j"));
        QCOMPARE(w->txtaantal1->text(), QString());

        answer(w, QString::number(n * t));
        QCOMPARE(verdict(w), QStringLiteral("v--"));
        // pawsSeen reports 51 after a right answer, and NIEUW brings it back to 0.
        QCOMPARE(pawsSeen(w), 51);
        QCOMPARE(buttons(w), QStringLiteral("--N-j"));
        QCOMPARE(row(w), rowRunning); // still disabled, STOP still hidden

        // Only NIEUW ends the exercise. It re-enables "kies" and the chosen table, while the other
        // tables stay hidden.
        click(w->cmdnieuw);
        QCOMPARE(row(w), rowAfter);
        QCOMPARE(buttons(w), QStringLiteral("---Xj"));
        QCOMPARE(rodsSeen(w), QStringList());
        QCOMPARE(pawsSeen(w), 0);
        QCOMPARE(verdict(w), QStringLiteral("---"));
        // The numbers stay after NIEUW, so a following "kies" or table press finds a numbered
        // grid.
        QCOMPARE(numberedCells(w).size(), 101); // numbers stay, colours go
        QCOMPARE(colouredCells(w), QSet<int>());
        QCOMPARE(w->lblquotient->caption(), QString());
        QCOMPARE(w->lblmaler->caption(), QString());

        // "kies" shows the nine again and enables nothing.
        click(w->cmdkies);
        // "kies" brings back all nine table buttons next to itself, giving the same row as a
        // freshly opened window.
        QCOMPARE(row(w), QStringLiteral("KABCDEFGHI"));
    }

    // CONTROLE writes the product back as its rule reads it and shows the
    // verdict; how a typed answer is read is tst_staafcontrole's table.
    void typedProducts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("right");
        // Every row uses 4 rods of x 6, so 24 is the right product. An empty box is written back
        // as "0" and judged wrong.
        QTest::newRow("empty") << "" << "0" << false;
        QTest::newRow("24") << "24" << "24" << true;
        // A leading zero is kept in the box as typed, yet the answer counts as 24.
        QTest::newRow("leading zero") << "024" << "024" << true;
        QTest::newRow("23") << "23" << "23" << false;
    }
    void typedProducts()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, right);
        ProgramFixture f;
        frmmaalplus2 *w = open(f);
        table(f, w, 6, 4);
        answer(w, typed);
        QCOMPARE(w->txtaantal1->text(), shown);
        QCOMPARE(verdict(w), right ? QStringLiteral("v--") : QStringLiteral("-xb"));
    }

    void everyPressDrawsAgain()
    {
        ProgramFixture f;
        frmmaalplus2 *w = open(f);
        // Two scripted values are queued, one for each table press. The second value, 8, gives the
        // 9 rods checked after the second press.
        rb::ScriptedRandom &s = f.script({forRange(3, 9, 1), forRange(8, 9, 1)});
        click(w->tafelknop(4));
        QCOMPARE(s.used(), 1); // only the number of rods is drawn
        // The right answer for 4 rods of x 4 is 16. It enables NIEUW, which must be pressed before
        // x 4 can be pressed again.
        answer(w, "16");
        click(w->cmdnieuw);
        click(w->tafelknop(4));
        QCOMPARE(s.used(), 2);
        QCOMPARE(rodsSeen(w), rodNames(4, 9));
        QCOMPARE(w->lblquotient->caption(), QStringLiteral("9"));
    }

    void beforeAnyTableAnEmptiedBoxIsRight()
    {
        ProgramFixture f;
        frmmaalplus2 *w = open(f);
        click(w->txtaantal1);
        // Clicking the box before any table already shows CONTROLE next to STOP and "foutje".
        QCOMPARE(buttons(w), QStringLiteral("C--Xj"));
        click(w->cmdcontrole);
        QCOMPARE(w->txtaantal1->text(), QStringLiteral("0")); // (0 + 1) x 0 = 0
        QCOMPARE(verdict(w), QStringLiteral("v--"));
        QCOMPARE(pawsSeen(w), 51);
        // After this right answer NIEUW appears while STOP stays, and the row stays fully enabled
        // because no table was started.
        QCOMPARE(buttons(w), QStringLiteral("--NXj"));
        QCOMPARE(row(w), QStringLiteral("KABCDEFGHI"));
    }

    void aWrongCheckAfterTheRightOne()
    {
        ProgramFixture f;
        frmmaalplus2 *w = open(f);
        table(f, w, 3, 5);
        // 15 is right for 5 rods of x 3. A second CONTROLE with 16 then adds the cross beside the
        // tick, so FOUT and NIEUW both show.
        answer(w, "15");
        answer(w, "16");
        QCOMPARE(verdict(w), QStringLiteral("vxb"));
        QCOMPARE(buttons(w), QStringLiteral("-FN-j"));
        // NIEUW hides the tick but leaves the cross and lblfout.
        click(w->cmdnieuw);
        // The verdict and FOUT stay; a table button empties neither box nor verdict.
        QCOMPARE(verdict(w), QStringLiteral("-xb"));
        // A new table starts with the old cross still shown, so CONTROLE and FOUT appear together.
        table(f, w, 3, 2);
        QCOMPARE(verdict(w), QStringLiteral("-xb"));
        QCOMPARE(w->txtaantal1->text(), QString());
        QCOMPARE(buttons(w), QStringLiteral("CF--j"));
        // Clicking the box clears the leftover verdict and FOUT.
        click(w->txtaantal1);
        QCOMPARE(verdict(w), QStringLiteral("---"));
        QCOMPARE(buttons(w), QStringLiteral("C---j"));
    }

    void foutjeEmptiesAndFocuses()
    {
        ProgramFixture f;
        frmmaalplus2 *w = open(f);
        table(f, w, 9, 3);
        type(w->txtaantal1, "27");
        // "foutje" empties the box without judging it and returns focus to the box, so CONTROLE
        // stays the only way on.
        click(w->cmdfoutje);
        QCOMPARE(w->txtaantal1->text(), QString());
        QCOMPARE(w->focusWidget(), w->txtaantal1);
        QCOMPARE(buttons(w), QStringLiteral("C---j"));
    }

    void stopLeavesTheWholeRow()
    {
        ProgramFixture f;
        frmmaalplus2 *w = open(f);
        // The position at first open is kept, and after the window is moved to (0, 0) and closed,
        // reopening puts it back there.
        const QPoint centre = w->pos();
        table(f, w, 8, 3);
        answer(w, "24");
        click(w->cmdnieuw);
        // After NIEUW for x 8 the row shows "kies" and G, the seventh letter, which stands for x
        // 8.
        QCOMPARE(row(w), QStringLiteral("K------G--"));
        w->moveTw(0, 0);
        click(w->cmdstop);
        // STOP hides this window and leaves only frmkiesbasis2. Pressing cmdmaal there shows the
        // same window object w again.
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis2"});
        click(ctl(f.program().existing("frmkiesbasis2"), "cmdmaal"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frmmaalplus2"});
        QCOMPARE(w->pos(), centre);
        // Reopening resets the row and buttons, but the grid keeps its 101 numbers.
        QCOMPARE(row(w), QStringLiteral("KABCDEFGHI"));
        QCOMPARE(buttons(w), QStringLiteral("---Xj"));
        QCOMPARE(numberedCells(w).size(), 101);
    }
};

REKENBORD_TEST_MAIN(TestFrmmaalplus2)
#include "tst_frmmaalplus2.moc"
