#include "exercises/tensunits/frmtienen.h"

#include "common/ui/fonts.h"
#include "common/rules/numbers.h"
#include "common/ui/pictures.h"
#include "common/ui/program.h"
#include "common/rules/random.h"
#include "common/ui/series.h"
#include "common/displays/tens.h"

using namespace rb;

REKENBORD_FORM(frmtienen);

namespace {

struct AnswerButton
{
    const char *name;
    const char *caption;
    int left;
};

// From left to right; button i is worth 10 * (i + 1).
const AnswerButton kAnswers[] = {{"cmd10", "10", 120},   {"Cmd20", "20", 870},   {"Cmd30", "30", 1605},
                                 {"Cmd40", "40", 2355},  {"Cmd50", "50", 3105},  {"Cmd60", "60", 3840},
                                 {"Cmd70", "70", 4560},  {"Cmd80", "80", 5340},  {"Cmd90", "90", 6120},
                                 {"Cmd100", "100", 6840}};

} // namespace

frmtienen::frmtienen() : Form(QStringLiteral("frmtienen"))
{
    setCaption(QStringLiteral("Tientallen leren kennen"));
    setBackColor(rgb(247, 198, 106));
    setClientSize(8160, 6210);
    // No load or activation step: the design asks for the middle of the
    // screen at the first showing only.
    setStartCentred(true);

    // Push buttons and the number box (always in front), START first: it
    // has the focus when the window is first shown.
    cmdkies = make<Button>(QStringLiteral("cmdkies"), 6240, 2880, 1815, 855);
    cmdkies->setGraphical(true);
    cmdkies->setBackColor(rgb(192, 0, 192));
    cmdkies->setPicture(QStringLiteral("imgstart"), QStringLiteral("imgstart"));
    connect(cmdkies, &Button::clicked, this, &frmtienen::cmdkies_Click);

    for (int i = 0; i < 10; ++i) {
        const AnswerButton &a = kAnswers[i];
        auto *b = make<Button>(QString::fromLatin1(a.name), a.left, 5280, 615, 615);
        b->setCaption(QString::fromLatin1(a.caption));
        QFont f = designFont(QStringLiteral("Arial"), 12, true);
        f.setItalic(true);
        b->setFont(f);
        const int k = i + 1;
        connect(b, &Button::clicked, this, [this, k] { answer_Click(k); });
        answerButtons.append(b);
    }
    // The design colour of "60"; a plain button does not show it.
    answerButtons[5]->setBackColor(rgb(0, 192, 0));

    txtaantalT = make<TextBox>(QStringLiteral("txtaantalT"), 6120, 240, 1935, 810);
    txtaantalT->setBackColor(numberBoxColor());
    txtaantalT->setForeColor(black()); // also while disabled
    txtaantalT->setFont(designFont(QStringLiteral("Arial"), 27.75, true));
    txtaantalT->setAlignment(Qt::AlignCenter);
    txtaantalT->setEnabled(false);

    cmstop = make<Button>(QStringLiteral("cmstop"), 6600, 4200, 1455, 735);
    cmstop->setGraphical(true);
    cmstop->setBackColor(rgb(128, 0, 0));
    cmstop->setPicture(QStringLiteral("imgstop"), QStringLiteral("imgstop"));
    cmstop->setAccessibleName(QStringLiteral("STOP")); // no tooltip: named for assistive technology
    connect(cmstop, &Button::clicked, this, &frmtienen::cmstop_Click);

    // Pictures, labels and shapes, front first.
    Image6 = make<Picture>(QStringLiteral("Image6"), 7680, 5640, 480, 420);
    Image6->setPicture(QStringLiteral("imgvelm"), QStringLiteral("imgvelm"));
    lblinfo = make<Label>(QStringLiteral("lblinfo"), 6240, 3840, 1815, 255);
    lblinfo->setCaption(QStringLiteral("START"));
    lblinfo->setBackColor(rgb(192, 0, 192));
    lblinfo->setForeColor(white());
    lblinfo->setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    lblinfo->setAlignment(Qt::AlignHCenter);
    Image5 = make<Picture>(QStringLiteral("Image5"), 120, 4200, 6315, 750);
    Image5->setPicture(QStringLiteral("imgkinderrij"), QStringLiteral("imgkinderrij"));
    Shape3 = make<Shape>(QStringLiteral("Shape3"), 0, 5040, 7575, 1095);
    Shape3->setKind(Shape::Kind::RoundedRectangle);
    Shape3->setFillColor(rgb(255, 128, 0));
    Shape3->setBorderWidth(3);
    imgprima = makeRewardPictures(this, QStringLiteral("imgprima"),
                                  {{6120, 1800}, {6120, 1200}, {7560, 1800}, {6120, 2280}, {7560, 2280}, {7560, 1200}},
                                  {5, 7, 2, 6, 10, 8});
    Shape2 = make<Shape>(QStringLiteral("Shape2"), 600, 240, 4695, 3735);
    Shape2->setFilled(false);
    Shape2->setBorderWidth(1);
    Image4 = make<Picture>(QStringLiteral("Image4"), 240, 3600, 345, 225);
    Image3 = make<Picture>(QStringLiteral("Image3"), 5280, 3600, 345, 225);
    for (Picture *p : {Image4, Image3})
        p->setPicture(QStringLiteral("imgpijlpunt"), QStringLiteral("imgpijlpuntneer"));
    Image2 = make<Picture>(QStringLiteral("Image2"), 240, 360, 345, 225);
    Image1 = make<Picture>(QStringLiteral("Image1"), 5280, 360, 345, 225);
    for (Picture *p : {Image2, Image1})
        p->setPicture(QStringLiteral("imgpijlpunt"), QStringLiteral("imgpijlpuntop"));
    imgpijlL = make<Picture>(QStringLiteral("imgpijlL"), 240, 1920, 225, 345);
    imgpijlL->setPicture(QStringLiteral("imgpijlpunt"), QStringLiteral("imgpijlpuntrechts"));
    imgpijlR = make<Picture>(QStringLiteral("imgpijlR"), 5400, 1920, 225, 360);
    imgpijlR->setPicture(QStringLiteral("imgpijlpunt"), QStringLiteral("imgpijlpuntlinks"));
    lblstaaf = makeTensBars(this, QStringLiteral("lblstaaf"), 10, 720, 360, 4455, 255, 360);
    Shape1 = make<Shape>(QStringLiteral("Shape1"), 120, 120, 5895, 3975);
    Shape1->setKind(Shape::Kind::RoundedRectangle);
    Shape1->setFillColor(rgb(224, 224, 224));
    Shape1->setBorderWidth(4);

    QList<QWidget *> order{cmdkies};
    for (Button *b : answerButtons)
        order.append(b);
    order.append(cmstop);
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void frmtienen::cmdkies_Click()
{
    verbergbeloningen(imgprima);
    txtaantalT->setBackColor(numberBoxColor());
    txtaantalT->setText(QString());
    rnd::randomize();
    tiental = rnd::range(10, 1);
    toontientallen(lblstaaf, tiental);
}

void frmtienen::answer_Click(int k)
{
    if (tiental == k) {
        txtaantalT->setText(num::str(10 * k));
        toonbeloning(imgprima);
    } else {
        txtaantalT->setBackColor(rgb(255, 0, 0));
    }
    cmdkies->setFocus();
}

void frmtienen::cmstop_Click()
{
    terugnaarbord(
        this,
        [this] {
            txtaantalT->setText(QString());
            verbergbeloningen(imgprima);
            verbergstaven(lblstaaf, txtaantalT);
        },
        ResetOrder::Before);
}
