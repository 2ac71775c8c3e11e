/*
 * Runs a balance exercise. The child picks a number from 3 to 10; two pan values are drawn from it
 * and the balance is drawn tilted toward the heavier pan, with that many balls in each pan. The
 * child then picks a side with an arrow, plus or minus, and an amount; the amount changes that
 * pan's value. The "=" button then judges whether the pans are now equal. The click handlers share
 * the pan values links and rechts, their values before the change (oudlinks, oudrechts) and the
 * side changed (kant), and they must follow this order: number, arrow, plus or minus, amount, "=".
 * The first STOP ends an exercise; the second goes back to the board.
 */
#include "exercises/balance/frmweegschaalgelijk.h"

#include "common/rules/numbers.h"
#include "common/rules/random.h"
#include "common/ui/design.h"
#include "common/ui/numberbuttons.h"
#include "common/ui/program.h"
#include "common/ui/series.h"

using namespace rb;

REKENBORD_FORM(frmweegschaalgelijk);

namespace {
// Colours written as &H00BBGGRR constants and turned into QColor by bgr().
const QColor kBrick = bgr(0x000040C0);     // the stripes and the number column
const QColor kDarkRed = bgr(0x00000080);   // the drawings
const QColor kRed = bgr(0x000000FF);
const QColor kPale = bgr(0x00C0FFFF);      // the rows and the top panel
const QColor kLightBlue = bgr(0x00FFC0C0); // the prompt during an exercise, the arrows
const QColor kOrange = bgr(0x000080FF);
const QColor kGreen = bgr(0x00008000);
const QColor kTeal = bgr(0x00808000);

// Font helpers for the two design typefaces, each at a point size with optional bold.
QFont arial(double size, bool bold = false) { return designFont(QStringLiteral("Arial"), size, bold); }
QFont sans(double size, bool bold = false) { return designFont(QStringLiteral("MS Sans Serif"), size, bold); }

// A drawing of the balance: a beam, a pointer and two pans of three lines
// each, and a post under each pan.
struct Stroke
{
    // One line of a drawing: its control name and its end points in twips.
    const char *name;
    double x1, y1, x2, y2;
};
struct Drawing
{
    // Eight lines per drawing (beam, pointer, and three lines for each pan), followed by two post
    // shapes.
    Stroke lines[8];
    const char *posts[2];
    // The place of each post, given as four twip numbers.
    Tw postAt[2];
};
// Each entry is used at the index of its drawing value (kDrawings[d] in makeDrawing), so the order
// here must follow the order of the drawing values.
const Drawing kDrawings[3] = {
    // level
    {{{"linegelijk", 2400, 4080, 7920, 4080},
      {"linegelijkschaal", 5160, 4560, 5160, 2640},
      {"linegelijkbakL1", 1320, 3000, 1560, 3480},
      {"linegelijkbakL2", 3480, 3480, 1560, 3480},
      {"linegelijkbakL3", 3720, 3000, 3480, 3480},
      {"linegelijkbakR1", 6600, 3000, 6840, 3480},
      {"linegelijkbakR2", 8760, 3480, 6840, 3480},
      {"linegelijkbakR3", 9000, 3000, 8760, 3480}},
     {"shpgelijkbak1", "shpgelijkbak2"},
     {{2400, 3480, 255, 615}, {7680, 3480, 255, 615}}},
    // left pan down
    {{{"linelaagL", 2400, 4680, 7800, 3480},
      {"lineLzwaarschaal", 5400, 4560, 4680, 2760},
      {"linelaagbakL1", 1320, 3600, 1560, 4080},
      {"linelaagbakL2", 3480, 4080, 1560, 4080},
      {"linelaagbakL3", 3720, 3600, 3480, 4080},
      {"linehoogbakR1", 6600, 2400, 6840, 2880},
      {"linehoogbakR2", 8760, 2880, 6840, 2880},
      {"linehoogbakR3", 9000, 2400, 8760, 2880}},
     {"shplaagL", "shphoogR"},
     {{2400, 4080, 255, 615}, {7680, 2880, 255, 615}}},
    // right pan down
    {{{"linelaagR", 2400, 3480, 7920, 4680},
      {"lineRzwaarschaal", 4920, 4560, 5640, 2760},
      {"linehoogbakL1", 1320, 2400, 1560, 2880},
      {"linehoogbakL2", 3480, 2880, 1560, 2880},
      {"linehoogbakL3", 3720, 2400, 3480, 2880},
      {"linelaagbakR1", 6600, 3600, 6840, 4080},
      {"linelaagbakR2", 8760, 4080, 6840, 4080},
      {"linelaagbakR3", 9000, 3600, 8760, 4080}},
     {"shphoogL", "shplaagbakR"},
     {{2400, 2880, 255, 615}, {7680, 4080, 255, 615}}},
};

// A bank of ten balls over a pan: the lower row holds its first five balls,
// the upper row its last five, at these places (in index order).
struct Bank
{
    // Ball i of a bank goes in the lower row for i < 5, otherwise at upper[i - 5]; because
    // tekenweegschaal shows the first n balls, 7 balls fill all five lower places and the first
    // two upper places.
    double lowerTop;
    double lower[5];
    double upperTop;
    double upper[5];
};
// Banks 0 to 2 sit over the left pan and 3 to 5 over the right, one bank per drawing, since each
// tilt puts the pans at a different height.
const Bank kBanks[6] = {
    {3120, {1560, 1920, 2340, 2730, 3120}, 2760, {3120, 2730, 2340, 1950, 1560}}, // level, left
    {3720, {1560, 1950, 2340, 2730, 3120}, 3360, {3120, 2730, 2340, 1950, 1560}}, // left down, left
    {2520, {1560, 1920, 2340, 2730, 3120}, 2160, {3120, 1950, 2730, 2340, 1560}}, // right down, left
    {3120, {6840, 7620, 8040, 7230, 8400}, 2760, {8400, 8010, 7620, 7230, 6840}}, // level, right
    {2520, {6840, 7200, 7620, 8010, 8400}, 2160, {8400, 7230, 8040, 7620, 6840}}, // left down, right
    {3720, {6840, 7200, 7620, 8010, 8400}, 3360, {8400, 8010, 7620, 7230, 6840}}, // right down, right
};
// The banks over the left and the right pan of each drawing.
constexpr int kLeftBank[3] = {0, 1, 2};
// Drawing t uses bank kLeftBank[t] on the left and kRightBank[t] on the right; bank b's pictures
// are imgbol[10 * b] to imgbol[10 * b + 9].
constexpr int kRightBank[3] = {3, 4, 5};

// The amount buttons: their set's name part, and the Left of button k.
struct AmountSet
{
    const char *name;
    double left[9];
};
// Indexed by Set, the same index as hoeveel; button k of a set is named "cmd" + k + the set's
// name, so k = 4 of Rmin becomes "cmd4Rmin".
const AmountSet kAmountSets[4] = {
    {"Lplus", {1560, 2385, 3210, 4035, 4920, 5685, 6510, 7335, 8160}},
    {"Lmin", {1560, 2385, 3210, 4035, 4860, 5685, 6510, 7335, 8160}},
    {"Rplus", {1560, 2400, 3240, 4080, 4920, 5640, 6480, 7320, 8160}},
    {"Rmin", {1560, 2400, 3240, 4080, 4920, 5640, 6480, 7320, 8160}},
};
// The left sets and the plus sets; the amount handlers use these to choose the pan and the sign.
bool isLeft(frmweegschaalgelijk::Set s) { return s == frmweegschaalgelijk::Lplus || s == frmweegschaalgelijk::Lmin; }
bool isPlus(frmweegschaalgelijk::Set s) { return s == frmweegschaalgelijk::Lplus || s == frmweegschaalgelijk::Rplus; }
} // namespace

