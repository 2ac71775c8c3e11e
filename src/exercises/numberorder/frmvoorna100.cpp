/*
 * Runs the hundred-field fill-in window on FillInForm. The constructor places cells 0 to 100 and
 * an answer box for each with celPlaats and vakPlaats, then wires the shared handlers. Each cell
 * stands for its own index, since getalVan returns x unchanged. Load and activation both go
 * through herstel, which renumbers the field, empties and hides every box and zeroes the counters.
 * START renumbers and recolours the field before the shared task is shown.
 */
#include "exercises/numberorder/frmvoorna100.h"

#include "common/rules/numbers.h"
#include "common/ui/design.h"
#include "common/ui/program.h"
#include "common/ui/series.h"

using namespace rb;

REKENBORD_FORM(frmvoorna100);

namespace {
constexpr int kCells = 101;
const QColor kCell(0, 106, 106);
// The column lefts are not evenly spaced (885 or 870 apart). The last column, 8040, also holds
// cell 0.
const double kColumnLefts[10] = {120, 1005, 1875, 2760, 3645, 4515, 5400, 6285, 7155, 8040};

FillInRules fieldRules()
{
    FillInRules r;
    r.cells = kCells;
    r.blankRange = 100;
    r.cellFontSize = 24;
    r.anyBlankOffersCheck = true;
    r.typingHidesStartStop = true;
    return r;
}
} // namespace

QPointF frmvoorna100::celPlaats(int n)
{
    // Cell 0 sits above the grid, in the last column.
    if (n <= 0)
        return {8040, 120};
    const int column = (n - 1) % 10;
    const int row = (n - 1) / 10;
    // Ten cells to a row, rows 720 apart from 840 down. Cell 37 is column 6, row 3, so it lies at
    // (5400, 3000); cell 100 lies at (8040, 7320).
    return {kColumnLefts[column], 840.0 + 720 * row};
}

QPointF frmvoorna100::vakPlaats(int n)
{
    // The first row of boxes lies on a grid of its own.
    if (n >= 1 && n <= 10)
        return {120.0 + 880 * (n - 1), 840};
    return celPlaats(n);
}

frmvoorna100::frmvoorna100() : FillInForm(QStringLiteral("frmvoorna100"), fieldRules())
{
    setCaption(QStringLiteral("Getallen invullen op het honderdveld"));
    setClientSize(13365, 8160);
    setBackColor(rgb(192, 192, 192));

    const double counterLefts[3] = {9480, 10620, 11760};
    makeCounters(counterLefts, 960, 1560);
    const LabelLook cell{kCell, white(), designFont("Arial", 24), Qt::AlignHCenter};
    const BoxLook box{white(), black(), designFont("Arial", 24), Qt::AlignHCenter};
    for (int n = 0; n < kCells; ++n) {
        const QPointF at = celPlaats(n);
        lblcijfer.append(designLabel(this, {"lblcijfer", n}, {at.x(), at.y(), 855, 735}, cell, QStringLiteral("0")));
    }
    for (int n = 0; n < kCells; ++n) {
        const QPointF at = vakPlaats(n);
        txtcijfer.append(designBox(this, {"txtcijfer", n}, {at.x(), at.y(), 855, 735}, box));
        txtcijfer.last()->hide();
    }
    makeCheckRow(9720, 10920, 4920, 11520, 4800);
    cmdstart = designButton(this, "cmdstart", {9720, 5880, 1455, 735}, startLook(rgb(192, 0, 192), "start"));
    cmdstop = designButton(this, "cmdstop", {11520, 5880, 1455, 735}, stopLook(rgb(128, 0, 0)));
    cmdstop->setAccessibleName(QStringLiteral("STOP"));
    Image1 = designPicture(this, "Image1", {12720, 7560, 480, 420}, "imgvelm/imgvelm");
    Shape1 = designShape(this, "Shape1", {0, 0, 9015, 8175}, ShapeLook{kCell, black(), 1});
    Shape2 = designShape(this, "Shape2", {9360, 840, 3495, 1335}, ShapeLook{rgb(128, 128, 128), rgb(128, 128, 128), 1});

    tabOrderFromStart();

    wire();
}

void frmvoorna100::nummerVeld()
{
    for (int n = 0; n < kCells; ++n) {
        Label *cel = lblcijfer[n];
        cel->setVisible(true);
        cel->setCaption(num::str(n));
        cel->setFont(designFont("Arial", 24));
    }
}

void frmvoorna100::herstel()
{
    centreer();
    nummerVeld();
    // Every answer box is emptied and hidden, so a new showing starts without leftover answers.
    for (TextBox *t : txtcijfer) {
        t->setText(QString());
        t->setVisible(false);
    }
    nulTellers();
}

void frmvoorna100::Form_Load() { herstel(); }

void frmvoorna100::Form_Activate() { herstel(); }

void frmvoorna100::cmdstart_Click()
{
    verbergVakken();
    nummerVeld();
    // Any colour left on a cell goes back to the field colour before the next task is laid out.
    for (Label *cel : lblcijfer)
        cel->setBackColor(kCell);
    toonOpgave();
    cmdstart->setVisible(false);
    cmdstop->setVisible(false);
}

void frmvoorna100::afterCheck() { cmdstart->setFocus(); }

void frmvoorna100::cmdstop_Click()
{
    // STOP leaves the field as it is; the next Load or Activate resets it through herstel.
    cmdstart->setVisible(true);
    cmdcontroleer->setVisible(false);
    terugnaarbord(this, {});
    if (Form *board = program().existing(QStringLiteral("frmkiesbasis")))
        board->setEnabled(true);
}
