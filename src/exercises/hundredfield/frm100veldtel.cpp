#include "exercises/hundredfield/frm100veldtel.h"

#include "common/ui/looks.h"
#include "common/rules/numbers.h"
#include "common/ui/pictures.h"
#include "common/ui/program.h"
#include "common/rules/random.h"
#include "common/ui/series.h"
#include "common/rules/text.h"

using namespace rb;

REKENBORD_FORM(frm100veldtel);

namespace {
const QColor kMark(255, 0, 0);
const QColor kTeal(0, 128, 128);
const QColor kNavy(0, 0, 128);

Picture *legend(Picture *p, const char *member)
{
    p->setPicture(picture(QStringLiteral("imgpijl"), QString::fromLatin1(member)));
    return p;
}
} // namespace

frm100veldtel::frm100veldtel() : Form(QStringLiteral("frm100veldtel"))
{
    setCaption(QStringLiteral("Optellen of aftrekken op het honderdveld"));
    setClientSize(11880, 7935);
    setBackColor(rgb(194, 205, 200));

    cmdstart = faceButton(make<Button>(QStringLiteral("cmdstart"), 8520, 7080, 975, 855), rgb(192, 0, 192),
                          picture(QStringLiteral("imgstart"), QStringLiteral("imgstart")), QStringLiteral("START"));
    cmdstop = faceButton(make<Button>(QStringLiteral("cmdstop"), 9600, 7080, 975, 855), rgb(128, 0, 0),
                         picture(QStringLiteral("imgstop"), QStringLiteral("imgstop")), QStringLiteral("STOP"));
    txtwaarde = make<TextBox>(QStringLiteral("txtwaarde"), 8280, 120, 1455, 735);
    txtwaarde->setEnabled(false);
    txtwaarde->setBackColor(white());
    txtwaarde->setForeColor(black());
    txtwaarde->setFont(italicFont(QStringLiteral("Arial"), 27.75, true));
    txtwaarde->setAlignment(Qt::AlignHCenter);

    Image8 = make<Picture>(QStringLiteral("Image8"), 11160, 7320, 480, 420);
    Image8->setPicture(picture(QStringLiteral("imgvelm"), QStringLiteral("imgvelm")));
    lblinfor = styleLabel(make<Label>(QStringLiteral("lblinfor"), 0, 7080, 7935, 855), kTeal, white(),
                          italicFont(QStringLiteral("Arial"), 9, true), Qt::AlignHCenter);
    Shape5 = make<Shape>(QStringLiteral("Shape5"), 1320, 6720, 11415, 255);
    Shape5->setFillColor(rgb(255, 0, 0));
    Shape5->setBorderWidth(0);
    Shape4 = make<Shape>(QStringLiteral("Shape4"), 8040, 840, 255, 5895);
    Shape4->setFillColor(rgb(255, 0, 0));
    Shape4->setBorderWidth(0);
    Shape3 = make<Shape>(QStringLiteral("Shape3"), 1320, 1080, 6615, 5655);
    Shape3->setFillColor(kNavy);
    Shape3->setBorderWidth(0);
    lblhint = styleLabel(make<Label>(QStringLiteral("lblhint"), 8280, 840, 1455, 495), rgb(255, 0, 0), white(),
                         designFont(QStringLiteral("MS Sans Serif"), 13.5, true), Qt::AlignHCenter);
    Image7 = legend(make<Picture>(QStringLiteral("Image7"), 600, 3720, 480, 480), "imgpijllinks");
    Image6 = legend(make<Picture>(QStringLiteral("Image6"), 120, 4200, 480, 480), "imgpijlop");
    Image5 = legend(make<Picture>(QStringLiteral("Image5"), 600, 4320, 480, 480), "imgmin");
    Image4 = legend(make<Picture>(QStringLiteral("Image4"), 600, 2400, 480, 480), "imgpijlrechts");
    Image3 = legend(make<Picture>(QStringLiteral("Image3"), 120, 1800, 480, 480), "imgpijlneer");
    Image2 = legend(make<Picture>(QStringLiteral("Image2"), 600, 1680, 480, 480), "imgplus");
    lblles = styleLabel(make<Label>(QStringLiteral("lblles"), 8400, 1320, 3495, 5415), kTeal, white(),
                        italicFont(QStringLiteral("Arial"), 14.25, true), Qt::AlignHCenter);
    Image1 = make<Picture>(QStringLiteral("Image1"), 360, 360, 480, 480);
    Image1->setPicture(picture(QStringLiteral("imgvraag"), QStringLiteral("imgvraag")));
    lblopgave = styleLabel(make<Label>(QStringLiteral("lblopgave"), 1320, 120, 6975, 975), kTeal, white(),
                           italicFont(QStringLiteral("Arial"), 12, true), Qt::AlignHCenter);
    for (Shape **box : {&Shape2, &Shape1}) {
        const bool lower = box == &Shape2;
        *box = make<Shape>(lower ? QStringLiteral("Shape2") : QStringLiteral("Shape1"), 120, lower ? 3600 : 1560,
                           1095, 1455);
        (*box)->setKind(Shape::Kind::RoundedRectangle);
        (*box)->setFillColor(rgb(192, 255, 255));
        (*box)->setBorderColor(kNavy);
        (*box)->setBorderWidth(3);
    }
    Shape6 = make<Shape>(QStringLiteral("Shape6"), 8280, 120, 3615, 1215);
    Shape6->setFillColor(kTeal);
    Shape6->setBorderWidth(0);
    Shape7 = make<Shape>(QStringLiteral("Shape7"), 0, 120, 1335, 6855);
    Shape7->setFillColor(kTeal);
    Shape7->setBorderColor(rgb(255, 0, 0));
    Shape7->setBorderWidth(1);

    optveld = HundredField::makeOptionField(this, 1680, 1800);

    connect(cmdstart, &Button::clicked, this, &frm100veldtel::cmdstart_Click);
    connect(cmdstop, &Button::clicked, this, &frm100veldtel::cmdstop_Click);
    connect(optveld, &HundredField::clicked, this, &frm100veldtel::optveld_Click);
    connect(optveld, &HundredField::mouseMoved, this, [this](int index) { optveld_MouseMove(index); });
}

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
    optveld->herstelveld();
    optveld->verwijderdekking();
    centreer();
}

