/*
 * Runs the hundred-field block exercise on top of Series, which owns the START, CONTROLE and NIEUW
 * flow and the rewards. START draws the centre number, fills the hidden key boxes with celgetal
 * and clears the answer boxes; CONTROLE compares the fourteen answers with the key in matching
 * order and adds the right ones to aantaljuist. The key and answer boxes share cell positions from
 * cel, so each key box sits under its answer box. aantaljuist is reset only by START, so START
 * must come before CONTROLE.
 */
#include "exercises/hundredfield/Frm100veldrijen.h"

#include "common/rules/numbers.h"
#include "common/rules/random.h"
#include "common/ui/design.h"
#include "common/ui/program.h"

using namespace rb;

REKENBORD_FORM(Frm100veldrijen);

namespace {
// The yellow doubles as the colour of right boxes, the counter text and the centre number.
const QColor kWindow(22, 184, 139);
const QColor kYellow(235, 232, 112);
const QColor kWrong(255, 0, 0);

// The rewards: where each lies (left, top) and its member of set A.
const QList<RewardPlace> kBloem = {{9240, 840, 2},   {2880, 1080, 7},  {120, 5160, 13},  {5280, 1080, 1},
                                   {8760, 3720, 9},  {1320, 1560, 6},  {1200, 5280, 1},  {2640, 5760, 12},
                                   {4080, 5520, 7},  {5640, 5520, 6},  {6840, 5640, 11}, {8520, 5280, 5},
                                   {600, 4440, 13},  {9360, 3480, 16}, {8880, 6000, 15}};
const QList<RewardPlace> kVlinder = {{8400, 1320, 20}, {10200, 1080, 19}, {360, 3000, 3},    {8760, 240, 18},
                                     {9000, 4440, 4},  {4080, 1320, 12},  {7320, 1320, 17},  {10320, 1920, 14},
                                     {10200, 3240, 3}, {6360, 1320, 8},   {360, 1920, 15},   {9960, 5280, 10},
                                     {1680, 960, 11},  {360, 840, 18},    {840, 3480, 10}};

// Where block cell k lies.
Tw cel(int k) { return {2280 + 1080.0 * (k % 5), 2640 + 720.0 * (k / 5), 1095, 735}; }

} // namespace

Frm100veldrijen::Frm100veldrijen() : Series(QStringLiteral("Frm100veldrijen"), kSeries)
{
    setCaption(QStringLiteral("Vul een deeltje van het honderdveld in : links - , rechts +, bovenaan -10  onderaan +10"));
    setClientSize(10890, 7935);
    setBackColor(kWindow);

    const QFont big = designFont("Arial", 26.25);
    // The key boxes are made first, so that the answer boxes lie in front.
    for (int k = 0; k < kCells; ++k) {
        // Only the centre key box (7) is shown; the others stay hidden and only hold the key text.
        TextBox *key = designBox(this, {"txt100rij", k}, cel(k),
                                 BoxLook{k == kCentre ? white() : rgb(192, 255, 192), black(), big, Qt::AlignHCenter});
        key->setVisible(k == kCentre);
        // The centre shows the given number; the others hold the key.
        key->setAccessibleName(k == kCentre ? QStringLiteral("gegeven getal")
                                            : QStringLiteral("oplossing %1").arg(k + 1));
        if (k == kCentre) {
            key->setReadOnly(true); // shows N; the check never reads it
            key->setFocusPolicy(Qt::NoFocus);
        }
        txt100rij.append(key);
    }
    for (int k = 0; k < kCells; ++k) {
        TextBox *box = designBox(this, {"txtinvul", k}, cel(k), BoxLook{white(), black(), big, Qt::AlignHCenter});
        if (k == kCentre) {
            // The centre answer box is hidden, moved off the form and given no click handler, so
            // only the key box's N shows there.
            box->hide();
            box->move(-box->width() - 100, -box->height() - 100); // outside the block
        } else {
            // Each box's own index k is captured, so the click handler knows which cell was
            // clicked.
            connect(box, &TextBox::clicked, this, [this, k] { txtinvul_Click(k); });
        }
        txtinvul.append(box);
    }
    Shape1 = designShape(this, "Shape1", {1680, 2160, 6735, 3135},
                         ShapeLook{rgb(128, 128, 128), black(), 5, Shape::Kind::RoundedRectangle});
    designButtons(this, {
        {&cmdstop, "cmdstop", {2160, 6720, 1215, 735}, stopLook(rgb(128, 0, 0), "STOP")},
        {&cmdstart, "cmdstart", {3680, 6720, 1215, 735}, startLook(rgb(192, 0, 192), "START")},
        {&cmdnieuw, "cmdnieuw", {5200, 6720, 1215, 735}, {kYellow, verrassingPath('A', 17), {}, {}, "NIEUW"}, false},
        {&cmdcontrole, "cmdcontrole", {6720, 6720, 1215, 735},
         {rgb(29, 142, 226), verrassingPath('A', 1), {}, {}, "CONTROLE"}, false},
    });
    Shape2 = designShape(this, "Shape2", {1800, 6360, 6615, 1455},
                         ShapeLook{rgb(72, 119, 145), rgb(47, 77, 94), 4, Shape::Kind::RoundedRectangle});
    lblbeloning = designLabel(this, "lblbeloning", {2040, 360, 6375, 495},
                              LabelLook{kWindow, rgb(18, 18, 186), italicFont("Arial", 21.75), Qt::AlignHCenter});
    const LabelLook counter{kWindow, kYellow, designFont("Arial", 27.75), Qt::AlignHCenter};
    lblteller = designLabel(this, "lblteller", {8880, 1440, 975, 735}, counter);
    Line1 = designLine(this, "Line1", 8760, 2280, 9960, 2280, LineLook{kYellow, 5});
    Label1 = designLabel(this, "Label1", {8880, 2400, 975, 735}, counter, QStringLiteral("14"));
    imgbloem = designRewards(this, "imgbloem", kBloem, verrassingen('A'));
    imgvlinder = designRewards(this, "imgvlinder", kVlinder, verrassingen('A'));
    Image1 = designPicture(this, "Image1", {10200, 7200, 480, 420}, "imgvelm/imgvelm");

    // Row by row from the left; the centre is skipped.
    QWidget *previous = nullptr;
    // antwoordvakken gives boxes 0..14 without 7, so tabbing runs left to right, row by row, past
    // the centre.
    for (TextBox *box : antwoordvakken()) {
        if (previous)
            setTabOrder(previous, box);
        previous = box;
    }
    // The last answer box then leads on to the four buttons.
    setTabOrderList({previous, cmdstop, cmdstart, cmdnieuw, cmdcontrole});

    // Joins the Series buttons to their handlers once all widgets exist.
    connectSeries();
}

