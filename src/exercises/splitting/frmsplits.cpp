/*
 * Builds and runs the splits window. The constructor lays out the SPLITS, LEER and OEFEN frames
 * and wires every button, timer and answer box to its handler. The SPLITS option buttons start a
 * chain of timers in which each handler arms the next one until the count reaches the chosen
 * number; stopanimatie is the one routine that halts the chain and resets the frame borders. A
 * LEER button stores its number as the caption of lblsplits, and toonsplitsingen reads that
 * caption back to fill the table. In OEFEN, START offers the practice numbers, a number draws the
 * given parts into gegeven, and CONTROLE passes the answers to the static verbeter and paints its
 * verdict.
 */
#include "exercises/splitting/frmsplits.h"

#include "common/rules/numbers.h"
#include "common/rules/random.h"
#include "common/rules/text.h"
#include "common/ui/design.h"
#include "common/ui/program.h"
#include "common/ui/series.h"

using namespace rb;

REKENBORD_FORM(frmsplits);

namespace {
const QColor kNavy = rgb(0, 0, 128);
const QColor kLilac = rgb(192, 192, 255);
const QColor kTeal = rgb(0, 128, 128);
const QColor kBlue = rgb(0, 0, 192);      // the frames' reset colour, the option buttons
const QColor kCount = rgb(255, 0, 0);     // a counted frame
const QColor kRight = rgb(0, 255, 0);
const QColor kWrong = rgb(255, 0, 0);
const QColor kButtonFace = rgb(240, 240, 240); // the system colour of labels
// Eleven practice rows and eleven table rows: enough for 0 + n through n + 0 when n is 10.
constexpr int kRows = 11;
// One figure and one frame per counting step, so the animation can light up to ten frames.
constexpr int kFigures = 10;

QFont sans(double size, bool bold = false) { return designFont(QStringLiteral("MS Sans Serif"), size, bold); }
QFont arial(double size, bool bold = false) { return designFont(QStringLiteral("Arial"), size, bold); }
} // namespace

frmsplits::frmsplits() : Form(QStringLiteral("frmsplits"))
{
    setCaption(QStringLiteral("LEER EN OEFEN DE SPLITSING VAN DE GETALLEN"));
    setClientSize(11880, 7935);
    setBackColor(kNavy);

    // The prompt lies on the picture; both lie beneath the SPLITS frame.
    lblbabbel = designLabel(this, "lblbabbel", {2880, 240, 2535, 375},
                            LabelLook{black(), white(), arial(15.75), Qt::AlignHCenter},
                            QStringLiteral("je moet oefenen"));
    imgplaat1 = designPicture(this, "imgplaat1", {0, 0, 5760, 6000}, "imgplaat1/imgplaat1");
    Image1 = designPicture(this, "Image1", {7080, 6960, 480, 420}, "imgvelm/imgvelm");
    Shape2 = designShape(this, "Shape2", {6240, 6600, 2175, 1095},
                         ShapeLook{white(), black(), 3, Shape::Kind::RoundedRectangle});
    Shape3 = designShape(this, "Shape3", {480, 6480, 4695, 1095},
                         ShapeLook{kLilac, white(), 3, Shape::Kind::RoundedRectangle});

    cmdstop = designButton(this, "cmdstop", {840, 6600, 1455, 855}, stopLook(rgb(128, 0, 0), "STOP"));
    cmdoefen = designButton(this, "cmdoefen", {3480, 6600, 1455, 855},
                            ButtonLook{rgb(128, 255, 128), "imgauto/imgautogroen", "Oefenen", sans(8.25, true), "OEFEN"});
    cmdsplits = designButton(this, "cmdsplits", {3480, 6600, 1455, 855},
                             ButtonLook{rgb(0, 255, 255), "imgauto/imgautoblauw", "Splitsen", sans(8.25, true), "SPLITS"});
    cmdsplits->hide();

    frsplits = designFrame(this, "frsplits", {0, 0, 5775, 6375}, FrameLook{kLilac, kNavy, sans(8.25, true)},
                           QStringLiteral("SPLITS"));
    frtoonsplits = designFrame(this, "frtoonsplits", {5760, 0, 3015, 6375}, FrameLook{kTeal, white(), sans(8.25, true)},
                               QStringLiteral("LEER "));
    froefen = designFrame(this, "froefen", {8760, 0, 3135, 7935},
                          FrameLook{rgb(128, 128, 128), white(), sans(8.25, true)}, QStringLiteral("OEFEN"));
    makeSplitsFrame();
    makeLeerFrame();
    makeOefenFrame();
    // OEFEN stays disabled in learning mode. Only cmdoefen_Click enables it; cmdsplits_Click and
    // STOP disable it again.
    froefen->setEnabled(false);

    // Twelve timers, tmr0 to tmr11. Steps 0 to 10 take their interval from stapinterval, and tmr11
    // is built with its own 13750 ms.
    for (int k = 0; k <= 11; ++k) {
        tmr.append(new Timer(QStringLiteral("tmr%1").arg(k), k == 11 ? 13750 : stapinterval(k), this));
        if (k <= 10)
            connect(tmr[k], &Timer::timeout, this, [this, k] { tmr_Timer(k); });
    }

    connect(cmdstop, &Button::clicked, this, &frmsplits::cmdstop_Click);
    connect(cmdoefen, &Button::clicked, this, &frmsplits::cmdoefen_Click);
    connect(cmdsplits, &Button::clicked, this, &frmsplits::cmdsplits_Click);
    // Index n of opt, cmd and optoef is the number itself, so slots 0 and 1 stay null and every
    // loop over them runs from 2 to 10.
    for (int n = 2; n <= 10; ++n) {
        connect(opt[n], &Button::clicked, this, [this, n] { opt_Click(n); });
        connect(cmd[n], &Button::clicked, this, [this, n] { cmd_Click(n); });
        connect(optoef[n], &Button::clicked, this, [this, n] { optoef_Click(n); });
    }
    connect(cmdstartoef, &Button::clicked, this, &frmsplits::cmdstartoef_Click);
    connect(cmdcontrole, &Button::clicked, this, &frmsplits::cmdcontrole_Click);
    for (int k = 0; k < kRows; ++k)
        connect(txtantwoord[k], &TextBox::clicked, this, [this, k] { txtantwoord_Click(k); });
    // Only the last row's text is watched. Typing into box 10, or clearing or filling it from
    // code, offers CONTROLE through txtantwoord10_Change.
    connect(txtantwoord[10], &QLineEdit::textChanged, this, &frmsplits::txtantwoord10_Change);
}

