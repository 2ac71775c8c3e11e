#pragma once
// The subtraction drill with help up to 100: differences of two terms from 1 to 99, a second term
// above the first brought down by the range rule.

#include "exercises/drills/drill.h"

class trainmin100 : public drills::DrillWindow
{
    Q_OBJECT
public:
    trainmin100();
    static drills::Description description();
};
