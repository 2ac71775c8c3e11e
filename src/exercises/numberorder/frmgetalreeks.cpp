/*
 * Builds the number-sequence window in code from the per-row table kRijen and carries out its
 * START, help and CONTROLE steps. START draws a start and a step for each row, begrensreeksen
 * clamps the starts, and vulreeksen writes the seven numbers into each row's cells. vulreeksen
 * also collects the numbers under the answer boxes into verwacht, in box order. Box k belongs to
 * row k / 3 and covers cell vakcel(k) at that cell's position and size. CONTROLE reads the boxes,
 * then adds the right ones to aantaljuist through the base's controleervakken and shows the
 * verdict.
 */
#include "exercises/numberorder/frmgetalreeks.h"

#include "common/rules/numbers.h"
#include "common/rules/random.h"
#include "common/ui/design.h"
#include "common/ui/program.h"

using namespace rb;

REKENBORD_FORM(frmgetalreeks);

namespace {
const QColor kWindow = rgb(0xF1, 0xFB, 0x75);
const QColor kCellText = rgb(0xFF, 0xFF, 0x0F);
const QColor kBox = rgb(0x72, 0x38, 0x38); // also the ink of the counter
const QColor kLine = rgb(0x70, 0x1C, 0x12);
const QColor kWrong = rgb(0xD6, 0x36, 0x6F);
// The "?" placeholder that the base gets and that Form_Load writes into every box.
const QString kVraag = QStringLiteral("?");

// The design and clamp values of one sequence row.
struct Rij
{
    const char *name;
    double top;
    double lefts[frmgetalreeks::kCells];
    double ticks[frmgetalreeks::kCells]; // under the cell centres
    double lineY;
    QColor back;          // of the cells without a box: also the right colour of the row's boxes
    QColor boxedBack;     // of the cells under the boxes
    bool border[frmgetalreeks::kCells];
    int vakken[3];        // the cells under the row's boxes
    int onder, naOnder;   // a start of `onder` or less becomes naOnder
    int naBoven;          // a start above 78 becomes naBoven
    int stappen;          // the step is 1 .. stappen
    double hulpTop;       // of the help button; its label lies 120 higher
};
// Row 0, for example, has answer boxes over cells 0, 1 and 4, clamps a start of 20 or less to 77,
// a start above 78 to 32, and uses steps of 1 to 7.
const Rij kRijen[frmgetalreeks::kRows] = {
    {"lblgetalrij", 1200, {720, 2040, 3480, 4860, 6240, 7620, 9000}, {1080, 2475, 3885, 5280, 6675, 8085, 9480},
     2280, rgb(0x03, 0x61, 0x2E), rgb(0x22, 0x99, 0x8D), {false, false, true, true, false, true, true}, {0, 1, 4},
     20, 77, 32, 7, 2160},
    {"lblreeks2", 3120, {720, 2160, 3480, 4920, 6240, 7680, 9000}, {1080, 2480, 3880, 5280, 6680, 8080, 9480},
     4200, rgb(0x23, 0x83, 0x34), rgb(0x23, 0x83, 0x34), {true, true, false, true, true, false, false}, {2, 5, 6},
     20, 83, 55, 6, 4080},
    {"lblreeks3", 4920, {720, 2160, 3480, 4800, 6240, 7560, 9000}, {1080, 2475, 3885, 5280, 6675, 8085, 9480},
     6000, rgb(0x33, 0x6C, 0x60), rgb(0x33, 0x6C, 0x60), {false, true, false, true, false, true, true}, {0, 2, 4},
     20, 49, 29, 8, 5880},
};
// The same upper bound holds for all three rows. Every naOnder and naBoven lies above 20, so a
// clamped start always lands in 21 .. 78.
constexpr int kBoven = 78;

// Nine reward places per picture, one for each possible right answer. Each entry gives a position
// and a member number.
const QList<RewardPlace> kBloem = {{8520, 3600, 1}, {1080, 2640, 2}, {1680, 3600, 3}, {4320, 1680, 4},
                                   {7920, 2640, 5}, {8520, 5400, 6}, {5760, 840, 7},  {5760, 3600, 8},
                                   {9360, 4440, 9}};
const QList<RewardPlace> kVlinder = {{3000, 1680, 10}, {4920, 2640, 11}, {1560, 5400, 12}, {3000, 4440, 13},
                                     {9360, 480, 14},  {4320, 5400, 15}, {6240, 4440, 16}, {960, 720, 17},
                                     {8520, 1680, 18}};
// Shown by none of the rewards.
constexpr int kControleFace = 20;
} // namespace

