#pragma once
// The subtraction drill with help up to 90: differences of two terms from 1 to 89, a second term above
// the first brought down by the range rule.

#include "exercises/drills/drill.h"

class trainmin90 : public drills::DrillWindow
{
    Q_OBJECT
public:
    trainmin90();
    static drills::Description description();
};
