/*
 * Builds the distance exercise and handles its three events. cmdstart_Click picks two different
 * numbers and marks them red. Mouse moves report, through toonafstand, the distance from
 * startgetal to the cell under the pointer. A click writes the clicked number and, through
 * verschiltekst, the sum and the two differences that link the two red numbers. startgetal and
 * doelgetal are the only state, shared by all three events, and each start and stop restores the
 * field with herstelveld and then verwijderdekking.
 */
#include "exercises/hundredfield/frm100veldtel.h"

#include "common/rules/numbers.h"
#include "common/rules/random.h"
#include "common/rules/text.h"
#include "common/ui/design.h"
#include "common/ui/program.h"
#include "common/ui/series.h"

using namespace rb;

REKENBORD_FORM(frm100veldtel);

namespace {
const QColor kMark(255, 0, 0);
const QColor kTeal(0, 128, 128);
const QColor kNavy(0, 0, 128);

// One row of a layout table: the member pointer names the Shape field of frm100veldtel that
// receives the made shape, so one loop can fill several fields.
struct Panel
{
    Shape *frm100veldtel::*member;
    const char *name;
    Tw at;
    ShapeLook look;
};
} // namespace

frm100veldtel::frm100veldtel() : Form(QStringLiteral("frm100veldtel"))
{
    setCaption(QStringLiteral("Optellen of aftrekken op het honderdveld"));
    setClientSize(11880, 7935);
    setBackColor(rgb(194, 205, 200));

    cmdstart = designButton(this, "cmdstart", {8520, 7080, 975, 855}, startLook(rgb(192, 0, 192), "START"));
    cmdstop = designButton(this, "cmdstop", {9600, 7080, 975, 855}, stopLook(rgb(128, 0, 0), "STOP"));
    txtwaarde = designBox(this, "txtwaarde", {8280, 120, 1455, 735},
                          BoxLook{white(), black(), italicFont("Arial", 27.75, true), Qt::AlignHCenter, false});

    Image8 = designPicture(this, "Image8", {11160, 7320, 480, 420}, "imgvelm/imgvelm");
    lblinfor = designLabel(this, "lblinfor", {0, 7080, 7935, 855},
                           LabelLook{kTeal, white(), italicFont("Arial", 9, true), Qt::AlignHCenter});
    // The red bands and the field's panel.
    const Panel bands[] = {
        {&frm100veldtel::Shape5, "Shape5", {1320, 6720, 11415, 255}, {rgb(255, 0, 0), black(), 0}},
        {&frm100veldtel::Shape4, "Shape4", {8040, 840, 255, 5895}, {rgb(255, 0, 0), black(), 0}},
        {&frm100veldtel::Shape3, "Shape3", {1320, 1080, 6615, 5655}, {kNavy, black(), 0}},
    };
    // this->*p.member writes the new shape into the field named by the table row.
    for (const Panel &p : bands)
        this->*p.member = designShape(this, p.name, p.at, p.look);
    lblhint =
        designLabel(this, "lblhint", {8280, 840, 1455, 495},
                    LabelLook{rgb(255, 0, 0), white(), designFont("MS Sans Serif", 13.5, true), Qt::AlignHCenter});
    // The legend: arrows and signs beside the field.
    struct Legend
    {
        Picture *frm100veldtel::*member;
        const char *name;
        Tw at;
        const char *picture;
    };
    // Each legend row pairs an arrow or sign picture with the field it fills, the way Panel does
    // for shapes.
    const Legend legend[] = {
        {&frm100veldtel::Image7, "Image7", {600, 3720, 480, 480}, "imgpijl/imgpijllinks"},
        {&frm100veldtel::Image6, "Image6", {120, 4200, 480, 480}, "imgpijl/imgpijlop"},
        {&frm100veldtel::Image5, "Image5", {600, 4320, 480, 480}, "imgpijl/imgmin"},
        {&frm100veldtel::Image4, "Image4", {600, 2400, 480, 480}, "imgpijl/imgpijlrechts"},
        {&frm100veldtel::Image3, "Image3", {120, 1800, 480, 480}, "imgpijl/imgpijlneer"},
        {&frm100veldtel::Image2, "Image2", {600, 1680, 480, 480}, "imgpijl/imgplus"},
    };
    for (const Legend &l : legend)
        this->*l.member = designPicture(this, l.name, l.at, QString::fromLatin1(l.picture));
    lblles = designLabel(this, "lblles", {8400, 1320, 3495, 5415},
                         LabelLook{kTeal, white(), italicFont("Arial", 14.25, true), Qt::AlignHCenter});
    Image1 = designPicture(this, "Image1", {360, 360, 480, 480}, "imgvraag/imgvraag");
    lblopgave = designLabel(this, "lblopgave", {1320, 120, 6975, 975},
                            LabelLook{kTeal, white(), italicFont("Arial", 12, true), Qt::AlignHCenter});
    // The legend's boxes and the panels around the task and the legend.
    const ShapeLook legendBox{rgb(192, 255, 255), kNavy, 3, Shape::Kind::RoundedRectangle};
    const Panel panels[] = {
        {&frm100veldtel::Shape2, "Shape2", {120, 3600, 1095, 1455}, legendBox},
        {&frm100veldtel::Shape1, "Shape1", {120, 1560, 1095, 1455}, legendBox},
        {&frm100veldtel::Shape6, "Shape6", {8280, 120, 3615, 1215}, {kTeal, black(), 0}},
        {&frm100veldtel::Shape7, "Shape7", {0, 120, 1335, 6855}, {kTeal, rgb(255, 0, 0), 1}},
    };
    for (const Panel &p : panels)
        this->*p.member = designShape(this, p.name, p.at, p.look);

    // The field lies inside Shape3's navy panel, which spans from 1320, 1080 and so covers 1680,
    // 1800.
    optveld = HundredField::makeOptionField(this, 1680, 1800);

    connect(cmdstart, &Button::clicked, this, &frm100veldtel::cmdstart_Click);
    connect(cmdstop, &Button::clicked, this, &frm100veldtel::cmdstop_Click);
    connect(optveld, &HundredField::clicked, this, &frm100veldtel::optveld_Click);
    connect(optveld, &HundredField::mouseMoved, this, [this](int index) { optveld_MouseMove(index); });
}

