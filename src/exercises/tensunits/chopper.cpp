/*
 * Builds the controls both chopper windows share and runs the shared part of each exercise. Bar 0
 * is the only drag source. Dragging it over the chipper runs imghakselaar_DragOver, which swaps
 * the bar and arrow for ten unit squares and a minus button captioned with eenheden. cmdmin_Click
 * crosses out the first eenheden lines and opens the answer box. cmdcontrole_Click then compares
 * the typed text with the hidden right answer and shows the coloured memo and, for a right answer,
 * one reward picture. STOP hides the shared controls and then calls the window's resetOwn.
 */
#include "exercises/tensunits/chopper.h"

#include "common/ui/fonts.h"
#include "common/rules/numbers.h"
#include "common/ui/pictures.h"
#include "common/rules/random.h"
#include "common/ui/series.h"
#include "common/rules/text.h"

using namespace rb;

namespace {

// The verdict colours; resetVerdict sets the frame and memo back to the right colour while hiding
// them.
const QColor kVerdictRight(0, 147, 0);
const QColor kVerdictWrong(234, 0, 0);

// The unit squares: five columns of two, the even squares above.
const double kSquareLefts[] = {7680, 8490, 9300, 10110, 10920};

// The crossing lines, line k from its upper right to its lower left.
const QLineF kCrossings[] = {
    {11520, 5880, 10920, 6360}, {11520, 5280, 10920, 5760}, {10680, 5880, 10080, 6360},
    {10680, 5280, 10080, 5760}, {9840, 5880, 9240, 6360},   {9840, 5280, 9240, 5760},
    {9120, 5880, 8520, 6360},   {9120, 5280, 8520, 5760},   {8280, 5880, 7680, 6360},
    {8280, 5280, 7680, 5760},
};

// imgpop01 .. imgpop08 at their own sizes (pixels).
const QSize kPopSizes[] = {{79, 86}, {82, 88}, {79, 66}, {81, 69}, {91, 78}, {76, 85}, {79, 83}, {84, 69}};

} // namespace

QString hakselSom(int aftrektal, int aftrekker)
{
    // The difference is computed here rather than taken from the box, so a wrong verdict still
    // shows the correct sum.
    return num::str(aftrektal) + QStringLiteral(" - ") + num::str(aftrekker) + QStringLiteral(" = ")
        + num::str(aftrektal - aftrekker);
}

QString hakselAntwoord(const QString &typed) { return num::emptyAsZero(typed); }

// A plain text comparison: "033" or " 33" is wrong when the right answer reads "33".
bool hakselJuist(const QString &answerText, const QString &expectedText) { return answerText == expectedText; }

ChopperForm::ChopperForm(const QString &name) : Form(name)
{
    setBackColor(buttonFace());
    setClientSize(11880, 7905);
    drag = new DragSession(this);
}

void ChopperForm::Form_Load()
{
    // Both load and activation hide the check button, so checking is only offered after the minus
    // step.
    centreer();
    cmdcontrole->setVisible(false);
}

void ChopperForm::Form_Activate()
{
    centreer();
    cmdcontrole->setVisible(false);
}

void ChopperForm::makeTopBandTail(double boxLeft, double boxWidth, double boxHeight, const Tw &vul,
                                  const Tw &uitkomst, const QColor &band)
{
    txtuitkomst = designBox(this, "txtuitkomst", {boxLeft, 0, boxWidth, boxHeight},
                            BoxLook{white(), black(), designFont("Arial", 36), Qt::AlignCenter, false});
    // "?" stays in the box until cmdmin_Click empties it; clicking the box calls wisvak on it.
    txtuitkomst->setText(QStringLiteral("?"));
    connect(txtuitkomst, &TextBox::clicked, this, &ChopperForm::txtuitkomst_Click);

    lblvul = designLabel(this, "lblvul", vul,
                         LabelLook{band, white(), designFont("MS Sans Serif", 24), Qt::AlignHCenter});
    // Hidden; its caption is the right answer that cmdcontrole_Click compares against.
    lbluitkomst = designLabel(this, "lbluitkomst", uitkomst, LabelLook{white(), black(), {}, Qt::AlignHCenter});
    lbluitkomst->hide();
}

void ChopperForm::makeArrow(const QLineF &pijl1, const QLineF &pijl2, const QLineF &pijl3)
{
    int n = 1;
    for (const QLineF &l : {pijl1, pijl2, pijl3}) {
        // Named lijnpijl1..3 from the 1-based n, in the order the three segments are passed.
        Line *line = designLine(this, QStringLiteral("lijnpijl%1").arg(n++), l.x1(), l.y1(), l.x2(), l.y2(),
                                LineLook{black(), 5});
        line->hide();
        lijnpijl.append(line);
    }
}