frmweegschaalgelijk::frmweegschaalgelijk() : Form(QStringLiteral("frmweegschaalgelijk"))
{
    setCaption(QStringLiteral("Weegschaal: gelijk maken"));
    setClientSize(11880, 8535);
    setBackColor(bgr(0x00C4CACE));

    // Labels, pictures, shapes and lines, front first.
    lijnnee = designLine(this, "lijnnee", 5160, 6480, 5040, 6960, LineLook{black(), 3});
    lijnnee->hide();
    const LabelLook number{kPale, black(), arial(21.75, true), Qt::AlignHCenter};
    const LabelLook sign{kPale, black(), arial(26.25), Qt::AlignHCenter};
    lblnieuw2 = designLabel(this, "lblnieuw2", {6120, 6480, 1215, 495}, number);
    lblnieuw2->hide();
    lblnieuw = designLabel(this, "lblnieuw", {1200, 6480, 1215, 495}, number);
    lblnieuw->hide();
    lblgelijk = designLabel(this, "lblgelijk", {4080, 6480, 2055, 495}, sign, QStringLiteral("="));
    lblgelijk->hide();
    lblRverschil = designLabel(this, "lblRverschil", {7320, 6480, 1695, 495}, number);
    lblLverschil = designLabel(this, "lblLverschil", {2400, 6480, 1695, 495}, number);
    lblles2 = designLabel(this, "lblles2", {2880, 7080, 4575, 495},
                          LabelLook{kTeal, white(), italicFont("Arial", 18), Qt::AlignHCenter});
    lblles2->hide();
    lblteken = designLabel(this, "lblteken", {4560, 5520, 1095, 495}, sign);
    lblmult1 = designLabel(this, "lblmult1", {2880, 5520, 1215, 495}, number);
    lblmult2 = designLabel(this, "lblmult2", {6120, 5520, 1215, 495}, number);
    lblmult1b = designLabel(this, "lblmult1b", {1200, 6480, 1215, 495}, number);
    lblmult2b = designLabel(this, "lblmult2b", {6120, 6480, 1215, 495}, number);
    designPicture(this, "Image1", {11280, 7920, 480, 420}, "imgvelm/imgvelm");
    const ShapeLook stripe{kBrick, black(), 1};
    designShape(this, "Shape5", {0, 0, 11895, 135}, stripe);
    designShape(this, "Shape3", {10200, 240, 1455, 6735},
                ShapeLook{kBrick, bgr(0x00C0E0FF), 4, Shape::Kind::RoundedRectangle});
    // Eleven slots with slot 0 unused, so slot k holds the picture of the number k and toonbeeld
    // can index by value.
    imgbeeld = QList<Picture *>(11, nullptr);
    imgbeeldb = QList<Picture *>(11, nullptr);
    for (int k = 1; k <= 10; ++k) {
        const QString picture = QStringLiteral("imgbeeld/imgbeeld%1").arg(k);
        imgbeeld[k] = designPicture(this, QStringLiteral("imgbeeld%1").arg(k), {960, 5520, 1500, 750}, picture);
        imgbeeldb[k] = designPicture(this, QStringLiteral("imgbeeld%1b").arg(k), {7800, 5520, 1500, 750}, picture);
        // Both pictures of number k show the same image, one under the left pan and one under the
        // right.
        for (Picture *p : {imgbeeld[k], imgbeeldb[k]}) {
            p->setAccessibleName(QStringLiteral("getalbeeld van %1").arg(k));
            p->hide();
        }
    }
    lblles = designLabel(this, "lblles", {3480, 360, 3255, 735}, LabelLook{kPale, black(), arial(24, true), Qt::AlignHCenter});
    designShape(this, "Shape2", {-120, 8280, 12015, 135}, stripe);
    designShape(this, "Shape4", {600, 240, 9255, 1575},
                ShapeLook{kPale, bgr(0x00008080), 4, Shape::Kind::RoundedRectangle});
    designShape(this, "Shape6", {0, 7800, 11895, 135}, stripe);
    designShape(this, "Shape8", {0, 120, 495, 7695}, stripe);

    // Created bank by bank, so ball i of bank b lands at imgbol index 10 * b + i, which every
    // later lookup relies on. Only banks 0 and 3 start visible, the banks of the level drawing by
    // the table's comments.
    for (int b = 0; b < 6; ++b) {
        const bool left = b < 3;
        const Bank &bank = kBanks[b];
        for (int i = 0; i < 10; ++i) {
            const double x = i < 5 ? bank.lower[i] : bank.upper[i - 5];
            const double y = i < 5 ? bank.lowerTop : bank.upperTop;
            // Left-pan balls use the orange picture and are 315 twips high; right-pan balls are
            // 330.
            Picture *ball = designPicture(this, {"imgbol", 10 * b + i}, {x, y, 345, left ? 315.0 : 330.0},
                                          left ? "imgbol/imgbolgrootoranje" : "imgbol/imgbolgroot");
            ball->setVisible(b == 0 || b == 3);
            imgbol.append(ball);
        }
    }
    // The tilted drawings lie over the stand, the level one under it.
    const auto makeDrawing = [this](int d) {
        const Drawing &dr = kDrawings[d];
        for (const Stroke &s : dr.lines) {
            const bool beam = d == Gelijk && QLatin1String(s.name) == QLatin1String("linegelijk");
            tekening[d].append(designLine(this, s.name, s.x1, s.y1, s.x2, s.y2,
                                          LineLook{beam ? kRed : kDarkRed, beam ? 10 : 5}));
        }
        for (int p = 0; p < 2; ++p)
            tekening[d].append(designShape(this, dr.posts[p], dr.postAt[p], ShapeLook{kDarkRed, kDarkRed, 1}));
        for (QWidget *w : std::as_const(tekening[d]))
            w->setVisible(d == Gelijk);
    };
    makeDrawing(LinksZwaar);
    makeDrawing(RechtsZwaar);
    designLine(this, "linegrond", 2400, 5160, 7920, 5160, LineLook{kRed, 10});
    designLine(this, "linesteunL", 5160, 4080, 3600, 5160, LineLook{kDarkRed, 5});
    designLine(this, "linesteunR", 5160, 4080, 6720, 5160, LineLook{kDarkRed, 5});
    makeDrawing(Gelijk);
    // Shape1 and shpjuist are made after the scene and so lie behind it; shpjuist's fill later
    // shows the verdict colour.
    Shape1 = designShape(this, "Shape1", {720, 1920, 9015, 3375},
                         ShapeLook{white(), kDarkRed, 4, Shape::Kind::RoundedRectangle});
    shpjuist = designShape(this, "shpjuist", {720, 5400, 9015, 2295},
                           ShapeLook{kOrange, kBrick, 4, Shape::Kind::RoundedRectangle});

    // Buttons, the last made in front: where they overlap, the arrows lie
    // over the plus and minus buttons, the amount sets in the order Lplus,
    // Lmin, Rplus, Rmin, and the first stop over the second.
    cmd = QList<Button *>(11, nullptr);
    // Number buttons 3 to 10 stacked 840 twips apart; cmd[0] to cmd[2] stay null, and cijfers()
    // skips them.
    for (int n = 3; n <= 10; ++n)
        cmd[n] = designButton(this, QStringLiteral("cmd%1").arg(n), {10320, 360.0 + 840 * (n - 3), 1215, 615},
                              ButtonLook{bgr(0x0080C0FF), {}, num::str(n), arial(24, true)});
    // The two STOP buttons share one place and only one is shown at a time: cmdstop1 ends the
    // exercise, cmdstop2 leaves the window.
    cmdstop2 = designButton(this, "cmdstop2", {10200, 6960, 1455, 855}, stopLook(kDarkRed, "stop !"));
    cmdstop2->hide();
    cmdstop1 = designButton(this, "cmdstop1", {10200, 6960, 1455, 855}, stopLook(bgr(0x008080FF), "stop !"));
    // hoeveel[s] has ten slots with slot 0 unused, so slot k is the button that shows k.
    for (int s = Rmin; s >= Lplus; --s) {
        hoeveel[s] = QList<Button *>(10, nullptr);
        for (int k = 1; k <= 9; ++k) {
            Button *b = designButton(this, QStringLiteral("cmd%1%2").arg(k).arg(QLatin1String(kAmountSets[s].name)),
                                     {kAmountSets[s].left[k - 1], 1200, 495, 495}, ButtonLook{{}, {}, num::str(k)});
            b->hide();
            hoeveel[s][k] = b;
        }
    }
    const ButtonLook plus{kLightBlue, {}, QStringLiteral("+"), sans(24)};
    const ButtonLook minus{kLightBlue, {}, QStringLiteral("-"), sans(24)};
    cmdRmin = designButton(this, "cmdRmin", {8040, 480, 615, 615}, minus);
    cmdRplus = designButton(this, "cmdRplus", {6840, 480, 615, 615}, plus);
    cmdLmin = designButton(this, "cmdLmin", {2760, 480, 615, 615}, minus);
    cmdLplus = designButton(this, "cmdLplus", {1560, 480, 615, 615}, plus);
    const ButtonLook arrow{kLightBlue, "imgpijlpunt/imgpijlpuntgroot"};
    // Each arrow covers the spot of its side's plus and minus buttons (left arrow from 1560, 1815
    // wide, over Lplus at 1560 and Lmin at 2760); clicking it swaps the arrows for those two
    // buttons.
    cmdpijlR = designButton(this, "cmdpijlR", {6840, 480, 1815, 615}, arrow);
    cmdpijlR->setAccessibleName(QStringLiteral("rechts"));
    cmdpijlL = designButton(this, "cmdpijlL", {1560, 480, 1815, 615}, arrow);
    cmdpijlL->setAccessibleName(QStringLiteral("links"));
    cmdgelijk = designButton(this, "cmdgelijk", {4680, 6480, 855, 495},
                             ButtonLook{bgr(0x0000FFFF), {}, QStringLiteral("="), sans(24, true)});
    for (Button *b : {cmdRmin, cmdRplus, cmdLmin, cmdLplus, cmdpijlR, cmdpijlL, cmdgelijk})
        b->hide();

    for (int n = 3; n <= 10; ++n)
        connect(cmd[n], &Button::clicked, this, [this, n] { cmd_Click(n); });
    connect(cmdpijlL, &Button::clicked, this, &frmweegschaalgelijk::cmdpijlL_Click);
    connect(cmdpijlR, &Button::clicked, this, &frmweegschaalgelijk::cmdpijlR_Click);
    const std::pair<Button *, Set> plusmin[] = {{cmdLplus, Lplus}, {cmdLmin, Lmin}, {cmdRplus, Rplus}, {cmdRmin, Rmin}};
    for (const auto &[button, set] : plusmin) {
        // A structured binding cannot be captured by a lambda before C++20, so set is first copied
        // into a plain variable.
        const Set s = set;
        connect(button, &Button::clicked, this, [this, s] { plusmin_Click(s); });
        for (int k = 1; k <= 9; ++k)
            connect(hoeveel[s][k], &Button::clicked, this, [this, s, k] { hoeveel_Click(s, k); });
    }
    connect(cmdgelijk, &Button::clicked, this, &frmweegschaalgelijk::cmdgelijk_Click);
    connect(cmdstop1, &Button::clicked, this, &frmweegschaalgelijk::cmdstop1_Click);
    connect(cmdstop2, &Button::clicked, this, &frmweegschaalgelijk::cmdstop2_Click);
}

