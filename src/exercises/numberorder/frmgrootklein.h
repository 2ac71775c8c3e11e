#pragma once
// Smaller and larger. START shows five pairs of numbers up to 99; for each
// pair the child types the smaller number left and the larger number right
// of a "<" sign. CONTROLE colours the ten boxes, counts the right ones over
// 10, writes a verdict and shows two reward pictures per right answer.
// NIEUW clears the answers for the next START. Answer box 2r takes the
// smaller and box 2r + 1 the larger number of pair r.

#include "common/ui/series.h"

#include <QList>
#include <array>
#include <utility>

class frmgrootklein : public rb::Series
{
    Q_OBJECT
public:
    frmgrootklein();

    static constexpr int kPairs = 5;
    static constexpr int kBoxes = 10;

    // Pair `pair` (0..4) after its correction: a first number below 10 is
    // replaced by the pair's own number, and a second number equal to the
    // (corrected) first becomes the first minus the pair's own step.
    static std::pair<int, int> begrensd(int pair, int first, int second);

    rb::Picture *Image1 = nullptr;
    QList<rb::Label *> lblgetalrij;   // 3 per row: first, always empty, second
    QList<rb::Label *> lbltussenstuk; // the "<" signs
    QList<rb::Line *> pijlen;         // Line2 .. Line16, three per row
    QList<rb::Picture *> lijnen;      // Image2, Image3, Image4, imglijn, Image5
    rb::Line *Line1 = nullptr;
    rb::Label *Label1 = nullptr;
    rb::Shape *Shape2 = nullptr;

    std::array<std::pair<int, int>, kPairs> paren{};
    QList<int> verwacht; // the smaller and the larger of each pair

    void cmdstart_Click() override;
    void cmdcontrole_Click() override;
    void cmdnieuw_Click() override;
    void cmdstop_Click() override;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void begrensparen();
    void toonparen();
    void bepaalkleingroot();
    void controleerparen();
};
