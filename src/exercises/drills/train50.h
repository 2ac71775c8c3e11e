#pragma once
// The addition drill with help, sums up to 50: two terms from 0 to 49, the second never above the
// first (but in 0 + 1).

#include "exercises/drills/drill.h"

class train50 : public drills::DrillWindow
{
    Q_OBJECT
public:
    train50();
    static drills::Description description();
};
