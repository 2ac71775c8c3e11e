/*
 * Builds the counting window around a HundredField and turns pointer moves and clicks on it into
 * sums from the start number. cmdstart_Click enables the frame, numbers every cell, draws
 * startgetal and colours its cell. lbl100veld_MouseMove writes glijtekst for the cell under the
 * pointer. lbl100veld_Click writes kliktekst and disables the frame again, so START must be
 * pressed before the next click. Both handlers read the start and target numbers back from the
 * cell captions.
 */
#include "exercises/hundredfield/frmhonderdveldtel.h"

#include "common/rules/numbers.h"
#include "common/rules/random.h"
#include "common/rules/text.h"
#include "common/ui/design.h"
#include "common/ui/program.h"
#include "common/ui/series.h"

#include <optional>

using namespace rb;

REKENBORD_FORM(frmhonderdveldtel);

namespace {
const QColor kCell(0, 100, 0);
const QColor kPanelText(0, 106, 106);
const QColor kPanelBack(255, 255, 192);
} // namespace

frmhonderdveldtel::frmhonderdveldtel() : Form(QStringLiteral("frmhonderdveldtel"))
{
    setCaption(QStringLiteral("Tellen op een honderdveld"));
    setClientSize(11880, 7935);

    cmdstop = designButton(this, "cmdstop", {960, 7200, 1335, 615}, stopLook(rgb(128, 0, 0), "STOP"));
    cmdstart = designButton(this, "cmdstart", {4440, 7200, 1335, 615}, startLook(rgb(192, 0, 192), "start"));
    frame100 = designFrame(this, "frame100", {5760, 1320, 5415, 5655}, FrameLook{rgb(149, 149, 149), white()},
                           QStringLiteral("100-veld"));
    // The field stays disabled until START has drawn a start number.
    frame100->setEnabled(false);
    lblmemo2 = designLabel(frame100, "lblmemo2", {240, 240, 4095, 375},
                           LabelLook{rgb(149, 149, 149), white(), designFont("Arial", 15.75)},
                           QStringLiteral("glijd en klik eens "));
    // The field is first built with axis numbers only; START switches it to numbering all cells.
    lbl100veld = HundredField::makeLabelField(frame100, 240, 720, HundredField::Numbers::Axes);

    Image1 = designPicture(this, "Image1", {11160, 7320, 480, 420}, "imgvelm/imgvelm");
    imgveld1 = designPicture(this, "imgveld1", {120, 120, 900, 900}, "imgveld1/imgveld1");
    ShpHkies1 = designShape(this, {"ShpHkies", 1}, {0, 0, 1215, 1215},
                            ShapeLook{rgb(133, 133, 194), rgb(133, 133, 194), 1, Shape::Kind::Square});
    lblstart = designLabel(this, "lblstart", {720, 2880, 2775, 975},
                           LabelLook{kPanelBack, kPanelText, designFont("Arial", 36), Qt::AlignHCenter});
    lbljuist = designLabel(this, "lbljuist", {720, 4680, 2775, 1575},
                           LabelLook{kPanelBack, kPanelText, designFont("Arial", 21.75), Qt::AlignHCenter});
    // The bottom band, the panel of the numbers and the top band.
    struct Panel
    {
        Shape *frmhonderdveldtel::*member;
        DesignName name;
        Tw at;
        ShapeLook look;
    };
    const Panel panels[] = {
        {&frmhonderdveldtel::Shape2, "Shape2", {0, 7080, 12015, 975}, {rgb(236, 118, 0), black(), 0}},
        {&frmhonderdveldtel::Shape3_0, {"Shape3", 0}, {720, 1320, 2775, 5655},
         {rgb(0, 106, 106), black(), 0, Shape::Kind::RoundedRectangle}},
        {&frmhonderdveldtel::Shape1, "Shape1", {0, 0, 12015, 1215}, {rgb(192, 192, 255), rgb(192, 192, 255), 1}},
    };
    for (const Panel &p : panels)
        this->*p.member = designShape(this, p.name, p.at, p.look);

    connect(cmdstop, &Button::clicked, this, &frmhonderdveldtel::cmdstop_Click);
    connect(cmdstart, &Button::clicked, this, &frmhonderdveldtel::cmdstart_Click);
    connect(lbl100veld, &HundredField::clicked, this, &frmhonderdveldtel::lbl100veld_Click);
    connect(lbl100veld, &HundredField::mouseMoved, this, [this](int index) { lbl100veld_MouseMove(index); });
}

