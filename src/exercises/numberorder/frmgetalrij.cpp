/*
 * Builds the grid window of 45 cells in five rows of nine and carries out its START and CONTROLE
 * steps. Each row shows two given numbers, its start and start + 1, at its startcel. Two answer
 * boxes per row lie exactly over other cells of that row. START draws five starts, clamps them
 * with begrensd, writes the givens and computes verwacht directly from the clamped starts. A box's
 * expected number is its row's start plus its cell's distance from startcel. CONTROLE judges the
 * boxes through the base's controleervakken and then gives every box the kBox text colour.
 */
#include "exercises/numberorder/frmgetalrij.h"

#include "common/rules/numbers.h"
#include "common/rules/random.h"
#include "common/ui/design.h"
#include "common/ui/program.h"

using namespace rb;

REKENBORD_FORM(frmgetalrij);

namespace {
const QColor kWindow = rgb(0x55, 0xD9, 0xCC);
const QColor kCell = rgb(0x22, 0x99, 0x8D); // also the right colour
const QColor kCellText = rgb(0xEA, 0xFC, 0x0A);
const QColor kBox = rgb(0xEB, 0xE8, 0x70); // also the text colour of judged boxes
const QColor kInk = rgb(0x2C, 0x36, 0xBC);
const QColor kWrong = rgb(0xD6, 0x36, 0x6F);

// Per row: the cell of its first given, and the clamp of its start.
struct Rij
{
    int startcel;
    int boven;     // a start above this ...
    int naBoven;   // ... becomes this
    int naOnder;   // a start below 15 becomes this
};
// Row 3, for example, gives its first number in cell 30, turns a start below 15 into 49 and a
// start above 94 into 29.
const Rij kRijen[frmgetalrij::kRows] = {
    {3, 95, 32, 77}, {13, 95, 32, 77}, {23, 95, 55, 83}, {30, 94, 29, 49}, {39, 94, 41, 64},
};
constexpr int kOnder = 15;
// The cell under each answer box; boxes 2r and 2r + 1 lie in row r.
const int kVakcel[frmgetalrij::kBoxes] = {1, 6, 10, 17, 18, 25, 29, 34, 36, 44};
// Cell n lies in row n / 9, column n % 9.
Tw celPlaats(int n) { return {360 + 1200.0 * (n % 9), 1080 + 1080.0 * (n / 9), 1215, 735}; }

const QList<RewardPlace> kBloem = {{5520, 3360, 1}, {1920, 3360, 2}, {9240, 2280, 3}, {6720, 4440, 4},
                                   {10320, 4440, 5}, {6720, 5520, 6}, {9120, 5520, 7}, {720, 2280, 8},
                                   {720, 4440, 9}, {720, 1200, 10}};
const QList<RewardPlace> kVlinder = {{1920, 5520, 11}, {3120, 5520, 12}, {3240, 1200, 13}, {10320, 3360, 14},
                                     {4200, 2280, 15}, {10320, 1200, 16}, {7920, 4440, 17}, {7920, 2280, 18},
                                     {6720, 1200, 19}, {4320, 3360, 20}};
} // namespace

