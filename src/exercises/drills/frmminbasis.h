#pragma once
// The subtraction drill menu: fourteen one-minute subtraction drills, the
// differences up to 20 ... 100 over the frame "TE-TE" and the tens-and-units
// drills over "T (E)". Moving over a button describes it in the panel; the
// window and its shapes clear the panel, the frames and paws leave it.
// Opening a drill turns its group's frame teal for good. A subtraction drill
// disables this menu when it is first opened and enables it at its STOP.

#include "exercises/drills/drillmenu.h"

class frmminbasis : public drills::DrillMenu
{
    Q_OBJECT
public:
    frmminbasis();

    rb::Label *Lblinfo = nullptr;
    QList<rb::Picture *> imgvoet; // imgvoet(0..17)

protected:
    void Form_Load() override;
};