QString frmhonderdveldtel::glijtekst(int s, int c)
{
    // The difference is taken in long long, so c - s cannot overflow for any pair of int values.
    const long long d = static_cast<long long>(c) - s;
    // When c equals s this writes "+ 0". Otherwise, for c below s, d is negative and num::str
    // supplies the minus sign: s 47, c 40 gives "47 -7 = 40".
    if (c >= s)
        return num::str(s) + QStringLiteral(" + ") + num::str(d) + QStringLiteral(" = ") + num::str(c);
    return num::str(s) + QStringLiteral(" ") + num::str(d) + QStringLiteral(" = ") + num::str(c);
}

QString frmhonderdveldtel::kliktekst(int s, int c)
{
    const long long d = static_cast<long long>(c) - s;
    // The inverse swaps the roles of the two numbers: s 47, c 52 gives "52 - 5 = 47", and s 47, c
    // 40 gives d = -7 and so "40 + 7 = 47".
    const QString inverse = c >= s
        ? num::str(c) + QStringLiteral(" - ") + num::str(d) + QStringLiteral(" = ") + num::str(s)
        : num::str(c) + QStringLiteral(" + ") + num::str(-d) + QStringLiteral(" = ") + num::str(s);
    return lines({glijtekst(s, c), QString(), inverse});
}

void frmhonderdveldtel::Form_Load() { centreer(); }

void frmhonderdveldtel::Form_Activate() { centreer(); }

void frmhonderdveldtel::cmdstart_Click()
{
    frame100->setEnabled(true);
    lbljuist->setCaption(QString());
    // Each START resets the font, the grey paint and the numbering, which removes the colours of
    // earlier clicks.
    lbl100veld->setCellFont(designFont(QStringLiteral("Arial"), 13, true));
    lbl100veld->paintAll(HundredField::greyColor());
    lbl100veld->number(HundredField::Numbers::All);
    ShpHkies1->setFillColor(rgb(0, 102, 51));
    rnd::randomize();
    // Both digits are 1..9, so startgetal is 11..99 and never a multiple of ten; tiental 4 and
    // eenheid 7 give 47.
    eenheid = rnd::range(9, 1);
    tiental = rnd::range(9, 1);
    startgetal = 10 * tiental + eenheid;
    lblstart->setCaption(num::str(startgetal));
    // The start cell is addressed by the start number itself, the same index the handlers below
    // use to read its caption.
    lbl100veld->setBackColor(startgetal, kCell);
    cmdstart->setVisible(false);
    cmdstop->setVisible(false);
}

void frmhonderdveldtel::lbl100veld_MouseMove(int index)
{
    // If either caption does not read as a number, the text is left unchanged.
    const std::optional<int> s = num::readInt(lbl100veld->caption(startgetal));
    const std::optional<int> c = num::readInt(lbl100veld->caption(index));
    if (s && c)
        lbljuist->setCaption(glijtekst(*s, *c));
}

void frmhonderdveldtel::lbl100veld_Click(int index)
{
    // The clicked cell keeps its colour next to the start cell until the next START repaints the
    // field.
    lbl100veld->setBackColor(index, kCell);
    const std::optional<int> s = num::readInt(lbl100veld->caption(startgetal));
    const std::optional<int> c = num::readInt(lbl100veld->caption(index));
    if (s && c)
        lbljuist->setCaption(kliktekst(*s, *c));
    // Disabling the frame ends this exercise after one click and stops mouse moves from
    // overwriting the click text.
    frame100->setEnabled(false);
    cmdstart->setVisible(true);
    cmdstop->setVisible(true);
}

void frmhonderdveldtel::cmdstop_Click()
{
    // The lambda clears the start number and the sum text and strips the numbering and colours
    // from the field.
    terugnaarbord(
        this,
        [this] {
            lbljuist->setCaption(QString());
            lblstart->setCaption(QString());
            lbl100veld->number(HundredField::Numbers::None);
            lbl100veld->paintAll(HundredField::greyColor());
        },
        ResetOrder::After);
}