frmgetalrij::frmgetalrij() : Series(QStringLiteral("frmgetalrij"), kBoxes, {QString(), kBox, kInk})
{
    setCaption(QStringLiteral("Een getallenrij aanvullen"));
    setClientSize(11880, 7935);
    setBackColor(kWindow);

    // The rewards lie in front of the empty cells they sit on.
    imgbloem = designRewards(this, "imgbloem", kBloem, verrassingen('A'));
    imgvlinder = designRewards(this, "imgvlinder", kVlinder, verrassingen('A'));
    Image1 = designPicture(this, "Image1", {9360, 7200, 480, 420}, "imgvelm/imgvelm");
    lblbeloning = designLabel(this, "lblbeloning", {2160, 120, 6375, 495},
                              LabelLook{kWindow, kInk, italicFont("Arial", 21.75), Qt::AlignHCenter});
    const LabelLook counter{kWindow, kInk, designFont("Arial", 27.75), Qt::AlignHCenter};
    lblteller = designLabel(this, "lblteller", {9000, 120, 975, 735}, counter);
    // The slash between the count and 10.
    Line1 = designLine(this, "Line1", 10080, 720, 10320, 120, LineLook{kInk, 5});
    Label1 = designLabel(this, "Label1", {10200, 120, 975, 735}, counter, QStringLiteral("10"));

    const QFont big = designFont("Arial", 26.25);
    const LabelLook cell{kCell, kCellText, big, Qt::AlignHCenter, false, true};
    for (int n = 0; n < 45; ++n)
        lblgetalrij.append(designLabel(this, {"lblgetalrij", n}, celPlaats(n), cell));
    // opgave holds all 45 cells in index order.
    opgave = lblgetalrij;
    Shape2 = designShape(this, "Shape2", {2280, 6360, 6615, 1455},
                         ShapeLook{rgb(0x48, 0x77, 0x91), rgb(0x2F, 0x4D, 0x5E), 4, Shape::Kind::RoundedRectangle});

    // Each answer box lies exactly on its cell.
    const BoxLook answer{kBox, black(), big, Qt::AlignHCenter};
    for (int k = 0; k < kBoxes; ++k) {
        TextBox *box = designBox(this, {"txtinvul", k}, celPlaats(kVakcel[k]), answer);
        connect(box, &TextBox::clicked, this, [this, k] { txtinvul_Click(k); });
        txtinvul.append(box);
    }

    // The NIEUW face uses the second butterfly place's member (12), and CONTROLE uses the sixth's
    // (16).
    designButtons(this, {
        {&cmdstart, "cmdstart", {4155, 6720, 1215, 735}, startLook(rgb(0xC0, 0x00, 0xC0), "START")},
        {&cmdstop, "cmdstop", {2640, 6720, 1215, 735}, stopLook(rgb(0x80, 0x00, 0x00), "STOP")},
        {&cmdnieuw, "cmdnieuw", {5685, 6720, 1215, 735},
         {kBox, verrassingPath('A', kVlinder[1].member), {}, {}, "NIEUW"}, false},
        {&cmdcontrole, "cmdcontrole", {7200, 6720, 1215, 735},
         {rgb(0x1D, 0x8E, 0xE2), verrassingPath('A', kVlinder[5].member), {}, {}, "CONTROLE"}, false},
    });

    // START and STOP first, then the boxes in index order.
    setTabOrderList({cmdstart, cmdstop, txtinvul[0], txtinvul[1], txtinvul[2], txtinvul[3], txtinvul[4],
                     txtinvul[5], txtinvul[6], txtinvul[7], txtinvul[8], txtinvul[9], cmdnieuw, cmdcontrole});

    connectSeries();
}

int frmgetalrij::begrensd(int row, int start)
{
    const Rij &r = kRijen[row];
    // Each replacement lies between 15 and its row's upper bound, so one pass of the two checks is
    // enough. Row 4 turns a start of 3 into 64; row 0 turns 96 into 32.
    if (start < kOnder)
        start = r.naOnder;
    if (start > r.boven)
        start = r.naBoven;
    return start;
}

int frmgetalrij::vakcel(int box) { return kVakcel[box]; }

int frmgetalrij::startcel(int row) { return kRijen[row].startcel; }

QList<int> frmgetalrij::verwachtegetallen(const std::array<int, kRows> &starts)
{
    // Every box holds its row start plus its distance from the first given.
    QList<int> expected;
    for (int k = 0; k < kBoxes; ++k) {
        const int row = k / 2;
        // Row 2 has its first given in cell 23. With a start of 40, box 4 over cell 18 expects 35
        // and box 5 over cell 25 expects 42.
        expected.append(starts[row] + kVakcel[k] - kRijen[row].startcel);
    }
    return expected;
}

void frmgetalrij::Form_Load()
{
    centreer();
    aantaljuist = 0;
}

// Activation repeats the load steps: the window is centred and the count reset.
void frmgetalrij::Form_Activate()
{
    centreer();
    aantaljuist = 0;
}

void frmgetalrij::begrensrijen()
{
    for (int r = 0; r < kRows; ++r)
        rijstart[r] = begrensd(r, rijstart[r]);
}

void frmgetalrij::toonrijen()
{
    for (int r = 0; r < kRows; ++r) {
        lblgetalrij[kRijen[r].startcel]->setCaption(num::str(rijstart[r]));
        // The second given is always start + 1, in the cell to the right of startcel.
        lblgetalrij[kRijen[r].startcel + 1]->setCaption(num::str(rijstart[r] + 1));
    }
}

void frmgetalrij::cmdstart_Click()
{
    rnd::randomize();
    for (int &start : rijstart)
        start = rnd::range(99, 1);
    begrensrijen();
    toonrijen();
    // The expected numbers come from the clamped starts, not from the captions.
    verwacht = verwachtegetallen(rijstart);
    wachtopantwoorden();
}

void frmgetalrij::controleerrijen()
{
    // Every row judges right in the same cell colour, kCell.
    aantaljuist += controleervakken(txtinvul, verwacht, [](int) { return kCell; }, kWrong);
    // After judging, every box's text takes the kBox colour, whatever the verdict.
    for (TextBox *box : txtinvul)
        box->setForeColor(kBox);
}

void frmgetalrij::cmdcontrole_Click()
{
    // The boxes are read before CONTROLE hides itself and NIEUW appears. The count and the verdict
    // follow the judging.
    leegAlsNul(txtinvul);
    cmdcontrole->setVisible(false);
    cmdnieuw->setVisible(true);
    controleerrijen();
    toonuitslag(aantaljuist);
    cmdnieuw->setFocus();
}

