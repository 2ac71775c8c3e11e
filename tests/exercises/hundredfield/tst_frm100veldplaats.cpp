// Placing numbers on the hundred field in series of five, with the help
// button and the flag reward, driven as a child does it.

#include "exercises/hundredfield/frm100veldplaats.h"
#include "support/harness.h"

using namespace rbtest;
using rb::rnd::forRange;

namespace {
// kWindow is the colour the number and memo labels return to, kGrey every field cell at rest,
// kGreen a right cell and kLight the labels after a right answer, kRed a wrong cell and label;
// black and white are the text colours.
const QColor kWindow(64, 159, 170), kGrey(128, 128, 128), kGreen(0, 168, 0), kLight(26, 255, 26),
    kRed(255, 0, 0), kBlack(0, 0, 0), kWhite(255, 255, 255);
const QString kCrLf = QStringLiteral("\r\n");

frm100veldplaats *open(ProgramFixture &f) { return openExercise<frm100veldplaats>(f, "cmd100plaats"); }
// Scripts the two draws, tens first and units second, and presses NIEUW, so nieuw(f, w, 4, 7) asks
// for 47.
void nieuw(ProgramFixture &f, frm100veldplaats *w, int tens, int units)
{
    f.script({forRange(tens, 9, 1), forRange(units, 9, 1)});
    click(w->cmdnieuw);
}
QString buttons(frm100veldplaats *w)
{
    // Gives a letter for each visible button and a dash for each hidden one, in the order NIEUW,
    // STOP, NIEUW2, help; "NX--" means only NIEUW and STOP show.
    return visibleLetters({{w->cmdnieuw, 'N'}, {w->cmdstop, 'X'}, {w->cmdnieuw2, '2'}, {w->cmdhelp, '?'}});
}
// Reads the counters as right over total, so "1/2" means one right answer out of two numbers.
QString counters(frm100veldplaats *w) { return w->lblteller->caption() + "/" + w->Lbltotaal->caption(); }
bool axesOnlyAndGrey(frm100veldplaats *w)
{
    for (int n = 0; n <= 100; ++n) {
        // The axes are the top row 0 to 10 and every multiple of ten; those cells show their
        // number, every other cell must be blank, and all 101 cells must be grey.
        const bool axis = n <= 10 || n % 10 == 0;
        if (w->lbl100veld->caption(n) != (axis ? QString::number(n) : QString()))
            return false;
        if (w->lbl100veld->backColor(n) != kGrey)
            return false;
    }
    return true;
}
} // namespace

class TestFrm100veldplaats : public QObject
{
    Q_OBJECT
private slots:
    void opensWithThePrompt()
    {
        ProgramFixture f;
        frm100veldplaats *w = open(f);
        QCOMPARE(visibleForms(f.program()), QStringList{"frm100veldplaats"});
        QCOMPARE(w->caption(), QStringLiteral("Plaats het cijfer op het 100-veld"));
        QCOMPARE(w->lblgetal2->caption(), QStringLiteral(" 5 oefeningen"));
        // At opening the prompt label lies over the number label, so whatever is at the number's
        // place is the prompt.
        QCOMPARE(w->childAt(w->lblgetal->geometry().center()), w->lblgetal2); // the prompt covers the number
        QCOMPARE(buttons(w), QStringLiteral("NX--"));
        QCOMPARE(counters(w), QStringLiteral("0/0"));
        QVERIFY(axesOnlyAndGrey(w));
        QVERIFY(!w->frame100->isEnabled());
        QCOMPARE(w->focusWidget(), w->cmdnieuw);
        // The hiding timer already runs at opening while the showing timer does not; helpTimers
        // depends on this.
        QVERIFY(w->tmrtoonhelp->isEnabled());
        QVERIFY(!w->tmrhelp->isEnabled());
        // The field takes no click before NIEUW.
        click(w->lbl100veld->cell(47));
        QCOMPARE(w->lbl100veld->backColor(47), kGrey);
        // NIEUW stays shown and no memo is written, so the click changed nothing.
        QVERIFY(!w->cmdnieuw->isHidden() && w->lblmemo->caption().isEmpty());
    }

