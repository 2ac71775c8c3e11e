/*
 * Runs the split machine: the child picks a number from 3 to 10, that many balls drop from the
 * funnel into the chamber, the left bin opens to show one part, and the child types the other
 * part. startoefening draws the parts into N, a and b and starts the ball, end and bin timers
 * together; their handlers only move ball pictures and write the prompt. CONTROLE compares the
 * typed answer with b. A right answer fills the right bin, opens the eye and offers the START
 * button of the number; a wrong one shows the number's picture and asks again. Both STOP buttons
 * and herstart reset the shared state through stoptimers and wisballen.
 */
#include "exercises/splitting/frmsplitsmachine.h"

#include "common/rules/numbers.h"
#include "common/rules/random.h"
#include "common/rules/text.h"
#include "common/ui/design.h"
#include "common/ui/numberbuttons.h"
#include "common/ui/program.h"
#include "common/ui/series.h"

using namespace rb;

REKENBORD_FORM(frmsplitsmachine);

namespace {
const QColor kTeal = rgb(0, 128, 128);
const QColor kWrongBox = rgb(255, 255, 0);
// Ball pictures by index: 0 to 9 in the funnel, 10 to 20 in the chamber, 21 to 30 in the left bin
// and 31 to 40 in the right bin.
constexpr int kBalls = 41;

QFont arial(double size, bool bold = false) { return designFont(QStringLiteral("Arial"), size, bold); }

// Switching a timer on starts a full period, also when it was running: a
// number chosen again starts its drop, its bin and its end from that moment.
void aan(Timer *t)
{
    t->setEnabled(false);
    t->setEnabled(true);
}

struct Place
{
    double left, top;
};
// Where every ball lies: the funnel, the chamber, the left bin, the right bin.
const Place kBallPlaces[kBalls] = {
    {8040, 1920}, {8400, 1560}, {9360, 480}, {5280, 960}, {4920, 720}, {5880, 1800}, {4560, 360},
    {8760, 1200}, {9120, 840}, {5520, 1440},
    {6720, 3360}, {7680, 3480}, {7320, 3000}, {6600, 2880}, {6480, 4080}, {7200, 3960}, {7200, 3480},
    {6960, 2640}, {6480, 3720}, {7680, 2880}, {7680, 3960},
    {5040, 6240}, {5400, 6240}, {5760, 6240}, {6120, 6240}, {5760, 5880}, {5040, 5880}, {6120, 5880},
    {5400, 5880}, {5400, 5520}, {6000, 5520},
    {7920, 6240}, {8280, 6240}, {8640, 6240}, {9000, 6240}, {7920, 5880}, {8280, 5880}, {8640, 5880},
    {9000, 5880}, {8040, 5520}, {8640, 5520},
};

struct Stroke
{
    double x1, y1, x2, y2;
};
// The machine: funnel walls, chamber walls, the outer chutes, the wedge
// between them (Line7, Line8), and the two bins open at the top.
const Stroke kMachine[14] = {
    {4080, 240, 6240, 2640}, {10320, 240, 8160, 2640}, {6240, 2640, 6240, 4560}, {8160, 2640, 8160, 4560},
    {6240, 4560, 4920, 5400}, {8160, 4560, 9480, 5400}, {7200, 4560, 7800, 5400}, {6600, 5400, 7200, 4560},
    {4920, 5400, 4920, 6600}, {6600, 6600, 4920, 6600}, {6600, 6600, 6600, 5400}, {7800, 6600, 7800, 5400},
    {9480, 6600, 9480, 5400}, {7800, 6600, 9480, 6600},
};
} // namespace

