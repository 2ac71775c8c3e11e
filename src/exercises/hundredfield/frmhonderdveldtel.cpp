#include "exercises/hundredfield/frmhonderdveldtel.h"

#include "common/ui/looks.h"
#include "common/rules/numbers.h"
#include "common/ui/pictures.h"
#include "common/ui/program.h"
#include "common/rules/random.h"
#include "common/ui/series.h"
#include "common/rules/text.h"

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

    cmdstop = faceButton(make<Button>(QStringLiteral("cmdstop"), 960, 7200, 1335, 615), rgb(128, 0, 0),
                         picture(QStringLiteral("imgstop"), QStringLiteral("imgstop")), QStringLiteral("STOP"));
    cmdstart = faceButton(make<Button>(QStringLiteral("cmdstart"), 4440, 7200, 1335, 615), rgb(192, 0, 192),
                          picture(QStringLiteral("imgstart"), QStringLiteral("imgstart")), QStringLiteral("start"));
    frame100 = make<Frame>(QStringLiteral("frame100"), 5760, 1320, 5415, 5655);
    frame100->setCaption(QStringLiteral("100-veld"));
    frame100->setBackColor(rgb(149, 149, 149));
    frame100->setForeColor(white());
    frame100->setEnabled(false);
    lblmemo2 = styleLabel(make<Label>(QStringLiteral("lblmemo2"), 240, 240, 4095, 375, frame100), rgb(149, 149, 149),
                          white(), designFont(QStringLiteral("Arial"), 15.75));
    lblmemo2->setCaption(QStringLiteral("glijd en klik eens "));
    lbl100veld = HundredField::makeLabelField(frame100, 240, 720, HundredField::Numbers::Axes);

    Image1 = make<Picture>(QStringLiteral("Image1"), 11160, 7320, 480, 420);
    Image1->setPicture(picture(QStringLiteral("imgvelm"), QStringLiteral("imgvelm")));
    imgveld1 = make<Picture>(QStringLiteral("imgveld1"), 120, 120, 900, 900);
    imgveld1->setPicture(picture(QStringLiteral("imgveld1"), QStringLiteral("imgveld1")));
    ShpHkies1 = make<Shape>(QStringLiteral("ShpHkies"), 0, 0, 1215, 1215, nullptr, 1);
    ShpHkies1->setKind(Shape::Kind::Square);
    ShpHkies1->setFillColor(rgb(133, 133, 194));
    ShpHkies1->setBorderColor(rgb(133, 133, 194));
    lblstart = styleLabel(make<Label>(QStringLiteral("lblstart"), 720, 2880, 2775, 975), kPanelBack, kPanelText,
                          designFont(QStringLiteral("Arial"), 36), Qt::AlignHCenter);
    lbljuist = styleLabel(make<Label>(QStringLiteral("lbljuist"), 720, 4680, 2775, 1575), kPanelBack, kPanelText,
                          designFont(QStringLiteral("Arial"), 21.75), Qt::AlignHCenter);
    Shape2 = make<Shape>(QStringLiteral("Shape2"), 0, 7080, 12015, 975);
    Shape2->setFillColor(rgb(236, 118, 0));
    Shape2->setBorderWidth(0);
    Shape3_0 = make<Shape>(QStringLiteral("Shape3"), 720, 1320, 2775, 5655, nullptr, 0);
    Shape3_0->setKind(Shape::Kind::RoundedRectangle);
    Shape3_0->setFillColor(rgb(0, 106, 106));
    Shape3_0->setBorderWidth(0);
    Shape1 = make<Shape>(QStringLiteral("Shape1"), 0, 0, 12015, 1215);
    Shape1->setFillColor(rgb(192, 192, 255));
    Shape1->setBorderColor(rgb(192, 192, 255));

    connect(cmdstop, &Button::clicked, this, &frmhonderdveldtel::cmdstop_Click);
    connect(cmdstart, &Button::clicked, this, &frmhonderdveldtel::cmdstart_Click);
    connect(lbl100veld, &HundredField::clicked, this, &frmhonderdveldtel::lbl100veld_Click);
    connect(lbl100veld, &HundredField::mouseMoved, this, [this](int index) { lbl100veld_MouseMove(index); });
}

QString frmhonderdveldtel::glijtekst(int s, int c)
{
    const long long d = static_cast<long long>(c) - s;
    if (c >= s)
        return num::str(s) + QStringLiteral(" + ") + num::str(d) + QStringLiteral(" = ") + num::str(c);
    return num::str(s) + QStringLiteral(" ") + num::str(d) + QStringLiteral(" = ") + num::str(c);
}

QString frmhonderdveldtel::kliktekst(int s, int c)
{
    const long long d = static_cast<long long>(c) - s;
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
    lbl100veld->setCellFont(designFont(QStringLiteral("Arial"), 13, true));
    lbl100veld->paintAll(HundredField::greyColor());
    lbl100veld->number(HundredField::Numbers::All);
    ShpHkies1->setFillColor(rgb(0, 102, 51));
    rnd::randomize();
    eenheid = rnd::range(9, 1);
    tiental = rnd::range(9, 1);
    startgetal = 10 * tiental + eenheid;
    lblstart->setCaption(num::str(startgetal));
    lbl100veld->setBackColor(startgetal, kCell);
    cmdstart->setVisible(false);
    cmdstop->setVisible(false);
}

void frmhonderdveldtel::lbl100veld_MouseMove(int index)
{
    const std::optional<int> s = num::readInt(lbl100veld->caption(startgetal));
    const std::optional<int> c = num::readInt(lbl100veld->caption(index));
    if (s && c)
        lbljuist->setCaption(glijtekst(*s, *c));
}

void frmhonderdveldtel::lbl100veld_Click(int index)
{
    lbl100veld->setBackColor(index, kCell);
    const std::optional<int> s = num::readInt(lbl100veld->caption(startgetal));
    const std::optional<int> c = num::readInt(lbl100veld->caption(index));
    if (s && c)
        lbljuist->setCaption(kliktekst(*s, *c));
    frame100->setEnabled(false);
    cmdstart->setVisible(true);
    cmdstop->setVisible(true);
}

void frmhonderdveldtel::cmdstop_Click()
{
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
