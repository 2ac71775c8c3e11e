#pragma once
// "hakseltien": START writes an exercise such as 40 - 7 and lays out one
// orange bar per ten. The child drags the top bar onto the wood chipper,
// which chops it into ten unit squares; the green minus button crosses out
// the units to take away; the child types the difference and checks it. The
// memo answers "prima" or "fout" with the worked sum; a right answer shows
// one of eight reward pictures. No series and no score.

#include "exercises/tensunits/chopper.h"

class frmhakselaar : public ChopperForm
{
    Q_OBJECT
public:
    frmhakselaar();

    rb::Label *Label1 = nullptr;
    rb::Picture *Image2 = nullptr;

    void Command1_Click() override;
    void cmd10_Click(int index) override;
    void cmd10_DragDrop(int index) override;

protected:
    bool focusMinusAfterChop() const override { return true; }
    int teAftrekken() const override { return eenheden; }
};