frmsplitsmachine::frmsplitsmachine() : Form(QStringLiteral("frmsplitsmachine"))
{
    setCaption(QStringLiteral("SPLITSMACHINE"));
    setClientSize(12000, 7920);
    setBackColor(rgb(187, 194, 196));

    // Labels, pictures, shapes and lines: the first made lies in front.
    Image1 = designPicture(this, "Image1", {3360, 7440, 480, 420}, "imgvelm/imgvelm");
    imgoogopen = designPicture(this, "imgoogopen", {240, 120, 3480, 2880}, "imgoog/imgoogopen");
    imgoogopen->setAccessibleName(QStringLiteral("open oog"));
    imgoogopen->hide();
    imgoogtoe = designPicture(this, "imgoogtoe", {240, 120, 3525, 2880}, "imgoog/imgoogtoe");
    imgoogtoe->setAccessibleName(QStringLiteral("gesloten oog"));
    // imgbeeld is indexed by the number, 3 to 10, and slots 0 to 2 stay null.
    imgbeeld = QList<Picture *>(11, nullptr);
    for (int n = 10; n >= 3; --n) {
        imgbeeld[n] = designPicture(this, QStringLiteral("imgbeeld%1").arg(n), {4200, 6960, 1500, 750},
                                    QStringLiteral("imgbeeld/imgbeeld%1").arg(n));
        imgbeeld[n]->setAccessibleName(QStringLiteral("getalbeeld van %1").arg(n));
        imgbeeld[n]->hide();
    }
    const LabelLook leaf{kTeal, white(), arial(26.25, true), Qt::AlignHCenter};
    lblcijfer = designLabel(this, "lblcijfer", {1560, 3240, 855, 735}, leaf);
    lblmult1 = designLabel(this, "lblmult1", {840, 4680, 855, 735}, leaf);
    Line15 = designLine(this, "Line15", 1920, 3960, 1320, 4680, LineLook{kTeal, 5});
    Line16 = designLine(this, "Line16", 2040, 3960, 2640, 4680, LineLook{kTeal, 5});
    Shape2 = designShape(this, "Shape2", {240, 3120, 3495, 2535},
                         ShapeLook{rgb(224, 224, 224), kTeal, 4, Shape::Kind::RoundedRectangle});
    const LabelLook prompt{kTeal, white(), italicFont("Arial", 18, true), Qt::AlignHCenter};
    lblles2 = designLabel(this, "lblles2", {240, 6120, 3255, 975}, prompt);
    Shape4 = designShape(this, "Shape4", {120, 5760, 3495, 1695},
                         ShapeLook{rgb(64, 64, 64), kTeal, 4, Shape::Kind::RoundedRectangle});
    lblles = designLabel(this, "lblles", {3960, 6840, 6495, 975}, prompt);
    for (int k = 0; k < 14; ++k) {
        const Stroke &s = kMachine[k];
        lijnen.append(designLine(this, QStringLiteral("Line%1").arg(k + 1), s.x1, s.y1, s.x2, s.y2, LineLook{black(), 5}));
    }
    // The bin shapes are filled teal and made before the balls, so they lie in front and hide the
    // bins' balls until a handler hides them: the left one at the bin timer, the right one after a
    // right answer.
    shpbaklinks = designShape(this, "shpbaklinks", {4920, 5400, 1695, 1215}, ShapeLook{kTeal, kTeal, 1});
    shpbakrechts = designShape(this, "shpbakrechts", {7800, 5400, 1695, 1215}, ShapeLook{kTeal, kTeal, 1});
    for (int k = 0; k < kBalls; ++k) {
        IMGBOL.append(designPicture(this, {"IMGBOL", k}, {kBallPlaces[k].left, kBallPlaces[k].top, 345, 330},
                                    "imgbol/imgbolgroot"));
        IMGBOL[k]->hide();
    }
    Shape3 = designShape(this, "Shape3", {3960, 120, 6495, 7695}, ShapeLook{white(), white(), 1});
    Shape1 = designShape(this, "Shape1", {10560, 120, 1335, 6735},
                         ShapeLook{rgb(192, 64, 0), rgb(192, 64, 0), 1, Shape::Kind::RoundedRectangle});

    // Buttons and the answer box: the last made lies in front. The hidden
    // second stop comes first, so that it is first in the tab order too.
    cmdstop = designButton(this, "cmdstop", {10560, 6960, 1215, 855}, stopLook(rgb(128, 0, 0)));
    cmdstop->setAccessibleName(QStringLiteral("STOP"));
    // cmd and cmdnieuw are indexed by the number itself, and slots 0 to 2 stay null.
    cmd = QList<Button *>(11, nullptr);
    for (int n = 3; n <= 10; ++n)
        cmd[n] = designButton(this, QStringLiteral("cmd%1").arg(n), {10680, 240.0 + 840 * (n - 3), 1095, 615},
                              ButtonLook{rgb(255, 192, 128), {}, num::str(n), arial(24, true)});
    cmdnieuw = QList<Button *>(11, nullptr);
    const ButtonLook start = startLook(rgb(192, 0, 192), "START");
    const Tw startPlace{1200, 6120, 1335, 975};
    // All eight START buttons and CONTROLE share startPlace, and cmdnieuw[n] restarts with number
    // n. The order in which they are made decides which one lies in front.
    cmdnieuw[3] = designButton(this, "cmdnieuw3", startPlace, start);
    cmdcontrole = designButton(this, "cmdcontrole", startPlace,
                               ButtonLook{rgb(128, 255, 128), "imgauto/imgautogroen", {}, {}, "CONTROLE"});
    for (int n = 4; n <= 10; ++n)
        cmdnieuw[n] = designButton(this, QStringLiteral("cmdnieuw%1").arg(n), startPlace, start);
    for (int n = 3; n <= 10; ++n)
        cmdnieuw[n]->hide();
    cmdcontrole->hide();
    cmdstop1 = designButton(this, "cmdstop1", {10560, 6960, 1335, 855}, stopLook(rgb(255, 128, 128)));
    cmdstop1->setAccessibleName(QStringLiteral("STOP"));
    txtmult2 = designBox(this, "txtmult2", {2160, 4680, 855, 735},
                         BoxLook{rgb(255, 255, 192), black(), arial(26.25, true), Qt::AlignHCenter});

    setTabOrderList({cmdstop, cmd[5], cmdnieuw[3], cmd[3], cmd[4], cmd[9], cmd[8], cmd[7], cmd[6], cmd[10], cmdcontrole,
                     cmdstop1, cmdnieuw[4], cmdnieuw[5], cmdnieuw[6], cmdnieuw[7], cmdnieuw[8], cmdnieuw[9],
                     cmdnieuw[10], txtmult2});

    // tmr[k] moves ball k - 1 into the chamber. Intervals grow by 50 ms, from 300 ms for tmr1 to
    // 750 ms for tmr10, and tmr[0] stays null.
    tmr = QList<Timer *>(11, nullptr);
    for (int k = 1; k <= 10; ++k) {
        tmr[k] = new Timer(QStringLiteral("tmr%1").arg(k), 300 + 50 * (k - 1), this);
        connect(tmr[k], &Timer::timeout, this, [this, k] { tmr_Timer(k); });
    }
    // The bin timer (700 ms) and the end timer (800 ms) are timed against the ball timers' 300 to
    // 750 ms. The eye timer opens the eye 200 ms after a right answer.
    tmrbak1 = new Timer(QStringLiteral("tmrbak1"), 700, this);
    tmreinde = new Timer(QStringLiteral("tmreinde"), 800, this);
    tmroogopen = new Timer(QStringLiteral("tmroogopen"), 200, this);
    connect(tmrbak1, &Timer::timeout, this, &frmsplitsmachine::tmrbak1_Timer);
    connect(tmreinde, &Timer::timeout, this, &frmsplitsmachine::tmreinde_Timer);
    connect(tmroogopen, &Timer::timeout, this, &frmsplitsmachine::tmroogopen_Timer);

    for (int n = 3; n <= 10; ++n) {
        connect(cmd[n], &Button::clicked, this, [this, n] { cmd_Click(n); });
        connect(cmdnieuw[n], &Button::clicked, this, [this, n] { cmdnieuw_Click(n); });
    }
    connect(cmdcontrole, &Button::clicked, this, &frmsplitsmachine::cmdcontrole_Click);
    connect(cmdstop1, &Button::clicked, this, &frmsplitsmachine::cmdstop1_Click);
    connect(cmdstop, &Button::clicked, this, &frmsplitsmachine::cmdstop_Click);
    connect(txtmult2, &QLineEdit::textChanged, this, &frmsplitsmachine::txtmult2_Change);
    connect(txtmult2, &TextBox::clicked, this, &frmsplitsmachine::txtmult2_Click);
}

