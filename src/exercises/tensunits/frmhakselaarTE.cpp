#include "exercises/tensunits/frmhakselaarTE.h"

#include "common/ui/design.h"
#include "common/ui/fonts.h"
#include "common/rules/numbers.h"
#include "common/ui/program.h"
#include "common/rules/random.h"
#include "common/rules/text.h"

using namespace rb;

REKENBORD_FORM(frmhakselaarTE);

namespace {

const QColor kBand(106, 0, 213);

} // namespace

frmhakselaarTE::frmhakselaarTE() : ChopperForm(QStringLiteral("frmhakselaarTE"))
{
    setCaption(QStringLiteral("TE hakselaar"));

    // Buttons (always in front), START first.
    makeBottomButtons(7080, 735, 1560, 4440, 7320);
    makeBars({1080, 1665, 2250, 2835, 3420, 4005, 4590, 5175, 5775, 6360}, 375);
    makeMinusButton(5520, 5760, 1575, 975);

    // Top band, front first.
    struct Band
    {
        const char *name;
        double left, width;
        const char *caption;
        Label **label;
    };
    const Band band[] = {{"lblgetal1", 120, 1215, "", &lblgetal1},    {"lblmin", 1320, 855, "-", &lblmin},
                         {"lblgetal2", 2160, 1215, "", &lblgetal2},   {"lblgelijk", 3360, 855, "=", &lblgelijk},
                         {"lblgetal2b", 4200, 1215, "", &lblgetal2b}, {"lblmin2", 5400, 855, "-", &lblmin2},
                         {"lblgetal2c", 6240, 1215, "", &lblgetal2c}, {"lblgelijk2", 7440, 1215, "=", &lblgelijk2}};
    const LabelLook bandLook{kBand, white(), designFont("Arial", 27.75), Qt::AlignHCenter};
    for (const Band &b : band)
        *b.label = designLabel(this, b.name, {b.left, 120, b.width, 615}, bandLook, QString::fromLatin1(b.caption));
    makeTopBandTail(8640, 1335, 1005, Tw{9960, 120, 1815, 735}, Tw{10800, 120, 975, 615}, kBand);
    connect(txtuitkomst, &TextBox::textChanged, this, &frmhakselaarTE::txtuitkomst_Change);
    Shape3 = designShape(this, "Shape3", {0, 0, 11895, 975}, ShapeLook{kBand});

    makeArrow(QLineF(7560, 2640, 8040, 2520), QLineF(7920, 2040, 8040, 2520), QLineF(5040, 1200, 8040, 2520));
    makeChopper(7560);
    makeSquares();

    // The instruction in its dashed frame (the minus button covers it when
    // shown), then the verdict.
    lblmem = designLabel(this, "lblmem", {5520, 5760, 1575, 975},
                         LabelLook{rgb(255, 128, 0), white(), designFont("Arial", 14.25), Qt::AlignHCenter});
    lblmem->hide();
    const ShapeLook dashed{QColor(), black(), 1};
    Shape7 = designShape(this, "Shape7", {5400, 5640, 1815, 1215}, dashed);
    Shape7->setBorderStyle(Qt::DashLine);
    makeVerdict({{5760, 2280}, {5760, 2280}, {5760, 2640}, {5760, 2520}, {5640, 2400}, {5760, 2400}, {5760, 2280},
                 {5760, 2520}},
                Tw{5400, 2040, 1815, 3375}, Tw{5520, 3720, 1575, 1455});

    // The tray with the frame of the bars that can be taken away, and the
    // bottom band.
    Shape6 = designShape(this, "Shape6", {120, 1560, 5055, 5295}, dashed);
    Shape6->setBorderStyle(Qt::DashLine);
    Shape5 = designShape(this, "Shape5", {0, 960, 5295, 6015}, ShapeLook{rgb(255, 224, 192)});
    Shape4 = designShape(this, "Shape4", {0, 6960, 11895, 975}, ShapeLook{rgb(0, 128, 0)});
}

void frmhakselaarTE::Command1_Click()
{
    Command1->setVisible(false);
    cmdstop->setVisible(false);
    txtuitkomst->setText(QString());
    resetVerdict();
    hideBarsSquaresLines();
    lblgetal1->setCaption(QString());
    showArrow(false);
    lblgetal2b->setCaption(QString());
    lblgetal2c->setCaption(QString());

    rnd::randomize();
    laatstestaaf = rnd::range(9, 1);
    eenheden = rnd::range(9, 1);
    tienenweg = rnd::range(5, 1);
    if (tienenweg >= laatstestaaf)
        laatstestaaf = tienenweg + 1;
    aftrekker = 10 * tienenweg + eenheden;

    for (int i = 0; i <= laatstestaaf && i < cmd10.size(); ++i)
        cmd10[i]->setVisible(true);
    aftrektal = 10 * laatstestaaf + 10;
    rest = aftrektal;
    lbluitkomst->setCaption(num::str(aftrektal - aftrekker));

    lblmem->setCaption(lines({QStringLiteral(" klik ") + num::str(tienenweg),
                              tienenweg == 1 ? QStringLiteral(" tien weg") : QStringLiteral(" tienen weg")}));
    lblmem->setVisible(true);

    lblgetal1->setCaption(num::str(aftrektal));
    lblgetal2->setCaption(num::str(aftrekker));
    cmdcontrole->setVisible(false);
    cmd10[1]->setFocus();
}

void frmhakselaarTE::cmd10_Click(int index)
{
    // One ten taken away: nothing limits how many, nor checks them against
    // the instruction; the answer judged stays the same.
    cmd10[index]->setVisible(false);
    cmd10.first()->setVisible(true);
    rest -= 10;
    lblgetal2b->setCaption(num::str(rest));
    lblgetal2c->setCaption(num::str(eenheden));
    lblmem->setVisible(false);
    showArrow(true);
}

void frmhakselaarTE::cmd10_DragDrop(int)
{
    // Releasing the dragged bar over a bar, itself included, puts it away
    // without a chop; a click on a remaining bar brings it back. When no
    // other bar is left to bring it back, it stays: without it the exercise
    // could go neither on nor back to START and STOP.
    bool another = false;
    for (int i = 1; i < cmd10.size(); ++i)
        another = another || cmd10[i]->isVisible();
    if (another)
        cmd10.first()->setVisible(false);
}

void frmhakselaarTE::txtuitkomst_Change() { cmdcontrole->setVisible(true); }

void frmhakselaarTE::resetOwn()
{
    lblgetal2b->setCaption(QString());
    lblgetal2c->setCaption(QString());
}