void frm100veldtel::Form_Activate()
{
    optveld->verwijderdekking();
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
    doelgetal = rnd::range(99, 1);
    startgetal = rnd::range(99, 0);
    while (startgetal == doelgetal)
        startgetal = rnd::range(99, 0);
    optveld->setBackColor(startgetal, kMark);
    optveld->setBackColor(doelgetal, kMark);
    lblopgave->setCaption(lines({QStringLiteral(" Klik op ") + num::str(startgetal) + QStringLiteral(" en klik dan op ")
                                     + num::str(doelgetal) + QStringLiteral("."),
                                 QString(), QStringLiteral(" Je ziet hoeveel je vooruit + of achteruit - gaat .")}));
    txtwaarde->setText(num::str(startgetal));
}

void frm100veldtel::optveld_MouseMove(int index) { toonafstand(*optveld, startgetal, index, lblhint); }

void frm100veldtel::optveld_Click(int index)
{
    txtwaarde->setText(num::str(index));
    optveld->verwijderdekking();
    if (startgetal != doelgetal)
        lblles->setCaption(verschiltekst(startgetal, doelgetal));
}

void frm100veldtel::cmdstop_Click()
{
    terugnaarbord(this, [this] {
        optveld->herstelveld();
        optveld->verwijderdekking();
        lblhint->setCaption(QString());
        lblopgave->setCaption(QString());
        txtwaarde->setText(QString());
    });
}
