// All 28 drills opened from their menus and played: each poses its own
// problems and counts a typed answer; the subtraction menu with its hover
// texts, teal frames and the enable protocol of its drills; the ten of
// TE + T across games; the T + T drill typed into from the menu.

#include "common/rules/numbers.h"
#include "exercises/drills/drill.h"
#include "exercises/drills/frmSplash.h"
#include "exercises/drills/frmminbasis.h"
#include "support/drills.h"

using namespace rbtest;
using drills::DrillWindow;
using rb::rnd::forRange;

namespace {

// Frame colours the menus take. Teal is a subtraction frame after one of its drills has run, green
// is that frame before any drill, and dark green is an addition frame after a drill.
const QColor kTeal(0, 128, 128), kGreen(0, 128, 0), kDarkGreen(0, 64, 0);

// Ends a running game by ticking the game clock 61 times. After that the drill shows " Dat is te
// traag" and its STOP can be clicked to go back to the menu.
void finishGame(DrillWindow *w)
{
    for (int i = 0; i < 61; ++i)
        w->Tmrchrono->tick();
}

// A scripted draw for a tens value. It passes t / 10 to forRange with 9 and 1, so ten(40) asks for
// 4; the row "47 - 4" pairs ten(40) with unit(7).
double ten(int t) { return forRange(t / 10, 9, 1); }
// A scripted draw for a units value, passed to forRange with the same 9 and 1 as ten().
double unit(int u) { return forRange(u, 9, 1); }

} // namespace

