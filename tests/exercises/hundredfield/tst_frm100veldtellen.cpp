// More and less on the hundred field: ten exercises, butterflies and a
// verdict, driven as a child does it.

#include "exercises/hundredfield/frm100veldtellen.h"
#include "support/harness.h"
#include "support/verdicts.h"

using namespace rbtest;
using rb::rnd::forRange;

namespace {
// These colours are compared exactly with what the form sets, so each must carry the form's own
// RGB values; kGrey is an unmarked cell and kPanel the resting back colour of lblfoutje.
const QColor kGrey(128, 128, 128), kCellA(0, 102, 51), kOrange(255, 106, 34), kDarkGreen(0, 108, 0),
    kSentence(139, 139, 139), kPanel(224, 224, 224), kRed(255, 0, 0), kWhite(255, 255, 255), kBlack(0, 0, 0);

// Opens the form through the board's "cmd100meermin" button, the same button the stop test clicks
// to reopen it.
frm100veldtellen *open(ProgramFixture &f) { return openExercise<frm100veldtellen>(f, "cmd100meermin"); }
// Gives one character per button in this fixed order, its letter when visible and '-' otherwise;
// the four START buttons share 'S', so only the position tells them apart, e.g. "-S-------" means
// cmdstart2.
QString buttons(frm100veldtellen *w)
{
    return visibleLetters({{w->cmdstart, 'S'}, {w->cmdstart2, 'S'}, {w->cmdstart3, 'S'}, {w->cmdstart4, 'S'},
                           {w->cmdcontrole, 'c'}, {w->cmdcontrole2, 'C'}, {w->cmdnieuw, 'n'}, {w->cmdnieuw2, 'N'},
                           {w->cmdstop, 'X'}});
}
// Checks from cmdstart4 down to cmdstart, so when two are visible, as after reopening with
// cmdstart and cmdstart3, the higher one is returned, which there is the one lying in front;
// nullptr when none shows.
rb::Button *visibleStart(frm100veldtellen *w)
{
    for (rb::Button *b : {w->cmdstart4, w->cmdstart3, w->cmdstart2, w->cmdstart})
        if (b->isVisible())
            return b;
    return nullptr;
}
QString sentence(frm100veldtellen *w)
{
    // Joins the three captions into one sentence such as "12 minder dan 57 is ?", with the second
    // number first.
    return w->lblop1->caption() + w->lblcode1->caption() + w->lblop1uitkomst->caption();
}
// One exercise: START (a, b drawn), a click, CONTROLE.
void exercise(ProgramFixture &f, frm100veldtellen *w, int a, int b, bool right)
{
    rb::Button *start = visibleStart(w);
    QVERIFY(start);
    // cmdstart and cmdstart2 are the "minder" kinds and cmdstart3 and cmdstart4 the "meer" kinds,
    // matching nieuw's modes 1-2 and 3-4.
    const bool less = start == w->cmdstart || start == w->cmdstart2;
    // Scripts a as the first draw and b as the second; for the more kinds b's draw starts at 0, so
    // b may be 0. Only these two draws are scripted, so callers pass pairs the form keeps at the
    // first try.
    f.script({forRange(a, 99, 1), less ? forRange(b, 99, 1) : forRange(b, 99, 0)});
    click(start);
    const int answer = less ? a - b : a + b;
    // A wrong answer clicks the cell just below the answer, or cell 2 when the answer is 1; e.g.
    // 60 - 5 = 55 clicks 54 when wrong.
    click(w->lbl100veld->cell(right ? answer : (answer == 1 ? 2 : answer - 1)));
    // Each kind has its own check button: cmdcontrole ('c') for less, cmdcontrole2 ('C') for more.
    click(less ? w->cmdcontrole : w->cmdcontrole2);
}
// NIEUW, with the next kind drawn: 1, 2 less; 3, 4 more.
void nieuw(ProgramFixture &f, frm100veldtellen *w, int mode)
{
    // Scripts the single draw that picks the next kind, then clicks cmdnieuw; mode 2, for
    // instance, leaves cmdstart2 as the visible START.
    f.script({forRange(mode, 4, 1)});
    click(w->cmdnieuw);
}
} // namespace