// The eight number buttons cmd[3] to cmd[10].
QList<Button *> frmweegschaalgelijk::cijfers() const { return cmd.mid(3); }

// --------------------------------------------------------------- rules

std::pair<int, int> frmweegschaalgelijk::trekpannen(int n)
{
    // Both values come from rnd::range(k, 1) with k = n - 1. On a tie both are drawn again, with 8
    // in place of k when n is 10, and a second tie sets l = r + 1, so the two values returned
    // always differ. Example: n = 5, k = 4, second draw 3 and 3 gives l = 4, r = 3.
    const int k = n - 1;
    rnd::randomize();
    int l = rnd::range(k, 1);
    int r = rnd::range(k, 1);
    if (l == r) {
        const int k2 = n == 10 ? 8 : k;
        rnd::randomize();
        l = rnd::range(k2, 1);
        r = rnd::range(k2, 1);
        if (l == r)
            l = r + 1;
    }
    return {l, r};
}

frmweegschaalgelijk::Weegbeeld frmweegschaalgelijk::weegbeeld(int links, int rechts)
{
    // Equal values keep the drawing and the empty sign that Weegbeeld starts with. Example: 6 and
    // 2 give the left-heavy drawing, ">", its two banks, and 6 and 2 balls.
    Weegbeeld w;
    if (links > rechts) {
        w.tekening = LinksZwaar;
        w.teken = QStringLiteral(">");
    } else if (links < rechts) {
        w.tekening = RechtsZwaar;
        w.teken = QStringLiteral("<");
    }
    w.bankLinks = kLeftBank[w.tekening];
    w.bankRechts = kRightBank[w.tekening];
    // A value outside 1 .. 10 leaves its bank as the drawing put it up: full.
    w.ballenLinks = links >= 1 && links <= 10 ? links : 10;
    w.ballenRechts = rechts >= 1 && rechts <= 10 ? rechts : 10;
    return w;
}

