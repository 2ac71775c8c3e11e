#pragma once
// The subtraction drill with help up to 40: differences of two terms from 1 to 39, a second term above
// the first brought down by the range rule.

#include "exercises/drills/drill.h"

class trainmin40 : public drills::DrillWindow
{
    Q_OBJECT
public:
    trainmin40();
    static drills::Description description();
};
