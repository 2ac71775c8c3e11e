/*
 * Lays out and runs the ten-hop window for both operations: the constructor places a Variant's
 * controls, START draws T, u and b, and the two hop handlers move the bird and fill the sum line.
 * Bead k stands for T + k, so the first number a is bead u, the ten is bead 10 and the total a + b
 * is bead s = u + b. Each handler hides its own button and shows the next, so the order is START,
 * first hop, second hop, then START or STOP.
 */
#include "exercises/bridgepractice/tenhop.h"

#include "common/rules/numbers.h"
#include "common/rules/random.h"
#include "common/ui/design.h"
#include "common/ui/program.h"
#include "common/ui/series.h"

using namespace rb;

namespace {
const QColor kBand(62, 158, 255);
const QColor kBeadAtRest(192, 192, 192);
const QColor kBeadVisited(0, 255, 0);
const QColor kDarkRed(128, 0, 0);
const QColor kDot(192, 0, 0);

// The number labels under the beads: Left and width.
struct Cif
{
    double left, width;
};
const Cif kCifs[TenHopForm::kBeads] = {
    {0, 615},    {600, 375},  {1080, 375}, {1680, 375}, {2280, 375}, {2880, 375},  {3360, 375},
    {3960, 375}, {4560, 375}, {5160, 375}, {5820, 375}, {6378, 375}, {6936, 375},  {7494, 375},
    {8052, 375}, {8610, 375}, {9168, 375}, {9726, 375}, {10320, 375}, {10842, 375}, {11280, 615}};

// The bird stands on the post at beads 0, 10 and 20.
double birdTop(int k) { return k == 0 || k == 20 ? 3360 : k == 10 ? 3480 : 3720; }
} // namespace

namespace tenhop {

// Later tests override earlier ones: s of 9 or less gives 9, 10 gives 8, 11 gives 7, 12 gives 6.
// Example u = 3, b = 5: s = 8 gives b = 9, and 3 + 9 = 12.
int kiestweede(int s, int b)
{
    if (s <= 12)
        b = 6;
    if (s <= 11)
        b = 7;
    if (s <= 10)
        b = 8;
    if (s <= 9)
        b = 9;
    return b;
}

// Each test checks the units as changed so far, but no new value matches a later test, so at most
// one replacement applies. Units of 5 and more pass unchanged.
int pasEenhedenAan(int u, int b)
{
    if (u == 1)
        u = 7;
    if (u == 2 && b <= 8)
        u = 8;
    if (u == 3 && b <= 7)
        u = 5;
    if (u == 4 && b <= 6)
        u = 9;
    return u;
}

// Trace u = 2, b = 9: u stays 2 because b is above 8. The first kiestweede sees 11 and gives 7,
// and the second sees 2 + 7 = 9 and gives 9 again. The second pass is needed because the first
// changes the sum.
Oefening kies(int tiental, int u, int b)
{
    u = pasEenhedenAan(u, b);
    b = kiestweede(u + b, b);
    b = kiestweede(u + b, b);
    return {tiental, u, b};
}

} // namespace tenhop

using namespace tenhop;

