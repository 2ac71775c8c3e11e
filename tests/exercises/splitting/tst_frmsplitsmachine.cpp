// The split machine driven as a child uses it: the balls dropping on their
// timers, the bins, the equations, right and wrong answers, START, the
// current number chosen again, and the stop in two steps.

#include "exercises/splitting/frmsplitsmachine.h"
#include "support/clock.h"
#include "support/harness.h"

using namespace rbtest;
using rb::rnd::forRange;

namespace {
// Drives the frmsplitsmachine window. A number button from 3 to 10 takes one scripted draw for a,
// sets N, a and b = N - a, puts N balls in the funnel and a balls under the left cover, and starts
// timers. The timers drop the funnel balls into the chamber one by one, remove the left cover at
// 700 ms with the equation showing gaps, and empty the chamber at 800 ms. Typing in txtmult2
// offers CONTROLE. A right answer fills the equation and the right bin and shows START; a wrong
// one empties the box in yellow and shows the number's picture. Stopping takes cmdstop1, then the
// cmdstop beneath it.
const QColor kWhite(255, 255, 255), kYellow(255, 255, 0), kDesign(255, 255, 192);
const QString kCrLf = QStringLiteral("\r\n");

frmsplitsmachine *open(ProgramFixture &f) { return openExercise<frmsplitsmachine>(f, "cmdsplitsmachine"); }

// The balls the child sees, by place.
QList<int> balls(frmsplitsmachine *w, int from, int to)
{
    // isVisibleTo also counts balls lying under a bin cover, since a cover overlaps the balls
    // rather than hiding them.
    QList<int> s;
    for (int k = from; k <= to; ++k)
        if (w->IMGBOL[k]->isVisibleTo(w))
            s.append(k);
    return s;
}
QList<int> range(int from, int to)
{
    QList<int> l;
    for (int k = from; k <= to; ++k)
        l.append(k);
    return l;
}
QList<int> funnel(frmsplitsmachine *w) { return balls(w, 0, 9); }
QList<int> chamber(frmsplitsmachine *w) { return balls(w, 10, 20); }
QList<int> leftBin(frmsplitsmachine *w) { return balls(w, 21, 30); }
QList<int> rightBin(frmsplitsmachine *w) { return balls(w, 31, 40); }
QList<int> enabledNumbers(frmsplitsmachine *w)
{
    QList<int> l;
    for (int n = 3; n <= 10; ++n)
        if (w->cmd[n]->isEnabled())
            l.append(n);
    return l;
}
QList<int> shownStarts(frmsplitsmachine *w)
{
    QList<int> l;
    for (int n = 3; n <= 10; ++n)
        if (w->cmdnieuw[n]->isVisibleTo(w))
            l.append(n);
    return l;
}
QList<int> shownPictures(frmsplitsmachine *w)
{
    QList<int> l;
    for (int n = 3; n <= 10; ++n)
        if (w->imgbeeld[n]->isVisibleTo(w))
            l.append(n);
    return l;
}
int running(frmsplitsmachine *w)
{
    // Every timer child is counted, so the eye's timer is included as well.
    int n = 0;
    for (rb::Timer *t : w->findChildren<rb::Timer *>())
        n += t->isEnabled() ? 1 : 0;
    return n;
}
// A number button with a scripted visible part.
void choose(ProgramFixture &f, frmsplitsmachine *w, int n, int a)
{
    // The draw comes from forRange with a, the bound n - 1 and 1, so the click produces the
    // visible part a, as ballsDropOnTheirTimers checks. It is scripted before the click that takes
    // it.
    f.script({forRange(a, n - 1, 1)});
    click(w->cmd[n]);
}
void answer(frmsplitsmachine *w, const QString &text)
{
    // Focus comes first, so the keys go to the answer box.
    w->txtmult2->setFocus();
    type(w->txtmult2, text);
}
} // namespace

