#pragma once
// The subtraction drill with help up to 50: differences of two terms from 1 to 49, a second term above
// the first brought down by the range rule.

#include "exercises/drills/drill.h"

class trainmin50 : public drills::DrillWindow
{
    Q_OBJECT
public:
    trainmin50();
    static drills::Description description();
};