class TestFrm100veldtellen : public QObject
{
    Q_OBJECT
private slots:
    void opensReady()
    {
        ProgramFixture f;
        frm100veldtellen *w = open(f);
        QCOMPARE(visibleForms(f.program()), QStringList{"frm100veldtellen"});
        QCOMPARE(w->caption(), QStringLiteral("Honderdveld : bewerkingen + en - "));
        // Right after opening only the first START and STOP show.
        QCOMPARE(buttons(w), QStringLiteral("S-------X"));
        // The counters read right/attempted, here 0/0.
        QCOMPARE(w->lblteller->caption() + "/" + w->lblaantal->caption(), QStringLiteral("0/0"));
        // Frame1 stays disabled until START, so the field takes no clicks.
        QVERIFY(!w->Frame1->isEnabled());
        // All 101 cells, 0 through 100, stay blank until the first START.
        for (int n = 0; n <= 100; ++n)
            QCOMPARE(w->lbl100veld->caption(n), QString());
        QCOMPARE(w->lblinfo2->caption(), QStringLiteral("10 oefeningen na elkaar maken"));
    }

    void aLessExercise()
    {
        ProgramFixture f;
        frm100veldtellen *w = open(f);
        // 30 - 40 is too small: drawn again until the answer is at least 2.
        f.script({forRange(30, 99, 1), forRange(40, 99, 1), forRange(50, 99, 1), forRange(49, 99, 1),
                  forRange(57, 99, 1), forRange(12, 99, 1)});
        // Only the third pair survives: 30 - 40 drops below zero and 50 - 49 gives 1, so a = 57, b
        // = 12 and the answer is 45.
        click(w->cmdstart);
        QCOMPARE(w->getal1, 57);
        QCOMPARE(w->getal2, 12);
        QCOMPARE(sentence(w), QStringLiteral("12 minder dan 57 is ?"));
        QCOMPARE(w->lblbord2->caption(), QStringLiteral("klik juist op het 100 veld"));
        // After START every cell carries its number and only a's cell, 57, is coloured.
        for (int n = 0; n <= 100; ++n) {
            QCOMPARE(w->lbl100veld->caption(n), QString::number(n));
            QCOMPARE(w->lbl100veld->backColor(n), n == 57 ? kCellA : kGrey);
        }
        // While an answer is awaited every button is hidden, STOP included.
        QCOMPARE(buttons(w), QStringLiteral("---------"));
        QVERIFY(w->Frame1->isEnabled());

        // 47 is wrong (the answer is 45); the click fills the sentence, marks the cell orange,
        // shows only cmdcontrole and disables the field.
        click(w->lbl100veld->cell(47));
        QCOMPARE(sentence(w), QStringLiteral("12 minder dan 57 is 47"));
        QCOMPARE(w->lbl100veld->backColor(47), kOrange);
        QCOMPARE(buttons(w), QStringLiteral("----c----"));
        QVERIFY(!w->Frame1->isEnabled());
        click(w->lbl100veld->cell(45)); // no second answer
        QCOMPARE(w->lbl100veld->backColor(45), kGrey);

        click(w->cmdcontrole);
        // The text holds the clicked cell and the answer minus the click, 45 - 47 = -2, written
        // with no space after the minus.
        QCOMPARE(w->lblfoutje->caption(), QStringLiteral(" fout 47 -2"));
        QCOMPARE(w->lblfoutje->backColor(), kRed);
        QCOMPARE(w->lblfoutje->foreColor(), kWhite);
        QCOMPARE(w->lblop1uitkomst->backColor(), kSentence);
        // A wrong check counts the attempt but not a right one.
        QCOMPARE(w->lblteller->caption() + "/" + w->lblaantal->caption(), QStringLiteral("0/1"));
        QCOMPARE(buttons(w), QStringLiteral("------n--"));

        // Drawing mode 2 brings up cmdstart2 and resets lblfoutje, the sentence and cell 57's
        // colour, while the prompt in lblbord2 stays.
        nieuw(f, w, 2);
        QCOMPARE(buttons(w), QStringLiteral("-S-------"));
        QCOMPARE(w->lblfoutje->caption(), QString());
        QCOMPARE(w->lblfoutje->backColor(), kPanel);
        QCOMPARE(w->lblfoutje->foreColor(), kBlack);
        QCOMPARE(sentence(w), QString());
        QCOMPARE(w->lbl100veld->backColor(57), kGrey);
        QCOMPARE(w->lbl100veld->caption(57), QStringLiteral("57")); // the numbers stay
        QCOMPARE(w->lblbord2->caption(), QStringLiteral("klik juist op het 100 veld"));

        f.script({forRange(50, 99, 1), forRange(49, 99, 1)}); // 1 comes from the first draw
        // Under cmdstart2 the pair 50, 49 is kept at the first try, where cmdstart drew it again,
        // so the answer here is 1.
        click(w->cmdstart2);
        QCOMPARE(sentence(w), QStringLiteral("49 minder dan 50 is ?"));
        click(w->lbl100veld->cell(1));
        click(w->cmdcontrole);
        // A right answer shows "prima" on the resting colour and turns the answer label dark
        // green.
        QCOMPARE(w->lblfoutje->caption(), QStringLiteral("prima"));
        QCOMPARE(w->lblfoutje->backColor(), kPanel);
        QCOMPARE(w->lblop1uitkomst->backColor(), kDarkGreen);
        // One right out of two tries.
        QCOMPARE(w->lblteller->caption() + "/" + w->lblaantal->caption(), QStringLiteral("1/2"));
    }

