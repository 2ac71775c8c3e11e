// The addition drills with help, played as a child plays them: START, the
// falling problem, typing, the clock and the time-up with its verdict, the
// hundred-square help, STOP back to the menu.

#include "common/rules/numbers.h"
#include "exercises/drills/drill.h"
#include "exercises/drills/frmbasis.h"
#include "exercises/drills/train100.h"
#include "exercises/drills/train20.h"
#include "support/drills.h"

using namespace rbtest;
using drills::DrillWindow;
using rb::rnd::forRange;

namespace {

// Title and text that typedAnswers expects on the single message box raised when rejected input
// lands in the answer box.
const QString kWarningTitle = QStringLiteral("Let eens op !!");
const QString kWarningText = QStringLiteral("Je mag alleen cijfers invoegen");

// START with the draws of train20 (terms 1..19) and the place r.
void start(ProgramFixture &f, DrillWindow *w, int a, int b, double r = 0.5)
{
    // START draws three scripted values for its first problem: the first term, the second term,
    // then the place r across the window. The script has to be queued before the click because the
    // problem is drawn at once. With r 0.5 in train20, problemLeft becomes half of the inner width
    // minus 2895.
    f.script({forRange(a, 19, 1), forRange(b, 19, 1), r});
    click(w->cmdstart);
}

// The buttons the child sees: START, STOP, error, help, I know.
QString buttons(DrillWindow *w)
{
    // Each visible button gives its letter and each hidden one gives '-', always in the order S X
    // F H W. For example, "--FH-" means only the error and help buttons show.
    return visibleLetters({{w->cmdstart, 'S'}, {w->cmdstop, 'X'}, {w->cmdoeifout, 'F'}, {w->cmdhelp, 'H'},
                           {w->cmdweethet, 'W'}});
}

// Right answers typed one after the other (each answer is the scripted sum).
void answerRight(ProgramFixture &f, DrillWindow *w, int times)
{
    for (int i = 0; i < times; ++i) {
        // A right answer draws the next problem straight away, so its three values are queued
        // before typing. Every loop answers the problem now on screen, which is the scripted sum,
        // and leaves 3 + 4 queued as the next one.
        f.script({forRange(3, 19, 1), forRange(4, 19, 1), 0.1});
        type(w->txtAntwoord, rb::num::str(w->oplossing));
    }
}

void tickClock(DrillWindow *w, int ticks)
{
    // One tick is one second of the game clock. Sixty ticks count the seconds down to 0, and the
    // 61st ends the game.
    for (int i = 0; i < ticks; ++i)
        w->Tmrchrono->tick();
}

} // namespace

class TestTrain : public QObject
{
    Q_OBJECT
private slots:
    void freshWindow()
    {
        ProgramFixture f;
        DrillWindow *w = openDrill(f, true, "Cmd20", "train20");
        QVERIFY(w);
        // The splash form stays visible next to the drill.
        QCOMPARE(visibleForms(f.program()), QStringList({"frmSplash", "train20"}));
        QVERIFY(!w->hasTitleBar());
        QCOMPARE(w->size(), QSize(679, 419));
        QCOMPARE(buttons(w), QStringLiteral("S----"));
        QCOMPARE(w->focusWidget(), w->cmdstart);
        QVERIFY(w->Picpaddestoel->isVisible());
        QVERIFY(!w->lblvalprobleem->isVisible() && !w->frame100veld->isVisible() && !w->lblhint->isVisible());
        QVERIFY(w->txtAntwoord->isEnabled());
        QCOMPARE(w->Label2->caption(), QStringLiteral("Terwijl de optellingen naar beneden vallen moet je ze oplossen."));
        QCOMPARE(w->Lbltotaal->caption(), QStringLiteral("0"));
        QCOMPARE(w->Lblchrono->caption(), QStringLiteral("60"));
        QCOMPARE(w->Lblmoment->caption(), QStringLiteral("#"));
        QCOMPARE(w->Lblnu->caption(), QStringLiteral("#"));
        QCOMPARE(w->backColor(), QColor(255, 192, 128));
        QCOMPARE(w->txtAntwoord->backColor(), QColor(128, 0, 0));
        // The clock waits for START; the date and time tick from the load.
        QVERIFY(!w->Tmrchrono->isEnabled());
        QVERIFY(!w->tmrval->isEnabled());
        // Only Timer1 runs before START. One tick of it is enough to fill the date and time
        // labels.
        QVERIFY(w->Timer1->isEnabled());
        w->Timer1->tick();
        // The date is a two-digit day, a month word and a four-digit year, separated by two blanks
        // each.
        QVERIFY(QRegularExpression("^\\d\\d  \\w+  \\d{4}$").match(w->Lblmoment->caption()).hasMatch());
        QVERIFY(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(w->Lblnu->caption()).hasMatch());
        // The month word must be the current month's name in the nl-BE locale.
        const QLocale flemish(QLocale::Dutch, QLocale::Belgium);
        QVERIFY(w->Lblmoment->caption().contains(flemish.monthName(QDate::currentDate().month())));
        // The date and the time are in front of the words before them.
        for (rb::Label *shown : {w->Lblmoment, w->Lblnu})
            QCOMPARE(w->Frame1->childAt(shown->geometry().topLeft() + QPoint(2, 2)), shown);
    }

