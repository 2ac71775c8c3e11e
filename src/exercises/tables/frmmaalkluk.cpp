/*
 * Shows a multiplication as rods on a hundred field. A left-column button sets a, a top-row button
 * sets b, and "=" computes product = a x b and shows it with a rods of value b stacked row by row,
 * the multiples of b in the right column and the multiples of a in the bottom row. The three arrow
 * pictures pass the turn along: from choosing a, to choosing b, to pressing "=", and back. a, b
 * and product are the state the handlers share, and wismachine clears a round's display when a new
 * a is chosen and on STOP.
 */
#include "exercises/tables/frmmaalkluk.h"

#include "common/displays/rods.h"
#include "common/rules/numbers.h"
#include "common/ui/design.h"
#include "common/ui/fonts.h"
#include "common/ui/program.h"
#include "common/ui/series.h"

using namespace rb;

REKENBORD_FORM(frmmaalkluk);

namespace {
// Left of the buttons of b and of the bottom row, column k = 1..10.
const double kColumns[] = {960, 1445, 1930, 2415, 2900, 3385, 3870, 4355, 4840, 5320};
// Width of the rod of value t, and whether its border is white.
const double kRodWidth[] = {555, 1020, 1500, 1980, 2460, 2940, 3405, 3885, 4365, 4845};
// Values 1, 3 and 5 get the window-text border, all others white.
bool whiteBorder(int t) { return t == 2 || t == 4 || t >= 6; }
} // namespace