// The digit buttons 3 to 10, in that order, without the null slots.
QList<Button *> frmsplitsmachine::cijfers() const { return cmd.mid(3); }

QString frmsplitsmachine::splitsmetpunt(int n, int a)
{
    // The prompt with a dot for the missing part, on two lines: N = 7, a = 3 gives "7 = 3 + . "
    // and "3 + .  = 7".
    return lines({num::str(n) + QStringLiteral(" = ") + num::str(a) + QStringLiteral(" + . "),
                  num::str(a) + QStringLiteral(" + .  = ") + num::str(n)});
}

QString frmsplitsmachine::splitsvoluit(int n, int a, int b)
{
    // The filled-in form: 7, 3, 4 gives "7 = 3 + 4" and "3 + 4 = 7".
    return lines({num::str(n) + QStringLiteral(" = ") + num::str(a) + QStringLiteral(" + ") + num::str(b),
                  num::str(a) + QStringLiteral(" + ") + num::str(b) + QStringLiteral(" = ") + num::str(n)});
}

void frmsplitsmachine::Form_Load()
{
    centreer();
    lblles2->setCaption(QStringLiteral("kies een cijfer"));
}

// Each activation puts the choice prompt back.
void frmsplitsmachine::Form_Activate() { lblles2->setCaption(QStringLiteral("kies een cijfer")); }

