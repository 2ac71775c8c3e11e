/*
 * Sets up the chopper subtraction window on the shared ChopperForm and draws its exercise. The
 * constructor places the band labels, bars, minus button, chopper, squares and verdict through the
 * base's builders. START clears the last round, draws a whole number of tens and a units count,
 * shows the matching bars and writes both numbers and the expected result. The overrides here
 * decide what a click or a drop on a bar does.
 */
#include "exercises/tensunits/frmhakselaar.h"

#include "common/ui/design.h"
#include "common/ui/fonts.h"
#include "common/rules/numbers.h"
#include "common/ui/pictures.h"
#include "common/ui/program.h"
#include "common/rules/random.h"

using namespace rb;

REKENBORD_FORM(frmhakselaar);

namespace {

const QColor kBand(128, 128, 255);

} // namespace

frmhakselaar::frmhakselaar() : ChopperForm(QStringLiteral("frmhakselaar"))
{
    setCaption(QStringLiteral("hakseltien"));

    // Buttons (always in front), START first.
    makeBottomButtons(6960, 855, 1560, 4380, 7200);
    makeBars({960, 1560, 2160, 2760, 3360, 3960, 4560, 5160, 5760, 6360}, 495);
    makeMinusButton(5400, 5640, 1815, 975);

    // Top band, front first.
    struct Band
    {
        const char *name;
        double left;
        const char *caption;
        // Address of the member to fill, so one loop creates all four band labels with the same
        // look.
        Label **label;
    };
    const Band band[] = {{"lblgetal1", 2400, "", &lblgetal1},
                         {"lblmin", 3840, "-", &lblmin},
                         {"lblgetal2", 5280, "", &lblgetal2},
                         {"Label1", 6720, "=", &Label1}};
    const LabelLook bandLook{kBand, white(), designFont("Arial", 27.75), Qt::AlignHCenter};
    for (const Band &b : band)
        *b.label = designLabel(this, b.name, {b.left, 120, 1335, 615}, bandLook, QString::fromLatin1(b.caption));
    makeTopBandTail(8160, 1575, 885, Tw{9840, 120, 2055, 735}, Tw{11160, 120, 615, 615}, kBand);
    Shape3 = designShape(this, "Shape3", {0, 0, 11895, 975}, ShapeLook{kBand});

    // The arrow in front of the chipper, the squares with their crossing
    // lines, the verdict.
    makeArrow(QLineF(7440, 2400, 7920, 2280), QLineF(7800, 1800, 7920, 2280), QLineF(5040, 1200, 7920, 2280));
    makeChopper(7680);
    makeSquares();
    makeVerdict({{5760, 2280}, {5760, 2400}, {5760, 2520}, {5640, 2520}, {5760, 2520}, {5880, 2400}, {5760, 2400},
                 {5640, 2520}},
                Tw{5400, 2160, 1815, 3375}, Tw{5520, 3840, 1575, 1455});

    // The tray and the bottom band.
    Shape5 = designShape(this, "Shape5", {0, 960, 5295, 5895}, ShapeLook{rgb(255, 224, 192)});
    Image2 = designPicture(this, "Image2", {11280, 7320, 480, 420}, "imgvelm/imgvelm");
    Shape4 = designShape(this, "Shape4", {0, 6840, 11895, 1095}, ShapeLook{rgb(0, 128, 0)});
}

void frmhakselaar::Command1_Click()
{
    Command1->setVisible(false);
    cmdstop->setVisible(false);
    cmdcontrole->setVisible(false);
    lblvul->setCaption(QString());
    txtuitkomst->setText(QString());

    resetVerdict();

    hideBarsSquaresLines();
    lblgetal1->setCaption(QString());
    showArrow(true);

    rnd::randomize();
    // laatstestaaf is the index of the last bar shown, so bars 0 to laatstestaaf make laatstestaaf
    // + 1 tens. For example, 3 shows four bars and gives aftrektal 40; with eenheden 7 the result
    // label gets 33.
    laatstestaaf = rnd::range(9, 1);
    aftrektal = 10 * laatstestaaf + 10;
    eenheden = rnd::range(9, 1);

    lbluitkomst->setCaption(num::str(aftrektal - eenheden));
    lblgetal1->setCaption(num::str(aftrektal));
    // The size check keeps the index inside cmd10, whatever the draw returns.
    for (int i = 0; i <= laatstestaaf && i < cmd10.size(); ++i)
        cmd10[i]->setVisible(true);
    lblgetal2->setCaption(num::str(eenheden));
}

void frmhakselaar::cmd10_Click(int)
{
    // A remaining bar brings the top bar back, to be chopped again.
    cmd10.first()->setVisible(true);
}

void frmhakselaar::cmd10_DragDrop(int)
{
    // Releasing the dragged bar over a bar changes nothing.
}