    // A whole game: START, the clock's 61 ticks, the time-up.
    void gameAgainstTheClock()
    {
        ProgramFixture f;
        DrillWindow *w = openDrill(f, true, "Cmd20", "train20");
        // r 0.0 puts the problem at the far left, so problemLeft is exactly 0.
        start(f, w, 7, 5, 0.0);
        QCOMPARE(buttons(w), QStringLiteral("--FH-"));
        QVERIFY(!w->Picpaddestoel->isVisible());
        QVERIFY(w->lblvalprobleem->isVisible());
        QCOMPARE(w->lblvalprobleem->caption(), QStringLiteral("7 + 5 = ?"));
        QCOMPARE(w->oplossing, 12);
        QCOMPARE(w->problemTop, 0.0);
        QCOMPARE(w->problemLeft, 0.0);
        QCOMPARE(w->focusWidget(), w->txtAntwoord);
        QVERIFY(w->Tmrchrono->isEnabled());
        QCOMPARE(w->Tmrchrono->interval(), 1000);
        QVERIFY(w->tmrval->isEnabled());
        QCOMPARE(w->Lblchrono->caption(), QStringLiteral("60")); // START does not write the seconds
        // After k ticks the seconds read 60 - k. The error button stays visible through the 60th
        // tick.
        for (int k = 1; k <= 60; ++k) {
            w->Tmrchrono->tick();
            QCOMPARE(w->Lblchrono->caption(), rb::num::str(60 - k));
            QVERIFY(w->cmdoeifout->isVisible());
        }
        type(w->txtAntwoord, "12"); // the last second still counts
        QCOMPARE(w->Lbltotaal->caption(), QStringLiteral("1"));
        // A wrong number stays in the box. The time-up must leave it there and only disable the
        // box.
        type(w->txtAntwoord, "3");
        w->Tmrchrono->tick(); // the 61st tick: time is up
        // After the time-up only START and STOP show, with the cover back over the problem area.
        QCOMPARE(buttons(w), QStringLiteral("SX---"));
        QVERIFY(w->Picpaddestoel->isVisible());
        QVERIFY(!w->lblvalprobleem->isVisible());
        QVERIFY(!w->txtAntwoord->isEnabled());
        QCOMPARE(w->txtAntwoord->text(), QStringLiteral("3"));
        QVERIFY(!w->Tmrchrono->isEnabled() && !w->tmrval->isEnabled());
        // One right answer gives the slowest verdict. Three pencils show and the green one stays
        // hidden.
        QCOMPARE(w->lblmemo->caption(), QStringLiteral(" Dat is te traag"));
        QVERIFY(w->lblmemo->isVisible());
        QVERIFY(w->Imgpotloodrood->isVisible() && w->Imgpotloodgeel->isVisible() && w->Imgpotloodblauw->isVisible());
        QVERIFY(!w->Imgpotloodgroen->isVisible());

        // A second game: the count is cleared, the seconds still show 0.
        start(f, w, 9, 8);
        QCOMPARE(w->Lbltotaal->caption(), QStringLiteral("0"));
        QCOMPARE(w->Lblchrono->caption(), QStringLiteral("0"));
        QVERIFY(!w->lblmemo->isVisible() && !w->Imgpotloodrood->isVisible());
        w->Tmrchrono->tick();
        QCOMPARE(w->Lblchrono->caption(), QStringLiteral("59"));
    }