void frmsplits::makeSplitsFrame()
{
    // Figure k sits in frame k; the places fill each column top and bottom.
    static const Tw figures[kFigures] = {{360, 480}, {360, 1440}, {1560, 480}, {1440, 1440}, {2640, 480},
                                         {2640, 1440}, {3720, 480}, {3720, 1440}, {4920, 480}, {4920, 1440}};
    for (int k = 0; k < kFigures; ++k)
        imgwaarde.append(designPicture(frsplits, {"imgwaarde", k}, {figures[k].left, figures[k].top, 480, 480},
                                       QStringLiteral("imgfiguur/imgfiguur%1").arg(k)));
    // Frames go two per column, 1140 twips apart across and 960 down. Frame k = 3 is column 1,
    // bottom row, at left 240 + 1140 = 1380 and top 360 + 960 = 1320.
    for (int k = 0; k < kFigures; ++k)
        shpwaarde.append(designShape(frsplits, {"shpwaarde", k},
                                     {240.0 + 1140 * (k / 2), 360.0 + 960 * (k % 2), 735, 735},
                                     ShapeLook{QColor(), kBlue, 3}));
    lblbord = designLabel(frsplits, "lblbord", {0, 2280, 5775, 1215},
                          LabelLook{kTeal, white(), italicFont("Arial", 48, true), Qt::AlignHCenter});
    lblinfor = designLabel(frsplits, "lblinfor", {0, 4920, 5775, 735},
                           LabelLook{rgb(128, 128, 255), rgb(0, 0, 64), sans(18), Qt::AlignHCenter},
                           QStringLiteral("Klik een cijfer, kijk en zeg mee "));
    Shape1 = designShape(frsplits, "Shape1", {120, 3600, 5535, 735},
                         ShapeLook{kLilac, kBlue, 3, Shape::Kind::RoundedRectangle});
    opt = QList<OptionButton *>(11, nullptr);
    // The option buttons sit 600 twips apart on Shape1: opt2 at left 240, opt10 at 240 + 600 * 8 =
    // 5040.
    for (int n = 2; n <= 10; ++n)
        opt[n] = designOption(frsplits, QStringLiteral("opt%1").arg(n), {240.0 + 600 * (n - 2), 3720, 495, 495},
                              ButtonLook{kBlue, {}, num::str(n), sans(8.25, true)});
    for (int n = 2; n <= 10; ++n)
        opt[n]->setForeColor(white());
}

