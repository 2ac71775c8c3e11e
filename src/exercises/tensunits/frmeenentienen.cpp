/*
 * Builds the window for learning tens and units and runs its two-step question. START draws the
 * tens and units digits into tiental and eenheid and shows them as bars and cells. Only the tens
 * digit buttons are shown at first. Only a right tens answer swaps them for the units buttons, so
 * the units question can't be answered before the tens one is right. A right units answer writes
 * the number into the box and its word under it. STOP hands the window back to the board with a
 * step that empties the displays.
 */
#include "exercises/tensunits/frmeenentienen.h"

#include "common/ui/design.h"
#include "common/ui/fonts.h"
#include "common/rules/numbers.h"
#include "common/rules/numberwords.h"
#include "common/ui/pictures.h"
#include "common/ui/program.h"
#include "common/rules/random.h"
#include "common/ui/series.h"
#include "common/displays/tens.h"
#include "common/ui/rewards.h"

using namespace rb;

REKENBORD_FORM(frmeenentienen);

namespace {

// Background colours of the number box for a right and a wrong answer; START puts the box back to
// numberBoxColor().
const QColor kRight(0, 255, 0);
const QColor kWrong(255, 0, 0);

// Object names of the tens buttons only; each caption and value comes from the loop counter, "1"
// to "9", not from these names.
const char *const kTensNames[] = {"cmd10", "Cmd20", "Cmd30", "Cmd40", "Cmd50", "Cmd60", "Cmd70", "Cmd80", "Cmd90"};
// Left edges of the tens and units rows. Both rows sit at the same height and at nearly the same
// places, which works because only one row is shown at a time.
const double kTensLefts[] = {240, 1095, 1950, 2805, 3660, 4515, 5370, 6225, 7080};
const double kUnitLefts[] = {240, 1095, 1950, 2805, 3660, 4515, 5400, 6225, 7080};

} // namespace

