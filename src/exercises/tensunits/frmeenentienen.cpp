#include "exercises/tensunits/frmeenentienen.h"

#include "common/ui/fonts.h"
#include "common/rules/numbers.h"
#include "common/rules/numberwords.h"
#include "common/ui/pictures.h"
#include "common/ui/program.h"
#include "common/rules/random.h"
#include "common/ui/series.h"
#include "common/displays/tens.h"

using namespace rb;

REKENBORD_FORM(frmeenentienen);

namespace {

const QColor kRight(0, 255, 0);
const QColor kWrong(255, 0, 0);

const char *const kTensNames[] = {"cmd10", "Cmd20", "Cmd30", "Cmd40", "Cmd50", "Cmd60", "Cmd70", "Cmd80", "Cmd90"};
const int kTensLefts[] = {240, 1095, 1950, 2805, 3660, 4515, 5370, 6225, 7080};
const int kUnitLefts[] = {240, 1095, 1950, 2805, 3660, 4515, 5400, 6225, 7080};

QFont digitFont()
{
    QFont f = designFont(QStringLiteral("Arial"), 12, true);
    f.setItalic(true);
    return f;
}

} // namespace

frmeenentienen::frmeenentienen() : Form(QStringLiteral("frmeenentienen"))
{
    setCaption(QStringLiteral("TE leren kennen"));
    setBackColor(rgb(247, 181, 45));
    setClientSize(8400, 7455);

    // Push buttons and the number box (always in front); START first in the
    // tab order.
    cmdkies = make<Button>(QStringLiteral("cmdkies"), 6360, 2880, 1575, 855);
    cmdkies->setGraphical(true);
    cmdkies->setBackColor(rgb(192, 0, 192));
    cmdkies->setPicture(QStringLiteral("imgstart"), QStringLiteral("imgstart"));
    connect(cmdkies, &Button::clicked, this, &frmeenentienen::cmdkies_Click);

    cmdstop = make<Button>(QStringLiteral("cmdstop"), 6360, 4080, 1575, 855);
    cmdstop->setGraphical(true);
    cmdstop->setBackColor(rgb(128, 0, 0));
    cmdstop->setPicture(QStringLiteral("imgstop"), QStringLiteral("imgstop"));
    cmdstop->setAccessibleName(QStringLiteral("STOP")); // no tooltip: named for assistive technology
    connect(cmdstop, &Button::clicked, this, &frmeenentienen::cmdstop_Click);

    txtaantalT = make<TextBox>(QStringLiteral("txtaantalT"), 6120, 120, 2175, 810);
    txtaantalT->setBackColor(numberBoxColor());
    txtaantalT->setForeColor(black()); // also while disabled
    txtaantalT->setFont(designFont(QStringLiteral("Arial"), 27.75, true));
    txtaantalT->setAlignment(Qt::AlignCenter);
    txtaantalT->setEnabled(false);

    for (int i = 0; i < 9; ++i) {
        const int k = i + 1;
        auto *t = make<Button>(QString::fromLatin1(kTensNames[i]), kTensLefts[i], 5280, 615, 615);
        t->setCaption(QString::number(k));
        t->setFont(digitFont());
        t->hide();
        connect(t, &Button::clicked, this, [this, k] { tens_Click(k); });
        tensButtons.append(t);
    }
    for (int i = 0; i < 9; ++i) {
        const int k = i + 1;
        auto *u = make<Button>(QStringLiteral("cmd%1").arg(k), kUnitLefts[i], 5280, 615, 615);
        u->setCaption(QString::number(k));
        u->setFont(digitFont());
        u->hide();
        connect(u, &Button::clicked, this, [this, k] { units_Click(k); });
        unitButtons.append(u);
    }

    // Labels and pictures, front first; the shapes lie behind what they hold.
    lblstaaf = makeTensBars(this, QStringLiteral("lblstaaf"), 9, 720, 360, 4455, 255, 360);
    lblstaaf1 = makeUnitCells(this, QStringLiteral("lblstaaf1"),
                              {720, 1170, 1620, 2085, 2535, 2985, 3435, 3885, 4350, 4800}, 3600, 375, 255);
    Image2 = make<Picture>(QStringLiteral("Image2"), 240, 360, 345, 225);
    Image1 = make<Picture>(QStringLiteral("Image1"), 5280, 360, 345, 225);
    imgpijlL = make<Picture>(QStringLiteral("imgpijlL"), 240, 1920, 225, 345);
    imgpijlL->setPicture(QStringLiteral("imgpijlpunt"), QStringLiteral("imgpijlpuntrechts"));
    imgpijlR = make<Picture>(QStringLiteral("imgpijlR"), 5400, 1920, 225, 360);
    imgpijlR->setPicture(QStringLiteral("imgpijlpunt"), QStringLiteral("imgpijlpuntlinks"));
    Image4 = make<Picture>(QStringLiteral("Image4"), 240, 3600, 345, 225);
    Image3 = make<Picture>(QStringLiteral("Image3"), 5280, 3600, 345, 225);
    Image5 = make<Picture>(QStringLiteral("Image5"), 2760, 3990, 345, 225);
    for (Picture *p : {Image2, Image1, Image5})
        p->setPicture(QStringLiteral("imgpijlpunt"), QStringLiteral("imgpijlpuntop"));
    for (Picture *p : {Image4, Image3})
        p->setPicture(QStringLiteral("imgpijlpunt"), QStringLiteral("imgpijlpuntneer"));
    imgprima = makeRewardPictures(this, QStringLiteral("imgprima"),
                                  {{6120, 1680}, {6120, 1080}, {6120, 2280}, {7560, 1680}, {7560, 2280}, {7440, 1080}},
                                  {5, 7, 11, 6, 10, 8});
    lblinfo = make<Label>(QStringLiteral("lblinfo"), 240, 4440, 5775, 495);
    lblinfo->setBackColor(rgb(192, 64, 0));
    lblinfo->setForeColor(rgb(255, 255, 0));
    {
        QFont f = designFont(QStringLiteral("Arial"), 21.75, true);
        f.setItalic(true);
        lblinfo->setFont(f);
    }
    lblinfo->setAlignment(Qt::AlignHCenter);
    lblleesgetal = make<Label>(QStringLiteral("lblleesgetal"), 240, 6360, 7335, 855);
    lblleesgetal->setBackColor(rgb(255, 255, 128));
    lblleesgetal->setForeColor(rgb(255, 0, 0));
    {
        QFont f = designFont(QStringLiteral("Arial"), 26.25);
        f.setItalic(true);
        lblleesgetal->setFont(f);
    }
    lblleesgetal->setAlignment(Qt::AlignHCenter);
    Image6 = make<Picture>(QStringLiteral("Image6"), 7800, 6840, 480, 420);
    Image6->setPicture(QStringLiteral("imgvelm"), QStringLiteral("imgvelm"));

    Shape2 = make<Shape>(QStringLiteral("Shape2"), 600, 240, 4695, 3735);
    Shape2->setFilled(false);
    Shape2->setBorderWidth(1);
    Shape1 = make<Shape>(QStringLiteral("Shape1"), 120, 120, 5895, 4200);
    Shape1->setKind(Shape::Kind::RoundedRectangle);
    Shape1->setFillColor(rgb(224, 224, 224));
    Shape1->setBorderWidth(4);
    Shape3 = make<Shape>(QStringLiteral("Shape3"), 120, 5040, 7815, 1095);
    Shape3->setKind(Shape::Kind::RoundedRectangle);
    Shape3->setFillColor(rgb(255, 128, 0));
    Shape3->setBorderWidth(3);
    Shape4 = make<Shape>(QStringLiteral("Shape4"), 120, 6240, 7575, 1095);
    Shape4->setKind(Shape::Kind::RoundedRectangle);
    Shape4->setFillColor(rgb(255, 255, 128));
    Shape4->setBorderWidth(3);
}

void frmeenentienen::Form_Load()
{
    centreer();
    lblinfo->setCaption(QStringLiteral("Klik en start"));
}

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

void frmeenentienen::units_Click(int k)
{
    if (k == eenheid) {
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
    cmdstop->setVisible(true);
    cmdkies->setVisible(true);
}

void frmeenentienen::cmdstop_Click()
{
    terugnaarbord(
        this,
        [this] {
            verbergeenheidknoppen();
            verbergbeloningen(imgprima);
            verbergstaven(lblstaaf, txtaantalT);
            verbergeenheden(lblstaaf1);
            lblleesgetal->setCaption(QString());
            lblinfo->setCaption(QString());
        },
        ResetOrder::Before);
}