TenHopForm::TenHopForm(const Variant &v) : Form(QString::fromLatin1(v.name)), m_op(v.op)
{
    setCaption(QString::fromLatin1(v.caption));
    setClientSize(11880, 7935);
    setBackColor(white());
    const bool plus = v.op == Op::Plus;

    // Buttons lie in front of everything else.
    cmdstop2 = designButton(this, "cmdstop2", {480, 6480, 1815, 855}, stopLook(kDarkRed, "stop !"));
    cmdstop2->hide();
    cmdstart = designButton(this, "cmdstart", {3280, 6480, 1815, 855}, startLook(rgb(192, 0, 192)));
    cmdstart->setAccessibleName(QStringLiteral("START"));
    cmdnaar10 = designButton(this, "cmdnaar10", {v.naar10Left, 6480, 1815, 855},
                             ButtonLook{white(), "imghum/imghumvliegend"});
    cmdnaar10->setAccessibleName(QStringLiteral("naar het tiental"));
    cmdnaar10->hide();
    cmdverder = designButton(this, "cmdverder", {v.verderLeft, 6480, 1815, 855},
                             ButtonLook{white(), "imghum/imghumvliegend"});
    cmdverder->setAccessibleName(QStringLiteral("verder"));
    cmdverder->hide();

    // Labels, pictures, lines and shapes: the first made lies in front.
    Image2 = designPicture(this, "Image2", {v.logoLeft, 7440, 480, 420}, "imgvelm/imgvelm");
    // The dot on the split, then the one on the sum line.
    const ShapeLook dot{kDot, kDot, 6, Shape::Kind::Circle};
    shpstip << designShape(this, {"shpstip", plus ? 0 : 2}, {3720, v.dotSplitTop, 135, 255}, dot);
    shpstip << designShape(this, {"shpstip", 1}, {v.dotSumLeft, v.dotSumTop, 135, 255}, dot);
    for (Shape *s : std::as_const(shpstip))
        s->hide();

    const LabelLook bandLook{kBand, buttonText(), designFont("Arial", 27.75), Qt::AlignHCenter};
    lbltot10b = designLabel(this, "lbltot10b", {v.tot10Left, v.splitLabelTop, 615, 615}, bandLook);
    lblverder10b = designLabel(this, "lblverder10b", {3480, v.splitLabelTop, 615, 615}, bandLook);
    lbltot10b->hide();
    lblverder10b->hide();
    // Each line drops 360 from splitTop: lnetot10 slants left from 3120 to 2880, and lneverder10
    // slants right from 3480 to 3720.
    auto splitLine = [&](const char *name, double x1, double x2) {
        Line *l = designLine(this, name, x1, v.splitTop, x2, v.splitTop + 360, LineLook{windowText(), 3});
        l->hide();
        return l;
    };
    lnetot10 = splitLine("lnetot10", 3120, 2880);
    lneverder10 = splitLine("lneverder10", 3480, 3720);

    struct SumLabel
    {
        Label *TenHopForm::*member;
        const char *name;
        double left, width;
        const char *caption;
    };
    const char *sign = plus ? "+" : "-";
    // Each entry names its field through a member pointer, so one loop fills all eleven labels on
    // the row at sumTop. Here only the signs and the two "=" get text.
    const SumLabel sums[] = {
        {&TenHopForm::lblmult1, "lblmult1", 1680, 855, ""},     {&TenHopForm::lblplus, "lblplus", 2520, 615, sign},
        {&TenHopForm::lblmult2, "lblmult2", 3000, 735, ""},     {&TenHopForm::lblgelijk, "lblgelijk", 3720, 615, "="},
        {&TenHopForm::lblgetal1b, "lblgetal1b", 4320, 975, ""}, {&TenHopForm::lblplus2, "lblplus2", 5280, 615, sign},
        {&TenHopForm::lblgetal2b, "lblgetal2b", 5880, 975, ""}, {&TenHopForm::lblplus3, "lblplus3", 6840, 615, sign},
        {&TenHopForm::lblgetal2c, "lblgetal2c", 7440, 975, ""}, {&TenHopForm::lblgelijk2, "lblgelijk2", 8400, 615, "="},
        {&TenHopForm::lbluitkomst, "lbluitkomst", 9000, 1335, ""},
    };
    for (const SumLabel &l : sums)
        this->*l.member = designLabel(this, l.name, {l.left, v.sumTop, l.width, 735}, bandLook,
                                      QString::fromLatin1(l.caption));

    Shape25 = designShape(this, "Shape25", {240, 240, 11415, v.innerHeight},
                          ShapeLook{kBand, kBand, 1, Shape::Kind::RoundedRectangle});
    Shape5 = designShape(this, "Shape5", {0, 0, v.bandWidth, 2535}, ShapeLook{kBand, kBand, 1});

    const LabelLook cifLook{kDarkRed, white(), designFont("Arial", 14.25), Qt::AlignHCenter};
    for (int k = 0; k < kBeads; ++k)
        lblcif << designLabel(this, {"lblcif", k}, {kCifs[k].left, 4560, kCifs[k].width, 495}, cifLook);
    // Beads step 570 from 120, so bead 20 sits at 11520, the right end of Line1.
    for (int k = 0; k < kBeads; ++k)
        Shpdraad << designShape(this, {"Shpdraad", k}, {120 + 570.0 * k, 4320, 195, 195},
                                ShapeLook{kBeadAtRest, windowText(), 1, Shape::Kind::Circle});
    Line1 = designLine(this, "Line1", 240, 4440, 11520, 4440, LineLook{black(), 3});
    Shape4 = designShape(this, "Shape4", {0, 5760, 11895, 2175}, ShapeLook{rgb(0, 149, 37), rgb(0, 149, 37), 0});
    const ShapeLook post{kDarkRed, windowText(), 1, Shape::Kind::RoundedRectangle};
    Shape1 = designShape(this, "Shape1", {0, 3960, 615, 2055}, post);
    Shape2 = designShape(this, "Shape2", {5640, 4080, 615, 2055}, post);
    Shape3 = designShape(this, "Shape3", {11280, 3960, 615, 2055}, post);
    for (int k = 0; k < kBeads; ++k) {
        imghum << designPicture(this, {"imghum", k}, {double(v.birdLefts[k]), birdTop(k), 600, 960}, "imghum/imghum");
        imghum.last()->setAccessibleName(QStringLiteral("vogel"));
        imghum.last()->hide();
    }

    connect(cmdstart, &Button::clicked, this, &TenHopForm::cmdstart_Click);
    connect(cmdstop2, &Button::clicked, this, &TenHopForm::cmdstop2_Click);
    connect(cmdnaar10, &Button::clicked, this, &TenHopForm::cmdnaar10_Click);
    connect(cmdverder, &Button::clicked, this, &TenHopForm::cmdverder_Click);
}

void TenHopForm::Form_Load() { centreer(); }

