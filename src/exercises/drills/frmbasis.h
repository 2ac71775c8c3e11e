#pragma once
// The addition drill menu: fourteen one-minute addition drills, the sums up
// to 20 ... 100 over the frame "TE+TE" and the tens-and-units drills over
// "T (E)". Moving over a button, a frame or a paw describes it in the panel;
// opening a drill turns its group's frame dark green for good.

#include "exercises/drills/drillmenu.h"

class frmbasis : public drills::DrillMenu
{
    Q_OBJECT
public:
    frmbasis();

    // The line a paw writes into the panel.
    static QString dankwoord();

    rb::Label *Lblinfo = nullptr;
    QList<rb::Picture *> imgvoet; // imgvoet(0..8) and imgvoet(10..18)

protected:
    void Form_Load() override;
};
