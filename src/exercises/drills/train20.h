#pragma once
// The addition drill with help, sums up to 20: two terms from 1 to 19, a sum above 20 brought down by
// the range ladder.

#include "exercises/drills/drill.h"

class train20 : public drills::DrillWindow
{
    Q_OBJECT
public:
    train20();
    static drills::Description description();
};