void frmsplits::makeLeerFrame()
{
    lblsplits = designLabel(frtoonsplits, "lblsplits", {240, 240, 1575, 495},
                            LabelLook{kBlue, white(), sans(13.5, true), Qt::AlignHCenter});
    lblkeuze = designLabel(frtoonsplits, "lblkeuze", {1920, 240, 975, 375},
                           LabelLook{white(), kBlue, sans(12, true), Qt::AlignHCenter}, QStringLiteral("KIES"));
    Image3 = designPicture(frtoonsplits, "Image3", {1920, 600, 975, 555}, "imgpijlpunt/imgpijlpuntgroot");
    Image3->setAccessibleName(QStringLiteral("kies hieronder"));
    cmd = QList<Button *>(11, nullptr);
    for (int n = 2; n <= 10; ++n) {
        // Number buttons stack 480 twips apart from top 1440, so cmd10 sits at 1440 + 480 * 8 =
        // 5280. Only cmd2 gets the brighter cyan.
        cmd[n] = designButton(frtoonsplits, QStringLiteral("cmd%1").arg(n), {2160, 1440.0 + 480 * (n - 2), 615, 495},
                              ButtonLook{n == 2 ? rgb(0, 255, 255) : rgb(128, 255, 255),
                                         QStringLiteral("imgkalender/imgkalender%1").arg(n)});
        cmd[n]->setAccessibleName(num::str(n));
    }
    // Table rows are 480 twips apart from top 960, and row 9 is 15 twips shorter than the others.
    for (int i = 0; i < kRows; ++i) {
        txtcijfersplits.append(designBox(frtoonsplits, {"txtcijfersplits", i},
                                         {240, 960.0 + 480 * i, 1575, i == 9 ? 480.0 : 495.0},
                                         BoxLook{kLilac, black(), sans(13.5, true), Qt::AlignHCenter, false}));
        txtcijfersplits.last()->setAccessibleName(QStringLiteral("splitsing %1").arg(i + 1));
    }
}

void frmsplits::makeOefenFrame()
{
    const BoxLook given{white(), black(), arial(15.75, true), Qt::AlignHCenter, false};
    const BoxLook answer{white(), black(), arial(15.75, true), Qt::AlignHCenter, true};
    const LabelLook plus{kButtonFace, black(), arial(21.75, true), Qt::AlignHCenter};
    // Row j sits at top 360 + 600 * j, so row 10 starts at 6360. The given and answer boxes differ
    // only in the last BoxLook field.
    for (int j = 0; j < kRows; ++j) {
        const double top = 360.0 + 600 * j;
        txtgetal1.append(designBox(froefen, {"txtgetal1", j}, {240, top, 615, 495}, given));
        lblplus.append(designLabel(froefen, {"lblplus", j}, {960, top, 615, 495}, plus, QStringLiteral("+")));
        txtantwoord.append(designBox(froefen, QStringLiteral("txtantwoord%1").arg(j), {1680, top, 615, 495}, answer));
        // What a screen reader calls the two boxes of a row.
        txtgetal1.last()->setAccessibleName(QStringLiteral("gegeven getal, rij %1").arg(j + 1));
        txtantwoord.last()->setAccessibleName(QStringLiteral("antwoord, rij %1").arg(j + 1));
    }
    // Chaining the answer boxes lets Tab walk from row 0 down to row 10 without stopping in the
    // given parts.
    for (int j = 1; j < kRows; ++j)
        setTabOrder(txtantwoord[j - 1], txtantwoord[j]);
    optoef = QList<OptionButton *>(11, nullptr);
    // The practice numbers start hidden; toonkeuzes shows them once START is pressed.
    for (int n = 2; n <= 10; ++n) {
        optoef[n] = designOption(froefen, QStringLiteral("optoef%1").arg(n), {2520, 960.0 + 600 * (n - 2), 495, 495},
                                 ButtonLook{kBlue, {}, num::str(n), sans(8.25, true)});
        optoef[n]->setForeColor(white());
        optoef[n]->hide();
    }
    cmdstartoef = designButton(froefen, "cmdstartoef", {1920, 6960, 1095, 855}, startLook(rgb(192, 0, 192), "START"));
    cmdcontrole = designButton(froefen, "cmdcontrole", {240, 6960, 1095, 855},
                               ButtonLook{rgb(255, 255, 128), "imgfiguur/imgfiguur11", {}, sans(8.25, true), "CONTROLE"});
    cmdcontrole->hide();
    // The caption label of CONTROLE lies over the instruction.
    const LabelLook foot{kTeal, white(), arial(18), Qt::AlignHCenter};
    lblcontrole = designLabel(froefen, "lblcontrole", {1320, 6960, 1695, 855}, foot);
    lblcontrole->hide();
    lblles2 = designLabel(froefen, "lblles2", {240, 6960, 2775, 855}, foot);
}

