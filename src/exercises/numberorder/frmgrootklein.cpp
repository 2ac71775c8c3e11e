/*
 * Runs the smaller-and-larger exercise on top of the shared Series base. The constructor lays out
 * five rows, each with three cells, a "<" sign, an arrow and two answer boxes, and then calls
 * connectSeries. START draws two numbers per pair and corrects them with begrensd. It shows them
 * and fills verwacht with the smaller and the larger number of each pair, in that order, before it
 * waits for answers. CONTROLE scores the boxes against verwacht through controleervakken and shows
 * the result. NIEUW also sets the signs back to the box colour, and STOP clears the cells and the
 * verdict.
 */
#include "exercises/numberorder/frmgrootklein.h"

#include "common/rules/numbers.h"
#include "common/rules/random.h"
#include "common/ui/design.h"
#include "common/ui/program.h"

#include <algorithm>

using namespace rb;

REKENBORD_FORM(frmgrootklein);

namespace {
const QColor kWindow = rgb(0x87, 0xCA, 0xF1);
const QColor kCell = rgb(0x22, 0x99, 0x8D); // also the right colour
const QColor kCellText = rgb(0xEA, 0xFC, 0x0A);
const QColor kBox = rgb(0xE7, 0x66, 0x27);
const QColor kBoxText = rgb(0xFF, 0xFF, 0x22);
const QColor kInk = rgb(0xE9, 0x1B, 0x44);
const QColor kWrong = rgb(0xD6, 0x36, 0x6F);

// Per pair: what a first number below 10 becomes, and how far below the
// first a second number that equals it is put.
struct Paar
{
    int naOnder;
    int stap;
};
// Indexed by pair. For pair 2, a first number 7 becomes 49, and a second number equal to the first
// is put 4 below it.
const Paar kParen[frmgrootklein::kPairs] = {{26, 5}, {35, 2}, {49, 4}, {68, 3}, {73, 6}};
// Only first numbers strictly below this bound are replaced; 10 itself stays.
constexpr int kOnder = 10;

// The top of row r: row 0 lies at 840 and row 4 at 840 + 4800 = 5640.
double rijTop(int r) { return 840 + 1200.0 * r; }

// Each entry gives the left, the top and the set-B member of one flower; the butterflies below use
// members 11 to 20 on the same grid of places.
const QList<RewardPlace> kBloem = {{7800, 960, 1},  {4560, 3360, 2}, {7800, 3360, 3}, {7800, 4560, 4},
                                   {5760, 4560, 5}, {7800, 5760, 6}, {5760, 5760, 7}, {4560, 2160, 8},
                                   {2520, 4560, 9}, {2520, 960, 10}};
const QList<RewardPlace> kVlinder = {{2520, 5760, 11}, {4560, 5760, 12}, {4560, 960, 13},  {5760, 960, 14},
                                     {5760, 3360, 15}, {7800, 2160, 16}, {4560, 4560, 17}, {2520, 2160, 18},
                                     {5760, 2160, 19}, {2520, 3360, 20}};
} // namespace