frmgetalreeks::frmgetalreeks() : Series(QStringLiteral("frmgetalreeks"), kBoxes, {kVraag, kBox})
{
    setCaption(QStringLiteral("Getallenreeksen verder zetten, let op de afstand tussen 2 getallen"));
    setClientSize(11880, 7935);
    setBackColor(kWindow);

    imgbloem = designRewards(this, "imgbloem", kBloem, verrassingen('A'));
    imgvlinder = designRewards(this, "imgvlinder", kVlinder, verrassingen('A'));
    Image1 = designPicture(this, "Image1", {9120, 7200, 480, 420}, "imgvelm/imgvelm");
    lblbeloning = designLabel(this, "lblbeloning", {2640, 120, 6375, 495},
                              LabelLook{kWindow, kBox, italicFont("Arial", 21.75), Qt::AlignHCenter});
    const QFont counter = designFont("Arial", 27.75);
    lblteller = designLabel(this, "lblteller", {10800, 120, 975, 735},
                            LabelLook{kWindow, kBox, counter, Qt::AlignHCenter});
    // The fixed denominator "9", shown under the count with the fraction bar drawn below.
    Label1 = designLabel(this, "Label1", {10800, 1080, 975, 735}, LabelLook{kWindow, kLine, counter, Qt::AlignHCenter},
                         QStringLiteral("9"));

    const QFont cellFont = designFont("Arial", 20.25);
    const LabelLook info{kWindow, kBox, designFont("Arial", 14.25), Qt::AlignHCenter};
    const auto line = [this](const char *name, int index, double x1, double y1, double x2, double y2) {
        return designLine(this, {name, index}, x1, y1, x2, y2, LineLook{kLine, 5});
    };
    for (int r = 0; r < kRows; ++r) {
        const Rij &rij = kRijen[r];
        for (int k = 0; k < kCells; ++k) {
            // A cell under a box takes boxedBack. Only row 0 gives that a different colour from
            // its other cells.
            const bool boxed = k == rij.vakken[0] || k == rij.vakken[1] || k == rij.vakken[2];
            rijen[r].append(designLabel(this, {rij.name, k}, {rij.lefts[k], rij.top, 855, 615},
                                        LabelLook{boxed ? rij.boxedBack : rij.back, kCellText, cellFont,
                                                  Qt::AlignHCenter, false, rij.border[k]}));
        }
        // opgave collects all 21 cells, row after row.
        opgave += rijen[r];
        Label *l =
            designLabel(this, QStringLiteral("lblinfo%1").arg(r + 1), {11160, rij.hulpTop - 120, 615, 375}, info);
        l->hide();
        lblinfo.append(l);
        // The number line under the row: the line, a tick under every cell and an arrowhead.
        const double y = rij.lineY;
        Line1.append(line("Line1", r, 480, y, 10680, y));
        for (int k = 0; k < kCells; ++k)
            Line2.append(line("Line2", kCells * r + k, rij.ticks[k], y, rij.ticks[k], y - 360));
        // Two strokes meet at the line's right end (10680) to form the arrowhead.
        Line3.append(line("Line3", r, 10320, y - 360, 10680, y));
        Line4.append(line("Line4", r, 10320, y + 360, 10680, y));
    }
    // The fraction bar under the count.
    Line1.append(line("Line1", 3, 10680, 960, 11880, 960));
    Shape2 = designShape(this, "Shape2", {2040, 6360, 6615, 1455},
                         ShapeLook{rgb(0x48, 0x77, 0x91), rgb(0x2F, 0x4D, 0x5E), 4, Shape::Kind::RoundedRectangle});

    const BoxLook answer{kBox, kCellText, cellFont, Qt::AlignHCenter};
    for (int k = 0; k < kBoxes; ++k) {
        const Rij &rij = kRijen[k / 3];
        // Box 4, for example, lies in row 1 over cell vakken[1] = 5, at left 7680 and top 3120.
        TextBox *box = designBox(this, {"txtinvul", k}, {rij.lefts[vakcel(k)], rij.top, 855, 615}, answer);
        connect(box, &TextBox::textChanged, this, [this, k] { txtinvul_Change(k); });
        connect(box, &TextBox::clicked, this, [this, k] { txtinvul_Click(k); });
        txtinvul.append(box);
    }

    const char *helpTips[kRows] = {"help me", "help me", "help me "};
    for (int r = 0; r < kRows; ++r) {
        Button *b = designButton(this, QStringLiteral("cmdpijl%1").arg(r + 1), {10800, kRijen[r].hulpTop, 255, 255},
                                 ButtonLook{kLine, {}, {}, {}, QString::fromLatin1(helpTips[r])});
        connect(b, &Button::clicked, this, [this, r] { cmdpijl_Click(r); });
        cmdpijl.append(b);
    }

    // The NIEUW face uses the member number of the fourth butterfly place (13).
    designButtons(this, {
        {&cmdstop, "cmdstop", {2400, 6720, 1215, 735}, stopLook(rgb(0x80, 0x00, 0x00), "STOP")},
        {&cmdstart, "cmdstart", {3915, 6720, 1215, 735}, startLook(rgb(0xC0, 0x00, 0xC0), "START")},
        {&cmdnieuw, "cmdnieuw", {5445, 6720, 1215, 735},
         {rgb(0xEB, 0xE8, 0x70), verrassingPath('A', kVlinder[3].member), {}, {}, "NIEUW"}, false},
        {&cmdcontrole, "cmdcontrole", {6960, 6720, 1215, 735},
         {rgb(0x1D, 0x8E, 0xE2), verrassingPath('A', kControleFace), {}, {}, "CONTROLE"}, false},
    });

    // The answer boxes come first in tab order, then the help buttons, then the command buttons.
    setTabOrderList({txtinvul[0], txtinvul[1], txtinvul[2], txtinvul[3], txtinvul[4], txtinvul[5], txtinvul[6],
                     txtinvul[7], txtinvul[8], cmdpijl[0], cmdpijl[1], cmdpijl[2], cmdstop, cmdstart, cmdnieuw,
                     cmdcontrole});

    connectSeries();
}