// Right exactly when the pans are now equal. The changed side reports its value from before the
// change: left 4, right 7, then +3 on the left gives weeg(7, 7, 1, 4, 7), right, with links 4 and
// rechts 7.
frmweegschaalgelijk::Weging frmweegschaalgelijk::weeg(int links, int rechts, int kant, int oudlinks, int oudrechts)
{
    Weging w;
    w.juist = links == rechts;
    w.kleur = w.juist ? kGreen : kRed;
    w.tekst = w.juist ? QStringLiteral("prima") : QStringLiteral(" fout");
    w.kant = kant;
    w.links = kant == 1 ? oudlinks : links;
    w.rechts = kant == 2 ? oudrechts : rechts;
    return w;
}

// --------------------------------------------------------------- the scene

void frmweegschaalgelijk::verbergschalen()
{
    for (const QList<QWidget *> &d : tekening)
        for (QWidget *w : d)
            w->setVisible(false);
}

// Shows one drawing with both its banks full and hides every other bank; the other drawings are
// left as they are, so callers hide them first with verbergschalen.
void frmweegschaalgelijk::toonkanteling(Tekening t)
{
    for (QWidget *w : std::as_const(tekening[t]))
        w->setVisible(true);
    for (int b = 0; b < 6; ++b) {
        const bool shown = b == kLeftBank[t] || b == kRightBank[t];
        for (int i = 0; i < 10; ++i)
            imgbol[10 * b + i]->setVisible(shown);
    }
}