// --------------------------------------------------------------- an exercise

void frmsplitsmachine::cmd_Click(int n)
{
    blokkeercijfers(cijfers(), cmdstop1);
    // The chosen button is enabled again after blokkeercijfers. toonnieuw later shows the START
    // button of every digit button that is enabled.
    cmd[n]->setEnabled(true);
    lblles2->setCaption(QString());
    txtmult2->setEnabled(true);
    startoefening(n);
}

void frmsplitsmachine::cmdnieuw_Click(int n)
{
    herstart();
    startoefening(n);
}

void frmsplitsmachine::startoefening(int n)
{
    // Draws the parts and starts the run. n balls appear in the funnel, one ball timer per ball
    // makes ball k - 1 drop when tmr[k] fires, and the end and bin timers start too. The left
    // bin's a balls are placed at once but stay behind its cover until tmrbak1. Example n = 7, a =
    // 3: b = 4, balls 0 to 6 drop, and balls 21 to 23 wait in the left bin.
    wisballen();
    for (int k = 0; k < n; ++k)
        IMGBOL[k]->setVisible(true);
    rnd::randomize();
    // N, a and b are shared with the handlers: tmrbak1 writes the prompt from N and a, and
    // CONTROLE compares the answer with b.
    N = n;
    a = rnd::range(n - 1, 1);
    b = N - a;
    lblmult1->setCaption(num::str(a));
    lblcijfer->setCaption(cmd[n]->caption());
    txtmult2->setFocus();
    for (int k = 1; k <= n; ++k)
        aan(tmr[k]);
    aan(tmreinde);
    aan(tmrbak1);
    toonlinkerbak();
}

void frmsplitsmachine::tmr_Timer(int k)
{
    // tmr1 moves ball 0 to ball 10, and tmr10 moves ball 9 to ball 19.
    IMGBOL[k - 1]->setVisible(false);
    IMGBOL[9 + k]->setVisible(true);
}

void frmsplitsmachine::tmrbak1_Timer()
{
    // Opens the left bin and asks for the missing part.
    shpbaklinks->setVisible(false);
    lblles->setCaption(splitsmetpunt(N, a));
}

