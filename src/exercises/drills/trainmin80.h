#pragma once
// The subtraction drill with help up to 80: differences of two terms from 1 to 79, a second term above
// the first brought down by the range rule.

#include "exercises/drills/drill.h"

class trainmin80 : public drills::DrillWindow
{
    Q_OBJECT
public:
    trainmin80();
    static drills::Description description();
};
