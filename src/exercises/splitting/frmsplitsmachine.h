#pragma once
// The split machine. The child picks a number N from 3 to 10: N green balls
// drop one by one from the funnel of a drawn machine into its chamber and
// are sorted into two bins. The left bin opens and shows the visible part a;
// the right bin stays covered and holds the hidden part b = N - a. A split
// diagram shows N and a, and the child types b into its right leaf. A right
// answer writes the split as two equations, opens the right bin and the eye
// above the diagram and offers START for the same number; a wrong answer
// shows the number picture of N and asks again. STOP works in two steps: the
// first ends the number and frees the number buttons, the second returns to
// the board.

#include "common/ui/form.h"

class frmsplitsmachine : public rb::Form
{
    Q_OBJECT
public:
    frmsplitsmachine();

    // The equations under the machine: with the hidden part as a dot
    // ("7 = 3 + . " CR LF "3 + .  = 7"), and written out after a right answer.
    static QString splitsmetpunt(int n, int a);
    static QString splitsvoluit(int n, int a, int b);

    QList<rb::Button *> cmd;      // cmd[n] for n = 3 .. 10; the rest null
    QList<rb::Button *> cmdnieuw; // the START buttons, cmdnieuw[n] for n = 3 .. 10
    rb::Button *cmdcontrole = nullptr;
    rb::Button *cmdstop1 = nullptr;
    rb::Button *cmdstop = nullptr;
    rb::TextBox *txtmult2 = nullptr;
    rb::Label *lblcijfer = nullptr;
    rb::Label *lblmult1 = nullptr;
    rb::Line *Line15 = nullptr;
    rb::Line *Line16 = nullptr;
    rb::Shape *Shape1 = nullptr;
    rb::Shape *Shape2 = nullptr;
    rb::Picture *imgoogopen = nullptr;
    rb::Picture *imgoogtoe = nullptr;
    rb::Label *lblles2 = nullptr;
    rb::Shape *Shape4 = nullptr;
    rb::Label *lblles = nullptr;
    rb::Shape *Shape3 = nullptr;
    QList<rb::Line *> lijnen; // Line1 .. Line14 as lijnen[0 .. 13]
    rb::Shape *shpbaklinks = nullptr;
    rb::Shape *shpbakrechts = nullptr;
    QList<rb::Picture *> IMGBOL; // 0..9 funnel, 10..20 chamber, 21..30 left bin, 31..40 right bin
    QList<rb::Picture *> imgbeeld; // imgbeeld[n] for n = 3 .. 10
    rb::Picture *Image1 = nullptr;
    QList<rb::Timer *> tmr; // tmr[k], the drop timers, k = 1 .. 10; tmr[0] null
    rb::Timer *tmrbak1 = nullptr;
    rb::Timer *tmreinde = nullptr;
    rb::Timer *tmroogopen = nullptr;

    int N = 0;
    int a = 0;
    int b = 0;

    // Handlers.
    void cmd_Click(int n);
    void cmdnieuw_Click(int n);
    void tmr_Timer(int k);
    void tmrbak1_Timer();
    void tmreinde_Timer();
    void tmroogopen_Timer();
    void txtmult2_Change();
    void txtmult2_Click();
    void cmdcontrole_Click();
    void cmdstop1_Click();
    void cmdstop_Click();

    // Routines.
    void wisballen();
    void toonlinkerbak();
    void toonrechterbak();
    void stoptimers();
    void tooncijfers();
    void toonnieuw();
    void verbergnieuw();
    void focusnieuw();
    void toonbeeld();
    void verbergbeelden();
    void herstart();
    void stopmachine();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    QList<rb::Button *> cijfers() const; // cmd3 .. cmd10 in order
    void startoefening(int n);           // the steps a number button and START share
};