frmeenentienen::frmeenentienen() : Form(QStringLiteral("frmeenentienen"))
{
    setCaption(QStringLiteral("TE leren kennen"));
    setBackColor(rgb(247, 181, 45));
    setClientSize(8400, 7455);

    // Push buttons and the number box (always in front); START first in the
    // tab order.
    cmdkies = designButton(this, "cmdkies", {6360, 2880, 1575, 855}, startLook(rgb(192, 0, 192)));
    connect(cmdkies, &Button::clicked, this, &frmeenentienen::cmdkies_Click);

    cmdstop = designButton(this, "cmdstop", {6360, 4080, 1575, 855}, stopLook(rgb(128, 0, 0)));
    cmdstop->setAccessibleName(QStringLiteral("STOP")); // no tooltip: named for assistive technology
    connect(cmdstop, &Button::clicked, this, &frmeenentienen::cmdstop_Click);

    txtaantalT = designBox(
        this, "txtaantalT", {6120, 120, 2175, 810},
        BoxLook{numberBoxColor(), black(), designFont("Arial", 27.75, true), Qt::AlignCenter, false});

    // The digit buttons "1" ... "9": first those of the tens, then those of
    // the units, in the same row.
    const QFont digit = italicFont("Arial", 12, true);
    // Button i carries caption and value k = i + 1; the lambda captures k by value, so each button
    // passes its own digit to tens_Click.
    for (int i = 0; i < 9; ++i) {
        const int k = i + 1;
        Button *t = designButton(this, kTensNames[i], {kTensLefts[i], 5280, 615, 615},
                                 ButtonLook{{}, {}, QString::number(k), digit});
        // Hidden when created; only START brings the tens row up.
        t->hide();
        connect(t, &Button::clicked, this, [this, k] { tens_Click(k); });
        tensButtons.append(t);
    }
    for (int i = 0; i < 9; ++i) {
        const int k = i + 1;
        Button *u = designButton(this, QStringLiteral("cmd%1").arg(k), {kUnitLefts[i], 5280, 615, 615},
                                 ButtonLook{{}, {}, QString::number(k), digit});
        u->hide();
        connect(u, &Button::clicked, this, [this, k] { units_Click(k); });
        unitButtons.append(u);
    }

    // Labels and pictures, front first; the shapes lie behind what they hold.
    lblstaaf = makeTensBars(this, QStringLiteral("lblstaaf"), 9, 720, 360, 4455, 255, 360);
    lblstaaf1 = makeUnitCells(this, QStringLiteral("lblstaaf1"),
                              {720, 1170, 1620, 2085, 2535, 2985, 3435, 3885, 4350, 4800}, 3600, 375, 255);
    // The arrow heads round the bars and the cells.
    struct Arrow
    {
        // Pointer to the form member that receives the created picture, so one table and one loop
        // fill seven different fields.
        Picture *frmeenentienen::*member;
        const char *name;
        Tw at;
        const char *picture;
    };
    const Arrow arrows[] = {
        {&frmeenentienen::Image2, "Image2", {240, 360, 345, 225}, "imgpijlpunt/imgpijlpuntop"},
        {&frmeenentienen::Image1, "Image1", {5280, 360, 345, 225}, "imgpijlpunt/imgpijlpuntop"},
        {&frmeenentienen::imgpijlL, "imgpijlL", {240, 1920, 225, 345}, "imgpijlpunt/imgpijlpuntrechts"},
        {&frmeenentienen::imgpijlR, "imgpijlR", {5400, 1920, 225, 360}, "imgpijlpunt/imgpijlpuntlinks"},
        {&frmeenentienen::Image4, "Image4", {240, 3600, 345, 225}, "imgpijlpunt/imgpijlpuntneer"},
        {&frmeenentienen::Image3, "Image3", {5280, 3600, 345, 225}, "imgpijlpunt/imgpijlpuntneer"},
        {&frmeenentienen::Image5, "Image5", {2760, 3990, 345, 225}, "imgpijlpunt/imgpijlpuntop"},
    };
    for (const Arrow &a : arrows)
        this->*a.member = designPicture(this, a.name, a.at, QString::fromLatin1(a.picture));
    imgprima = makeRewardPictures(this, QStringLiteral("imgprima"),
                                  {{6120, 1680}, {6120, 1080}, {6120, 2280}, {7560, 1680}, {7560, 2280}, {7440, 1080}},
                                  {5, 7, 11, 6, 10, 8});
    lblinfo = designLabel(
        this, "lblinfo", {240, 4440, 5775, 495},
        LabelLook{rgb(192, 64, 0), rgb(255, 255, 0), italicFont("Arial", 21.75, true), Qt::AlignHCenter});
    lblleesgetal = designLabel(
        this, "lblleesgetal", {240, 6360, 7335, 855},
        LabelLook{rgb(255, 255, 128), rgb(255, 0, 0), italicFont("Arial", 26.25), Qt::AlignHCenter});
    Image6 = designPicture(this, "Image6", {7800, 6840, 480, 420}, "imgvelm/imgvelm");

    struct Panel
    {
        Shape *frmeenentienen::*member;
        const char *name;
        Tw at;
        ShapeLook look;
    };
    const Panel panels[] = {
        {&frmeenentienen::Shape2, "Shape2", {600, 240, 4695, 3735}, ShapeLook{QColor(), black(), 1}},
        {&frmeenentienen::Shape1, "Shape1", {120, 120, 5895, 4200},
         ShapeLook{rgb(224, 224, 224), black(), 4, Shape::Kind::RoundedRectangle}},
        {&frmeenentienen::Shape3, "Shape3", {120, 5040, 7815, 1095},
         ShapeLook{rgb(255, 128, 0), black(), 3, Shape::Kind::RoundedRectangle}},
        {&frmeenentienen::Shape4, "Shape4", {120, 6240, 7575, 1095},
         ShapeLook{rgb(255, 255, 128), black(), 3, Shape::Kind::RoundedRectangle}},
    };
    for (const Panel &p : panels)
        this->*p.member = designShape(this, p.name, p.at, p.look);
}