int frmgetalreeks::begrensd(int row, int s)
{
    const Rij &rij = kRijen[row];
    // The lower clamp runs first, so its replacement can still be caught by the upper one. In row
    // 1 a start of 10 becomes 83 and then 55; in row 0, 15 becomes 77 and stays.
    if (s <= rij.onder)
        s = rij.naOnder;
    if (s > kBoven)
        s = rij.naBoven;
    return s;
}

QList<int> frmgetalreeks::reeks(int s, int step)
{
    QList<int> numbers;
    for (int k = 0; k < kCells; ++k)
        numbers.append(s + (k - 3) * step);
    return numbers;
}

// box % 3 picks the box's place within its row's vakken. Box 8, for example, lies over cell
// vakken[2] = 4 of row 2.
int frmgetalreeks::vakcel(int box) { return kRijen[box / 3].vakken[box % 3]; }

void frmgetalreeks::Form_Load()
{
    centreer();
    aantaljuist = 0;
    for (TextBox *box : txtinvul)
        box->setText(kVraag);
}

void frmgetalreeks::begrensreeksen()
{
    for (int r = 0; r < kRows; ++r)
        start[r] = begrensd(r, start[r]);
}

void frmgetalreeks::vulreeksen()
{
    // Cleared so that verwacht holds exactly nine entries. The rows are visited in order and each
    // vakken list ascends, so entry k belongs to box k.
    verwacht.clear();
    for (int r = 0; r < kRows; ++r) {
        const QList<int> numbers = reeks(start[r], stap[r]);
        // The middle first, then back to the left end, then on to the right end.
        for (int k : {3, 2, 1, 0, 4, 5, 6})
            rijen[r][k]->setCaption(num::str(numbers[k]));
        // The expected numbers are the ones written under the row's boxes.
        for (int v : kRijen[r].vakken)
            verwacht.append(num::readInt(rijen[r][v]->caption()).value_or(0));
    }
}

void frmgetalreeks::cmdstart_Click()
{
    rnd::randomize();
    // Starts are drawn first and only clamped in begrensreeksen, after the steps are drawn.
    for (int &s : start)
        s = rnd::range(99, 1);
    for (int r = 0; r < kRows; ++r)
        stap[r] = rnd::range(kRijen[r].stappen, 1);
    begrensreeksen();
    vulreeksen();
    txtinvul[0]->setFocus();
    aantaljuist = 0;
    lblteller->setCaption(QStringLiteral("0"));
    cmdcontrole->setVisible(true);
    cmdstart->setVisible(false);
    cmdstop->setVisible(false);
    lblbeloning->setCaption(QString());
    // Emptying the boxes runs txtinvul_Change, which also hides any step label still shown.
    for (TextBox *box : txtinvul)
        box->setText(QString());
}

void frmgetalreeks::cmdpijl_Click(int row)
{
    lblinfo[row]->setVisible(true);
    // The label shows the row's step until a box changes. The focus goes to the row's first box, 3
    // * row.
    lblinfo[row]->setCaption(num::str(stap[row]));
    txtinvul[3 * row]->setFocus();
}

void frmgetalreeks::txtinvul_Change(int)
{
    for (Label *l : lblinfo)
        l->setVisible(false);
}

void frmgetalreeks::controleerreeksen()
{
    // A right box takes its row's cell colour and a wrong one kWrong. The number of right boxes is
    // added to the count that START set to 0.
    aantaljuist += controleervakken(txtinvul, verwacht, [](int k) { return kRijen[k / 3].back; }, kWrong);
}

void frmgetalreeks::cmdcontrole_Click()
{
    // "?" and every other text that is not a number count as 0.
    leegAlsNul(txtinvul);
    // CONTROLE is hidden and NIEUW shown before judging.
    cmdcontrole->setVisible(false);
    cmdnieuw->setVisible(true);
    controleerreeksen();
    toonuitslag(aantaljuist);
    cmdnieuw->setFocus();
}

void frmgetalreeks::cmdstop_Click()
{
    // The callback clears the exercise and the verdict.
    terugnaarbord(this, [this] {
        wisopgave();
        lblbeloning->setCaption(QString());
    });
}