// Series receives the form name, the count of answer boxes and the look shared by those boxes.
frmgrootklein::frmgrootklein() : Series(QStringLiteral("frmgrootklein"), kBoxes, {QString(), kBox, kBoxText})
{
    setCaption(QStringLiteral("Getallen : klein en groot"));
    setClientSize(11880, 7935);
    setBackColor(kWindow);

    // The rewards lie in front of what they sit on (empty cells, the signs).
    imgbloem = designRewards(this, "imgbloem", kBloem, verrassingen('B'));
    imgvlinder = designRewards(this, "imgvlinder", kVlinder, verrassingen('B'));
    Image1 = designPicture(this, "Image1", {11160, 7320, 480, 420}, "imgvelm/imgvelm");

    const QFont big = designFont("Arial", 26.25);
    const LabelLook cell{kCell, kCellText, big, Qt::AlignHCenter, false, true};
    const LabelLook sign{kBox, black(), designFont("Arial", 27.75), Qt::AlignHCenter, false, true};
    for (int r = 0; r < kPairs; ++r) {
        const double top = rijTop(r);
        // Row r owns cells 3r, 3r + 1 and 3r + 2, placed 1200 apart from 960; toonparen depends on
        // this numbering.
        for (int k = 0; k < 3; ++k)
            lblgetalrij.append(designLabel(this, {"lblgetalrij", 3 * r + k}, {960 + 1200.0 * k, top, 1215, 735}, cell));
        lbltussenstuk.append(designLabel(this, {"lbltussenstuk", r}, {7440, top, 1215, 735}, sign,
                                         QStringLiteral("<")));
        // The arrow from the pair to the answer: a shaft and two head strokes.
        const double y = 1200 + 1200.0 * r;
        const double strokes[3][4] = {{5160, y, 5640, y}, {5400, y - 240, 5640, y}, {5400, y + 240, 5640, y}};
        for (int s = 0; s < 3; ++s)
            pijlen.append(designLine(this, QStringLiteral("Line%1").arg(2 + 3 * r + s), strokes[s][0], strokes[s][1],
                                     strokes[s][2], strokes[s][3], LineLook{black(), 5}));
    }
    // The verdict reaches down over the first decorative line: it lies in
    // front of it and lets it show through.
    lblbeloning = designLabel(this, "lblbeloning", {5640, 120, 6135, 495},
                              LabelLook{kWindow, kInk, italicFont("Arial", 21.75), Qt::AlignHCenter, true});
    // The decorative lines above the first row and between the rows.
    const char *lineNames[] = {"Image2", "Image3", "Image4", "imglijn", "Image5"};
    // The lines start at 480 and step 1200 down, so each one lies 360 above the row top that
    // rijTop gives for the same index.
    for (int k = 0; k < 5; ++k)
        lijnen.append(designPicture(this, lineNames[k], {3960, 480 + 1200.0 * k, 5760, 480}, "imglijn/imglijn"));

    const LabelLook counter{kWindow, kInk, designFont("Arial", 27.75), Qt::AlignHCenter};
    lblteller = designLabel(this, "lblteller", {10440, 840, 975, 735}, counter);
    // The fraction bar under the count.
    Line1 = designLine(this, "Line1", 10320, 1680, 11520, 1680, LineLook{kInk, 5});
    Label1 = designLabel(this, "Label1", {10440, 1800, 975, 735}, counter, QStringLiteral("10"));
    Shape2 = designShape(this, "Shape2", {1440, 6480, 6615, 1455},
                         ShapeLook{rgb(0x48, 0x77, 0x91), rgb(0x2F, 0x4D, 0x5E), 4, Shape::Kind::RoundedRectangle});

    const BoxLook answer{kBox, kBoxText, big, Qt::AlignHCenter};
    for (int k = 0; k < kBoxes; ++k) {
        // Even boxes take the left column at 6240 and odd boxes the right column at 8640, and box
        // k lies in row k / 2. This matches the smaller-then-larger order of verwacht.
        TextBox *box = designBox(this, {"txtinvul", k}, {k % 2 == 0 ? 6240.0 : 8640.0, rijTop(k / 2), 1215, 735},
                                 answer);
        connect(box, &TextBox::clicked, this, [this, k] { txtinvul_Click(k); });
        txtinvul.append(box);
    }

    designButtons(this, {
        {&cmdstop, "cmdstop", {1800, 6840, 1215, 735}, stopLook(rgb(0x80, 0x00, 0x00), "STOP")},
        {&cmdstart, "cmdstart", {3315, 6840, 1215, 735}, startLook(rgb(0xC0, 0x00, 0xC0), "START")},
        {&cmdnieuw, "cmdnieuw", {4845, 6840, 1215, 735},
         {rgb(0xEB, 0xE8, 0x70), "imggrootklein/cmdnieuw", {}, {}, "NIEUW"}, false},
        {&cmdcontrole, "cmdcontrole", {6360, 6840, 1215, 735},
         {rgb(0x1D, 0x8E, 0xE2), "imggrootklein/cmdcontrole", {}, {}, "CONTROLE"}, false},
    });

    // Tab goes through the ten boxes in index order first, then through the four buttons.
    setTabOrderList({txtinvul[0], txtinvul[1], txtinvul[2], txtinvul[3], txtinvul[4], txtinvul[5], txtinvul[6],
                     txtinvul[7], txtinvul[8], txtinvul[9], cmdstop, cmdstart, cmdnieuw, cmdcontrole});

    connectSeries();
}

