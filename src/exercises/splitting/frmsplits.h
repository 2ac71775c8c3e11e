#pragma once
// Learning and practising the splits of 2 to 10. Three areas side by side:
// the SPLITS frame with ten figures in frames, a large count label and the
// animation buttons 2 to 10, which count through the splits of the chosen
// number on a chain of timers, turning the frames red one by one; the LEER
// frame with the number buttons and the split table of the chosen number;
// the OEFEN frame with eleven practice rows (a given part, "+", an answer
// box) for a practice number, checked by CONTROLE in green and red. The mode
// button switches between learning (SPLITS frame shown, OEFEN frame off) and
// practising (SPLITS frame hidden, uncovering a picture with a prompt).

#include "common/ui/form.h"
#include "common/ui/optionbutton.h"

#include <array>

class frmsplits : public rb::Form
{
    Q_OBJECT
public:
    frmsplits();

    // Row i of the split table of n: " 3  +  4 " (n = 2 .. 9), "10  +   0 " (n = 10).
    static QString splitsrij(int n, int i);
    // The interval of the timer of animation step k (ms): the pause before
    // the step.
    static int stapinterval(int k);

    // CONTROLE on the practice rows for the practice number n (2 .. 10, or 0
    // when none is chosen): a row is right when its answer, read as a
    // number, and its given part make n. Without a practice number nothing
    // is judged and the rows keep their colours.
    struct Verbetering
    {
        QList<bool> juist;    // per row: green or red; empty when nothing is judged
        bool laatlos = false; // the check lets go of the practice number 2, and of no other
    };
    static Verbetering verbeter(int n, const std::array<int, 11> &gegeven, const QStringList &antwoorden);

    // The window and its areas.
    rb::Frame *frsplits = nullptr;
    rb::Frame *frtoonsplits = nullptr;
    rb::Frame *froefen = nullptr;
    rb::Button *cmdstop = nullptr;
    rb::Button *cmdoefen = nullptr;
    rb::Button *cmdsplits = nullptr;
    rb::Label *lblbabbel = nullptr;
    rb::Picture *imgplaat1 = nullptr;
    rb::Picture *Image1 = nullptr;
    rb::Shape *Shape2 = nullptr;
    rb::Shape *Shape3 = nullptr;

    // SPLITS: figures in frames, the count, the animation.
    QList<rb::Picture *> imgwaarde;
    QList<rb::Shape *> shpwaarde;
    rb::Label *lblbord = nullptr;
    rb::Shape *Shape1 = nullptr;
    QList<rb::OptionButton *> opt; // opt[n] is the button for n (2 .. 10); 0 and 1 are null
    rb::Label *lblinfor = nullptr;
    QList<rb::Timer *> tmr; // tmr0 .. tmr11

    // LEER: number buttons and the split table.
    rb::Label *lblsplits = nullptr;
    rb::Label *lblkeuze = nullptr;
    rb::Picture *Image3 = nullptr;
    QList<rb::Button *> cmd; // cmd[n] for n = 2 .. 10
    QList<rb::TextBox *> txtcijfersplits;

    // OEFEN: practice rows and their check.
    QList<rb::TextBox *> txtgetal1;
    QList<rb::Label *> lblplus;
    QList<rb::TextBox *> txtantwoord; // txtantwoord0 .. txtantwoord10
    QList<rb::OptionButton *> optoef; // optoef[n] for n = 2 .. 10
    rb::Button *cmdstartoef = nullptr;
    rb::Button *cmdcontrole = nullptr;
    rb::Label *lblles2 = nullptr;
    rb::Label *lblcontrole = nullptr;

    // The given part of every practice row, kept until the next draw.
    std::array<int, 11> gegeven{};

    // Handlers.
    void cmdoefen_Click();
    void cmdsplits_Click();
    void cmdstop_Click();
    void cmd_Click(int n);
    void opt_Click(int n);
    void tmr_Timer(int k);
    void cmdstartoef_Click();
    void optoef_Click(int n);
    void txtantwoord10_Change();
    void cmdcontrole_Click();
    void txtantwoord_Click(int k);

    // Routines.
    void stopanimatie();
    void wisoefening();
    void toonkaders(int n);
    void toonsplitsingen();
    void verbergsplitsingen();
    void maakoefening(int n);
    void toonkeuzes();
    void controleeroefening();
    void toonverbetering(const Verbetering &v);

protected:
    void Form_Load() override;

private:
    void makeSplitsFrame();
    void makeLeerFrame();
    void makeOefenFrame();
};