void frmweegschaalgelijk::toonrechtszwaar() { toonkanteling(RechtsZwaar); }
void frmweegschaalgelijk::toonlinkszwaar() { toonkanteling(LinksZwaar); }
void frmweegschaalgelijk::toongelijkschaal() { toonkanteling(Gelijk); }

void frmweegschaalgelijk::verbergballen()
{
    for (Picture *p : std::as_const(imgbol))
        p->setVisible(false);
}

// After toonkanteling shows both banks full, the loop trims each bank to its pan value. The sign
// label changes only when the pans differ.
void frmweegschaalgelijk::tekenweegschaal()
{
    lijnnee->setVisible(false);
    lblmult1->setCaption(num::str(links));
    lblmult1b->setCaption(num::str(links));
    lblmult2->setCaption(num::str(rechts));
    lblmult2b->setCaption(num::str(rechts));
    const Weegbeeld w = weegbeeld(links, rechts);
    if (w.teken)
        lblteken->setCaption(*w.teken);
    verbergschalen();
    verbergballen();
    toonkanteling(w.tekening);
    for (int i = 0; i < 10; ++i) {
        imgbol[10 * w.bankLinks + i]->setVisible(i < w.ballenLinks);
        imgbol[10 * w.bankRechts + i]->setVisible(i < w.ballenRechts);
    }
}