// Every test builds its own ProgramFixture, so no state carries from one slot to the next.
class TestDrillWindows : public QObject
{
    Q_OBJECT
private slots:
    // One row per drill: 14 subtraction rows and 7 addition rows, each giving the expected first
    // problem for its scripted draws.
    void everyDrillFromItsMenu_data()
    {
        // True picks the addition menu frmbasis, false the subtraction menu frmminbasis.
        QTest::addColumn<bool>("plus");
        // The menu button that opens the drill.
        QTest::addColumn<QString>("button");
        // The form name the drill is found under, used to look it up after the click.
        QTest::addColumn<QString>("drill");
        // The random draws queued before START; they decide the first problem.
        QTest::addColumn<QList<double>>("draws");
        // The first problem's caption that the draws must produce, for example "20 - 19 = ?".
        QTest::addColumn<QString>("caption");
        // The right answer typed into the answer box, checked against the caption.
        QTest::addColumn<int>("answer");
        // Whether the drill has a help button and a hundred field at all; false rows expect both
        // pointers to be null.
        QTest::addColumn<bool>("help");
        // Mirrors the columns so each row can be written on one line.
        const struct
        {
            bool plus;
            const char *button, *drill;
            QList<double> draws;
            const char *caption;
            int answer;
            bool help;
        } rows[] = {
            {false, "Cmd20", "trainmin20", {forRange(20, 20, 1), forRange(19, 19, 1)}, "20 - 19 = ?", 1, true},
            {false, "Cmd30", "trainmin30", {forRange(5, 29, 1), forRange(12, 29, 1)}, "5 - 0 = ?", 5, true},
            {false, "Cmd40", "trainmin40", {forRange(39, 39, 1), forRange(1, 39, 1)}, "39 - 1 = ?", 38, true},
            {false, "Cmd50", "trainmin50", {forRange(30, 49, 1), forRange(47, 49, 1)}, "30 - 25 = ?", 5, true},
            {false, "Cmd60", "trainmin60", {forRange(3, 59, 1), forRange(9, 59, 1)}, "3 - 1 = ?", 2, true},
            {false, "Cmd70", "trainmin70", {forRange(6, 69, 1), forRange(7, 69, 1)}, "6 - 1 = ?", 5, true},
            {false, "Cmd80", "trainmin80", {forRange(79, 79, 1), forRange(79, 79, 1)}, "79 - 79 = ?", 0, true},
            {false, "Cmd90", "trainmin90", {forRange(87, 89, 1), forRange(36, 89, 1)}, "87 - 36 = ?", 51, true},
            {false, "Cmd100", "trainmin100", {forRange(94, 99, 1), forRange(59, 99, 1)}, "94 - 59 = ?", 35, true},
            {false, "Cmdeenbij", "minteleen", {ten(40), unit(7), forRange(8, 8, 1)}, "47 - 4 = ?", 43, false},
            {false, "cmdtienbij", "minteltien", {ten(50), unit(3), ten(20)}, "53 - 20 = ?", 33, false},
            {false, "cmdtientien", "mintientien", {ten(10), ten(30)}, "10 - 0 = ?", 10, false},
            {false, "cmdtene", "frmmintene", {ten(20), unit(8)}, "20 - 8 = ?", 12, false},
            {false, "cmdsom10", "frmminsom10", {forRange(0, 11, 0)}, "0 + ? = 10", 10, false},
            {true, "Cmd30", "train30", {forRange(25, 26, 0), forRange(25, 26, 0)}, "25 + 5 = ?", 30, true},
            {true, "Cmd90", "train90", {forRange(88, 90, 0), forRange(10, 72, 0)}, "88 + 1 = ?", 89, true},
            {true, "Cmdeenbij", "teleen", {ten(40), unit(9), unit(9)}, "49 + 1 = ?", 50, false},
            {true, "cmdtienbij", "teltien", {forRange(60, 61, 0)}, "60 + 20 = ?", 80, false},
            {true, "cmdtientien", "tientien", {ten(90), ten(90)}, "90 + 10 = ?", 100, false},
            {true, "cmdtene", "frmtene", {ten(90), unit(9)}, "90 + 9 = ?", 99, false},
            {true, "cmdsom10", "frmsom10", {forRange(10, 11, 0)}, "10 + ? = 10", 0, false},
        };
        // The drill name is the row tag; each drill occurs in only one row, so the tags are
        // unique.
        for (const auto &r : rows)
            QTest::newRow(r.drill) << r.plus << QString::fromLatin1(r.button) << QString::fromLatin1(r.drill)
                                   << r.draws << QString::fromLatin1(r.caption) << r.answer << r.help;
    }
    // Opens the drill, checks its look, plays one problem with a typed answer, ends the game and
    // returns through STOP to check the menu and frame colour.
    void everyDrillFromItsMenu()
    {
        QFETCH(bool, plus);
        QFETCH(QString, button);
        QFETCH(QString, drill);
        QFETCH(QList<double>, draws);
        QFETCH(QString, caption);
        QFETCH(int, answer);
        QFETCH(bool, help);
        ProgramFixture f;
        // Goes through the chooser and the chosen menu and clicks the button.
        DrillWindow *w = openDrill(f, plus, button, drill);
        QVERIFY(w && w->isVisible());
        // The menu the drill was opened from, which hides while the drill is shown.
        rb::Form *menu = f.program().existing(plus ? "frmbasis" : "frmminbasis");
        QVERIFY(!menu->isVisible());
        // A subtraction drill's first opening disables its menu.
        QCOMPARE(menu->isEnabled(), plus);
        // Drills have no title bar, like the chooser.
        QVERIFY(!w->hasTitleBar());
        // The window colour tells the two menus' drills apart: orange-ish for addition, light
        // green for subtraction.
        QCOMPARE(w->backColor(), plus ? QColor(255, 192, 128) : QColor(192, 255, 192));
        QCOMPARE(w->txtAntwoord->backColor(), plus ? QColor(128, 0, 0) : QColor(0, 64, 0));
        // Only the rows with help set have the help controls created at all.
        QCOMPARE(w->cmdhelp != nullptr, help);
        QCOMPARE(w->frame100veld != nullptr, help);

        // The row's draws plus one trailing 0.5 are queued before START.
        f.script(draws + QList<double>{0.5});
        click(w->cmdstart);
        QCOMPARE(w->lblvalprobleem->caption(), caption);
        // When present, the help button is visible once a game runs.
        QCOMPARE(w->cmdhelp && w->cmdhelp->isVisible(), help);
        // Draws for whatever problem follows the answered one.
        f.script({0.5, 0.5, 0.5, 0.5});
        // The answer is typed as text via rb::num::str.
        type(w->txtAntwoord, rb::num::str(answer));
        // The total counts the one right answer.
        QCOMPARE(w->Lbltotaal->caption(), QStringLiteral("1"));
        // Either a new problem already replaced the caption, or the stored solution still equals
        // the typed answer.
        QVERIFY(w->lblvalprobleem->caption() != caption || w->oplossing == answer);
        // A counted answer empties the box.
        QCOMPARE(w->txtAntwoord->text(), QString());

        // After a game STOP brings the menu back, shown and enabled.
        finishGame(w);
        // The game ended by the clock reports that the child was too slow.
        QCOMPARE(w->lblmemo->caption(), QStringLiteral(" Dat is te traag"));
        click(w->cmdstop);
        QVERIFY(!w->isVisible());
        QVERIFY(menu->isVisible() && menu->isEnabled());
        // The T + T drill keeps its total of 1 after STOP; every other drill shows 0 again.
        QCOMPARE(w->Lbltotaal->caption(), drill == "tientien" ? QStringLiteral("1") : QStringLiteral("0"));
        // Cmd20 to Cmd100 lie in frameTE; Cmdeenbij and the lower-case buttons lie in frameT. So
        // "Cmd90" checks frameTE and "Cmdeenbij" checks frameT.
        auto *frame = qobject_cast<rb::Frame *>(ctl(menu, button.startsWith("Cmd") && button != "Cmdeenbij"
                                                              ? "frameTE"
                                                              : "frameT"));
        // The frame holding the button has taken its after-drill colour.
        QCOMPARE(frame->backColor(), plus ? kDarkGreen : kTeal);
    }

