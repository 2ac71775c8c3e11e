/*
 * Builds and runs a bridge grid window for plus or for min. The free functions in namespace
 * bridgegrid work out a cell's value, colour, column, row and head from its number alone, and they
 * build the panel texts. The form lays out nine column heads, 81 cells and nine row buttons. A row
 * button writes its row from the head captions. Hovering over a cell works from the cell's
 * position, not its caption, so the explanation appears even on an empty row. The members n, a,
 * aanvul, rest and totaal are shared by the row click and the hover. wisrooster empties
 * everything, and both the reset button and STOP call it.
 */
#include "exercises/bridgepractice/bridgegrid.h"

#include "common/rules/numbers.h"
#include "common/rules/text.h"
#include "common/ui/design.h"
#include "common/ui/program.h"
#include "common/ui/series.h"

using namespace rb;

namespace {
const QColor kTeal(0, 128, 128);
const QColor kYellow(255, 255, 128);
const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kCellOneAtStart(224, 224, 224);

// Columns are 960 twips apart and rows 720 twips apart: column 1 is at 120 and column 9 at 7800;
// row 1 is at 1440 and row 9 at 7200.
double columnLeft(int c) { return 120 + 960.0 * (c - 1); }
double rowTop(int r) { return 1440 + 720.0 * (r - 1); }
} // namespace

namespace bridgegrid {

// Example: for Min, head 13 and n 5 give 8; for Plus, head 7 and n 5 give 12.
int celwaarde(Op op, int head, int n) { return op == Op::Plus ? head + n : head - n; }

QColor celkleur(Op op, int v)
{
    // A value of exactly 10 is green for both operations: 7 + 3 = 10 stays green, while 7 + 4 = 11
    // is red; for Min, 13 - 3 = 10 is green and 13 - 4 = 9 is red.
    const bool bridge = op == Op::Plus ? v > 10 : v < 10;
    return bridge ? kRed : kGreen;
}

// Cells are numbered row by row, nine to a row: k = 10 is column 1, row 2, and k = 81 is column 9,
// row 9. eerstegetal gives the same number that the constructor writes into that column's head.
int kolom(int k) { return (k - 1) % 9 + 1; }
int rij(int k) { return (k - 1) / 9 + 1; }
int eerstegetal(Op op, int k) { return op == Op::Plus ? kolom(k) : kolom(k) + 10; }

bool isBrugcel(Op op, int k)
{
    // The value is recomputed from the cell's position rather than read from its caption, so an
    // unfilled cell still counts as a bridge cell.
    const int v = celwaarde(op, eerstegetal(op, k), rij(k));
    return op == Op::Plus ? v > 10 : v < 10;
}

QString hinttekst() { return lines({QString(), QString(), QStringLiteral("geen brug over"), QStringLiteral("10")}); }

QString uitleg(Op op, int a, int b)
{
    // The second number b splits into aanvul, which reaches the ten, and rest. Plus with a = 7, b
    // = 5 gives aanvul 3, rest 2, totaal 12, shown as "7 + 3 + 2". Min with a = 13, b = 5 gives
    // aanvul 3, rest 2, totaal 8, shown as "13 - 3 - 2".
    const int aanvul = op == Op::Plus ? 10 - a : a - 10;
    const int rest = b - aanvul;
    const int totaal = op == Op::Plus ? rest + 10 : 10 - rest;
    const QString sign = op == Op::Plus ? QStringLiteral(" + ") : QStringLiteral(" - ");
    const QString line = QStringLiteral("_________");
    return lines({num::str(a) + sign + num::str(b) + QStringLiteral(" = "), QStringLiteral("  /\\"),
                  QStringLiteral("  ") + num::str(aanvul) + QStringLiteral("  ") + num::str(rest), line, QString(),
                  num::str(a) + sign + num::str(aanvul) + sign + num::str(rest), QString(), QStringLiteral(" = "),
                  QString(), num::str(totaal), line, QStringLiteral(" brug over 10")});
}

QString instructie(Op op)
{
    if (op == Op::Plus)
        return lines({QStringLiteral("Klik op de + knoppen en maak de som op het rooster"),
                      QStringLiteral("glijd met de muis over de sommen en lees hoe de brug gemaakt wordt.")});
    return lines({QStringLiteral("Klik op de - knoppen en maak de aftrekking op het rooster"),
                  QStringLiteral("glijd met de muis over de uitkomsten en lees hoe de brug gemaakt wordt.")});
}

} // namespace bridgegrid