// The pair is ordered first, so every line uses big, small and their distance d whatever the order
// of a and b. For a = 23 and b = 58 the lines are 58 - 35 = 23, 58 = 23 + 35 and 23 = 58 - 35. The
// order shows only as a leading space in the third line when a <= b, and the text ends with kCrLf.
QString frm100veldtel::verschiltekst(int a, int b)
{
    const long long big = qMax(a, b), small = qMin(a, b), d = big - small;
    const auto s = [](long long v) { return num::str(v); };
    return lines({QString(), QStringLiteral(" Plus of min "),
                  a > b ? QStringLiteral("op het 100 veld ") : QStringLiteral(" op het 100 veld "), QString(),
                  s(big) + QStringLiteral(" - ") + s(d) + QStringLiteral(" = ") + s(small),
                  s(big) + QStringLiteral(" = ") + s(small) + QStringLiteral(" + ") + s(d), QString(),
                  s(small) + QStringLiteral(" = ") + s(big) + QStringLiteral(" - ") + s(d)})
        + kCrLf;
}

void frm100veldtel::Form_Load()
{
    // herstelveld comes before verwijderdekking here, as in cmdstart_Click and in the STOP reset.
    optveld->herstelveld();
    optveld->verwijderdekking();
    centreer();
}

void frm100veldtel::Form_Activate()
{
    optveld->verwijderdekking();
    // The info text is set again on every activation, not only once at load.
    lblinfor->setCaption(lines({QStringLiteral(" Optellen of aftrekken op het honderdveld, "),
                                QStringLiteral(" Start een oefening en kijk hoe ver 2 getallen van elkaar "
                                               "verwijderd zijn. "),
                                QStringLiteral(" Glijd met de muis over de kolommen en de rijen. ")}));
    centreer();
}

void frm100veldtel::cmdstart_Click()
{
    optveld->herstelveld();
    optveld->verwijderdekking();
    txtwaarde->setBackColor(white());
    lblles->setCaption(QString());

    rnd::randomize();
    // doelgetal comes from 1 to 99 and startgetal from 0 to 99; startgetal is redrawn until it
    // differs, so two separate cells turn red and verschiltekst gets a != b.
    doelgetal = rnd::range(99, 1);
    startgetal = rnd::range(99, 0);
    while (startgetal == doelgetal)
        startgetal = rnd::range(99, 0);
    // The red marks stay until the next herstelveld, which START and STOP call first.
    optveld->setBackColor(startgetal, kMark);
    optveld->setBackColor(doelgetal, kMark);
    lblopgave->setCaption(lines({QStringLiteral(" Klik op ") + num::str(startgetal) + QStringLiteral(" en klik dan op ")
                                     + num::str(doelgetal) + QStringLiteral("."),
                                 QString(), QStringLiteral(" Je ziet hoeveel je vooruit + of achteruit - gaat .")}));
    // txtwaarde starts at the start number and then follows the clicks.
    txtwaarde->setText(num::str(startgetal));
}

// Before the first START, startgetal is 0, so distances are then measured from 0.
void frm100veldtel::optveld_MouseMove(int index) { toonafstand(*optveld, startgetal, index, lblhint); }

void frm100veldtel::optveld_Click(int index)
{
    txtwaarde->setText(num::str(index));
    optveld->verwijderdekking();
    // The guard keeps verschiltekst's a != b rule: before any START both numbers are 0 and a click
    // only writes its number; after START the two always differ.
    if (startgetal != doelgetal)
        lblles->setCaption(verschiltekst(startgetal, doelgetal));
}

void frm100veldtel::cmdstop_Click()
{
    // The callback clears the task, the hint, the value box and the field's marks.
    terugnaarbord(this, [this] {
        optveld->herstelveld();
        optveld->verwijderdekking();
        lblhint->setCaption(QString());
        lblopgave->setCaption(QString());
        txtwaarde->setText(QString());
    });
}