frmmaalkluk::frmmaalkluk() : Form(QStringLiteral("frmmaalkluk"))
{
    setCaption(QStringLiteral("Tafels automatiseren"));
    setClientSize(11880, 7545);
    setBackColor(buttonFace());
    setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25));

    const QFont bold = designFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    const QFont big = designFont(QStringLiteral("MS Sans Serif"), 13.5, true);

    // The spare members 0 lie outside the frame and are never shown.
    cmdmaler.append(designButton(this, {"cmdmaler", 0}, {0, 0, 495, 495}, ButtonLook{{}, {}, QStringLiteral("0"), bold}));
    cmd1.append(designButton(this, {"cmd1", 0}, {0, 0, 555, 495}, ButtonLook{{}, {}, QStringLiteral("0"), bold}));
    cmdprodukt.append(designButton(this, {"cmdprodukt", 0}, {0, 0, 555, 495}, ButtonLook{bgr(0x0073E600)}));
    cmdprod.append(designButton(this, {"cmdprod", 0}, {0, 0, 495, 495}, ButtonLook{bgr(0x00C0C000)}));
    // With member 0 taken, cmdmaler[k], cmd1[k], cmdprodukt[k] and cmdprod[k] built below all
    // belong to value or row k.
    for (Button *spare : {cmdmaler[0], cmd1[0], cmdprodukt[0], cmdprod[0]})
        spare->hide();

    Frame1 = designFrame(this, "Frame1", {4440, 600, 6975, 6495}, FrameLook{buttonFace()});

    // In the frame, buttons first (they lie in front of everything).
    Command1 = designButton(Frame1, "Command1", {360, 240, 555, 495}, ButtonLook{{}, {}, QStringLiteral("x"), big});
    // Top row: cmdmaler[k] chooses b = k and sits at kColumns[k - 1], the same columns the bottom
    // row cmdprod uses.
    for (int k = 1; k <= 10; ++k) {
        Button *m = designButton(Frame1, {"cmdmaler", k}, {kColumns[k - 1], 240, 495, 495},
                                 ButtonLook{{}, {}, num::str(k), bold});
        connect(m, &Button::clicked, this, [this, k] { cmdmaler_Click(k); });
        cmdmaler.append(m);
    }
    // Left column: cmd1[k] chooses a = k on row k, at top 720 + 480 (k - 1); row 3, for example,
    // starts at 1680.
    for (int k = 1; k <= 10; ++k) {
        Button *c = designButton(Frame1, {"cmd1", k}, {360, 720.0 + 480 * (k - 1), 555, 495},
                                 ButtonLook{{}, {}, num::str(k), bold});
        connect(c, &Button::clicked, this, [this, k] { cmd1_Click(k); });
        cmd1.append(c);
    }
    cmdgelijk = designButton(Frame1, "cmdgelijk", {5880, 240, 555, 495}, ButtonLook{bgr(0x0000FFFF), {}, QStringLiteral("="), big});
    connect(cmdgelijk, &Button::clicked, this, &frmmaalkluk::cmdgelijk_Click);
    const QFont rowFont = designFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    // The right column cmdprodukt[k] and the bottom row cmdprod[k] start without captions;
    // toonstaafjesenrijen fills them.
    for (int k = 1; k <= 10; ++k)
        cmdprodukt.append(designButton(Frame1, {"cmdprodukt", k}, {5880, 720.0 + 480 * (k - 1), 555, 495},
                                       ButtonLook{bgr(0x0073E600), {}, {}, rowFont}));
    for (int k = 1; k <= 10; ++k)
        cmdprod.append(designButton(Frame1, {"cmdprod", k}, {kColumns[k - 1], 5520, 495, 495},
                                    ButtonLook{bgr(0x00C0C000), {}, {}, bold}));

    // The rods, the larger value in front; member 0 a hidden spare.
    shp.resize(10);
    // shp[t - 1][i] is rod i of value t, with width kRodWidth[t - 1]. i = 0 sits on the form at
    // its origin, and i = 1..10 sit in the frame on row i, the same rows as cmd1. Only rod 5 of
    // value 3 gets a black border.
    for (int t = 10; t >= 1; --t) {
        const QColor border = whiteBorder(t) ? white() : windowText();
        for (int i = 0; i <= 10; ++i) {
            const Tw at = i == 0 ? Tw{0, 0, kRodWidth[t - 1], 495} : Tw{960, 720.0 + 480 * (i - 1), kRodWidth[t - 1], 495};
            Shape *s = designShape(i == 0 ? static_cast<QWidget *>(this) : Frame1, {QStringLiteral("shp%1").arg(t), i}, at,
                                   ShapeLook{staaf::kleur(t)->back, t == 3 && i == 5 ? black() : border, 1});
            s->hide();
            shp[t - 1].append(s);
        }
    }
    const LabelLook cell{bgr(0x00808080), white(), designFont("Arial", 14.25), Qt::AlignHCenter, false, true};
    // lbl100veld[n - 1] is field n, at column (n - 1) % 10 and row (n - 1) / 10; n = 37 therefore
    // lies in column 6, row 3, at 3840, 2160.
    for (int n = 1; n <= 100; ++n)
        lbl100veld.append(designLabel(Frame1, {"lbl100veld", n},
                                      {960.0 + 480 * ((n - 1) % 10), 720.0 + 480 * ((n - 1) / 10), 555, 495}, cell));

    // The window: the equation, the result, the arrows, STOP, the panels.
    cmdstop = designButton(this, "cmdstop", {1080, 5520, 1455, 735}, stopLook(bgr(0x00000080), "STOP"));
    connect(cmdstop, &Button::clicked, this, &frmmaalkluk::cmdstop_Click);
    const QFont large = designFont(QStringLiteral("Arial"), 27.75);
    const LabelLook equation{bgr(0x00FFFFFF), black(), large, Qt::AlignHCenter};
    lblgetal1 = designLabel(this, "lblgetal1", {120, 960, 735, 615}, equation);
    lblmaal = designLabel(this, "lblmaal", {840, 960, 735, 615}, LabelLook{bgr(0x00FFFFFF), black(), large},
                          QStringLiteral("x"));
    lblgetal2 = designLabel(this, "lblgetal2", {1560, 960, 1095, 615}, equation);
    lblgelijkteken = designLabel(this, "lblgelijkteken", {2640, 960, 975, 615}, equation, QStringLiteral("="));
    lbluitkomst = designLabel(this, "lbluitkomst", {120, 1800, 3255, 735},
                              LabelLook{bgr(0x0042FFFF), black(), large, Qt::AlignHCenter, false, true});
    for (Label *l : {lblgetal1, lblmaal, lblgetal2, lblgelijkteken, lbluitkomst})
        l->hide();
    imgpijl1 = designPicture(this, "imgpijl1", {3840, 3360, 600, 915}, "imgpijlpunt/imgpijlpunthoog");
    imgpijl2 = designPicture(this, "imgpijl2", {6840, 0, 1050, 600}, "imgpijlpunt/imgpijlpuntbreed");
    imgpijl3 = designPicture(this, "imgpijl3", {9960, 0, 1050, 600}, "imgpijlpunt/imgpijlpuntbreed");
    imgpijl1->setAccessibleName(QStringLiteral("kies het aantal staafjes"));
    imgpijl2->setAccessibleName(QStringLiteral("kies de waarde van een staafje"));
    imgpijl3->setAccessibleName(QStringLiteral("klik op ="));
    imgpijl2->hide();
    imgpijl3->hide();
    Image6 = designPicture(this, "Image6", {11280, 7080, 480, 420}, "imgvelm/imgvelm");
    Shape3 = designShape(this, "Shape3", {0, 360, 3735, 2535},
                         ShapeLook{windowBackground(), black(), 1, Shape::Kind::RoundedRectangle});
    Shape1 = designShape(this, "Shape1", {120, 5160, 3615, 1455},
                         ShapeLook{bgr(0x00808080), black(), 1, Shape::Kind::RoundedRectangle});
    Shape2 = designShape(this, "Shape2", {3840, 0, 8055, 7935}, ShapeLook{windowBackground(), black(), 1});
}