void frmsplitsmachine::tmreinde_Timer()
{
    // Ends the drop: all ball timers stop and chamber balls 10 to 20 are hidden.
    for (int k = 1; k <= 10; ++k)
        tmr[k]->setEnabled(false);
    for (int k = 10; k <= 20; ++k)
        IMGBOL[k]->setVisible(false);
}

void frmsplitsmachine::wisballen()
{
    // Emptying a filled answer box here fires txtmult2_Change, which shows CONTROLE, so callers
    // hide CONTROLE afterwards where that matters.
    for (Picture *p : std::as_const(IMGBOL))
        p->setVisible(false);
    lblcijfer->setCaption(QString());
    lblmult1->setCaption(QString());
    txtmult2->setText(QString());
}

void frmsplitsmachine::toonlinkerbak()
{
    // Shows balls 21 to 20 + a: a = 3 shows 21, 22 and 23, and an a outside 1 to 10 shows none.
    for (int k = 1; k <= 10; ++k)
        if (a == k)
            for (int i = 21; i <= 20 + k; ++i)
                IMGBOL[i]->setVisible(true);
}

void frmsplitsmachine::toonrechterbak()
{
    // Shows balls 31 to 30 + b: b = 4 shows 31 to 34.
    for (int k = 1; k <= 10; ++k)
        if (b == k)
            for (int i = 31; i <= 30 + k; ++i)
                IMGBOL[i]->setVisible(true);
}

// --------------------------------------------------------------- the answer

void frmsplitsmachine::txtmult2_Change()
{
    // Any change of the answer, typed or set from code, offers CONTROLE in place of the dark-red
    // STOP and takes away the START buttons.
    cmdcontrole->setVisible(true);
    cmdstop->setVisible(false);
    cmdcontrole->setFocus();
    verbergnieuw();
}

void frmsplitsmachine::txtmult2_Click() { wisvak(txtmult2); }

void frmsplitsmachine::cmdcontrole_Click()
{
    // An empty answer counts as 0, and so does anything not numeric. Each setText here also fires
    // txtmult2_Change, which is why CONTROLE is hidden again at the end.
    if (txtmult2->text().isEmpty())
        txtmult2->setText(QStringLiteral("0"));
    // All timers stop before the answer is judged, so a check during the drop leaves the balls
    // where they are.
    stoptimers();
    if (!num::isNumeric(txtmult2->text()))
        txtmult2->setText(QStringLiteral("0"));
    const double antwoord = num::read(txtmult2->text()).value_or(0.0);
    if (antwoord == b) {
        // A right answer writes the full split, offers START, opens the eye after 200 ms and shows
        // the right bin's b balls by hiding its cover.
        lblles->setCaption(QString());
        lblles->setCaption(splitsvoluit(N, a, b));
        toonnieuw();
        aan(tmroogopen);
        toonrechterbak();
        shpbakrechts->setVisible(false);
    } else {
        // A wrong answer keeps the eye shut, shows the picture of N, marks the box yellow and
        // empties it for another try.
        tmroogopen->setEnabled(false);
        toonbeeld();
        txtmult2->setBackColor(kWrongBox);
        txtmult2->setText(QString());
        txtmult2->setFocus();
    }
    // After a right answer focus goes to the START button just shown. After a wrong one, emptying
    // the box has hidden every START button, so focus stays in the box.
    focusnieuw();
    cmdcontrole->setVisible(false);
}

// The open eye was made before the closed one, so it lies in front of it.
void frmsplitsmachine::tmroogopen_Timer() { imgoogopen->setVisible(true); }

// --------------------------------------------------------------- button groups

void frmsplitsmachine::stoptimers()
{
    // Switches off every timer of the window, including the eye, end and bin timers.
    for (int k = 1; k <= 10; ++k)
        tmr[k]->setEnabled(false);
    tmroogopen->setEnabled(false);
    tmreinde->setEnabled(false);
    tmrbak1->setEnabled(false);
}

