// Completing five number rows, driven as a child does it.

#include "exercises/numberorder/frmgetalrij.h"
#include "support/harness.h"
#include "support/verdicts.h"

using namespace rbtest;
using rb::rnd::forRange;

namespace {
// Drives the number-row exercise the way a child would, on a fresh ProgramFixture per test, with
// scripted draws so that each row start is known. start() queues the draws and presses START.
// cells() reads the 45 row cells and buttons() reads which of STOP, START, NIEUW and CONTROLE are
// showing. The form instance lives on through NIEUW, STOP and reopening within one test, so later
// checks see what earlier steps left behind. Each expected box value comes from its row start by a
// fixed offset per row, so the tables of starts and answers must change together.
const QColor kBox(0xEB, 0xE8, 0x70), kInk(0x2C, 0x36, 0xBC), kRight(0x22, 0x99, 0x8D), kWrong(0xD6, 0x36, 0x6F);
// Cells that hold the two given numbers of each row, in pairs. Row r shows its start in
// kGivenCells[2r] and start+1 in kGivenCells[2r+1], so row 2 fills cells 23 and 24.
const QList<int> kGivenCells{3, 4, 13, 14, 23, 24, 30, 31, 39, 40};

frmgetalrij *open(ProgramFixture &f) { return openExercise<frmgetalrij>(f, "cmdgetalrij"); }
// Each wanted row start goes through forRange with 99 and 1 before it is scripted, and the values
// are queued before the click. That way the form's draws on START come out as the listed numbers,
// in row order.
void start(ProgramFixture &f, frmgetalrij *w, const QList<int> &draws)
{
    QList<double> values;
    for (int d : draws)
        values.append(forRange(d, 99, 1));
    f.script(values);
    click(w->cmdstart);
}
// Rows starting 20, 30, 40, 50, 60: the boxes expect these.
const QList<int> kDraws{20, 30, 40, 50, 60};
// These are the values the ten boxes expect for kDraws, two per row. Each row has its own offsets
// from its start: (-2,+3), (-3,+4), (-5,+2), (-1,+4) and (-3,+5). So row 0, starting at 20,
// expects 18 and 23, and row 2, starting at 40, expects 35 and 42.
const QStringList kAnswers{"18", "23", "27", "34", "35", "42", "49", "54", "57", "65"};

QString buttons(frmgetalrij *w)
{
    // One letter per button in this fixed order, with a dash for a hidden one. So XS-- means STOP
    // and START are shown and NIEUW and CONTROLE are not.
    return visibleLetters({{w->cmdstop, 'X'}, {w->cmdstart, 'S'}, {w->cmdnieuw, 'N'}, {w->cmdcontrole, 'C'}});
}
QStringList cells(frmgetalrij *w)
{
    QStringList l;
    for (rb::Label *c : w->lblgetalrij)
        l.append(c->caption());
    return l;
}
} // namespace

class TestFrmgetalrij : public QObject
{
    Q_OBJECT
private slots:
    void opensReady()
    {
        ProgramFixture f;
        frmgetalrij *w = open(f);
        // Opening the exercise makes it the only visible form and keeps the main board disabled.
        QCOMPARE(visibleForms(f.program()), QStringList{"frmgetalrij"});
        QVERIFY(!f.program().mainEnabled());
        QCOMPARE(w->caption(), QStringLiteral("Een getallenrij aanvullen"));
        QCOMPARE(w->size(), QSize(792, 529));
        QCOMPARE(buttons(w), QStringLiteral("XS--"));
        // All 45 cells start empty; the given numbers appear only after START.
        QCOMPARE(cells(w), QStringList(45, QString()));
        QCOMPARE(shown(w->imgbloem) + shown(w->imgvlinder), 0);
        QCOMPARE(w->lblteller->caption(), QString());
        QCOMPARE(w->lblbeloning->caption(), QString());
        QCOMPARE(w->Label1->caption(), QStringLiteral("10"));
        // Each box lies exactly on its cell.
        for (int k = 0; k < 10; ++k)
            QCOMPARE(w->txtinvul[k]->geometry(), w->lblgetalrij[frmgetalrij::vakcel(k)]->geometry());
        QCOMPARE(w->cmdnieuw->toolTip(), QStringLiteral("NIEUW"));
        QCOMPARE(w->cmdcontrole->toolTip(), QStringLiteral("CONTROLE"));
    }