Shape *frmmaalkluk::rod(int t, int i) const
{
    // Out-of-range indices give nullptr; the loops in this class only ask for t = 1..10 and i =
    // 0..10.
    if (t < 1 || t > 10 || i < 0 || i > 10)
        return nullptr;
    return shp[t - 1][i];
}

void frmmaalkluk::Form_Load() { centreer(); }

void frmmaalkluk::wismachine()
{
    lblgetal1->setVisible(false);
    lblgetal1->setCaption(QString());
    lblgetal2->setVisible(false);
    lblgetal2->setCaption(QString());
    lblmaal->setVisible(false);
    lblgelijkteken->setVisible(false);
    lbluitkomst->setVisible(false);
    lbluitkomst->setCaption(QString());
    // Hides every rod, spares included, and empties the product buttons, but leaves a, b and
    // product unchanged.
    for (int t = 1; t <= 10; ++t)
        for (int i = 0; i <= 10; ++i)
            rod(t, i)->setVisible(false);
    for (Button *c : std::as_const(cmdprodukt))
        c->setCaption(QString());
    for (Button *c : std::as_const(cmdprod))
        c->setCaption(QString());
}

void frmmaalkluk::toonstaafjesenrijen()
{
    // Does nothing until both a and b lie in 1..10, so pressing "=" before the first choices shows
    // only the product, 0.
    if (a < 1 || a > 10 || b < 1 || b > 10)
        return;
    // With a = 3 and b = 4, rods 1..3 of value 4 appear, the right column reads 4, 8, 12 and the
    // bottom row reads 3, 6, 9, 12.
    for (int i = 1; i <= a; ++i)
        rod(b, i)->setVisible(true);
    for (int k = 1; k <= a; ++k)
        cmdprodukt[k]->setCaption(num::str(k * b));
    for (int k = 1; k <= b; ++k)
        cmdprod[k]->setCaption(num::str(k * a));
}

void frmmaalkluk::cmd1_Click(int index)
{
    // Clearing comes first, so the previous round's rods, result and rows vanish; b keeps its old
    // value, so "=" pressed now uses the previous b.
    wismachine();
    a = index;
    lblgetal1->setCaption(num::str(a));
    lblgetal1->setVisible(true);
    lblmaal->setVisible(true);
    imgpijl2->setVisible(true);
    imgpijl1->setVisible(false);
}

void frmmaalkluk::cmdmaler_Click(int index)
{
    // The machine is not cleared here, so choosing another b after "=" leaves what was shown in
    // place.
    b = index;
    lblgetal2->setCaption(num::str(b));
    lblgetal2->setVisible(true);
    lblgelijkteken->setVisible(true);
    imgpijl2->setVisible(false);
    imgpijl3->setVisible(true);
}

void frmmaalkluk::cmdgelijk_Click()
{
    // Uses a and b as they stand; afterwards the arrow returns to the left column for the next
    // round.
    product = a * b;
    toonstaafjesenrijen();
    lbluitkomst->setVisible(true);
    lbluitkomst->setCaption(num::str(product));
    imgpijl3->setVisible(false);
    imgpijl1->setVisible(true);
}

void frmmaalkluk::cmdstop_Click()
{
    // The machine is cleared first, and an empty callback goes to terugnaarbord along with the
    // board form name.
    wismachine();
    terugnaarbord(this, {}, ResetOrder::Before, QStringLiteral("frmkiesbasis2"));
}
