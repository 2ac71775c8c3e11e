#pragma once
// "TE hakselaar": subtracting a tens-and-units number from a whole number of
// tens, such as 60 - 23. START lays out the ten-bars and asks the child to
// click the tens of the second number away, one bar each, while the top band
// shows the running rest (60 - 23 = 40 - 3 = ?); then the top bar is dragged
// onto the wood chipper, the units are crossed out and the answer is typed
// and checked as in "hakseltien".

#include "exercises/tensunits/chopper.h"

class frmhakselaarTE : public ChopperForm
{
    Q_OBJECT
public:
    frmhakselaarTE();

    rb::Label *lblgelijk = nullptr;
    rb::Label *lblgetal2b = nullptr;
    rb::Label *lblmin2 = nullptr;
    rb::Label *lblgetal2c = nullptr;
    rb::Label *lblgelijk2 = nullptr;
    rb::Shape *Shape6 = nullptr; // frames bars 1 to 9
    rb::Shape *Shape7 = nullptr; // frames the minus button and the instruction
    rb::Label *lblmem = nullptr; // the instruction: how many tens to click away

    int tienenweg = 0; // tens of the number to subtract: the bars to take away
    int aftrekker = 0; // the number to subtract, 10 * tienenweg + eenheden
    int rest = 0;      // the first number minus 10 for every bar taken away

    void Command1_Click() override;
    void cmd10_Click(int index) override;
    void cmd10_DragDrop(int index) override;
    void txtuitkomst_Change();

protected:
    bool focusMinusAfterChop() const override { return false; }
    int teAftrekken() const override { return aftrekker; }
    void resetOwn() override;
};