    void rightAndWrongAnswers()
    {
        ProgramFixture f;
        frm100veldplaats *w = open(f);
        nieuw(f, w, 4, 7);
        QCOMPARE(w->getal, 47);
        QVERIFY(!w->lblgetal2->isVisible());
        QCOMPARE(w->lblgetal->caption(), QStringLiteral("47"));
        QCOMPARE(w->lblgetal->foreColor(), kBlack);
        // After NIEUW every button hides, the total goes to 1, the field takes clicks and the
        // timer for the help button starts.
        QCOMPARE(buttons(w), QStringLiteral("----"));
        QCOMPARE(counters(w), QStringLiteral("0/1"));
        QVERIFY(w->frame100->isEnabled());
        QVERIFY(w->tmrhelp->isEnabled());

        click(w->lbl100veld->cell(47));
        QCOMPARE(w->lbl100veld->backColor(47), kGreen);
        QCOMPARE(w->lbl100veld->caption(47), QStringLiteral("47"));
        QCOMPARE(w->lblgetal->backColor(), kLight);
        QCOMPARE(w->lblmemo->backColor(), kLight);
        QCOMPARE(w->lblmemo->foreColor(), kBlack);
        // The memo names the units as the column and the next multiple of ten as the row end: 47
        // is in column 7 and in the row before 50.
        QCOMPARE(w->lblmemo->caption(), " Prima," + kCrLf + " je bent in kolom 7" + kCrLf + " en in de rij voor 50");
        QCOMPARE(counters(w), QStringLiteral("1/1"));
        QCOMPARE(buttons(w), QStringLiteral("N---"));
        // The field is disabled after the answer, so the second click on 48 is ignored and the
        // counters stay.
        QVERIFY(!w->frame100->isEnabled());
        QVERIFY(!w->tmrhelp->isEnabled());
        click(w->lbl100veld->cell(48)); // one click per number
        QCOMPARE(w->lbl100veld->backColor(48), kGrey);
        QCOMPARE(counters(w), QStringLiteral("1/1"));

        nieuw(f, w, 9, 9);
        // NIEUW puts every cell back to grey with only the axis numbers, returns the number label
        // to the window colour and clears the memo.
        QVERIFY(axesOnlyAndGrey(w));
        QCOMPARE(w->lblgetal->backColor(), kWindow);
        QCOMPARE(w->lblmemo->caption(), QString());
        // 100 is clicked for 99; the memo speaks of the sought number, column 9 and the row before
        // 100.
        click(w->lbl100veld->cell(100)); // an axis cell is always wrong
        QCOMPARE(w->lbl100veld->backColor(100), kRed);
        QCOMPARE(w->lbl100veld->caption(100), QStringLiteral("100"));
        QCOMPARE(w->lblgetal->backColor(), kRed);
        QCOMPARE(w->lblgetal->foreColor(), kWhite);
        QCOMPARE(w->lblmemo->foreColor(), kWhite);
        QCOMPARE(w->lblmemo->caption(),
                 " Fout," + kCrLf + " je bent niet in kolom 9" + kCrLf + " en in de rij voor 100");
        // A wrong answer raises only the total.
        QCOMPARE(counters(w), QStringLiteral("1/2"));

        nieuw(f, w, 1, 1); // after a wrong answer the number is written in white
        QCOMPARE(w->lblgetal->foreColor(), kWhite);
        QCOMPARE(w->lblgetal->backColor(), kWindow);
        QCOMPARE(w->lbl100veld->backColor(100), kGrey);
        click(w->lbl100veld->cell(12)); // a blank cell shows its number
        QCOMPARE(w->lbl100veld->caption(12), QStringLiteral("12"));
        // The memo describes the sought 11, column 1 and the row before 20, not the clicked 12.
        QCOMPARE(w->lblmemo->caption(), " Fout," + kCrLf + " je bent niet in kolom 1" + kCrLf + " en in de rij voor 20");
    }