    // The verdict band on the window, and START locked after more than 18.
    void verdictOnThePencils_data()
    {
        // The rows sit on both sides of the thresholds: 24 and 25 share the green pencil but
        // differ by a trailing blank, and 18 and 19 share the blue one but only above 18 is START
        // hidden. The texts are compared exactly, blanks included.
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("seen"); // the pencil in front
        QTest::addColumn<QString>("buttons");
        QTest::newRow("25") << 25 << "Dat is SUPER " << "Imgpotloodgroen" << "-X---";
        QTest::newRow("24") << 24 << "Dat is SUPER" << "Imgpotloodgroen" << "-X---";
        QTest::newRow("19") << 19 << "Dat is uitstekend " << "Imgpotloodblauw" << "-X---";
        QTest::newRow("18") << 18 << "Dat is uitstekend " << "Imgpotloodblauw" << "SX---";
        QTest::newRow("14") << 14 << " Dat is zeer goed" << "Imgpotloodgeel" << "SX---";
        QTest::newRow("8") << 8 << " Nog wat oefenen" << "Imgpotloodrood" << "SX---";
    }
    void verdictOnThePencils()
    {
        QFETCH(int, right);
        QFETCH(QString, text);
        QFETCH(QString, seen);
        QFETCH(QString, buttons);
        ProgramFixture f;
        DrillWindow *w = openDrill(f, true, "Cmd20", "train20");
        start(f, w, 3, 4);
        // Each right answer queues 3 + 4 as the next problem.
        answerRight(f, w, right);
        QCOMPARE(w->Lbltotaal->caption(), rb::num::str(right));
        // Sixty-one ticks run the clock out and give the verdict.
        tickClock(w, 61);
        QCOMPARE(w->lblmemo->caption(), text);
        // The local QString named buttons hides the helper function, so the helper is reached with
        // ::.
        QCOMPARE(::buttons(w), buttons);
        // What the child sees on the band's spot is the pencil in front.
        const QPoint spot = w->Imgpotloodrood->geometry().topLeft() + QPoint(30, 5);
        QCOMPARE(w->childAt(spot)->objectName(), seen);
        QCOMPARE(w->childAt(w->lblmemo->geometry().center()), w->lblmemo);

        // STOP back to the menu; opened again the window is as it was left.
        click(w->cmdstop);
        rb::Form *menu = f.program().existing("frmbasis");
        QVERIFY(menu->isVisible() && menu->isEnabled() && !w->isVisible());
        QCOMPARE(w->Lbltotaal->caption(), QStringLiteral("0"));
        click(ctl(menu, "Cmd20"));
        QVERIFY(w->isVisible());
        QCOMPARE(::buttons(w), buttons);
        QCOMPARE(w->lblmemo->caption(), text);
        QCOMPARE(w->Lblchrono->caption(), QStringLiteral("0"));
    }

