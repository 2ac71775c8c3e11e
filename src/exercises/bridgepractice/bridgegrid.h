#pragma once
// What the two bridge grids share ("Brug : schema met plus " and
// "Brug :  schema met min"): a 9 x 9 table under nine column heads with a
// row button beside each row. A row button writes the row's sums (head + n)
// or differences (head - n) and colours each cell red where the calculation
// crosses the ten, green elsewhere. Moving the mouse over a cell explains in
// the panel on the right how its bridge is made, whether or not the row is
// filled. A reset button empties the table; STOP empties it and goes back to
// the first board. Nothing is drawn at random and nothing is typed.

#include "common/ui/form.h"

#include <QList>

namespace bridgegrid {

enum class Op { Plus, Min };

constexpr int kCells = 81;

// The value of head + n or head - n, and the colour of a cell holding v.
int celwaarde(Op op, int head, int n);
QColor celkleur(Op op, int v);
// Cell k (1..81): its column and row (1..9), the first number (the head of
// its column) and whether its calculation crosses the ten.
int kolom(int k);
int rij(int k);
int eerstegetal(Op op, int k);
bool isBrugcel(Op op, int k);
// The panel text over a cell without a bridge.
QString hinttekst();
// The twelve-line explanation of a bridge cell with first number a and
// second number b.
QString uitleg(Op op, int a, int b);
// The instruction over the table.
QString instructie(Op op);

} // namespace bridgegrid

class BridgeGridForm : public rb::Form
{
    Q_OBJECT
public:
    rb::Label *lbluitleg = nullptr;
    QList<rb::Label *> lblhoofd;   // lbl1 .. lbl9 at 0..8
    QList<rb::Label *> lblgetal;   // 0..81; 1..81 are the cells
    QList<rb::Button *> cmdplus;   // cmdplus1 .. cmdplus9 at 0..8
    rb::Button *cmdreset = nullptr;
    rb::Button *cmdstop = nullptr;
    rb::Label *lblles = nullptr;
    rb::Shape *Shape1 = nullptr;
    rb::Shape *Shape2 = nullptr;
    rb::Shape *Shape3 = nullptr;
    rb::Picture *Image1 = nullptr;

    // The row number (the second number of an explanation), the parts of an
    // explanation and the member counter of the reset.
    int n = 0;
    int a = 0;
    int aanvul = 0;
    int rest = 0;
    int totaal = 0;
    int teller = 0;

    bridgegrid::Op op() const { return m_op; }

    void cmdplus_Click(int row);          // row 1..9
    void cmdreset_Click();
    void cmdstop_Click();
    void lblgetal_MouseMove(int index);   // cell 1..81
    void cmdplus_MouseMove(int row);
    void cmdreset_MouseMove();

protected:
    BridgeGridForm(const QString &name, const QString &caption, bridgegrid::Op op, double clientHeight);

    void Form_Load() override;
    void Form_MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, double, double) override;

private:
    void wisrooster();
    void toonuitleg();
    bridgegrid::Op m_op;
};