// --------------------------------------------------------------- an exercise

void frmweegschaalgelijk::Form_Load()
{
    // Load and activation both reset the prompt and the STOP buttons; only loading centres the
    // window.
    centreer();
    lblles2->setVisible(true);
    lblles2->setCaption(QStringLiteral(" kies een cijfer "));
    cmdstop1->setVisible(true);
    cmdstop2->setVisible(false);
}

void frmweegschaalgelijk::Form_Activate()
{
    lblles2->setVisible(true);
    lblles2->setCaption(QStringLiteral(" kies een cijfer "));
    cmdstop1->setVisible(true);
    cmdstop2->setVisible(false);
}

// Called from a number button: resets the labels, hides the number pictures and calls
// blokkeercijfers, then enables the chosen button again, draws the pans and draws the balance.
// cmdstop1 stays hidden until the verdict shows it.
void frmweegschaalgelijk::cmd_Click(int n)
{
    herstart();
    verbergbeelden();
    blokkeercijfers(cijfers(), cmdstop1);
    cmd[n]->setEnabled(true);
    const auto [l, r] = trekpannen(n);
    links = l;
    rechts = r;
    cmdstop1->setVisible(false);
    tekenweegschaal();
    lblgelijk->setVisible(true);
    lijnnee->setVisible(true);
}