// Pads each part so the columns line up. A one-digit part gets a space on both sides and 10 only a
// trailing one, and for n = 10 the second part gets an extra leading space because it can be 10.
// Example n = 10, i = 3: j = 7, giving " 3 " + " + " + "  7 ".
QString frmsplits::splitsrij(int n, int i)
{
    const int j = n - i;
    const QString first = i == 10 ? QStringLiteral("10 ") : QLatin1Char(' ') + num::str(i) + QLatin1Char(' ');
    QString second;
    if (n == 10)
        second = j == 10 ? QStringLiteral(" 10 ") : QStringLiteral("  ") + num::str(j) + QLatin1Char(' ');
    else
        second = QLatin1Char(' ') + num::str(j) + QLatin1Char(' ');
    return first + QStringLiteral(" + ") + second;
}

// Step 0 fires almost at once (10 ms) and step 1 after a second. From step 2 each pause grows by
// 1250 ms, so step 2 waits 2500 ms and step 10 waits 2500 + 1250 * 8 = 12500 ms.
int frmsplits::stapinterval(int k)
{
    if (k <= 0)
        return 10;
    if (k == 1)
        return 1000;
    return 2500 + 1250 * (k - 2);
}

frmsplits::Verbetering frmsplits::verbeter(int n, const std::array<int, 11> &gegeven, const QStringList &antwoorden)
{
    Verbetering v;
    // Numbers outside 2 to 10 leave juist empty and laatlos false, which toonverbetering turns
    // into no colouring at all.
    if (n < 2 || n > 10)
        return v;
    // An answer that is no number makes no sum, so it is wrong.
    for (int k = 0; k < kRows; ++k) {
        const std::optional<double> a = num::read(antwoorden.value(k));
        // Example n = 7 with given part 3: the answer "4" makes 4 + 3 = 7 and is right, while "5"
        // or "x" is wrong.
        v.juist.append(a && *a + gegeven[k] == n);
    }
    // laatlos depends on n alone, not on how many rows were right.
    v.laatlos = n == 2;
    return v;
}

void frmsplits::Form_Load()
{
    centreer();
    // START stays hidden until the mode button switches to practising.
    cmdstartoef->setVisible(false);
}

// --------------------------------------------------------------- modes, STOP

void frmsplits::stopanimatie()
{
    // Resetting every border and disabling all twelve timers halts the chain wherever it is; the
    // next opt_Click starts again from tmr0.
    for (Shape *s : std::as_const(shpwaarde))
        s->setBorderColor(kBlue);
    for (Timer *t : std::as_const(tmr))
        t->setEnabled(false);
}

void frmsplits::wisoefening()
{
    // Emptying box 10 runs its change handling here, before the next row.
    for (int j = 0; j < kRows; ++j) {
        txtgetal1[j]->setText(QString());
        txtantwoord[j]->setText(QString());
        txtantwoord[j]->setBackColor(white());
    }
}

void frmsplits::cmdoefen_Click()
{
    // Switches to practising. Hiding frsplits uncovers the picture, OEFEN takes input, the mode
    // button swaps to SPLITS, the split table is emptied and START is offered.
    cmdcontrole->setVisible(false);
    frsplits->setVisible(false);
    froefen->setEnabled(true);
    cmdsplits->setVisible(true);
    cmdoefen->setVisible(false);
    verbergsplitsingen();
    cmdstartoef->setVisible(true);
    lblles2->setCaption(QString());
}