using namespace bridgegrid;

BridgeGridForm::BridgeGridForm(const QString &name, const QString &caption, Op op, double clientHeight)
    : Form(name), m_op(op)
{
    setCaption(caption);
    setClientSize(11985, clientHeight);
    setBackColor(kTeal);

    // Buttons lie in front of everything else.
    const QFont big = designFont("Arial", 26.25, true);
    // Each lambda captures its own row, so button k reports row k; the caption reads "+ k" or "-
    // k".
    for (int row = 1; row <= 9; ++row) {
        cmdplus << designButton(this, QStringLiteral("cmdplus%1").arg(row), {8760, rowTop(row), 1095, 615},
                                ButtonLook{rgb(255, 255, 0), {},
                                           (op == Op::Plus ? QStringLiteral("+ ") : QStringLiteral("- "))
                                               + QString::number(row),
                                           big});
        connect(cmdplus.last(), &Button::clicked, this, [this, row] { cmdplus_Click(row); });
        connect(cmdplus.last(), &Button::mouseMoved, this, [this, row] { cmdplus_MouseMove(row); });
    }
    cmdreset = designButton(this, "cmdreset", {8760, 120, 1215, 975}, ButtonLook{white(), "imgbrug/imgbrug"});
    cmdreset->setAccessibleName(QStringLiteral("alles wissen"));
    cmdstop = designButton(this, "cmdstop", {10080, 6600, 1695, 975}, stopLook(rgb(128, 0, 0)));
    cmdstop->setAccessibleName(QStringLiteral("STOP"));

    // Labels, pictures and shapes: the first made lies in front.
    Image1 = designPicture(this, "Image1", {10680, 480, 480, 420}, "imgvelm/imgvelm");
    lblles = designLabel(this, "lblles", {10080, 1320, 1695, 4935},
                         LabelLook{kTeal, white(), designFont("Arial", 15.75, true), Qt::AlignHCenter});
    lbluitleg = designLabel(this, "lbluitleg", {120, 120, 8535, 495},
                            LabelLook{rgb(255, 255, 192), black(), designFont("MS Sans Serif", 9.75, true),
                                      Qt::AlignHCenter});
    for (int c = 1; c <= 9; ++c)
        lblhoofd << designLabel(this, QStringLiteral("lbl%1").arg(c), {columnLeft(c), 720, 855, 615},
                                LabelLook{kYellow, black(), big, Qt::AlignHCenter},
                                QString::number(op == Op::Plus ? c : c + 10));
    const LabelLook cellLook{buttonFace(), windowText(), italicFont("Arial", 26.25), Qt::AlignHCenter};
    // Slot 0 is reserved at first so that lblgetal[k] is cell k. Member 0 is made only after the
    // cells, so it lies behind them; it is then hidden.
    lblgetal << nullptr; // member 0 comes after the cells
    for (int k = 1; k <= kCells; ++k) {
        lblgetal << designLabel(this, {"lblgetal", k}, {columnLeft(kolom(k)), rowTop(rij(k)), 855, 615}, cellLook);
        connect(lblgetal.last(), &Label::mouseMoved, this, [this, k] { lblgetal_MouseMove(k); });
    }
    // Only cell 1 starts in this grey; the first wisrooster gives it the same face as the other
    // cells.
    lblgetal[1]->setBackColor(kCellOneAtStart);
    lblgetal[0] = designLabel(this, {"lblgetal", 0}, {8880, 600, 855, 615}, cellLook);
    lblgetal[0]->hide();
    Shape1 = designShape(this, "Shape1", {9960, 1200, 1935, 5295},
                         ShapeLook{kTeal, kYellow, 5, Shape::Kind::RoundedRectangle});
    Shape2 = designShape(this, "Shape2", {9960, 7680, 1935, 135}, ShapeLook{kYellow, kYellow, 0});
    Shape3 = designShape(this, "Shape3", {9960, 120, 1935, 975}, ShapeLook{kYellow, kYellow, 0});

    connect(cmdreset, &Button::clicked, this, &BridgeGridForm::cmdreset_Click);
    connect(cmdreset, &Button::mouseMoved, this, &BridgeGridForm::cmdreset_MouseMove);
    connect(cmdstop, &Button::clicked, this, &BridgeGridForm::cmdstop_Click);
}