    void series_data()
    {
        // One row per number of right answers in a series of five, from 0 to 5.
        QTest::addColumn<int>("right");
        for (int r = 0; r <= 5; ++r)
            QTest::addRow("%d right", r) << r;
    }
    void series()
    {
        QFETCH(int, right);
        ProgramFixture f;
        frm100veldplaats *w = open(f);
        for (int i = 0; i < 5; ++i) {
            // The series asks 23, 33, 43, 53 and 63; a wrong answer clicks the cell one further,
            // such as 24 for 23.
            nieuw(f, w, 2 + i, 3);
            click(w->lbl100veld->cell(i < right ? w->getal : w->getal + 1));
            // The first `right` numbers are answered right, so after number i + 1 the counter
            // reads min(i + 1, right) over i + 1; with right 2 the third number gives 2/3.
            QCOMPARE(counters(w), QString("%1/%2").arg(qMin(i + 1, right)).arg(i + 1));
            if (i < 4) {
                QCOMPARE(buttons(w), QStringLiteral("N---"));
                // No flags appear before the series is over.
                QCOMPARE(shown(w->imgvlag) + shown(w->imgvlaggen), 0);
            }
        }
        // After the fifth answer NIEUW hides and STOP and NIEUW2 show, so a new series must be
        // started with NIEUW2.
        QCOMPARE(buttons(w), QStringLiteral("-X2-"));
        // Each right answer earns three flags in both flag arrays, 3 for one right up to 15 for
        // five; entries 15 to 19 are never shown.
        QCOMPARE(shown(w->imgvlag), 3 * right);
        QCOMPARE(shown(w->imgvlaggen), 3 * right);
        for (int k = 0; k < 3 * right; ++k)
            QVERIFY(w->imgvlag[k]->isVisible() && w->imgvlaggen[k]->isVisible());
        for (int k = 15; k < 20; ++k)
            QVERIFY(!w->imgvlag[k]->isVisible() && !w->imgvlaggen[k]->isVisible());
        QCOMPARE(w->lblmemo->caption(), QString());
        QCOMPARE(w->lblgetal->caption(), QString());
        QCOMPARE(w->lblmemo->backColor(), kWindow);
        QCOMPARE(w->lblgetal->backColor(), kWindow);
        // The last answered cell keeps its colour after the series ends; the check accepts either
        // cell because which one was clicked depends on the row.
        QVERIFY(w->lbl100veld->backColor(w->getal) != kGrey || w->lbl100veld->backColor(w->getal + 1) != kGrey);

        // NIEUW2 starts a new series: counters back to 0/0, flags hidden, field reset, and the
        // next NIEUW counts from 1 again.
        click(w->cmdnieuw2);
        QCOMPARE(buttons(w), QStringLiteral("N---"));
        QCOMPARE(counters(w), QStringLiteral("0/0"));
        QCOMPARE(shown(w->imgvlag) + shown(w->imgvlaggen), 0);
        QVERIFY(axesOnlyAndGrey(w));
        QVERIFY(!w->lblgetal2->isVisible()); // the prompt does not come back
        nieuw(f, w, 5, 5);
        QCOMPARE(counters(w), QStringLiteral("0/1"));
    }