    // The subtraction menu's enable protocol and the chooser's "min".
    void enableProtocol()
    {
        // Trainmin40 is opened for the first time, which leaves frmminbasis disabled.
        ProgramFixture f;
        DrillWindow *w = openDrill(f, false, "Cmd40", "trainmin40");
        rb::Form *menu = f.program().existing("frmminbasis");
        QVERIFY(!menu->isEnabled());
        // "min" while the drill is open for the first time: a disabled menu.
        click(openChooser(f)->cmdmin);
        // The chooser shows the menu but does not enable it.
        QVERIFY(menu->isVisible() && !menu->isEnabled());
        // A hover over a disabled menu writes nothing into the panel.
        hover(ctl(menu, "Cmd20"));
        QCOMPARE(ctl<rb::TextBox>(menu, "txtinfo")->text(), QString());
        // Three draws feed START; the game is played to its end so that STOP can bring the menu
        // back.
        f.script({0.5, 0.5, 0.5});
        click(w->cmdstart);
        finishGame(w);
        click(w->cmdstop);
        // STOP after a finished game re-enables the menu.
        QVERIFY(menu->isVisible() && menu->isEnabled());
        // Opened again, the drill leaves the menu enabled.
        click(ctl(menu, "Cmd40"));
        // A second opening hides the menu but leaves it enabled, and the drill still shows its
        // last memo.
        QVERIFY(w->isVisible() && !menu->isVisible() && menu->isEnabled());
        QCOMPARE(w->lblmemo->caption(), QStringLiteral(" Dat is te traag"));
        // Addition drills never disable their menu.
        DrillWindow *plus = openDrill(f, true, "cmdtene", "frmtene");
        QVERIFY(plus);
        QVERIFY(f.program().existing("frmbasis")->isEnabled());
    }