// The first number is corrected before the equality test, so the step is taken from the corrected
// value. Pair 0 with 4 and 26 gives first 26, then second 26 - 5 = 21.
std::pair<int, int> frmgrootklein::begrensd(int pair, int first, int second)
{
    const Paar &p = kParen[pair];
    if (first < kOnder)
        first = p.naOnder;
    if (second == first)
        second = first - p.stap;
    return {first, second};
}

void frmgrootklein::Form_Load() { centreer(); }

void frmgrootklein::Form_Activate() { centreer(); }

void frmgrootklein::begrensparen()
{
    // Corrects every pair in place, so the numbers that are shown and the expected answers both
    // use the corrected values.
    for (int r = 0; r < kPairs; ++r)
        paren[r] = begrensd(r, paren[r].first, paren[r].second);
}

void frmgrootklein::toonparen()
{
    for (int r = 0; r < kPairs; ++r) {
        lblgetalrij[3 * r]->setCaption(num::str(paren[r].first));
        // The middle cell stays empty; only the first and third cells carry numbers.
        lblgetalrij[3 * r + 1]->setCaption(QString());
        lblgetalrij[3 * r + 2]->setCaption(num::str(paren[r].second));
    }
}

// For a pair 49 and 12 the list gets 12, then 49. Because begrensd makes the two numbers of a pair
// differ, the two entries never coincide.
void frmgrootklein::bepaalkleingroot()
{
    verwacht.clear();
    for (const auto &[first, second] : paren) {
        verwacht.append(std::min(first, second));
        verwacht.append(std::max(first, second));
    }
}

// The order matters: begrensparen must run before toonparen and bepaalkleingroot, so that the
// shown numbers and verwacht agree.
void frmgrootklein::cmdstart_Click()
{
    for (Label *cell : lblgetalrij)
        cell->setCaption(QString());
    rnd::randomize();
    for (auto &[first, second] : paren) {
        first = rnd::range(99, 1);
        second = rnd::range(99, 1);
    }
    begrensparen();
    toonparen();
    bepaalkleingroot();
    wachtopantwoorden();
}

void frmgrootklein::controleerparen()
{
    // The lambda gives every box the same right colour, kCell, and the count of right boxes is
    // added to aantaljuist.
    aantaljuist += controleervakken(txtinvul, verwacht, [](int) { return kCell; }, kWrong);
    // The text colour goes back to the cell text colour for every box, right or wrong.
    for (TextBox *box : txtinvul)
        box->setForeColor(kCellText);
    // The signs take the right colour whatever the answers.
    for (Label *sign : lbltussenstuk)
        sign->setBackColor(kCell);
}

void frmgrootklein::cmdcontrole_Click()
{
    // leegAlsNul runs before the check, so the boxes are scored as it leaves them.
    leegAlsNul(txtinvul);
    cmdcontrole->setVisible(false);
    cmdnieuw->setVisible(true);
    controleerparen();
    toonuitslag(aantaljuist);
}

void frmgrootklein::cmdnieuw_Click()
{
    // The base NIEUW runs first; then the signs go back to the box colour that CONTROLE replaced.
    Series::cmdnieuw_Click();
    for (Label *sign : lbltussenstuk)
        sign->setBackColor(kBox);
}

void frmgrootklein::cmdstop_Click()
{
    // The lambda is the extra cleanup this window passes to terugnaarbord: the cells and the
    // verdict are emptied.
    terugnaarbord(this, [this] {
        for (Label *cell : lblgetalrij)
            cell->setCaption(QString());
        lblbeloning->setCaption(QString());
    });
}
