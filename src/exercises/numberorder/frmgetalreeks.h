#pragma once
// Continuing number sequences. START shows three sequences of seven numbers
// on three number lines, each with a step of its own; three places of every
// row are answer boxes (nine answers). A small help button beside a row
// shows its step until the next change of any box. CONTROLE colours the
// boxes, counts the right ones over 9, writes a verdict and shows two reward
// pictures per right answer. NIEUW puts "?" back in the boxes.

#include "common/ui/series.h"

#include <QList>
#include <array>

class frmgetalreeks : public rb::Series
{
    Q_OBJECT
public:
    frmgetalreeks();

    static constexpr int kRows = 3;
    static constexpr int kBoxes = 9;
    static constexpr int kCells = 7;

    // The start (middle number) of row `row` (0..2) after the clamp: a start
    // of 20 or less, and then one above 78, is replaced by the row's own
    // number.
    static int begrensd(int row, int start);
    // The seven numbers of a row: start + (k - 3) * step for cell k.
    static QList<int> reeks(int start, int step);
    // The cell of its row under answer box k (boxes 3r .. 3r + 2 lie in row r).
    static int vakcel(int box);

    rb::Picture *Image1 = nullptr;
    rb::Label *Label1 = nullptr;
    std::array<QList<rb::Label *>, kRows> rijen; // lblgetalrij, lblreeks2, lblreeks3
    QList<rb::Label *> lblinfo;                 // lblinfo1 .. lblinfo3
    QList<rb::Line *> Line1;                    // the three number lines and the fraction bar
    QList<rb::Line *> Line2;                    // the 21 ticks
    QList<rb::Line *> Line3, Line4;             // the arrowheads
    rb::Shape *Shape2 = nullptr;
    QList<rb::Button *> cmdpijl; // cmdpijl1 .. cmdpijl3

    std::array<int, kRows> start{};
    std::array<int, kRows> stap{};
    QList<int> verwacht;

    void cmdstart_Click() override;
    void cmdcontrole_Click() override;
    void cmdstop_Click() override;
    void cmdpijl_Click(int row); // cmdpijl1_Click .. cmdpijl3_Click
    void txtinvul_Change(int index);

protected:
    void Form_Load() override;

private:
    void begrensreeksen();
    void vulreeksen();
    void controleerreeksen();
};