void frmsplitsmachine::tooncijfers()
{
    for (int n = 3; n <= 10; ++n)
        cmd[n]->setVisible(true);
}

void frmsplitsmachine::toonnieuw()
{
    for (int n = 3; n <= 10; ++n) {
        if (cmd[n]->isEnabled()) {
            cmdnieuw[n]->setVisible(true);
            cmdcontrole->setVisible(false);
        }
    }
}

void frmsplitsmachine::verbergnieuw()
{
    for (int n = 3; n <= 10; ++n)
        cmdnieuw[n]->setVisible(false);
}

void frmsplitsmachine::focusnieuw()
{
    // isVisibleTo tests the button against this window, not the screen. With several buttons
    // visible, the last one found keeps the focus.
    for (int n = 3; n <= 10; ++n)
        if (cmdnieuw[n]->isVisibleTo(this))
            cmdnieuw[n]->setFocus();
}

void frmsplitsmachine::toonbeeld()
{
    // N is 0 after stopmachine and imgbeeld has no entries below 3, so only N from 3 to 10 shows a
    // picture.
    if (N >= 3 && N <= 10)
        imgbeeld[N]->setVisible(true);
}

void frmsplitsmachine::verbergbeelden()
{
    for (int n = 3; n <= 10; ++n)
        imgbeeld[n]->setVisible(false);
}

// --------------------------------------------------------------- resets, STOP

void frmsplitsmachine::herstart()
{
    // Puts the machine back to how it looks before an exercise: timers off, digit buttons shown,
    // eye shut, both bin covers back, prompt and box colour reset.
    stoptimers();
    tooncijfers();
    imgoogtoe->setVisible(true);
    imgoogopen->setVisible(false);
    shpbakrechts->setVisible(true);
    shpbaklinks->setVisible(true);
    wisballen();
    lblles->setBackColor(kTeal);
    lblles->setCaption(QString());
    txtmult2->setBackColor(white());
    verbergbeelden();
    // CONTROLE is hidden after the first wisballen, because emptying a filled answer fires
    // txtmult2_Change, which shows it.
    cmdcontrole->setVisible(false);
    wisballen();
    for (int k = 0; k < 3; ++k)
        IMGBOL[k]->setVisible(true);
}

void frmsplitsmachine::stopmachine()
{
    // Clears the exercise state: balls and digits are emptied, timers stopped, bins covered and N,
    // a and b set back to 0. The answer box stays disabled until cmd_Click enables it.
    wisballen();
    blokkeercijfers(cijfers(), cmdstop1);
    vrijcijfers(cijfers());
    lblcijfer->setCaption(QString());
    lblmult1->setCaption(QString());
    txtmult2->setText(QString());
    stoptimers();
    for (int k = 10; k <= 20; ++k)
        IMGBOL[k]->setVisible(false);
    shpbaklinks->setVisible(true);
    shpbakrechts->setVisible(true);
    N = 0;
    a = 0;
    b = 0;
    lblles->setCaption(QString());
    imgoogopen->setVisible(false);
    imgoogtoe->setVisible(true);
    txtmult2->setEnabled(false);
}

void frmsplitsmachine::cmdstop1_Click()
{
    // The light STOP ends only the exercise: the window stays open, the dark-red STOP returns and
    // the prompt offers a new number or leaving.
    vrijcijfers(cijfers());
    stopmachine();
    cmdstop1->setVisible(false);
    cmdcontrole->setVisible(false);
    cmdstop->setVisible(true);
    lblles2->setCaption(lines({QStringLiteral("kies een cijfer"), QStringLiteral(" of STOP ")}));
}

void frmsplitsmachine::cmdstop_Click()
{
    // The reset handed to terugnaarbord stops the machine and hides CONTROLE; the choice prompt is
    // emptied right after the call.
    terugnaarbord(this, [this] {
        stopmachine();
        cmdcontrole->setVisible(false);
    });
    lblles2->setCaption(QString());
}