    // Text in the box (pasted whole): judged at once, read as nl-BE numbers.
    void typedAnswers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<int>("counted");
        // The answer is 7 + 5 = 12 and is read as an nl-BE number. The comma is the decimal sign
        // and the point groups thousands, so "0.012" reads as 12 and "12," reads as 12 too.
        QTest::newRow("answer") << "12" << false << 1;
        QTest::newRow("leading zeros") << "012" << false << 1;
        QTest::newRow("leading blank") << " 12" << false << 1;
        QTest::newRow("decimal comma") << "12,0" << false << 1;
        QTest::newRow("thousands point") << "0.012" << false << 1;
        QTest::newRow("ends in comma") << "12," << false << 1;
        QTest::newRow("wrong") << "13" << false << 0;
        // A number too big to match is simply wrong: no warning.
        QTest::newRow("huge") << "99999999999999999999" << false << 0;
        // Anything that is not a number (a letter, a lone minus, a blank inside or alone, an
        // exponent) raises exactly one warning and counts nothing.
        QTest::newRow("letter") << "a" << true << 0;
        QTest::newRow("minus alone") << "-" << true << 0;
        QTest::newRow("blank between") << "1 2" << true << 0;
        QTest::newRow("blank") << " " << true << 0;
        QTest::newRow("exponent") << "1e2" << true << 0;
    }
    void typedAnswers()
    {
        QFETCH(QString, typed);
        QFETCH(bool, warning);
        QFETCH(int, counted);
        ProgramFixture f;
        DrillWindow *w = openDrill(f, true, "Cmd20", "train20");
        start(f, w, 7, 5);
        MessageBoxes boxes;
        // Queued before the text arrives, because a right answer draws 2 + 2 immediately.
        f.script({forRange(2, 19, 1), forRange(2, 19, 1), 0.3});
        // insert puts the whole string in as one change, the way a paste does, rather than key by
        // key.
        w->txtAntwoord->insert(typed);
        QCOMPARE(boxes.seen.size(), warning ? 1 : 0);
        if (warning) {
            QCOMPARE(boxes.seen.first().title, kWarningTitle);
            QCOMPARE(boxes.seen.first().text, kWarningText);
        }
        QCOMPARE(w->aantaljuist, counted);
        QCOMPARE(w->Lbltotaal->caption(), rb::num::str(counted));
        // Counted or warned: the box is empty; a wrong number stays.
        QCOMPARE(w->txtAntwoord->text(), counted || warning ? QString() : typed);
        // A wrong or warned answer leaves the same problem falling. Only a counted one replaces
        // it.
        QCOMPARE(w->lblvalprobleem->caption(), counted ? QStringLiteral("2 + 2 = ?") : QStringLiteral("7 + 5 = ?"));
        // Neither a warning nor a wrong number stops the two timers.
        QVERIFY(w->Tmrchrono->isEnabled() && w->tmrval->isEnabled());
        // Emptying the box is silent.
        w->txtAntwoord->clear();
        QCOMPARE(boxes.seen.size(), warning ? 1 : 0);
        // The error button empties the box and gives it the focus.
        type(w->txtAntwoord, "8");
        click(w->cmdoeifout);
        QCOMPARE(w->txtAntwoord->text(), QString());
        QCOMPARE(w->focusWidget(), w->txtAntwoord);
    }

    // The warning waits while the clock runs out: nothing counts after it.
    void warningDuringTheTimeUp()
    {
        ProgramFixture f;
        DrillWindow *w = openDrill(f, true, "Cmd20", "train20");
        start(f, w, 1, 1);
        // Sixty ticks leave the clock at 0 with the game still on, and two right answers are
        // counted.
        tickClock(w, 60);
        answerRight(f, w, 2);
        // The callback runs while the warning box is open. It gives the 61st tick, so the game
        // ends behind the box. Afterwards the box is empty and disabled, and the count and verdict
        // reflect only the two answers given before it.
        MessageBoxes boxes([w] { w->Tmrchrono->tick(); });
        type(w->txtAntwoord, "x");
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(buttons(w), QStringLiteral("SX---"));
        QCOMPARE(w->txtAntwoord->text(), QString());
        QVERIFY(!w->txtAntwoord->isEnabled());
        QCOMPARE(w->Lbltotaal->caption(), QStringLiteral("2"));
        QCOMPARE(w->lblmemo->caption(), QStringLiteral(" Dat is te traag"));
    }

    // The fall: 20 twips a tick, a new problem once it passes the bottom.
    void theProblemFalls()
    {
        ProgramFixture f;
        DrillWindow *w = openDrill(f, true, "Cmd20", "train20");
        start(f, w, 7, 5, 0.5);
        // The inner height is 4335 - 60 = 4275 twips.
        QCOMPARE(w->innerHeightTw(), 4335.0 - 60);
        QCOMPARE(w->problemLeft, (w->innerWidthTw() - 2895) * 0.5);
        type(w->txtAntwoord, "1");
        const QPoint startAt = w->lblvalprobleem->pos();
        // (4275 - 495) / 20 gives 189 steps, which keeps the problem inside. The 190th step
        // carries it past the bottom.
        const int ticks = int((w->innerHeightTw() - 495) / 20); // still inside
        for (int i = 0; i < ticks; ++i)
            w->tmrval->tick();
        // problemTop moves 20 twips per tick, and the label's pixel position follows rb::tw of
        // that.
        QCOMPARE(w->problemTop, ticks * 20.0);
        QCOMPARE(w->lblvalprobleem->pos(), startAt + QPoint(0, rb::tw(ticks * 20.0)));
        QCOMPARE(w->lblvalprobleem->caption(), QStringLiteral("7 + 5 = ?"));
        f.script({forRange(9, 19, 1), forRange(9, 19, 1), 0.0});
        // A problem that falls out is neither counted nor kept. The box is emptied and three new
        // values are drawn for the next one.
        w->tmrval->tick(); // past the bottom: a new problem at the top
        QCOMPARE(w->lblvalprobleem->caption(), QStringLiteral("9 + 9 = ?"));
        QCOMPARE(w->problemTop, 0.0);
        QCOMPARE(w->txtAntwoord->text(), QString());
        QCOMPARE(w->Lbltotaal->caption(), QStringLiteral("0"));
    }

    // The hundred-square help pauses the game and shows distances.
    void hundredSquareHelp()
    {
        ProgramFixture f;
        DrillWindow *w = openDrill(f, true, "Cmd20", "train20");
        start(f, w, 13, 5);
        // Fifty-three ticks leave 7 seconds, and one fall step puts problemTop at 20. The help
        // must preserve both, along with the typed "1".
        tickClock(w, 53);
        w->tmrval->tick();
        type(w->txtAntwoord, "1");
        click(w->cmdhelp);
        QCOMPARE(buttons(w), QStringLiteral("----W"));
        QCOMPARE(w->focusWidget(), w->cmdweethet);
        QVERIFY(!w->Tmrchrono->isEnabled() && !w->tmrval->isEnabled());
        QVERIFY(w->frame100veld->isVisible() && w->txtmemohulp->isVisible() && w->lblhint->isVisible());
        QVERIFY(!w->txtAntwoord->isVisible());
        QCOMPARE(w->txtmemohulp->text(), QStringLiteral("13 + 5 = ?"));
        QCOMPARE(w->lblhint->caption(), QString());
        // Cells 0 to 100 are yellow except the first term of the problem, here 13, which is red.
        for (int n = 0; n <= 100; ++n)
            QCOMPARE(w->Label3->backColor(n), n == 13 ? QColor(255, 0, 0) : QColor(255, 255, 0));
        // The cells: 375 square at a pitch of 360, cell 0 above cell 10.
        QCOMPARE(w->Label3->cell(1)->geometry(), rb::twRect(1800, 600, 375, 375));
        QCOMPARE(w->Label3->cell(100)->geometry(), rb::twRect(1800 + 9 * 360, 600 + 9 * 360, 375, 375));
        QCOMPARE(w->Label3->cell(0)->geometry(), rb::twRect(5040, 240, 375, 375));
        const struct
        {
            int cell;
            const char *distance;
        } hovers[] = {{13, "0"}, {18, "5"}, {23, "10"}, {3, "-10"}, {0, "-13"}, {100, "87"}};
        for (const auto &h : hovers) {
            hover(w->Label3->cell(h.cell));
            QCOMPARE(w->lblhint->caption(), QString::fromLatin1(h.distance));
        }
        // Hovering a non-cell widget leaves the last distance standing.
        hover(w->lblhint1);
        QCOMPARE(w->lblhint->caption(), QStringLiteral("87"));
        // Time does not pass in the help.
        QCOMPARE(w->Lblchrono->caption(), QStringLiteral("7"));

        click(w->cmdweethet);
        QCOMPARE(buttons(w), QStringLiteral("--FH-"));
        QVERIFY(w->Tmrchrono->isEnabled() && w->tmrval->isEnabled());
        // Closing the help restarts the clock with a whole interval rather than the rest of the
        // paused one.
        QVERIFY(w->Tmrchrono->remainingTime() > 900); // a full second from here
        QCOMPARE(w->focusWidget(), w->txtAntwoord);
        QCOMPARE(w->txtAntwoord->text(), QStringLiteral("1"));
        QCOMPARE(w->problemTop, 20.0);
        QVERIFY(!w->frame100veld->isVisible() && !w->txtmemohulp->isVisible() && !w->lblhint->isVisible());
        for (int n = 0; n <= 100; ++n)
            QCOMPARE(w->Label3->backColor(n), QColor(255, 255, 0));
        // Seven ticks bring the 7 seconds to 0 and the eighth ends the game, still with no right
        // answer.
        tickClock(w, 8);
        QCOMPARE(w->lblmemo->caption(), QStringLiteral(" Dat is te traag"));

        // The next opening marks the first term of the problem falling then,
        // and shows the last distance until the mouse moves.
        start(f, w, 4, 4);
        click(w->cmdhelp);
        QCOMPARE(w->lblhint->caption(), QStringLiteral("87"));
        QCOMPARE(w->Label3->backColor(4), QColor(255, 0, 0));
        QCOMPARE(w->Label3->backColor(13), QColor(255, 255, 0));
    }

    // Typing 0 before the first START counts: a problem falls behind the cover.
    void zeroBeforeTheFirstStart()
    {
        ProgramFixture f;
        DrillWindow *w = openDrill(f, true, "Cmd20", "train20");
        // Queued because the counted 0 draws a problem at once.
        f.script({forRange(6, 19, 1), forRange(6, 19, 1), 0.2});
        // Before any START, typing 0 counts as right. It draws a problem and starts the fall
        // timer, while the START button and the cover stay.
        type(w->txtAntwoord, "0");
        QCOMPARE(w->Lbltotaal->caption(), QStringLiteral("1"));
        QVERIFY(w->tmrval->isEnabled());
        QVERIFY(w->lblvalprobleem->isVisibleTo(w) && w->Picpaddestoel->isVisible());
        // Within Picture1 the cover is on top at the problem's centre, so the falling problem is
        // hidden.
        QCOMPARE(w->Picture1->childAt(w->lblvalprobleem->geometry().center()), w->Picpaddestoel);
        QCOMPARE(buttons(w), QStringLiteral("S----"));
        // START clears that stray count and replaces the problem.
        start(f, w, 2, 3);
        QCOMPARE(w->Lbltotaal->caption(), QStringLiteral("0"));
        QCOMPARE(w->lblvalprobleem->caption(), QStringLiteral("2 + 3 = ?"));
    }

    // The START tip for good; in train100 the error button's text in it.
    void startTip()
    {
        ProgramFixture f;
        DrillWindow *w = openDrill(f, true, "Cmd100", "train100");
        QVERIFY(!w->lblTip1->isVisible() && !w->shpTip1->isVisible());
        // The tip label and its shape appear only while the mouse is on a button that writes a
        // tip.
        hover(w->cmdstart);
        QVERIFY(w->lblTip1->isVisible() && w->shpTip1->isVisible());
        QCOMPARE(w->lblTip1->caption(), QStringLiteral("Vul hier zo snel mogelijk de oplossing in"));
        // train100 draws its terms over 1..99.
        f.script({forRange(40, 99, 1), forRange(2, 99, 1), 0.5});
        click(w->cmdstart);
        hover(w->cmdoeifout);
        // The error-button text has a trailing blank and replaces the START text in the same
        // label.
        QCOMPARE(w->lblTip1->caption(), QStringLiteral("Met een klik wis je een fout antwoord "));
        QVERIFY(w->lblTip1->isVisible());
        // train20's error button writes no tip.
        DrillWindow *w20 = openDrill(f, true, "Cmd20", "train20");
        QVERIFY(w20);
        hover(w20->cmdstart);
        // train20's START tip is shown first. Its error button must leave that caption untouched.
        start(f, w20, 1, 1);
        hover(w20->cmdoeifout);
        QCOMPARE(w20->lblTip1->caption(), QStringLiteral("Vul hier zo snel mogelijk de oplossing in"));
    }

    // The members' design differences.
    void membersDesign_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("drill");
        QTest::addColumn<int>("clientHeight");
        QTest::addColumn<int>("problemWidth");
        QTest::addColumn<int>("memoWidth");
        QTest::addColumn<int>("answerTop");
        QTest::addColumn<int>("nuLeft");
        QTest::addColumn<int>("columnTop"); // Label2
        // All values are in twips. The width is 10185 for every member.
        QTest::newRow("train20") << "Cmd20" << "train20" << 6285 << 2895 << 4335 << 4980 << 960 << 720;
        QTest::newRow("train40") << "Cmd40" << "train40" << 6255 << 3135 << 4095 << 4920 << 1560 << 720;
        QTest::newRow("train50") << "Cmd50" << "train50" << 6285 << 3495 << 4215 << 4980 << 1560 << 720;
        QTest::newRow("train60") << "Cmd60" << "train60" << 6285 << 2775 << 4215 << 4980 << 1560 << 720;
        QTest::newRow("train70") << "Cmd70" << "train70" << 6270 << 3135 << 4095 << 4980 << 1560 << 720;
        QTest::newRow("train80") << "Cmd80" << "train80" << 6255 << 2895 << 4095 << 4980 << 1560 << 720;
        QTest::newRow("train100") << "Cmd100" << "train100" << 6270 << 3015 << 4095 << 4980 << 1560 << 840;
    }
    void membersDesign()
    {
        QFETCH(QString, button);
        QFETCH(QString, drill);
        QFETCH(int, clientHeight);
        QFETCH(int, problemWidth);
        QFETCH(int, memoWidth);
        QFETCH(int, answerTop);
        QFETCH(int, nuLeft);
        QFETCH(int, columnTop);
        ProgramFixture f;
        DrillWindow *w = openDrill(f, true, button, drill);
        QVERIFY(w);
        QCOMPARE(w->size(), rb::twSize(10185, clientHeight));
        QCOMPARE(w->lblvalprobleem->width(), rb::tw(problemWidth));
        QCOMPARE(w->txtmemohulp->width(), rb::tw(memoWidth));
        QCOMPARE(w->txtAntwoord->geometry(), rb::twRect(2040, answerTop, 1575, 795));
        QCOMPARE(w->Lblnu->x(), rb::tw(nuLeft));
        QCOMPARE(w->Label2->y(), rb::tw(columnTop));
        // The verdict band moves with Label2: 3420 at a column top of 720, so 3540 in train100.
        QCOMPARE(w->lblmemo->y(), rb::tw(3420 + columnTop - 720));
        // Only train80 places Shape1 at 240 instead of 360.
        QCOMPARE(ctl(w->frame100veld, "Shape1")->y(), rb::tw(drill == "train80" ? 240 : 360));
        QCOMPARE(ctl(w->frame100veld, "lblhint1")->geometry(), rb::twRect(1320, 240, 3615, 255));
        QVERIFY(ctl(w, "Image8"));
    }

    // The game's problems continue the program's one random sequence.
    void drawsThreeValuesPerProblem()
    {
        ProgramFixture f;
        DrillWindow *w = openDrill(f, true, "Cmd80", "train80");
        // train80 draws over 0..80. The six values are two problems of three each, with places 0.0
        // and 0.99.
        rb::ScriptedRandom &s = f.script({forRange(30, 80, 0), forRange(20, 80, 0), 0.0, forRange(79, 80, 0),
                                          forRange(5, 80, 0), 0.99});
        click(w->cmdstart);
        // used() counts the values taken so far. START consumed exactly one problem's three.
        QCOMPARE(s.used(), 3);
        QCOMPARE(w->lblvalprobleem->caption(), QStringLiteral("30 + 20 = ?"));
        type(w->txtAntwoord, "50");
        QCOMPARE(s.used(), 6);
        QCOMPARE(w->lblvalprobleem->caption(), QStringLiteral("79 + 0 = ?"));
        // The second place, 0.99, puts the problem near the right edge. 2895 is train80's problem
        // width as well.
        QVERIFY(w->problemLeft > 0.98 * (w->innerWidthTw() - 2895));
    }
};

// Builds the test runner's main for TestTrain.
REKENBORD_TEST_MAIN(TestTrain)
#include "tst_train.moc"
