#pragma once
// Completing number rows. START shows five rows of nine cells; in each row
// two neighbouring numbers are given and two other places are answer boxes,
// so the child counts on and back by ones to fill them in (ten answers, all
// between 10 and 99). CONTROLE colours the boxes, counts the right ones over
// 10, writes a verdict and shows a flower and a butterfly per right answer.
// NIEUW clears the rows for the next START.

#include "common/ui/series.h"

#include <QList>
#include <array>

class frmgetalrij : public rb::Series
{
    Q_OBJECT
public:
    frmgetalrij();

    static constexpr int kRows = 5;
    static constexpr int kBoxes = 10;

    // The row start after the clamp of row `row` (0..4): a start below 15 or
    // above the row's upper bound is replaced by the row's own number.
    static int begrensd(int row, int start);
    // The numbers the ten boxes expect for the given (clamped) row starts.
    static QList<int> verwachtegetallen(const std::array<int, kRows> &starts);
    // The cell under answer box k, and the cell of the first given of a row.
    static int vakcel(int box);
    static int startcel(int row);

    rb::Picture *Image1 = nullptr;
    rb::Line *Line1 = nullptr;
    rb::Label *Label1 = nullptr;
    QList<rb::Label *> lblgetalrij; // 45 cells, row by row
    rb::Shape *Shape2 = nullptr;

    std::array<int, kRows> rijstart{};
    QList<int> verwacht;

    void cmdstart_Click() override;
    void cmdcontrole_Click() override;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void begrensrijen();
    void toonrijen();
    void controleerrijen();
};