class TestFrmsplitsmachine : public QObject
{
    Q_OBJECT
private slots:
    void opensReadyForANumber()
    {
        ProgramFixture f;
        frmsplitsmachine *w = open(f);
        QVERIFY(w);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmsplitsmachine"});
        QCOMPARE(w->caption(), QStringLiteral("SPLITSMACHINE"));
        QCOMPARE(w->size(), QSize(800, 528));
        QCOMPARE(w->lblles2->caption(), QStringLiteral("kies een cijfer"));
        QCOMPARE(enabledNumbers(w), range(3, 10));
        // cmdstop1 lies over cmdstop, so the stop that can be seen is the first step.
        QCOMPARE(hitAt(w->cmdstop), w->cmdstop1);
        QCOMPARE(w->focusWidget(), w->cmdstop); // the covered second stop
        QVERIFY(w->txtmult2->isEnabled());
        QCOMPARE(w->txtmult2->backColor(), kDesign);
        QVERIFY(w->imgoogtoe->isVisible() && !w->imgoogopen->isVisible());
        QCOMPARE(balls(w, 0, 40), QList<int>());
        QCOMPARE(running(w), 0);
        // Each bin's cover hides its balls; the balls lie on the machine's panel.
        QVERIFY(inFront(w->shpbaklinks, w->IMGBOL[21]) && inFront(w->shpbakrechts, w->IMGBOL[40]));
        QVERIFY(inFront(w->IMGBOL[0], w->Shape3) && inFront(w->lblles2, w->Shape4));
        // On the START place CONTROLE lies over START for 3 only.
        w->cmdnieuw[3]->show();
        w->cmdcontrole->show();
        QCOMPARE(hitAt(w->cmdnieuw[3]), w->cmdcontrole);
        // Once START 4 is shown, it is on top at the START 3 place, above CONTROLE as well.
        w->cmdnieuw[4]->show();
        QCOMPARE(hitAt(w->cmdnieuw[3]), w->cmdnieuw[4]);
    }

    void spaceOnTheFirstFocusLeaves()
    {
        ProgramFixture f;
        frmsplitsmachine *w = open(f);
        // Space on the focused, covered cmdstop leaves for the board in one step.
        key(w->cmdstop, Qt::Key_Space);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
    }