void frmweegschaalgelijk::herstart()
{
    // Puts the window at the start of an exercise: arrows offered, prompt reset to its light-blue
    // exercise look, shpjuist orange again, "=" hidden and the changes on both pans emptied.
    cmdpijlL->setVisible(true);
    cmdpijlR->setVisible(true);
    lblles2->setVisible(true);
    lblles2->setCaption(QStringLiteral("maak gelijk"));
    lblles->setCaption(QString());
    lblles->setBackColor(kLightBlue);
    lblles->setForeColor(black());
    lblles->setCaption(QStringLiteral(" kies pijl "));
    shpjuist->setFillColor(kOrange);
    cmdgelijk->setVisible(false);
    lblmult1b->setVisible(true);
    lblmult1->setVisible(true);
    lblmult2->setVisible(true);
    lblmult2b->setVisible(true);
    lblLverschil->setCaption(QString());
    lblRverschil->setCaption(QString());
    lblnieuw->setVisible(false);
    lblteken->setVisible(true);
    lblnieuw2->setVisible(false);
}

void frmweegschaalgelijk::cmdpijlL_Click()
{
    // Choosing the left side: the arrows give way to the left plus and minus buttons at the same
    // spot.
    cmdpijlR->setVisible(false);
    cmdpijlL->setVisible(false);
    cmdLplus->setVisible(true);
    cmdLmin->setVisible(true);
    lblles->setCaption(QStringLiteral("kies + of -"));
}

void frmweegschaalgelijk::cmdpijlR_Click()
{
    cmdpijlR->setVisible(false);
    cmdpijlL->setVisible(false);
    cmdRplus->setVisible(true);
    cmdRmin->setVisible(true);
    lblles->setCaption(QStringLiteral("kies + of -"));
}

void frmweegschaalgelijk::plusmin_Click(Set set)
{
    // Shows the nine amount buttons of the chosen set in place of that side's plus and minus, and
    // records the side in kant (1 left, 2 right).
    for (int k = 1; k <= 9; ++k)
        hoeveel[set][k]->setVisible(true);
    const bool left = isLeft(set);
    (left ? cmdLplus : cmdRplus)->setVisible(false);
    (left ? cmdLmin : cmdRmin)->setVisible(false);
    lblles->setCaption(QStringLiteral("hoeveel?"));
    kant = left ? 1 : 2;
}

void frmweegschaalgelijk::hoeveel_Click(Set set, int k)
{
    const bool left = isLeft(set);
    const bool plus = isPlus(set);
    (left ? lblLverschil : lblRverschil)->setCaption((plus ? QStringLiteral(" + ") : QStringLiteral(" - ")) + num::str(k)
                                                     + QLatin1Char(' '));
    // A reference to the chosen pan, so the next two lines save its old value and then change it
    // in place. A value can leave 1 to 10: left 3 with minus 5 becomes -2, which weegbeeld draws
    // as a full bank and toonbeeld shows as no picture.
    int &pan = left ? links : rechts;
    (left ? oudlinks : oudrechts) = pan;
    pan += plus ? k : -k;
    // The check describes the pan that changed, also when this button was
    // left showing from a choice on the other pan.
    kant = left ? 1 : 2;
    cmdgelijk->setVisible(true);
    // Hides the amount buttons of all four sets and asks for "=".
    verberghoeveelknoppen();
}

void frmweegschaalgelijk::verberghoeveelknoppen()
{
    lblles->setCaption(QStringLiteral(" klik = "));
    for (const QList<Button *> &set : hoeveel)
        for (int k = 1; k <= 9; ++k)
            set[k]->setVisible(false);
}