    void aMoreExercise()
    {
        ProgramFixture f;
        frm100veldtellen *w = open(f);
        // A wrong less exercise first (30 - 10 = 20, cell 19 clicked) so that NIEUW is on view.
        exercise(f, w, 30, 10, false);
        nieuw(f, w, 3);
        QCOMPARE(buttons(w), QStringLiteral("--S------"));
        // 60 + 40 is too big: drawn again until the answer is at most 98.
        f.script({forRange(60, 99, 1), forRange(40, 99, 0), forRange(50, 99, 1), forRange(49, 99, 0),
                  forRange(57, 99, 1), forRange(0, 99, 0)});
        // 60 + 40 and 50 + 49 exceed 98 and are drawn again; 57 + 0 is kept, so the more kinds can
        // draw b as 0.
        click(w->cmdstart3);
        QCOMPARE(sentence(w), QStringLiteral("0 meer dan 57 is ?"));
        click(w->lbl100veld->cell(57)); // the cell of a itself
        QCOMPARE(w->lbl100veld->backColor(57), kOrange);
        // For the more kinds the check button is cmdcontrole2.
        QCOMPARE(buttons(w), QStringLiteral("-----C---"));
        click(w->cmdcontrole2);
        QCOMPARE(w->lblfoutje->caption(), QStringLiteral("prima"));

        nieuw(f, w, 4);
        f.script({forRange(40, 99, 1), forRange(59, 99, 0)}); // 99 from the first draw
        click(w->cmdstart4);
        QCOMPARE(sentence(w), QStringLiteral("59 meer dan 40 is ?"));
        // 40 + 59 = 99, so clicking 0 gives the difference 99 - 0 = 99, written with " + ".
        click(w->lbl100veld->cell(0));
        click(w->cmdcontrole2);
        QCOMPARE(w->lblfoutje->caption(), QStringLiteral(" fout 0 + 99"));
    }