    // Checks the subtraction menu's design, its hover texts, which parts leave the panel alone,
    // and how its frames turn teal and stay teal.
    void subtractionMenu()
    {
        ProgramFixture f;
        click(openChooser(f)->cmdmin);
        auto *menu = qobject_cast<frmminbasis *>(f.program().existing("frmminbasis"));
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(menu->caption(), QStringLiteral("KIES OM DE AFTREKKING TE OEFENEN"));
        QCOMPARE(menu->size(), rb::twSize(9960, 6000));
        QCOMPARE(menu->focusWidget(), menu->Cmdeinde);
        QCOMPARE(menu->Cmdeinde->toolTip(), QStringLiteral("Einde"));
        // A button or label caption must match exactly, including the doubled spaces.
        QCOMPARE(menu->Lblinfo->caption(), QStringLiteral("HOOFDREKENEN : AFTREKKINGEN MAKEN"));
        QCOMPARE(menu->button("cmdtene")->caption(), QStringLiteral("T -  E"));
        QCOMPARE(menu->button("Cmdeenbij")->caption(), QStringLiteral("TE -  E"));
        QCOMPARE(menu->frameTE->backColor(), kGreen);
        // The buttons lie in front of their frames, where the child clicks.
        for (const char *name : {"Cmd20", "Cmd100", "cmdtene", "cmdsom10", "Cmdeinde"}) {
            QWidget *b = ctl(menu, name);
            QCOMPARE(menu->childAt(b->geometry().center()), b);
        }
        // The eighteen paws split over the two frames: the first nine sit in frameTE, the rest in
        // frameT.
        QCOMPARE(menu->imgvoet.size(), 18);
        for (int i = 0; i < 18; ++i)
            QCOMPARE(menu->imgvoet[i]->parentWidget(), i < 9 ? menu->frameTE : menu->frameT);

        // Each control paired with the exact panel text its hover writes, with leading and
        // trailing spaces as they stand.
        const struct
        {
            const char *control;
            const char *text;
        } hovers[] = {
            {"Cmd20", " Tientallen en eenheden min tientallen en eenheden tot 20"},
            {"Cmd100", " Tientallen en eenheden min tientallen en eenheden tot 100"},
            {"cmdtene", " Tientallen min eenheden "},
            {"cmdtientien", " Tientallen min tientallen "},
            {"Cmdeenbij", " Tientallen eenheden min eenheden"},
            {"cmdtienbij", "Tientallen eenheden min tientallen"},
            {"cmdsom10", "Eenheden aanvullen tot 10 "},
            {"Cmdeinde", " Tot de volgende keer. "},
        };
        // After each description, hovers over the frames, two paws (one per frame), the title and
        // the panel must all keep the text.
        for (const auto &h : hovers) {
            hover(ctl(menu, h.control));
            QCOMPARE(menu->txtinfo->text(), QString::fromLatin1(h.text));
            // The frames, the paws, the title and the panel leave it.
            hover(menu->frameTE, QPoint(menu->frameTE->width() - 5, menu->frameTE->height() - 5));
            hover(menu->frameT, QPoint(menu->frameT->width() - 5, 40));
            hover(menu->imgvoet[3]);
            hover(menu->imgvoet[14]);
            hover(menu->Lblinfo);
            hover(menu->txtinfo);
            QCOMPARE(menu->txtinfo->text(), QString::fromLatin1(h.text));
        }
        // A shape lets the move reach the window, which clears the panel.
        hover(ctl(menu, "shpinfo"), QPoint(3, 3));
        QCOMPARE(menu->txtinfo->text(), QString());
        // Once a button has written its text, a hover over a bare point of the window clears it
        // again.
        hover(menu->button("Cmd40"));
        hover(menu, QPoint(3, 3));
        QCOMPARE(menu->txtinfo->text(), QString());

        // A drill turns its frame teal for good; the panel keeps its text.
        hover(menu->button("Cmd40"));
        // Opens the drill and plays a full game so that STOP returns to the menu.
        click(menu->button("Cmd40"));
        auto *w = qobject_cast<DrillWindow *>(f.program().existing("trainmin40"));
        f.script({0.5, 0.5, 0.5});
        click(w->cmdstart);
        finishGame(w);
        click(w->cmdstop);
        // Only the frame of the played drill turns teal; frameT keeps its green.
        QCOMPARE(menu->frameTE->backColor(), kTeal);
        QCOMPARE(menu->frameT->backColor(), kGreen);
        QCOMPARE(menu->txtinfo->text(), QStringLiteral(" Tientallen en eenheden min tientallen en eenheden tot 40"));
        // The cmdtienbij button opens minteltien and turns frameT teal as well.
        click(menu->button("cmdtienbij"));
        QCOMPARE(menu->frameT->backColor(), kTeal);
        // The end button: the chooser, the menu hidden, the frames teal.
        click(qobject_cast<DrillWindow *>(f.program().existing("minteltien"))->cmdstart);
        finishGame(qobject_cast<DrillWindow *>(f.program().existing("minteltien")));
        click(ctl(f.program().existing("minteltien"), "cmdstop"));
        // The end button hides the menu and shows the chooser.
        click(menu->Cmdeinde);
        QVERIFY(!menu->isVisible() && f.program().existing("frmSplash")->isVisible());
        // Reopening the menu through "min" shows both frames still teal.
        click(openChooser(f)->cmdmin);
        QCOMPARE(menu->frameTE->backColor(), kTeal);
        QCOMPARE(menu->frameT->backColor(), kTeal);
    }

