#pragma once
// What the two ten-hop windows share ("Over het volgende tiental" and
// "... met min"): a string of 21 beads numbered from a ten T up to T + 20, a
// bird on the bead of the first number, and a sum line in a blue band. START
// draws an exercise that crosses the next ten; the first hop button lets the
// bird hop to the ten and splits the second number under the sum, the second
// hop button lets it hop on to the result and completes the sum. The
// addition hops to the right, the subtraction (from the total back to the
// first number) to the left. No typing, no score.

#include "common/ui/form.h"

#include <QList>
#include <array>

namespace tenhop {

enum class Op { Plus, Min };

// An exercise as START draws it.
struct Oefening
{
    int tiental = 0; // d: 1 .. 8
    int eenheden = 0; // u: 2 .. 9 after the adjustments
    int tweede = 0;   // b: 4 .. 9
};

// The second number that makes the units sum s cross the ten; b stays for
// s of 13 and more.
int kiestweede(int s, int b);
// The units after the first draws (u, b): the adjustments of START.
int pasEenhedenAan(int u, int b);
// The whole choice of u and b from the first draws, as START makes it.
Oefening kies(int tiental, int u, int b);

} // namespace tenhop

class TenHopForm : public rb::Form
{
    Q_OBJECT
public:
    static constexpr int kBeads = 21;

    rb::Shape *Shape5 = nullptr;
    rb::Shape *Shape25 = nullptr;
    rb::Label *lblmult1 = nullptr;
    rb::Label *lblplus = nullptr;
    rb::Label *lblmult2 = nullptr;
    rb::Label *lblgelijk = nullptr;
    rb::Label *lblgetal1b = nullptr;
    rb::Label *lblplus2 = nullptr;
    rb::Label *lblgetal2b = nullptr;
    rb::Label *lblplus3 = nullptr;
    rb::Label *lblgetal2c = nullptr;
    rb::Label *lblgelijk2 = nullptr;
    rb::Label *lbluitkomst = nullptr;
    rb::Label *lbltot10b = nullptr;
    rb::Label *lblverder10b = nullptr;
    rb::Line *lnetot10 = nullptr;
    rb::Line *lneverder10 = nullptr;
    // The two red dots: the one on the split (shpstip(0) in the addition,
    // shpstip(2) in the subtraction), then the one on the sum line (shpstip(1)).
    QList<rb::Shape *> shpstip;
    rb::Line *Line1 = nullptr;
    QList<rb::Shape *> Shpdraad;
    QList<rb::Label *> lblcif;
    rb::Shape *Shape1 = nullptr;
    rb::Shape *Shape2 = nullptr;
    rb::Shape *Shape3 = nullptr;
    QList<rb::Picture *> imghum;
    rb::Shape *Shape4 = nullptr;
    rb::Button *cmdstop2 = nullptr;
    rb::Button *cmdstart = nullptr;
    rb::Button *cmdnaar10 = nullptr;
    rb::Button *cmdverder = nullptr;
    rb::Picture *Image2 = nullptr;

    // The exercise: tens digit, base ten, units, second number, units sum,
    // first number, total and the step to the ten.
    int d = 0;
    int T = 0;
    int u = 0;
    int b = 0;
    int s = 0;
    int a = 0;
    int totaal = 0;
    int naartien = 0;

    tenhop::Op op() const { return m_op; }
    void cmdstart_Click();
    void cmdstop2_Click();
    void cmdnaar10_Click();
    void cmdverder_Click();

    // What differs between the two windows, filled field by field.
    struct Variant
    {
        const char *name = "";
        const char *caption = "";
        tenhop::Op op = tenhop::Op::Plus;
        double bandWidth = 0, innerHeight = 0, sumTop = 0;
        double splitTop = 0, splitLabelTop = 0, tot10Left = 0;
        double dotSplitTop = 0, dotSumLeft = 0, dotSumTop = 0;
        double naar10Left = 0, verderLeft = 0, logoLeft = 0;
        std::array<int, kBeads> birdLefts{};
    };

protected:
    explicit TenHopForm(const Variant &v);

    void Form_Load() override;
    void Form_Activate() override;

private:
    void herstel();
    void toonsom();
    void verbergsplitsing();
    void tekendraad();
    void toonvogel(int bead);
    tenhop::Op m_op;
};
