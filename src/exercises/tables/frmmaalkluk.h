#pragma once
// The multiplication machine. The child picks a number of rods a down the
// left edge of a multiplication-table frame, a rod value b along its top and
// presses "=": the equation a x b = with the product below it, a rods of
// value b laid into the grid, the multiples of b down the right edge and the
// multiples of a along the bottom. Arrows point at the next step. Only a new
// a and STOP clear the machine.

#include "common/ui/form.h"

#include <QList>

class frmmaalkluk : public rb::Form
{
    Q_OBJECT
public:
    frmmaalkluk();

    rb::Frame *Frame1 = nullptr;
    rb::Button *Command1 = nullptr; // the corner "x"
    QList<rb::Button *> cmdmaler;   // members 0..10 (0 never shown)
    QList<rb::Button *> cmd1;       // members 0..10 (0 never shown)
    rb::Button *cmdgelijk = nullptr;
    QList<rb::Label *> lbl100veld;  // lbl100veld[n - 1] is cell n (1..100)
    QList<QList<rb::Shape *>> shp;  // shp[t - 1][i]: rod i (0..10) of value t
    rb::Shape *rod(int t, int i) const;
    QList<rb::Button *> cmdprodukt; // members 0..10: k x b down the right edge
    QList<rb::Button *> cmdprod;    // members 0..10: k x a along the bottom
    rb::Label *lblgetal1 = nullptr, *lblmaal = nullptr, *lblgetal2 = nullptr, *lblgelijkteken = nullptr;
    rb::Label *lbluitkomst = nullptr;
    rb::Picture *imgpijl1 = nullptr, *imgpijl2 = nullptr, *imgpijl3 = nullptr;
    rb::Button *cmdstop = nullptr;
    rb::Picture *Image6 = nullptr;
    rb::Shape *Shape1 = nullptr, *Shape2 = nullptr, *Shape3 = nullptr;

    int a = 0;
    int b = 0;
    int product = 0;

    void cmd1_Click(int index);
    void cmdmaler_Click(int index);
    void cmdgelijk_Click();
    void cmdstop_Click();
    // a rods of value b and both counting rows; shows and writes only.
    void toonstaafjesenrijen();
    void wismachine();

protected:
    void Form_Load() override;
};