void ChopperForm::makeChopper(double pictureLeft)
{
    imghakselaar = designPicture(this, "imghakselaar", {pictureLeft, 1440, 3750, 3135}, "imghakselaar/imghakselaar");
    // In the window-background colour.
    Shape1 = designShape(this, "Shape1", {7320, 1200, 4455, 3735},
                         ShapeLook{white(), black(), 1, Shape::Kind::RoundedRectangle});
    // The position, state and source are ignored, so every drag-over triggers the chop, including
    // repeated ones during a single drag.
    drag->onDragOver(imghakselaar, [this](QWidget *, DragSession::State, double, double) { imghakselaar_DragOver(); });
}

void ChopperForm::makeSquares()
{
    for (int k = 0; k < 10; ++k) {
        const QLineF &l = kCrossings[k];
        Line *line = designLine(this, {"lijnmin1", k}, l.x1(), l.y1(), l.x2(), l.y2(), LineLook{black(), 5});
        line->hide();
        lijnmin1.append(line);
    }
    for (int i = 0; i < 10; ++i) {
        Shape *sq = designShape(this, {"shp1", i}, {kSquareLefts[i / 2], i % 2 == 0 ? 5280.0 : 5880.0, 555, 495},
                                ShapeLook{white(), black(), 1});
        sq->hide();
        shp1.append(sq);
    }
    Shape2 = designShape(this, "Shape2", {7320, 5040, 4455, 1575},
                         ShapeLook{rgb(128, 128, 128), black(), 1, Shape::Kind::RoundedRectangle});
}

void ChopperForm::makeVerdict(const QList<QPointF> &popPlaces, const Tw &frame, const Tw &memo)
{
    // At most eight pictures, one per place given; picture k uses the size kPopSizes[k] and the
    // file imgpop0(k+1).
    for (int k = 0; k < popPlaces.size() && k < 8; ++k) {
        const QSize px = kPopSizes[k];
        Picture *p = designPicture(this, {"imgpop", k},
                                   {popPlaces[k].x(), popPlaces[k].y(), px2tw(px.width()), px2tw(px.height())},
                                   QStringLiteral("imgpop/imgpop0%1").arg(k + 1));
        p->hide();
        imgpop.append(p);
    }
    // The memo starts hidden with "fout" on red; each verdict rewrites both the caption and the
    // colour.
    lblmemo = designLabel(this, "lblmemo", memo,
                          LabelLook{rgb(255, 0, 0), white(), designFont("Arial", 15.75), Qt::AlignHCenter},
                          QStringLiteral("fout"));
    lblmemo->hide();
    shppop = designShape(this, "shppop", frame, ShapeLook{kVerdictRight, black(), 1, Shape::Kind::RoundedRectangle});
    shppop->hide();
}

void ChopperForm::makeBars(const QList<double> &tops, double height)
{
    // One bar per entry of tops, with bar i at tops[i].
    for (int i = 0; i < tops.size(); ++i) {
        Button *bar = designButton(this, {"cmd10", i}, {240, tops[i], 4815, height}, ButtonLook{rgb(255, 128, 0)});
        bar->hide();
        connect(bar, &Button::clicked, this, [this, i] {
            if (i > 0) // bar 0 drags and takes no clicks
                cmd10_Click(i);
        });
        // Drops go to the window's handler for every bar, bar 0 included.
        drag->onDragDrop(bar, [this, i](QWidget *, double, double) { cmd10_DragDrop(i); });
        cmd10.append(bar);
    }
    // first() needs at least one top; only bar 0 can be dragged.
    drag->addSource(cmd10.first());
}

void ChopperForm::makeBottomButtons(double top, double height, double stopLeft, double startLeft, double checkLeft)
{
    cmdstop = designButton(this, "cmdstop", {stopLeft, top, 1335, height}, stopLook(rgb(128, 0, 0), "STOP"));
    connect(cmdstop, &Button::clicked, this, &ChopperForm::cmdstop_Click);
    Command1 = designButton(this, "Command1", {startLeft, top, 1335, height}, startLook(rgb(192, 0, 192)));
    connect(Command1, &Button::clicked, this, [this] { Command1_Click(); });
    cmdcontrole = designButton(this, "cmdcontrole", {checkLeft, top, 1335, height},
                               ButtonLook{rgb(192, 192, 0), "imgfiguur/imgfiguur10"});
    // The button shows only a picture, so the name gives it a readable label.
    cmdcontrole->setAccessibleName(QStringLiteral("controle"));
    cmdcontrole->hide();
    connect(cmdcontrole, &Button::clicked, this, &ChopperForm::cmdcontrole_Click);
}