void BridgeGridForm::Form_Load()
{
    centreer();
    lbluitleg->setCaption(instructie(op()));
}

void BridgeGridForm::cmdplus_Click(int row)
{
    // n is also written by lblgetal_MouseMove, so it always holds the row last clicked or hovered.
    n = row;
    for (int c = 1; c <= 9; ++c) {
        // An unreadable head counts as 0. Row n, column c is cell 9 * (n - 1) + c; for example,
        // row 2, column 1 is cell 10.
        const int head = num::readInt(lblhoofd[c - 1]->caption()).value_or(0);
        lblgetal[9 * (n - 1) + c]->setCaption(num::str(celwaarde(op(), head, n)));
    }
    for (int c = 1; c <= 9; ++c) {
        Label *cell = lblgetal[9 * (n - 1) + c];
        // The colour is taken from the caption just written, read back as a number.
        cell->setBackColor(celkleur(op(), num::readInt(cell->caption()).value_or(0)));
    }
}

void BridgeGridForm::wisrooster()
{
    // The loop runs from 0 to 81 inclusive, so the hidden member 0 is cleared along with the 81
    // cells; teller is a member, not a local.
    for (teller = 0; teller <= kCells; ++teller) {
        lblgetal[teller]->setBackColor(buttonFace());
        lblgetal[teller]->setCaption(QString());
    }
    lblles->setCaption(QString());
}

void BridgeGridForm::cmdreset_Click() { wisrooster(); }

void BridgeGridForm::cmdstop_Click()
{
    // wisrooster is passed to terugnaarbord as the routine that empties this window.
    terugnaarbord(this, [this] { wisrooster(); });
}

void BridgeGridForm::lblgetal_MouseMove(int index)
{
    // The hint is written first; for a bridge cell the explanation then replaces it, so a cell
    // without a bridge keeps the hint.
    lblles->setCaption(hinttekst());
    if (index >= 1 && index <= kCells && isBrugcel(op(), index)) {
        a = eerstegetal(op(), index);
        n = rij(index);
        toonuitleg();
    }
}

void BridgeGridForm::toonuitleg()
{
    // The same formulas as in uitleg fill the members, while the caption itself comes from uitleg.
    aanvul = op() == Op::Plus ? 10 - a : a - 10;
    rest = n - aanvul;
    totaal = op() == Op::Plus ? rest + 10 : 10 - rest;
    lblles->setCaption(uitleg(op(), a, n));
}

// Moving over a row button, or over the bare form below, empties the panel.
void BridgeGridForm::cmdplus_MouseMove(int) { lblles->setCaption(QString()); }

void BridgeGridForm::cmdreset_MouseMove() { lblles->setCaption(QStringLiteral(" klik alle cijfers weg")); }

void BridgeGridForm::Form_MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, double, double)
{
    lblles->setCaption(QString());
}