    // Draws of the five row starts and what the rows show after the clamp.
    void startClampsTheRows_data()
    {
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QList<int>>("starts");
        QTest::addColumn<QList<int>>("expected");
        // Each row gives the five draws, the starts the rows then show, and the ten expected box
        // values. Here every draw is in range and is shown unchanged.
        QTest::newRow("inside") << kDraws << QList<int>{20, 30, 40, 50, 60}
                                << QList<int>{18, 23, 27, 34, 35, 42, 49, 54, 57, 65};
        // Draws under 15 are replaced, so the shown starts differ from the draws; the test pins
        // the starts that appear. The box values still follow the row offsets, e.g. 77-2 = 75 and
        // 77+3 = 80 for row 0.
        QTest::newRow("below 15") << QList<int>{1, 14, 7, 1, 14} << QList<int>{77, 77, 83, 49, 64}
                                  << QList<int>{75, 80, 74, 81, 78, 85, 48, 53, 61, 69};
        // 15 is the lowest draw kept, giving row 0 the boxes 13 and 18.
        QTest::newRow("lowest kept") << QList<int>{15, 15, 15, 15, 15} << QList<int>{15, 15, 15, 15, 15}
                                     << QList<int>{13, 18, 12, 19, 10, 17, 14, 19, 12, 20};
        // A 95 is kept in row 0 but replaced in rows 3 and 4. The 99 and 96 in rows 1 and 2 are
        // replaced too.
        QTest::newRow("95 and above") << QList<int>{95, 99, 96, 95, 95} << QList<int>{95, 32, 55, 29, 41}
                                      << QList<int>{93, 98, 29, 36, 50, 57, 28, 33, 38, 46};
        // With the previous row, this shows the highest draws kept: 95 in the first three rows and
        // 94 in the last two. With its +5 offset, row 4 then expects 94+5 = 99.
        QTest::newRow("highest kept") << QList<int>{95, 95, 95, 94, 94} << QList<int>{95, 95, 95, 94, 94}
                                      << QList<int>{93, 98, 92, 99, 90, 97, 93, 98, 91, 99};
    }
    void startClampsTheRows()
    {
        QFETCH(QList<int>, draws);
        QFETCH(QList<int>, starts);
        QFETCH(QList<int>, expected);
        ProgramFixture f;
        frmgetalrij *w = open(f);
        start(f, w, draws);
        // Builds the expected captions: only the ten given cells are filled, each row with its
        // start and the number after it.
        QStringList seen(45, QString());
        for (int r = 0; r < 5; ++r) {
            seen[kGivenCells[2 * r]] = QString::number(starts[r]);
            seen[kGivenCells[2 * r + 1]] = QString::number(starts[r] + 1);
        }
        QCOMPARE(cells(w), seen);
        // During the exercise only CONTROLE is shown, focus goes to the first box and the counter
        // reads 0.
        QCOMPARE(buttons(w), QStringLiteral("---C"));
        QCOMPARE(w->focusWidget(), w->txtinvul[0]);
        QCOMPARE(w->lblteller->caption(), QStringLiteral("0"));
        for (int k = 0; k < 10; ++k)
            type(w->txtinvul[k], QString::number(expected[k]));
        click(w->cmdcontrole);
        QCOMPARE(w->lblteller->caption(), QStringLiteral("10"));
        QCOMPARE(w->lblbeloning->caption(), QStringLiteral("dat is super"));
    }

    void mixedAnswers()
    {
        ProgramFixture f;
        frmgetalrij *w = open(f);
        // Row 0 starts at 44 and row 1 at 45, so box 0 expects 44-2 and box 2 expects 45-3, both
        // 42.
        start(f, w, {44, 45, 40, 50, 60}); // boxes 0 and 2 expect 42
        QCOMPARE(w->txtinvul[0]->foreColor(), kInk);
        // The typed texts probe parsing. Surrounding blanks and 42,0 both read as 42, while the
        // empty text and abc cannot be read.
        const QStringList typed{" 42 ", "", "42,0", "abc", "-3", "42", "49", "54,5", "57", "65"};
        for (int k = 0; k < 10; ++k)
            type(w->txtinvul[k], typed[k]);
        click(w->cmdcontrole);
        // Only the unreadable entries are replaced by 0 after CONTROLE. The -3 and 54,5 stay as
        // typed and are judged wrong against 35 and 54.
        const QStringList after{" 42 ", "0", "42,0", "0", "-3", "42", "49", "54,5", "57", "65"};
        const QList<bool> right{true, false, true, false, false, true, true, false, true, true};
        for (int k = 0; k < 10; ++k) {
            QCOMPARE(w->txtinvul[k]->text(), after[k]);
            QCOMPARE(w->txtinvul[k]->backColor(), right[k] ? kRight : kWrong);
            // Every judged box takes kBox as its text colour, right or wrong.
            QCOMPARE(w->txtinvul[k]->foreColor(), kBox);
        }
        // Six are right: boxes 0, 2, 5, 6, 8 and 9.
        QCOMPARE(w->lblteller->caption(), QStringLiteral("6"));
        QCOMPARE(w->lblbeloning->caption(), QStringLiteral("dat gaat al aardig"));
        // One flower and one butterfly per right answer, filling the first six of each.
        QCOMPARE(shown(w->imgbloem), 6);
        QCOMPARE(shown(w->imgvlinder), 6);
        for (int k = 0; k < 6; ++k)
            QVERIFY(w->imgbloem[k]->isVisible() && w->imgvlinder[k]->isVisible());
    }