    // TE + T: the ten moves on with every problem and is kept across games.
    void theTenAcrossGames()
    {
        ProgramFixture f;
        DrillWindow *w = openDrill(f, true, "cmdtienbij", "teltien");
        // Before any game the ten stands at 10.
        QCOMPARE(w->carry, 10);
        // Each script holds one problem's first number and a 0.5. The captions then trace the ten:
        // 20, 30 and 40 in the first game, then 10 and 20 in the second.
        f.script({forRange(5, 61, 0), 0.5});
        click(w->cmdstart);
        QCOMPARE(w->lblvalprobleem->caption(), QStringLiteral("5 + 20 = ?"));
        f.script({forRange(7, 61, 0), 0.5});
        type(w->txtAntwoord, "25");
        QCOMPARE(w->lblvalprobleem->caption(), QStringLiteral("7 + 30 = ?"));
        f.script({forRange(0, 61, 0), 0.5});
        // Ticks the fall timer until the unanswered problem is replaced; the ten still moves on.
        while (w->lblvalprobleem->caption() == QStringLiteral("7 + 30 = ?"))
            w->tmrval->tick(); // it falls out unanswered
        QCOMPARE(w->lblvalprobleem->caption(), QStringLiteral("0 + 40 = ?"));
        finishGame(w);
        click(w->cmdstop);
        // The drill is reopened from the addition menu and a second game starts.
        click(ctl(f.program().existing("frmbasis"), "cmdtienbij"));
        // Two problems are queued at once: the first for START, the second for after the typed 70.
        f.script({forRange(60, 61, 0), 0.5, forRange(1, 61, 0), 0.5});
        click(w->cmdstart);
        QCOMPARE(w->lblvalprobleem->caption(), QStringLiteral("60 + 10 = ?"));
        type(w->txtAntwoord, "70");
        QCOMPARE(w->lblvalprobleem->caption(), QStringLiteral("1 + 20 = ?"));
    }

    // T + T: the menu lets the child type before START; a right answer
    // then starts a fall that goes on, harmlessly, while the window hides.
    void tensPlusTensFromTheMenu()
    {
        ProgramFixture f;
        DrillWindow *w = openDrill(f, true, "cmdtientien", "tientien");
        // Two tens draws, 20 and 30, make the first problem, whose answer is 50.
        f.script({ten(20), ten(30), 0.5});
        click(w->cmdstart);
        // START puts the focus in the answer box.
        QCOMPARE(w->focusWidget(), w->txtAntwoord);
        type(w->txtAntwoord, "50");
        finishGame(w);
        // The end of the game disables the answer box.
        QVERIFY(!w->txtAntwoord->isEnabled());
        click(w->cmdstop);
        QCOMPARE(w->Lbltotaal->caption(), QStringLiteral("1")); // kept
        rb::Form *menu = f.program().existing("frmbasis");
        // Reopening from the menu enables the answer box again, while the fall timer stays off.
        click(ctl(menu, "cmdtientien"));
        QVERIFY(w->txtAntwoord->isEnabled());
        QVERIFY(!w->tmrval->isEnabled());
        // Queues the draws for two problems: 40 + 40 after the typed answer, then 10 + 10.
        f.script({ten(40), ten(40), 0.5, ten(10), ten(10), 0.5});
        // Typing the stored solution before START still counts and starts the fall.
        type(w->txtAntwoord, rb::num::str(w->oplossing)); // the answer of the last problem
        QCOMPARE(w->Lbltotaal->caption(), QStringLiteral("2"));
        QVERIFY(w->tmrval->isEnabled());
        QCOMPARE(w->lblvalprobleem->caption(), QStringLiteral("40 + 40 = ?"));
        // STOP is still on offer from the last game; the fall goes on hidden.
        click(w->cmdstop);
        QVERIFY(!w->isVisible());
        // 250 fall ticks move the hidden drill on to the second queued problem.
        for (int i = 0; i < 250; ++i)
            w->tmrval->tick();
        QCOMPARE(w->lblvalprobleem->caption(), QStringLiteral("10 + 10 = ?"));
        QVERIFY(!w->isVisible());
        QVERIFY(menu->isVisible());
    }