// Each activation clears birds, green beads, numbers and signs, but leaves the buttons as they
// were.
void TenHopForm::Form_Activate()
{
    centreer();
    herstel();
}

void TenHopForm::herstel()
{
    for (Picture *p : std::as_const(imghum))
        p->setVisible(false);
    for (Shape *bead : std::as_const(Shpdraad))
        bead->setFillColor(kBeadAtRest);
    for (Label *l : {lblgetal1b, lblgetal2b, lblgetal2c, lbluitkomst})
        l->setCaption(QString());
    for (Label *l : {lblmult1, lblmult2, lblplus, lblplus2, lblplus3, lblgelijk, lblgelijk2})
        l->setVisible(false);
}

// This must run after herstel, which hides these labels.
void TenHopForm::toonsom()
{
    for (Label *l : {lblgetal2b, lblgetal2c, lbluitkomst})
        l->setCaption(QString());
    for (Label *l : {lblmult1, lblmult2, lblplus, lblplus2, lblplus3, lblgelijk, lblgelijk2})
        l->setVisible(true);
}

void TenHopForm::verbergsplitsing()
{
    lnetot10->setVisible(false);
    lneverder10->setVisible(false);
    lbltot10b->setCaption(QString());
    lblverder10b->setCaption(QString());
}

// With T = 30, the labels read 30 to 50.
void TenHopForm::tekendraad()
{
    for (int k = 0; k < kBeads; ++k)
        lblcif[k]->setCaption(num::str(T + k));
}

void TenHopForm::toonvogel(int bead)
{
    for (Picture *p : std::as_const(imghum))
        p->setVisible(false);
    imghum[bead]->setVisible(true);
}

// Draws d, sets T = 10 d, and adjusts u and b as tenhop::kies does. Then a = T + u, totaal = a + b
// and naartien = 10 - u. The bird starts on a's bead in the addition and on the total's bead in
// the subtraction.
void TenHopForm::cmdstart_Click()
{
    verbergsplitsing();
    cmdnaar10->setVisible(true);
    cmdstart->setVisible(false);
    cmdstop2->setVisible(false);
    herstel();
    toonsom();
    rnd::randomize();
    d = rnd::range(8, 1);
    T = 10 * d;
    u = rnd::range(9, 1);
    tekendraad();
    b = rnd::range(9, 1);
    u = pasEenhedenAan(u, b);
    s = u + b;
    b = kiestweede(s, b);
    s = u + b;
    b = kiestweede(s, b);
    a = T + u;
    s = u + b;
    naartien = 10 - u;
    totaal = a + b;
    const bool plus = op() == Op::Plus;
    lblmult1->setCaption(num::str(plus ? a : a + b));
    lblmult2->setCaption(num::str(b));
    lblgetal1b->setCaption(num::str(plus ? a : a + b));
    // Example T = 30, u = 8, b = 7: the bird starts on bead 8 (38) for plus and on bead 15 (45)
    // for min.
    const int start = plus ? u : s;
    imghum[start]->setVisible(true);
    Shpdraad[start]->setFillColor(kBeadVisited);
}

// The bird lands on the ten, and the first part of b goes under the sum and on the split label.
// For 38 + 7 that part is 2; for 45 - 7 it is 7 - 2 = 5.
void TenHopForm::cmdnaar10_Click()
{
    const bool plus = op() == Op::Plus;
    cmdverder->setVisible(true);
    cmdnaar10->setVisible(false);
    toonvogel(10);
    lblgetal2b->setCaption(num::str(plus ? 10 - u : b - (10 - u)));
    Shpdraad[10]->setFillColor(kBeadVisited);
    lbltot10b->setVisible(true);
    lnetot10->setVisible(true);
    lbltot10b->setCaption(lblgetal2b->caption());
    lblverder10b->setVisible(true);
    lneverder10->setVisible(true);
    for (Shape *dot : std::as_const(shpstip))
        dot->setVisible(true);
}

// The second part of b and the result finish the sum. For 38 + 7 these are 5 and 45, on bead 15;
// for 45 - 7 they are 2 and 38, on bead 8.
void TenHopForm::cmdverder_Click()
{
    const bool plus = op() == Op::Plus;
    cmdstart->setVisible(true);
    cmdverder->setVisible(false);
    cmdstop2->setVisible(true);
    const int end = plus ? s : u;
    toonvogel(end);
    lblgetal2c->setCaption(num::str(plus ? b - (10 - u) : 10 - u));
    lbluitkomst->setCaption(num::str(plus ? a + b : a));
    Shpdraad[end]->setFillColor(kBeadVisited);
    for (Shape *dot : std::as_const(shpstip))
        dot->setVisible(false);
    lblverder10b->setCaption(lblgetal2c->caption());
}

// Hands terugnaarbord the reset of birds, beads, sum and split, with ResetOrder::After.
void TenHopForm::cmdstop2_Click()
{
    terugnaarbord(
        this,
        [this] {
            herstel();
            verbergsplitsing();
        },
        ResetOrder::After);
}