void frmsplits::cmdsplits_Click()
{
    // Returns to learning and clears the practice state: rows emptied, practice numbers hidden,
    // animation buttons released and the count cleared. toonkaders(0) hides every frame and stops
    // the animation before the figures are hidden too.
    cmdstop->setFocus();
    frsplits->setVisible(true);
    cmdsplits->setVisible(false);
    cmdoefen->setVisible(true);
    froefen->setEnabled(false);
    for (int n = 2; n <= 10; ++n)
        optoef[n]->setVisible(false);
    lblles2->setCaption(QString());
    lblcontrole->setCaption(QString());
    wisoefening();
    for (int n = 2; n <= 10; ++n)
        opt[n]->release();
    lblbord->setCaption(QString());
    toonkaders(0);
    for (Picture *p : std::as_const(imgwaarde))
        p->setVisible(false);
    lblcontrole->setCaption(QString());
    cmdstartoef->setVisible(false);
    cmdcontrole->setVisible(false);
}

void frmsplits::cmdstop_Click()
{
    // The reset handed to terugnaarbord puts the window back in learning mode, with the animation
    // stopped and OEFEN disabled.
    terugnaarbord(this, [this] {
        lblbord->setCaption(QString());
        stopanimatie();
        cmdsplits->setVisible(false);
        cmdoefen->setVisible(true);
        froefen->setEnabled(false);
        frsplits->setVisible(true);
    });
}

// --------------------------------------------------------------- split table

void frmsplits::cmd_Click(int n)
{
    // Figure k shows only for k < n, so n = 4 shows figures 0 to 3.
    for (int k = 0; k < kFigures; ++k)
        imgwaarde[k]->setVisible(k < n);
    toonkaders(n);
    // lblsplits must carry n before toonsplitsingen runs, since that routine finds the number only
    // by comparing this caption with "2" to "10".
    lblsplits->setCaption(num::str(n));
    toonsplitsingen();
    lblbord->setCaption(QString());
}

void frmsplits::toonkaders(int n)
{
    // n = 0 hides every frame. The animation is stopped in every case, so red borders never
    // outlive a change of frames.
    for (int k = 0; k < kFigures; ++k)
        shpwaarde[k]->setVisible(k < n);
    stopanimatie();
}

void frmsplits::toonsplitsingen()
{
    // The chosen number is the caption of lblsplits, compared as text.
    for (int n = 10; n >= 2; --n) {
        if (lblsplits->caption() != num::str(n))
            continue;
        for (TextBox *row : std::as_const(txtcijfersplits))
            row->setVisible(true);
        // Example n = 4: rows 0 to 4 show 0 + 4 through 4 + 0, and rows 5 to 10 are hidden. An
        // empty caption matches no number and leaves the rows as they are.
        for (int i = 0; i <= n; ++i)
            txtcijfersplits[i]->setText(splitsrij(n, i));
        for (int i = n + 1; i < kRows; ++i)
            txtcijfersplits[i]->setVisible(false);
    }
}

void frmsplits::verbergsplitsingen()
{
    for (TextBox *row : std::as_const(txtcijfersplits))
        row->setVisible(false);
    // Clearing lblsplits as well means a later toonsplitsingen finds no number and leaves the rows
    // hidden.
    lblsplits->setCaption(QString());
}

// --------------------------------------------------------------- animation

void frmsplits::opt_Click(int n)
{
    // Shows all ten figures but only n frames, then arms tmr0, which fires after 10 ms and starts
    // the count.
    stopanimatie();
    for (Picture *p : std::as_const(imgwaarde))
        p->setVisible(true);
    toonkaders(n);
    tmr[0]->setEnabled(true);
}

void frmsplits::tmr_Timer(int k)
{
    // Each step shows "k + . " on the board. Steps 0 and 1 switch themselves off and arm the next
    // timer. From step 2 on, stopanimatie switches every timer off and resets the borders, after
    // which the first k frames turn red.
    const QString text = num::str(k) + QStringLiteral(" + . ");
    if (k == 0) {
        lblbord->setCaption(text);
        tmr[0]->setEnabled(false);
        tmr[1]->setEnabled(true);
        return;
    }
    if (k == 1) {
        lblbord->setCaption(text);
        tmr[1]->setEnabled(false);
        tmr[2]->setEnabled(true);
        shpwaarde[0]->setBorderColor(kCount);
        return;
    }
    stopanimatie();
    lblbord->setCaption(text);
    for (int f = 0; f < k; ++f)
        shpwaarde[f]->setBorderColor(kCount);
    // The chain goes on only while step k is not the chosen button. Example n = 4: tmr2 fires
    // after 2500 ms and tmr3 after 3750 ms; tmr4 fires after 5000 ms, shows "4 + . " with four red
    // frames and, since opt[4] is chosen, arms nothing. For n = 10 the test k <= 9 ends the chain.
    if (k <= 9 && !opt[k]->isChosen())
        tmr[k + 1]->setEnabled(true);
}