    // Design values where drills differ.
    void designDifferences()
    {
        ProgramFixture f;
        // Opens a drill, hides it and re-enables its menu. A subtraction drill's first opening
        // disables that menu, and the next openDrill goes through it.
        auto open = [&f](bool plus, const char *button, const char *drill) {
            DrillWindow *w = openDrill(f, plus, button, drill);
            if (w) {
                w->hideForm();
                f.program().existing(plus ? "frmbasis" : "frmminbasis")->setEnabled(true);
            }
            return w;
        };
        DrillWindow *m30 = open(false, "Cmd30", "trainmin30");
        // Sizes and positions are given in the design units and converted through the rb::tw
        // helpers.
        QCOMPARE(m30->frame100veld->size(), rb::twSize(5895, 4455));
        QCOMPARE(m30->LblVandaag->y(), rb::tw(240));
        QCOMPARE(m30->Label2->x(), rb::tw(6600));
        DrillWindow *m90 = open(false, "Cmd90", "trainmin90");
        QCOMPARE(m90->cmdhelp->backColor(), QColor(0, 255, 0));
        QCOMPARE(m90->cmdweethet->backColor(), QColor(255, 255, 0));
        // The two trainmin captions differ only in the doubled space after the comma.
        QCOMPARE(m90->Label2->caption(), QStringLiteral("Terwijl de aftrekkingen naar beneden vallen,  moet je ze oplossen."));
        DrillWindow *m20 = open(false, "Cmd20", "trainmin20");
        QCOMPARE(m20->cmdhelp->backColor(), QColor(255, 255, 0));
        QCOMPARE(m20->Label2->caption(), QStringLiteral("Terwijl de aftrekkingen naar beneden vallen, moet je ze oplossen."));
        QCOMPARE(m20->Label2->x(), rb::tw(6480));
        QCOMPARE(m20->txtmemohulp->backColor(), QColor(255, 128, 0));
        QCOMPARE(ctl(m20->frame100veld, "lblhint1")->geometry(), rb::twRect(1560, 240, 3375, 255));
        DrillWindow *m100 = open(false, "Cmd100", "trainmin100");
        QCOMPARE(ctl(m100->frame100veld, "Shape1")->y(), rb::tw(240));
        DrillWindow *som = open(false, "cmdsom10", "frmminsom10");
        QCOMPARE(ctl(som, "Image6")->pos(), rb::twPoint(9360, 5760));
        // The minsom10 drill's caption speaks of additions, not subtractions.
        QCOMPARE(som->Label2->caption(), QStringLiteral("Terwijl de optellingen naar beneden vallen, moet je ze oplossen."));
        DrillWindow *t30 = open(true, "Cmd30", "train30");
        QCOMPARE(ctl(t30, "Image8")->x(), rb::tw(9600));
        QCOMPARE(t30->frame100veld->width(), rb::tw(5895));
        DrillWindow *te = open(true, "Cmdeenbij", "teleen");
        QCOMPARE(ctl(te, "Image6")->pos(), rb::twPoint(9600, 5400));
        QCOMPARE(te->Label2->x(), rb::tw(6120));
        QCOMPARE(te->Frame1->x(), rb::tw(6480));
        QCOMPARE(te->Lblmoment->geometry(), rb::twRect(960, 240, 1830, 195));
        DrillWindow *tt = open(true, "cmdtientien", "tientien");
        // T + T and its subtraction form differ in height: 6180 against 6285.
        QCOMPARE(tt->size(), rb::twSize(10185, 6180));
        QCOMPARE(ctl(tt, "Image6")->pos(), rb::twPoint(9600, 5520));
        DrillWindow *mt = open(false, "cmdtientien", "mintientien");
        QCOMPARE(mt->size(), rb::twSize(10185, 6285));
        QCOMPARE(mt->Lbltotaal->x(), rb::tw(6720));
    }
};

// Runs the test class. The class is declared with Q_OBJECT in this .cpp file, so the .moc include
// that follows is needed.
REKENBORD_TEST_MAIN(TestDrillWindows)
#include "tst_drillwindows.moc"
