#pragma once
// The subtraction drill with help up to 70: differences of two terms from 1 to 69, a second term above
// the first brought down by the range rule.

#include "exercises/drills/drill.h"

class trainmin70 : public drills::DrillWindow
{
    Q_OBJECT
public:
    trainmin70();
    static drills::Description description();
};