// --------------------------------------------------------------- practice rows

void frmsplits::cmdstartoef_Click()
{
    // Starts a round: empties the rows and the table, hides CONTROLE and its label, asks for a
    // number and offers the practice numbers, released.
    wisoefening();
    verbergsplitsingen();
    cmdcontrole->setVisible(false);
    cmdstartoef->setVisible(false);
    lblcontrole->setCaption(QString());
    lblcontrole->setVisible(false);
    lblles2->setCaption(lines({QStringLiteral(" kies "), QStringLiteral(" een cijfer")}));
    toonkeuzes();
    cmdstartoef->setVisible(false);
}

void frmsplits::optoef_Click(int n)
{
    // Clearing comes before drawing, so no old answer or colour stays next to a new given part.
    wisoefening();
    maakoefening(n);
    txtantwoord[0]->setFocus();
    cmdcontrole->setVisible(false);
    // Clearing a filled box 10 offered CONTROLE with its caption label; the
    // button is gone again, so its label goes too.
    lblcontrole->setCaption(QString());
    lblcontrole->setVisible(false);
    lblles2->setCaption(lines({QStringLiteral(" vul aan "), QStringLiteral(" tot ") + optoef[n]->caption()}));
    lblbabbel->setCaption(QStringLiteral(" maak ") + num::str(n));
}

void frmsplits::maakoefening(int n)
{
    rnd::randomize();
    for (int j = 0; j < kRows; ++j) {
        // Each drawn part goes into gegeven, which verbeter checks against, as well as into the
        // row's box.
        gegeven[j] = rnd::rounded(n);
        txtgetal1[j]->setText(num::str(gegeven[j]));
    }
}

void frmsplits::toonkeuzes()
{
    // Releasing first means no number is chosen when the buttons reappear, so controleeroefening
    // finds none until the child picks one.
    for (int n = 2; n <= 10; ++n)
        optoef[n]->release();
    for (int n = 2; n <= 10; ++n)
        optoef[n]->setVisible(true);
}

// --------------------------------------------------------------- the check

void frmsplits::txtantwoord10_Change()
{
    // CONTROLE is offered on any change of box 10, including one made from code, and the
    // instruction is emptied while "controle" is shown.
    cmdcontrole->setVisible(true);
    lblles2->setCaption(QString());
    lblcontrole->setVisible(true);
    lblcontrole->setCaption(QStringLiteral("controle"));
}

void frmsplits::txtantwoord_Click(int k) { wisvak(txtantwoord[k]); }

void frmsplits::cmdcontrole_Click()
{
    // An empty answer is judged as 0, so a row whose given part is already n counts as right.
    for (TextBox *box : std::as_const(txtantwoord))
        if (box->text().isEmpty())
            box->setText(QStringLiteral("0"));
    controleeroefening();
    // Filling an empty box 10 with "0" fires txtantwoord10_Change and shows CONTROLE and its
    // label. Hiding them after the check leaves them hidden, with START offered for a new round.
    cmdstartoef->setVisible(true);
    lblcontrole->setCaption(QString());
    lblcontrole->setVisible(false);
    cmdcontrole->setVisible(false);
}

void frmsplits::controleeroefening()
{
    // n ends as the highest chosen practice number, or 0 when no number is chosen.
    int n = 0;
    for (int m = 2; m <= 10; ++m)
        if (optoef[m]->isChosen())
            n = m;
    QStringList antwoorden;
    for (const TextBox *box : std::as_const(txtantwoord))
        antwoorden.append(box->text());
    toonverbetering(verbeter(n, gegeven, antwoorden));
}

void frmsplits::toonverbetering(const Verbetering &v)
{
    // Only as many rows as juist holds are coloured, so an empty verdict changes nothing. With
    // laatlos set, practice number 2 is released after its check.
    for (int k = 0; k < v.juist.size(); ++k)
        txtantwoord[k]->setBackColor(v.juist[k] ? kRight : kWrong);
    if (v.laatlos)
        optoef[2]->release();
}
