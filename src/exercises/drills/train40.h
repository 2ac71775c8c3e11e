#pragma once
// The addition drill with help, sums up to 40: two terms from 1 to 20, shown as drawn.

#include "exercises/drills/drill.h"

class train40 : public drills::DrillWindow
{
    Q_OBJECT
public:
    train40();
    static drills::Description description();
};