    void ballsDropOnTheirTimers_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("a");
        QTest::newRow("3, 1") << 3 << 1;
        QTest::newRow("7, 3") << 7 << 3;
        QTest::newRow("10, 9") << 10 << 9;
    }
    void ballsDropOnTheirTimers()
    {
        QFETCH(int, n);
        QFETCH(int, a);
        ProgramFixture f;
        ManualClock clock;
        frmsplitsmachine *w = open(f);
        choose(f, w, n, a);
        QCOMPARE(w->N, n);
        QCOMPARE(w->a, a);
        QCOMPARE(w->b, n - a);
        QCOMPARE(enabledNumbers(w), QList<int>{n});
        QCOMPARE(w->lblcijfer->caption(), QString::number(n));
        QCOMPARE(w->lblmult1->caption(), QString::number(a));
        QCOMPARE(w->lblles2->caption(), QString());
        QCOMPARE(w->focusWidget(), w->txtmult2);
        QCOMPARE(funnel(w), range(0, n - 1));
        QCOMPARE(leftBin(w), range(21, 20 + a)); // under its cover
        QVERIFY(w->shpbaklinks->isVisible() && w->shpbakrechts->isVisible());
        QVERIFY(!w->cmdcontrole->isVisible());
        // Ball K drops at 300 + 50 (K - 1) ms.
        for (int k = 1; k <= n; ++k) {
            clock.advanceTo(300 + 50 * (k - 1) - 1);
            QVERIFY(w->IMGBOL[k - 1]->isVisible());
            clock.advanceTo(300 + 50 * (k - 1));
            QVERIFY(!w->IMGBOL[k - 1]->isVisible());
            // The k-th drop makes ball 9 + k appear in the chamber.
            QCOMPARE(chamber(w), k < 10 ? range(10, 9 + k) : range(10, 19));
        }
        QCOMPARE(funnel(w), QList<int>());
        if (n < 9) { // the left bin opens at 700 ms, after these drops
            clock.advanceTo(699);
            QVERIFY(w->shpbaklinks->isVisible());
            QCOMPARE(w->lblles->caption(), QString());
        }
        // At 700 ms the left cover goes and the equation shows a with gaps for b, in both orders
        // across a CRLF; n 7 with a 3 gives "7 = 3 + . " and "3 + .  = 7".
        clock.advanceTo(700);
        QVERIFY(!w->shpbaklinks->isVisible());
        QCOMPARE(w->lblles->caption(), QString::number(n) + " = " + QString::number(a) + " + . " + kCrLf
                                           + QString::number(a) + " + .  = " + QString::number(n));
        // At 800 ms the chamber is emptied.
        clock.advanceTo(800);
        QCOMPARE(chamber(w), QList<int>());
        // The right bin stays covered and empty; only the a left-bin balls remain.
        clock.advance(5000);
        QCOMPARE(funnel(w) + chamber(w) + rightBin(w), QList<int>());
        QCOMPARE(leftBin(w), range(21, 20 + a));
        QVERIFY(w->shpbakrechts->isVisible());
    }

    void rightAnswer()
    {
        ProgramFixture f;
        ManualClock clock;
        frmsplitsmachine *w = open(f);
        choose(f, w, 7, 3);
        clock.advance(1000);
        // 7 - 3 = 4, the right answer.
        answer(w, "4");
        // Typing offers CONTROLE with the focus and hides cmdstop within the window.
        QVERIFY(w->cmdcontrole->isVisible() && !w->cmdstop->isVisibleTo(w));
        QCOMPARE(w->focusWidget(), w->cmdcontrole);
        QCOMPARE(hitAt(w->cmdcontrole), w->cmdcontrole);
        click(w->cmdcontrole);
        // The check fills b into both lines and shows b = 4 balls, 31 .. 34, with the right cover
        // gone.
        QCOMPARE(w->lblles->caption(), "7 = 3 + 4" + kCrLf + "3 + 4 = 7");
        QCOMPARE(rightBin(w), range(31, 34));
        QVERIFY(!w->shpbakrechts->isVisible());
        // Only START for the chosen number shows, and it has the focus.
        QCOMPARE(shownStarts(w), QList<int>{7});
        QCOMPARE(w->focusWidget(), w->cmdnieuw[7]);
        QCOMPARE(hitAt(w->cmdnieuw[7]), w->cmdnieuw[7]);
        QVERIFY(!w->cmdcontrole->isVisible());
        QCOMPARE(w->txtmult2->text(), QStringLiteral("4"));
        QCOMPARE(shownPictures(w), QList<int>());
        // The eye opens 200 ms later.
        clock.advance(199);
        QVERIFY(!w->imgoogopen->isVisible());
        clock.advance(1);
        QVERIFY(w->imgoogopen->isVisible());
        // At its place imgoogopen lies over imgoogtoe.
        QCOMPARE(hitAt(w->imgoogtoe), w->imgoogopen);
        // Typing again hides START; a wrong second answer leaves the eye open.
        answer(w, "5");
        QCOMPARE(shownStarts(w), QList<int>());
        click(w->cmdcontrole);
        QVERIFY(w->imgoogopen->isVisible());
        // The wrong answer shows the picture of 7 and leaves the eye open.
        QCOMPARE(shownPictures(w), QList<int>{7});
    }

    void answersJudged_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        // Leading zeros, a zero comma fraction and surrounding blanks pass; a fraction, a word, a
        // lone sign and a huge number fail.
        QTest::newRow("right") << "4" << true;
        QTest::newRow("leading zeros") << "004" << true;
        QTest::newRow("zero fraction") << "4,0" << true;
        QTest::newRow("blanks around") << " 4 " << true;
        QTest::newRow("wrong") << "5" << false;
        QTest::newRow("fraction") << "4,5" << false;
        QTest::newRow("letters") << "vier" << false;
        QTest::newRow("lone sign") << "-" << false;
        QTest::newRow("huge") << "99999999999999999999" << false;
    }
    void answersJudged()
    {
        QFETCH(QString, typed);
        QFETCH(bool, right);
        ProgramFixture f;
        ManualClock clock;
        frmsplitsmachine *w = open(f);
        choose(f, w, 7, 3);
        clock.advance(1000);
        answer(w, typed);
        click(w->cmdcontrole);
        QVERIFY(!w->cmdcontrole->isVisible());
        QCOMPARE(running(w), right ? 1 : 0); // only the eye's timer after a right answer
        if (right) {
            QCOMPARE(w->txtmult2->text(), typed);
            QCOMPARE(shownStarts(w), QList<int>{7});
            return;
        }
        // A wrong answer empties the box, colours it yellow, keeps the focus there, shows the
        // picture and leaves the gaps in the equation.
        QCOMPARE(w->txtmult2->text(), QString());
        QCOMPARE(w->txtmult2->backColor(), kYellow);
        QCOMPARE(w->focusWidget(), w->txtmult2);
        QCOMPARE(shownStarts(w), QList<int>());
        QCOMPARE(shownPictures(w), QList<int>{7});
        QCOMPARE(w->lblles->caption(), "7 = 3 + . " + kCrLf + "3 + .  = 7");
        QCOMPARE(rightBin(w), QList<int>());
        // After a wrong answer the eye stays closed.
        clock.advance(1000);
        QVERIFY(!w->imgoogopen->isVisible());
        // The next character brings CONTROLE back.
        type(w->txtmult2, "4");
        QVERIFY(w->cmdcontrole->isVisible());
    }

    void emptyBoxAtTheCheckIsZero()
    {
        ProgramFixture f;
        ManualClock clock;
        frmsplitsmachine *w = open(f);
        choose(f, w, 5, 2);
        answer(w, "3");
        click(w->txtmult2); // click-to-clear: CONTROLE stays offered
        QCOMPARE(w->txtmult2->text(), QString());
        QVERIFY(w->cmdcontrole->isVisible());
        clock.advance(400); // a check before 700 ms leaves the left bin covered
        click(w->cmdcontrole);
        // The empty box is judged as 0, wrong for 5 - 2, yet it stays empty rather than showing 0.
        QCOMPARE(w->txtmult2->text(), QString());
        QCOMPARE(shownPictures(w), QList<int>{5});
        QVERIFY(w->shpbaklinks->isVisible());
        // The check stopped every timer. By 400 ms only balls 0 .. 2 had dropped (at 300, 350 and
        // 400 ms), and they stay where they are.
        QCOMPARE(running(w), 0);
        clock.advance(5000);
        QCOMPARE(funnel(w), (QList<int>{3, 4})); // the check stopped the drop
        QCOMPARE(chamber(w), (QList<int>{10, 11, 12}));
    }

    void startGoesOnWithTheSameNumber()
    {
        ProgramFixture f;
        ManualClock clock;
        frmsplitsmachine *w = open(f);
        choose(f, w, 8, 5);
        clock.advance(1000);
        answer(w, "2");
        click(w->cmdcontrole); // wrong: picture of 8, yellow box
        answer(w, "3");
        click(w->cmdcontrole); // right
        // 300 ms after the right check the eye is open, while the picture and the yellow from the
        // wrong try remain.
        clock.advance(300);
        QVERIFY(w->imgoogopen->isVisible());
        QCOMPARE(shownPictures(w), QList<int>{8});
        QCOMPARE(w->txtmult2->backColor(), kYellow);

        // START takes a new draw for the same number, here giving a = 1.
        f.script({forRange(1, 7, 1)});
        click(w->cmdnieuw[8]);
        // START closes the eye, covers both bins, hides the picture, turns the box white, clears
        // the equation and starts a new drop.
        QVERIFY(w->imgoogtoe->isVisible() && !w->imgoogopen->isVisible());
        QVERIFY(w->shpbaklinks->isVisible() && w->shpbakrechts->isVisible());
        QCOMPARE(shownPictures(w), QList<int>());
        QCOMPARE(w->txtmult2->backColor(), kWhite);
        QCOMPARE(w->lblles->caption(), QString());
        QVERIFY(!w->cmdcontrole->isVisible());
        QCOMPARE(shownStarts(w), QList<int>());
        QCOMPARE(funnel(w), range(0, 7));
        QCOMPARE(rightBin(w), QList<int>());
        QCOMPARE(leftBin(w), QList<int>{21});
        QCOMPARE(w->a, 1);
        QCOMPARE(enabledNumbers(w), QList<int>{8});
        QCOMPARE(w->focusWidget(), w->txtmult2);
        // 800 ms later the drop is over and the equation shows the new a.
        clock.advance(800);
        QCOMPARE(funnel(w) + chamber(w), QList<int>());
        QCOMPARE(w->lblles->caption(), "8 = 1 + . " + kCrLf + "1 + .  = 8");
    }

    void currentNumberAgainDuringTheDrop()
    {
        ProgramFixture f;
        ManualClock clock;
        frmsplitsmachine *w = open(f);
        choose(f, w, 7, 3);
        clock.advanceTo(500); // balls 0 .. 4 have dropped
        QCOMPARE(funnel(w), (QList<int>{5, 6}));
        // Choosing 7 again mid-drop refills the funnel and empties the chamber.
        choose(f, w, 7, 2);
        QCOMPARE(funnel(w), range(0, 6));
        QCOMPARE(chamber(w), QList<int>());
        // Every timer starts a full period again: the end comes 800 ms after
        // the new click, when all seven balls have dropped.
        clock.advanceTo(1100);
        // The drops then come 300 to 600 ms after the click at 500, so all are done by 1100.
        QCOMPARE(funnel(w), QList<int>());
        QCOMPARE(chamber(w), range(10, 16));
        clock.advanceTo(1199);
        QVERIFY(w->shpbaklinks->isVisible());
        // The left cover goes 700 ms after the new click (1200), and the chamber empties at 800 ms
        // (1300).
        clock.advanceTo(1200);
        QVERIFY(!w->shpbaklinks->isVisible());
        clock.advanceTo(1299);
        QCOMPARE(chamber(w), range(10, 16));
        clock.advanceTo(1300);
        QCOMPARE(chamber(w), QList<int>());
        // The left bin now holds the new a of 2.
        QCOMPARE(leftBin(w), (QList<int>{21, 22}));
        QCOMPARE(w->lblles->caption(), "7 = 2 + . " + kCrLf + "2 + .  = 7");
    }

    void currentNumberAgainAfterARightAnswer()
    {
        ProgramFixture f;
        ManualClock clock;
        frmsplitsmachine *w = open(f);
        choose(f, w, 6, 2);
        clock.advanceTo(1000);
        answer(w, "4");
        click(w->cmdcontrole);
        clock.advanceTo(2000);
        QVERIFY(w->imgoogopen->isVisible());
        choose(f, w, 6, 5);
        // The box held the answer: emptying it offers CONTROLE at once.
        QCOMPARE(w->txtmult2->text(), QString());
        QVERIFY(w->cmdcontrole->isVisible());
        QCOMPARE(shownStarts(w), QList<int>());
        // The open left bin shows its new balls at once; the opened right
        // bin stays open and empty; the eye stays open.
        QCOMPARE(leftBin(w), range(21, 25));
        QVERIFY(!w->shpbaklinks->isVisible() && !w->shpbakrechts->isVisible());
        QCOMPARE(rightBin(w), QList<int>());
        QVERIFY(w->imgoogopen->isVisible());
        // The filled equation from the last answer stays until the left cover's timer fires, 700
        // ms later.
        QCOMPARE(w->lblles->caption(), "6 = 2 + 4" + kCrLf + "2 + 4 = 6");
        clock.advance(700);
        QCOMPARE(w->lblles->caption(), "6 = 5 + . " + kCrLf + "5 + .  = 6");
        click(w->cmdcontrole); // judged as 0
        QCOMPARE(shownPictures(w), QList<int>{6});
    }

    void checkBeforeAnyNumber()
    {
        ProgramFixture f;
        frmsplitsmachine *w = open(f);
        // With no number chosen the equation reads 0 = 0 + 0, so 0 is right. START then shows for
        // every number, with START 10 on top and holding the focus.
        answer(w, "0");
        click(w->cmdcontrole);
        QCOMPARE(w->lblles->caption(), "0 = 0 + 0" + kCrLf + "0 + 0 = 0");
        QCOMPARE(shownStarts(w), range(3, 10));
        QCOMPARE(hitAt(w->cmdnieuw[3]), w->cmdnieuw[10]);
        QCOMPARE(w->focusWidget(), w->cmdnieuw[10]);
        QCOMPARE(balls(w, 0, 40), QList<int>());
        answer(w, "2");
        click(w->cmdcontrole);
        // A wrong answer with no number shows no picture but still colours the box yellow.
        QCOMPARE(shownPictures(w), QList<int>());
        QCOMPARE(w->txtmult2->backColor(), kYellow);
    }

    void stopInTwoStepsAndReopen()
    {
        ProgramFixture f;
        ManualClock clock;
        frmsplitsmachine *w = open(f);
        choose(f, w, 9, 4);
        clock.advance(300);
        answer(w, "1");
        click(w->cmdcontrole); // wrong: picture of 9 and a yellow box
        QCOMPARE(hitAt(w->cmdstop1), w->cmdstop1);
        // cmdstop1 keeps the window open. It resets N, a and b, the balls, the timers and the
        // captions, disables the answer box, enables every number and uncovers cmdstop.
        click(w->cmdstop1);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmsplitsmachine"});
        QCOMPARE(enabledNumbers(w), range(3, 10));
        QCOMPARE(w->txtmult2->text(), QString());
        QVERIFY(!w->txtmult2->isEnabled());
        QCOMPARE(hitAt(w->cmdstop1), w->cmdstop);
        QCOMPARE(w->lblles2->caption(), "kies een cijfer" + kCrLf + " of STOP ");
        QCOMPARE(w->N + w->a + w->b, 0);
        QCOMPARE(balls(w, 0, 40), QList<int>());
        QCOMPARE(running(w), 0);
        QCOMPARE(w->lblles->caption(), QString());
        QCOMPARE(w->lblcijfer->caption() + w->lblmult1->caption(), QString());
        QVERIFY(w->shpbaklinks->isVisible() && w->shpbakrechts->isVisible());
        QCOMPARE(shownPictures(w), QList<int>{9}); // kept until START
        QCOMPARE(w->txtmult2->backColor(), kYellow);

        // A number shows the first stop again; a wrong answer adds its picture.
        choose(f, w, 4, 1);
        QVERIFY(w->txtmult2->isEnabled());
        QCOMPARE(hitAt(w->cmdstop1), w->cmdstop1);
        answer(w, "1");
        click(w->cmdcontrole);
        // Pictures add up; at the place of picture 4, picture 9 is on top.
        QCOMPARE(shownPictures(w), (QList<int>{4, 9}));
        QCOMPARE(hitAt(w->imgbeeld[4]), w->imgbeeld[9]);

        // Both steps, then the board; reopening finds the stopped window with
        // the first stop on top and the prompt for a number.
        click(w->cmdstop1);
        click(w->cmdstop);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        // After the second step the program's main window is not enabled.
        QVERIFY(!f.program().mainEnabled());
        // The prompt is empty while the window is hidden and is set again on reopening.
        QCOMPARE(w->lblles2->caption(), QString());
        click(ctl(f.program().existing("frmkiesbasis"), "cmdsplitsmachine"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frmsplitsmachine"});
        QCOMPARE(w->lblles2->caption(), QStringLiteral("kies een cijfer"));
        QCOMPARE(hitAt(w->cmdstop1), w->cmdstop1);
        QVERIFY(!w->txtmult2->isEnabled());
        QCOMPARE(enabledNumbers(w), range(3, 10));
        // The first stop press after reopening reaches cmdstop1 again.
        click(w->cmdstop1);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmsplitsmachine"});
    }
};

REKENBORD_TEST_MAIN(TestFrmsplitsmachine)
#include "tst_frmsplitsmachine.moc"