// Judges the present pan values and shows the outcome.
void frmweegschaalgelijk::cmdgelijk_Click() { toonweging(weeg(links, rechts, kant, oudlinks, oudrechts)); }

void frmweegschaalgelijk::toonweging(const Weging &w)
{
    lblgelijk->setVisible(true);
    shpjuist->setFillColor(w.kleur);
    lblles->setBackColor(w.kleur);
    lblles->setForeColor(white());
    lblles->setCaption(w.tekst);
    // When right, tekenweegschaal redraws with the now-equal values, which gives the level
    // drawing.
    if (w.juist) {
        // The level balance, without the numbers above it.
        lblmult1->setVisible(false);
        lblmult2->setVisible(false);
        tekenweegschaal();
    } else {
        // The sign goes and the stroke crosses "=".
        lblteken->setVisible(false);
        lijnnee->setVisible(true);
    }
    cmdgelijk->setVisible(false);
    for (int k = 1; k <= 9; ++k)
        hoeveel[Lplus][k]->setVisible(false);
    // kant 1 shows the left result in lblnieuw and the right value in lblmult2b; kant 2 does the
    // same for the right through lblnieuw2 and lblmult1b. Any other kant shows neither, and no
    // number pictures.
    if (w.kant == 1) {
        lblnieuw->setVisible(true);
        lblnieuw->setCaption(num::str(w.links));
        lblmult2b->setCaption(num::str(w.rechts));
        lblmult1b->setVisible(false);
        lblmult2b->setVisible(true);
        lblnieuw2->setVisible(false);
    } else if (w.kant == 2) {
        lblnieuw2->setVisible(true);
        lblnieuw2->setCaption(num::str(w.rechts));
        lblnieuw->setVisible(false);
        lblmult2b->setVisible(false);
        lblmult1b->setVisible(true);
        lblmult1b->setCaption(num::str(w.links));
    }
    if (w.kant == 1 || w.kant == 2) {
        toonbeeld(imgbeeld, w.links);
        toonbeeld(imgbeeldb, w.rechts);
    }
    // cmdstop1 comes back, so STOP or a number starts the next exercise.
    cmdstop1->setVisible(true);
    lblles2->setCaption(QStringLiteral(" nieuwe oefening? "));
}

// Only values 1 to 10 show a picture; slot 0 is null and never reached.
void frmweegschaalgelijk::toonbeeld(const QList<Picture *> &stack, int value)
{
    if (value >= 1 && value <= 10)
        stack[value]->setVisible(true);
}

void frmweegschaalgelijk::verbergbeelden()
{
    for (int k = 1; k <= 10; ++k) {
        imgbeeld[k]->setVisible(false);
        imgbeeldb[k]->setVisible(false);
    }
}

// --------------------------------------------------------------- STOP

void frmweegschaalgelijk::stopweegschaal()
{
    // Back to the level balance with both of its banks full, the number pictures hidden and every
    // exercise label emptied.
    verbergschalen();
    toongelijkschaal();
    verbergbeelden();
    shpjuist->setFillColor(kOrange);
    for (Label *l : {lblnieuw, lblnieuw2, lblmult1, lblteken, lblmult2, lblles2, lblLverschil, lblRverschil, lblles})
        l->setCaption(QString());
    lblles->setBackColor(kPale);
    lblgelijk->setVisible(false);
    lblmult1b->setCaption(QString());
    lblmult2b->setCaption(QString());
    lijnnee->setVisible(false);
}

void frmweegschaalgelijk::cmdstop1_Click()
{
    // Ends the exercise and swaps to cmdstop2, so a second STOP leaves the window; the number
    // buttons are passed to vrijcijfers.
    stopweegschaal();
    cmdstop1->setVisible(false);
    cmdstop2->setVisible(true);
    vrijcijfers(cijfers());
    cmdpijlR->setVisible(false);
    cmdpijlL->setVisible(false);
    lblles2->setCaption(QStringLiteral(" kies een cijfer of STOP"));
}

void frmweegschaalgelijk::cmdstop2_Click()
{
    stopweegschaal();
    // No reset function is passed, since stopweegschaal has just cleared the window.
    terugnaarbord(this, nullptr);
}