void ChopperForm::makeMinusButton(double left, double top, double width, double height)
{
    cmdmin = designButton(this, "cmdmin", {left, top, width, height},
                          ButtonLook{rgb(0, 255, 0), {}, {}, designFont("Arial", 24)});
    cmdmin->hide();
    connect(cmdmin, &Button::clicked, this, &ChopperForm::cmdmin_Click);
}

void ChopperForm::resetVerdict()
{
    for (Picture *p : imgpop)
        p->setVisible(false);
    shppop->setVisible(false);
    shppop->setFillColor(kVerdictRight);
    lblmemo->setVisible(false);
    lblmemo->setBackColor(kVerdictRight);
    lblmemo->setCaption(QString());
}

void ChopperForm::hideBarsSquaresLines()
{
    for (Button *b : cmd10)
        b->setVisible(false);
    for (Shape *s : shp1)
        s->setVisible(false);
    for (Line *l : lijnmin1)
        l->setVisible(false);
}

void ChopperForm::showArrow(bool on)
{
    for (Line *l : lijnpijl)
        l->setVisible(on);
}

void ChopperForm::imghakselaar_DragOver()
{
    showArrow(false);
    cmd10.first()->setVisible(false);
    for (Shape *s : shp1)
        s->setVisible(true);
    // For example, eenheden 7 gives the caption " - 7".
    cmdmin->setCaption(QStringLiteral(" - ") + num::str(eenheden));
    cmdmin->setVisible(true);
    // Whether focus jumps to the minus button is the window's choice.
    if (focusMinusAfterChop())
        cmdmin->setFocus();
}

void ChopperForm::cmdmin_Click()
{
    txtuitkomst->setEnabled(true);
    for (int k = 0; k < eenheden && k < lijnmin1.size(); ++k)
        lijnmin1[k]->setVisible(true);
    txtuitkomst->setText(QString());
    txtuitkomst->setFocus();
    cmdmin->setVisible(false);
    // The check button first appears here, once the units are crossed out.
    cmdcontrole->setVisible(true);
    lblvul->setCaption(QStringLiteral("vul in"));
}

void ChopperForm::txtuitkomst_Click() { wisvak(txtuitkomst); }

void ChopperForm::cmdcontrole_Click()
{
    const QString answer = hakselAntwoord(txtuitkomst->text());
    // An empty box becomes "0" and is written back, so the child sees the text that was judged.
    if (answer != txtuitkomst->text())
        txtuitkomst->setText(answer);
    Command1->setVisible(true);
    cmdstop->setVisible(true);
    const bool right = hakselJuist(txtuitkomst->text(), lbluitkomst->caption());
    const QString som = hakselSom(aftrektal, teAftrekken());
    if (right) {
        rnd::randomize();
        const int k = rnd::range(8, 0);
        // The bounds check keeps a drawn index outside the picture list from showing anything.
        if (k >= 0 && k < imgpop.size())
            imgpop[k]->setVisible(true);
    }
    const QColor verdict = right ? kVerdictRight : kVerdictWrong;
    shppop->setFillColor(verdict);
    shppop->setVisible(true);
    lblmemo->setBackColor(verdict);
    // lines joins the two memo lines: the verdict word, then the worked sum.
    lblmemo->setCaption(lines({right ? QStringLiteral("prima") : QStringLiteral("fout"), som}));
    lblmemo->setVisible(true);
    cmdcontrole->setVisible(false);
    lblvul->setCaption(QString());
    // The box stays locked until the next minus click enables it again.
    txtuitkomst->setEnabled(false);
}

void ChopperForm::cmdstop_Click()
{
    terugnaarbord(
        this,
        [this] {
            Command1->setVisible(true);
            cmdstop->setVisible(true);
            cmdcontrole->setVisible(false);
            txtuitkomst->setText(QString());
            resetVerdict();
            hideBarsSquaresLines();
            lblgetal1->setCaption(QString());
            lblgetal2->setCaption(QString());
            showArrow(false);
            // The window's own reset runs last, after all shared controls are hidden.
            resetOwn();
        },
        ResetOrder::After);
}