void frmeenentienen::Form_Load()
{
    centreer();
    lblinfo->setCaption(QStringLiteral("Klik en start"));
}

// Load and activation both set the prompt and centre the window, in opposite order.
void frmeenentienen::Form_Activate()
{
    lblinfo->setCaption(QStringLiteral("Klik en start"));
    centreer();
}

void frmeenentienen::toontientalknoppen()
{
    for (Button *b : tensButtons)
        b->setVisible(true);
}

void frmeenentienen::verbergtientalknoppen()
{
    for (Button *b : tensButtons)
        b->setVisible(false);
}

void frmeenentienen::tooneenheidknoppen()
{
    for (Button *b : unitButtons)
        b->setVisible(true);
}

void frmeenentienen::verbergeenheidknoppen()
{
    for (Button *b : unitButtons)
        b->setVisible(false);
}

// Starts a number: clears rewards and the box, draws both digits, shows only the tens row, and
// hides START and STOP until units_Click shows them again, so no new draw can start halfway
// through a question.
void frmeenentienen::cmdkies_Click()
{
    verbergbeloningen(imgprima);
    txtaantalT->setBackColor(numberBoxColor());
    txtaantalT->setText(QString());
    rnd::randomize();
    tiental = rnd::range(8, 1);
    eenheid = rnd::range(8, 1);
    toontientallen(lblstaaf, tiental);
    tooneenheden(lblstaaf1, eenheid);
    verbergeenheidknoppen();
    toontientalknoppen();
    lblinfo->setCaption(QStringLiteral("Hoeveel tientallen?"));
    cmdkies->setVisible(false);
    cmdstop->setVisible(false);
    lblleesgetal->setCaption(QString());
}

void frmeenentienen::tens_Click(int k)
{
    // A wrong tens digit only turns the box red; the tens row stays up for another try and the
    // units row stays hidden.
    if (k == tiental) {
        toonbeloning(imgprima);
        verbergtientalknoppen();
        tooneenheidknoppen();
        lblinfo->setCaption(QStringLiteral("Hoeveel eenheden?"));
        txtaantalT->setBackColor(kRight);
    } else {
        txtaantalT->setBackColor(kWrong);
    }
}

// Reachable only after a right tens answer, since tens_Click is the only place that shows the
// units row.
void frmeenentienen::units_Click(int k)
{
    if (k == eenheid) {
        // For example, tiental 4 and eenheid 7 give "47"; the word label is then looked up from
        // this text of the box.
        txtaantalT->setText(num::str(10 * tiental + eenheid));
        txtaantalT->setBackColor(kRight);
        toonbeloning(imgprima);
        lblinfo->setCaption(QStringLiteral("Een nieuwe start?"));
        verbergeenheidknoppen();
        // A text that is no whole number 0 .. 100 leaves the word as it was.
        if (const auto woord = woordVanTekst(txtaantalT->text()))
            lblleesgetal->setCaption(*woord);
    } else {
        txtaantalT->setBackColor(kWrong);
    }
    // Runs after right and wrong units answers alike: after a wrong one, START and STOP come back
    // while the units row stays up for another try.
    cmdstop->setVisible(true);
    cmdkies->setVisible(true);
}

void frmeenentienen::cmdstop_Click()
{
    terugnaarbord(
        this,
        [this] {
            // STOP is visible only before the first START or after units_Click; at both points the
            // tens row is already hidden, so this step does not hide it.
            verbergeenheidknoppen();
            verbergbeloningen(imgprima);
            verbergstaven(lblstaaf, txtaantalT);
            verbergeenheden(lblstaaf1);
            lblleesgetal->setCaption(QString());
            lblinfo->setCaption(QString());
        },
        ResetOrder::Before);
}