QList<TextBox *> Frm100veldrijen::antwoordvakken() const
{
    // A copy of txtinvul with index 7 removed, leaving fourteen boxes in the original order; box 8
    // becomes index 7.
    QList<TextBox *> boxes = txtinvul;
    boxes.removeAt(kCentre);
    return boxes;
}

// Row k / 5 adds -10, 0 or +10 and column k % 5 adds -2..+2; for n = 50, k = 0 gives 38, k = 7
// gives 50 and k = 14 gives 62.
int Frm100veldrijen::celgetal(int n, int k) { return n + 10 * (k / 5 - 1) + (k % 5 - 2); }

void Frm100veldrijen::Form_Load()
{
    centreer();
    setBackColor(kWindow);
}

void Frm100veldrijen::Form_Activate()
{
    centreer();
    setBackColor(kWindow);
}

void Frm100veldrijen::cmdstart_Click()
{
    aantaljuist = 0;
    lblteller->setCaption(QStringLiteral("0"));
    rnd::randomize();
    // With N from 13 to 87 every cell stays within 1..99: for 13 the top-left is 1, for 87 the
    // bottom-right is 99.
    middengetal = rnd::range(99, 1);
    // A first draw from 13 to 87 is kept; otherwise draws repeat until one lies from 13 to 86.
    if (middengetal < 13 || middengetal > 87) {
        do
            middengetal = rnd::range(99, 1);
        while (middengetal < 13 || middengetal > 86);
    }
    txt100rij[kCentre]->setText(num::str(middengetal));
    txt100rij[kCentre]->setBackColor(kYellow);
    vulsleutel();
    // Box 6 is the cell just left of the centre, where the typing starts.
    txtinvul[6]->setFocus();
    // All fifteen boxes are cleared and whitened, the hidden centre included.
    for (TextBox *box : std::as_const(txtinvul)) {
        box->setText(QString());
        box->setBackColor(white());
    }
    verbergbeloning({imgbloem, imgvlinder});
    cmdcontrole->setVisible(true);
    cmdstop->setVisible(false);
    cmdstart->setVisible(false);
    lblbeloning->setCaption(QStringLiteral(" welke getallen staan bij ") + QStringLiteral(" ") + num::str(middengetal));
}

void Frm100veldrijen::vulsleutel()
{
    for (int k = 0; k < kCells; ++k)
        txt100rij[k]->setText(num::str(celgetal(middengetal, k)));
}

void Frm100veldrijen::cmdcontrole_Click()
{
    // Empty or non-numeric text counts as "0", and so as wrong.
    leegAlsNul(antwoordvakken());
    controleerblok();
    // One reward more than the right boxes: fourteen right shows fifteen of each.
    toonuitslag(aantaljuist + 1);
    cmdcontrole->setVisible(false);
    cmdnieuw->setVisible(true);
    cmdnieuw->setFocus();
}

void Frm100veldrijen::controleerblok()
{
    // The keys skip the centre in the same way antwoordvakken does, so key i matches answer box i.
    QStringList keys;
    for (int k = 0; k < kCells; ++k)
        if (k != kCentre)
            keys.append(txt100rij[k]->text());
    // The right count is added, not set, so it holds only because START reset it.
    aantaljuist += controleervakken(antwoordvakken(), keys, kYellow, kWrong);
}

void Frm100veldrijen::cmdnieuw_Click()
{
    Series::cmdnieuw_Click();
    // Clears the centre N after the Series reset, so no old number shows before the next START.
    txt100rij[kCentre]->setText(QString());
    cmdstart->setFocus();
}