    void helpTimers()
    {
        ProgramFixture f;
        frm100veldplaats *w = open(f);
        // The timer that hides the help runs from the window's creation: its
        // first tick cuts the first help short.
        nieuw(f, w, 4, 7);
        QVERIFY(w->tmrhelp->isEnabled() && w->tmrtoonhelp->isEnabled());
        // Ticking the hiding timer before the help was ever shown stops both timers, so no "?"
        // comes for 47.
        w->tmrtoonhelp->tick();
        QCOMPARE(buttons(w), QStringLiteral("----"));
        QVERIFY(!w->tmrhelp->isEnabled() && !w->tmrtoonhelp->isEnabled());
        click(w->lbl100veld->cell(47));

        // Then: "?" four seconds after NIEUW, gone nine seconds later.
        nieuw(f, w, 3, 3);
        // From now on a fresh NIEUW starts only the showing timer.
        QVERIFY(w->tmrhelp->isEnabled() && !w->tmrtoonhelp->isEnabled());
        // Its tick shows "?" and starts the hiding timer.
        w->tmrhelp->tick();
        QCOMPARE(buttons(w), QStringLiteral("---?"));
        QVERIFY(w->tmrtoonhelp->isEnabled());
        w->tmrhelp->tick(); // again after eight seconds: nothing new
        QCOMPARE(buttons(w), QStringLiteral("---?"));
        w->tmrtoonhelp->tick();
        QCOMPARE(buttons(w), QStringLiteral("----"));
        QVERIFY(!w->tmrhelp->isEnabled() && !w->tmrtoonhelp->isEnabled());
        click(w->lbl100veld->cell(33));

        // The answering click hides the help; the hiding timer runs on.
        nieuw(f, w, 6, 2);
        w->tmrhelp->tick();
        // The help button writes every number on the field without colouring any cell.
        click(w->cmdhelp);
        for (int n = 0; n <= 100; ++n)
            QCOMPARE(w->lbl100veld->caption(n), QString::number(n));
        QCOMPARE(w->lbl100veld->backColor(55), kGrey);
        // 55 is a wrong answer for 62; answering hides "?" and stops the showing timer.
        click(w->lbl100veld->cell(55));
        QCOMPARE(buttons(w), QStringLiteral("N---"));
        QVERIFY(!w->tmrhelp->isEnabled() && w->tmrtoonhelp->isEnabled());
        QCOMPARE(w->lbl100veld->caption(54), QStringLiteral("54")); // numbers stay until the next NIEUW
        w->tmrtoonhelp->tick();
        // One tick of the hiding timer stops it.
        QVERIFY(!w->tmrtoonhelp->isEnabled());
        nieuw(f, w, 6, 2);
        QVERIFY(axesOnlyAndGrey(w));
    }

    void stopAndReopen()
    {
        ProgramFixture f;
        frm100veldplaats *w = open(f);
        for (int i = 0; i < 5; ++i) {
            nieuw(f, w, 2, 3);
            click(w->lbl100veld->cell(23));
        }
        // Five right answers at 23 give 15 flags.
        QCOMPARE(shown(w->imgvlag), 15);
        click(w->cmdstop);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        // STOP hides every flag, resets the counters and puts the field back to its resting state.
        QCOMPARE(shown(w->imgvlag) + shown(w->imgvlaggen), 0);
        QCOMPARE(counters(w), QStringLiteral("0/0"));
        QVERIFY(axesOnlyAndGrey(w));

        click(ctl(f.program().existing("frmkiesbasis"), "cmd100plaats"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frm100veldplaats"});
        QCOMPARE(buttons(w), QStringLiteral("NX--"));
        // Reopening from the board brings the prompt back, which NIEUW2 does not.
        QVERIFY(w->lblgetal2->isVisible());
        QCOMPARE(w->lblgetal2->caption(), QStringLiteral(" 5 oefeningen"));
        QCOMPARE(counters(w), QStringLiteral("0/0"));
        nieuw(f, w, 2, 3);
        QCOMPARE(counters(w), QStringLiteral("0/1"));
    }

    void numbersNeverTens()
    {
        ProgramFixture f;
        frm100veldplaats *w = open(f);
        // Raw draws at both ends of the scale pin the range: 0.0 gives 11 and 0.99999 gives 99.
        f.script({0.0, 0.0});
        click(w->cmdnieuw);
        QCOMPARE(w->getal, 11);
        // Answering brings NIEUW back so the second draw can be asked for.
        click(w->lbl100veld->cell(11));
        f.script({0.99999, 0.99999});
        click(w->cmdnieuw);
        QCOMPARE(w->getal, 99);
    }
};

REKENBORD_TEST_MAIN(TestFrm100veldplaats)
#include "tst_frm100veldplaats.moc"