    // Rows cover both signs of the difference and clicks outside 0..100, which the static
    // fouttekst formats as given.
    void fouttekst_data()
    {
        QTest::addColumn<int>("clicked");
        QTest::addColumn<int>("difference");
        QTest::addColumn<QString>("text");
        QTest::newRow("past the answer") << 37 << -2 << " fout 37 -2";
        QTest::newRow("before the answer") << 37 << 2 << " fout 37 + 2";
        QTest::newRow("cell 0") << 0 << 45 << " fout 0 + 45";
        QTest::newRow("cell 100") << 100 << -99 << " fout 100 -99";
        QTest::newRow("above 100") << 150 << -120 << " fout 150 -120";
        QTest::newRow("negative click") << -5 << 10 << " fout -5 + 10";
    }
    // Calls the static fouttekst without a window: a positive difference reads " + d", a negative
    // one " -d".
    void fouttekst()
    {
        QFETCH(int, clicked);
        QFETCH(int, difference);
        QFETCH(QString, text);
        QCOMPARE(frm100veldtellen::fouttekst(clicked, difference), text);
    }

    // For r right of ten the butterflies are 2r - 3 but never below 0, e.g. 0 for one right, 1 for
    // two, 17 for all ten; the verdict is entry r of verdictsOfTen.
    void series_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("verdict");
        for (int r = 0; r <= 10; ++r)
            QTest::addRow("%d right", r) << r << qMax(0, 2 * r - 3) << verdictsOfTen()[r];
    }
    void series()
    {
        QFETCH(int, right);
        QFETCH(int, shown);
        QFETCH(QString, verdict);
        ProgramFixture f;
        frm100veldtellen *w = open(f);
        // Less exercises give a - b = 55 and more ones sums from 71 to 81, so every pair is kept
        // at the first draw.
        for (int i = 0; i < 10; ++i) {
            // Right answers last, so that the tenth is wrong when any is.
            exercise(f, w, 60 + i, 5 + i, i >= 10 - right);
            QCOMPARE(w->lblaantal->caption(), QString::number(i + 1));
            // The right answers come last, so the count stays 0 for the first 10 - right exercises
            // and then rises by one each; with right = 3 it reads 1 after the eighth.
            QCOMPARE(w->lblteller->caption(), QString::number(qMax(0, i + 1 - (10 - right))));
            // Before the tenth: no butterflies, the prompt stays, only NIEUW shows, and STOP stays
            // hidden for the whole series.
            if (i < 9) {
                QCOMPARE(rbtest::shown(w->imgvlinder), 0);
                QCOMPARE(w->lblbord2->caption(), QStringLiteral("klik juist op het 100 veld"));
                QCOMPARE(buttons(w), QStringLiteral("------n--"));
                // Modes 1 to 4 in turn, so less and more kinds alternate in pairs.
                nieuw(f, w, 1 + i % 4);
                QCOMPARE(w->cmdstop->isVisible(), false);
            }
        }
        // After the tenth exactly the first `shown` of the 20 butterflies are visible.
        QCOMPARE(rbtest::shown(w->imgvlinder), shown);
        for (int k = 0; k < 20; ++k)
            QCOMPARE(w->imgvlinder[k]->isVisible(), k < shown);
        QCOMPARE(w->lblbord2->caption(), verdict);
        QCOMPARE(w->oordeeltekst, verdict);
        // Both NIEUW buttons show after the tenth.
        QCOMPARE(buttons(w), QStringLiteral("------nN-"));
        QCOMPARE(w->childAt(w->cmdnieuw->geometry().center()), w->cmdnieuw2); // NIEUW2 in front

        // NIEUW2 ends the series: counters back to 0/0, butterflies and texts cleared, a START and
        // STOP visible, both NIEUW buttons hidden.
        click(w->cmdnieuw2);
        QCOMPARE(w->lblfoutje->caption(), QStringLiteral("nog eens?"));
        QCOMPARE(w->lblfoutje->backColor(), right == 0 ? kRed : kPanel); // white on red after a wrong tenth
        QCOMPARE(w->lblteller->caption() + "/" + w->lblaantal->caption(), QStringLiteral("0/0"));
        QCOMPARE(rbtest::shown(w->imgvlinder), 0);
        QCOMPARE(w->lblbord2->caption(), QString());
        QCOMPARE(sentence(w), QString());
        QVERIFY(visibleStart(w));
        QVERIFY(w->cmdstop->isVisible() && !w->cmdnieuw2->isVisible() && !w->cmdnieuw->isVisible());
    }

    void theSeriesRunsPastTenWithNieuw()
    {
        ProgramFixture f;
        frm100veldtellen *w = open(f);
        // Ten right less exercises, 70 - 20 = 50, give 17 butterflies.
        for (int i = 0; i < 10; ++i) {
            exercise(f, w, 70, 20, true);
            if (i < 9)
                nieuw(f, w, 1);
        }
        QCOMPARE(shown(w->imgvlinder), 17);
        // NIEUW lies behind NIEUW2 but is reached with the keyboard.
        w->cmdnieuw->setFocus();
        // Scripts mode 3 for the NIEUW reached by the Return key.
        f.script({forRange(3, 4, 1)});
        key(w->cmdnieuw, Qt::Key_Return);
        // NIEUW after the tenth brings cmdstart3, leaves NIEUW2 and STOP shown and clears the
        // butterflies, but keeps the counters.
        QCOMPARE(buttons(w), QStringLiteral("--S----NX"));
        QCOMPARE(shown(w->imgvlinder), 0);
        // 20 + 30 = 50 as an eleventh exercise.
        exercise(f, w, 20, 30, true);
        // The series was not reset, so both counters run on to 11.
        QCOMPARE(w->lblteller->caption() + "/" + w->lblaantal->caption(), QStringLiteral("11/11"));
        // The eleventh shows no butterflies and no verdict, yet offers both NIEUW buttons again.
        QCOMPARE(shown(w->imgvlinder), 0);
        QCOMPARE(w->lblbord2->caption(), QStringLiteral("klik juist op het 100 veld"));
        QCOMPARE(buttons(w), QStringLiteral("------nN-"));
        nieuw(f, w, 1);
        QVERIFY(!w->cmdstop->isVisible()); // only after the tenth
        // Only NIEUW2 resets the counters and brings STOP back.
        click(w->cmdnieuw2);
        QCOMPARE(w->lblteller->caption() + "/" + w->lblaantal->caption(), QStringLiteral("0/0"));
        QVERIFY(w->cmdstop->isVisible());
    }

    void stopAndReopenStartAFreshSeries()
    {
        ProgramFixture f;
        frm100veldtellen *w = open(f);
        for (int i = 0; i < 10; ++i) {
            // 70 + 20 = 90 under mode 3, right on even exercises only.
            exercise(f, w, 70, 20, i % 2 == 0);
            if (i < 9)
                nieuw(f, w, 3);
        }
        nieuw(f, w, 3); // after the tenth: STOP comes back
        QCOMPARE(buttons(w), QStringLiteral("--S----NX"));
        // STOP hides the window, clears lblfoutje and hides both NIEUW buttons.
        click(w->cmdstop);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        QCOMPARE(w->lblfoutje->caption(), QString());
        QVERIFY(!w->cmdnieuw2->isVisible() && !w->cmdnieuw->isVisible());

        // Reopens the same window from the board's button.
        click(ctl(f.program().existing("frmkiesbasis"), "cmd100meermin"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frm100veldtellen"});
        QCOMPARE(buttons(w), QStringLiteral("S-S-----X")); // cmdstart shown, the other kept
        QCOMPARE(w->lblteller->caption() + "/" + w->lblaantal->caption(), QStringLiteral("0/0"));
        // Both START buttons show, but at cmdstart's centre the widget hit is cmdstart3.
        QCOMPARE(w->childAt(w->cmdstart->geometry().center()), w->cmdstart3);
        // The last exercise's cell 70 is grey again.
        QCOMPARE(w->lbl100veld->backColor(70), kGrey);
    }
};

REKENBORD_TEST_MAIN(TestFrm100veldtellen)
#include "tst_frm100veldtellen.moc"
