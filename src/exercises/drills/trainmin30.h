#pragma once
// The subtraction drill with help up to 30: differences of two terms from 1 to 29, a second term above
// the first brought down by the range rule.

#include "exercises/drills/drill.h"

class trainmin30 : public drills::DrillWindow
{
    Q_OBJECT
public:
    trainmin30();
    static drills::Description description();
};