    void verdictForEachCount_data()
    {
        addVerdictRows();
    }
    void verdictForEachCount()
    {
        QFETCH(int, right);
        QFETCH(QString, verdict);
        ProgramFixture f;
        frmgetalrij *w = open(f);
        start(f, w, kDraws);
        for (int k = 0; k < 10; ++k)
            type(w->txtinvul[k], k < right ? kAnswers[k] : QStringLiteral("1"));
        click(w->cmdcontrole);
        QCOMPARE(w->lblteller->caption(), QString::number(right));
        QCOMPARE(w->lblbeloning->caption(), verdict);
        QCOMPARE(shown(w->imgbloem), right);
        QCOMPARE(shown(w->imgvlinder), right);
        // After CONTROLE only NIEUW is offered, and it takes the focus.
        QCOMPARE(buttons(w), QStringLiteral("--N-"));
        QCOMPARE(w->focusWidget(), w->cmdnieuw);
    }

    void nieuwClearsAndStartDrawsAgain()
    {
        ProgramFixture f;
        frmgetalrij *w = open(f);
        start(f, w, kDraws);
        for (int k = 0; k < 10; ++k)
            type(w->txtinvul[k], kAnswers[k]);
        click(w->cmdcontrole);
        // Judged boxes can be emptied, but nothing judges them again.
        click(w->txtinvul[4]);
        // A click still empties a judged box, while its colour and the counter stay as judged.
        QCOMPARE(w->txtinvul[4]->text(), QString());
        QCOMPARE(w->txtinvul[4]->backColor(), kRight);
        QCOMPARE(w->lblteller->caption(), QStringLiteral("10"));

        click(w->cmdnieuw);
        QCOMPARE(buttons(w), QStringLiteral("XS--"));
        // NIEUW clears the row cells as well as the boxes, the pictures and the counter.
        QCOMPARE(cells(w), QStringList(45, QString()));
        QCOMPARE(w->lblbeloning->caption(), QStringLiteral("nog eens ?"));
        QCOMPARE(w->lblteller->caption(), QStringLiteral("0"));
        QCOMPARE(shown(w->imgbloem) + shown(w->imgvlinder), 0);
        for (rb::TextBox *box : w->txtinvul) {
            QCOMPARE(box->text(), QString());
            QCOMPARE(box->backColor(), kBox);
            QCOMPARE(box->foreColor(), kInk);
        }
        // Text typed before START is kept and judged.
        type(w->txtinvul[9], "96");
        // Row 4 starts at 91, so box 9 expects 91+5 = 96. The other rows start at 15 with empty
        // boxes, which are judged wrong, hence a count of 1.
        start(f, w, {15, 15, 15, 15, 91});
        QCOMPARE(w->lblgetalrij[39]->caption(), QStringLiteral("91"));
        QCOMPARE(w->lblgetalrij[40]->caption(), QStringLiteral("92"));
        // START clears the verdict line that NIEUW filled.
        QCOMPARE(w->lblbeloning->caption(), QString());
        QCOMPARE(w->txtinvul[9]->text(), QStringLiteral("96"));
        click(w->cmdcontrole);
        QCOMPARE(w->txtinvul[9]->backColor(), kRight);
        QCOMPARE(w->lblteller->caption(), QStringLiteral("1"));
    }

    void stopAndReopen()
    {
        ProgramFixture f;
        frmgetalrij *w = open(f);
        start(f, w, kDraws);
        type(w->txtinvul[0], "18");
        click(w->cmdcontrole);
        click(w->cmdnieuw);
        start(f, w, kDraws);
        type(w->txtinvul[0], "18");
        click(w->cmdcontrole);
        click(w->cmdnieuw);
        QCOMPARE(w->lblbeloning->caption(), QStringLiteral("nog eens ?"));
        type(w->txtinvul[3], "7");
        // Moving the form first lets the reopen check show that it is placed again.
        w->move(5, 5);
        click(w->cmdstop);
        // STOP hides the exercise and returns to the basis choice. The main board stays disabled
        // and the verdict line is cleared.
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        QVERIFY(!f.program().mainEnabled());
        QCOMPARE(w->lblbeloning->caption(), QString());

        click(ctl(f.program().existing("frmkiesbasis"), "cmdgetalrij"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frmgetalrij"});
        // Reopening shows the same instance, so the 7 typed in box 3 survives STOP while the
        // counter reads 0.
        QCOMPARE(f.program().existing("frmgetalrij"), w);
        QVERIFY(w->pos() != QPoint(5, 5)); // centred again
        QCOMPARE(buttons(w), QStringLiteral("XS--"));
        QCOMPARE(w->txtinvul[3]->text(), QStringLiteral("7"));
        QCOMPARE(w->lblteller->caption(), QStringLiteral("0"));
    }
};

REKENBORD_TEST_MAIN(TestFrmgetalrij)
#include "tst_frmgetalrij.moc"
