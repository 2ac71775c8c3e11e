/*
 * Builds the window for learning to recognise tens. START draws a count of tens and shows that
 * many bars; the child names it with one of ten answer buttons worth 10 to 100. A right answer
 * writes the value into the number box and shows a reward, and a wrong one turns the box red.
 * Every answer gives the focus back to START. The tab order runs START, then the answer buttons,
 * then STOP.
 */
#include "exercises/tensunits/frmtienen.h"

#include "common/ui/design.h"
#include "common/ui/fonts.h"
#include "common/rules/numbers.h"
#include "common/ui/pictures.h"
#include "common/ui/program.h"
#include "common/rules/random.h"
#include "common/ui/series.h"
#include "common/displays/tens.h"
#include "common/ui/rewards.h"

using namespace rb;

REKENBORD_FORM(frmtienen);

namespace {

// One answer button: its object name, caption and left edge; all the buttons share the same top
// and size.
struct AnswerButton
{
    const char *name;
    const char *caption;
    double left;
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
    cmdkies = designButton(this, "cmdkies", {6240, 2880, 1815, 855}, startLook(rgb(192, 0, 192)));
    connect(cmdkies, &Button::clicked, this, &frmtienen::cmdkies_Click);

    const QFont digits = italicFont("Arial", 12, true);
    for (int i = 0; i < 10; ++i) {
        const AnswerButton &a = kAnswers[i];
        Button *b = designButton(this, a.name, {a.left, 5280, 615, 615},
                                 ButtonLook{{}, {}, QString::fromLatin1(a.caption), digits});
        const int k = i + 1;
        // k is the number of tens this button stands for, and answer_Click compares it directly
        // with tiental.
        connect(b, &Button::clicked, this, [this, k] { answer_Click(k); });
        answerButtons.append(b);
    }
    // The design colour of "60"; a plain button does not show it.
    answerButtons[5]->setBackColor(rgb(0, 192, 0));

    txtaantalT = designBox(
        this, "txtaantalT", {6120, 240, 1935, 810},
        BoxLook{numberBoxColor(), black(), designFont("Arial", 27.75, true), Qt::AlignCenter, false});

    cmstop = designButton(this, "cmstop", {6600, 4200, 1455, 735}, stopLook(rgb(128, 0, 0)));
    cmstop->setAccessibleName(QStringLiteral("STOP")); // no tooltip: named for assistive technology
    connect(cmstop, &Button::clicked, this, &frmtienen::cmstop_Click);

    // Pictures, labels and shapes, front first.
    Image6 = designPicture(this, "Image6", {7680, 5640, 480, 420}, "imgvelm/imgvelm");
    lblinfo = designLabel(
        this, "lblinfo", {6240, 3840, 1815, 255},
        LabelLook{rgb(192, 0, 192), white(), designFont("MS Sans Serif", 8.25, true), Qt::AlignHCenter},
        QStringLiteral("START"));
    Image5 = designPicture(this, "Image5", {120, 4200, 6315, 750}, "imgkinderrij/imgkinderrij");
    Shape3 = designShape(this, "Shape3", {0, 5040, 7575, 1095},
                         ShapeLook{rgb(255, 128, 0), black(), 3, Shape::Kind::RoundedRectangle});
    imgprima = makeRewardPictures(this, QStringLiteral("imgprima"),
                                  {{6120, 1800}, {6120, 1200}, {7560, 1800}, {6120, 2280}, {7560, 2280}, {7560, 1200}},
                                  {5, 7, 2, 6, 10, 8});
    Shape2 = designShape(this, "Shape2", {600, 240, 4695, 3735}, ShapeLook{QColor(), black(), 1});
    // The arrow heads round the bars.
    struct Arrow
    {
        Picture *frmtienen::*member;
        const char *name;
        Tw at;
        const char *picture;
    };
    const Arrow arrows[] = {
        {&frmtienen::Image4, "Image4", {240, 3600, 345, 225}, "imgpijlpunt/imgpijlpuntneer"},
        {&frmtienen::Image3, "Image3", {5280, 3600, 345, 225}, "imgpijlpunt/imgpijlpuntneer"},
        {&frmtienen::Image2, "Image2", {240, 360, 345, 225}, "imgpijlpunt/imgpijlpuntop"},
        {&frmtienen::Image1, "Image1", {5280, 360, 345, 225}, "imgpijlpunt/imgpijlpuntop"},
        {&frmtienen::imgpijlL, "imgpijlL", {240, 1920, 225, 345}, "imgpijlpunt/imgpijlpuntrechts"},
        {&frmtienen::imgpijlR, "imgpijlR", {5400, 1920, 225, 360}, "imgpijlpunt/imgpijlpuntlinks"},
    };
    for (const Arrow &a : arrows)
        this->*a.member = designPicture(this, a.name, a.at, QString::fromLatin1(a.picture));
    lblstaaf = makeTensBars(this, QStringLiteral("lblstaaf"), 10, 720, 360, 4455, 255, 360);
    Shape1 = designShape(this, "Shape1", {120, 120, 5895, 3975},
                         ShapeLook{rgb(224, 224, 224), black(), 4, Shape::Kind::RoundedRectangle});

    // Linking each pair of neighbours with setTabOrder gives the chain START, the ten answers in
    // table order, then STOP.
    QList<QWidget *> order{cmdkies};
    for (Button *b : answerButtons)
        order.append(b);
    order.append(cmstop);
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// Resets the box to its plain colour and empty text before the draw; this is the only place a red
// box turns back. The answer buttons stay visible the whole time.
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
    // tiental is 0 until the first START and no button has k 0, so any answer before START turns
    // the box red. For example, k 6 with tiental 6 writes "60".
    if (tiental == k) {
        // A right answer writes the text but keeps the background, so a box turned red by an
        // earlier wrong try stays red until START.
        txtaantalT->setText(num::str(10 * k));
        toonbeloning(imgprima);
    } else {
        txtaantalT->setBackColor(rgb(255, 0, 0));
    }
    // The focus returns to START after every answer, right or wrong.
    cmdkies->setFocus();
}

void frmtienen::cmstop_Click()
{
    terugnaarbord(
        this,
        [this] {
            // Clears the box, rewards and bars; the answer buttons need no hiding because nothing
            // in this form hides them.
            txtaantalT->setText(QString());
            verbergbeloningen(imgprima);
            verbergstaven(lblstaaf, txtaantalT);
        },
        ResetOrder::Before);
}
