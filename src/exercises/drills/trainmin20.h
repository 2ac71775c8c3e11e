#pragma once
// The subtraction drill with help up to 20: differences of two terms from 1 to 20, a second term above
// the first brought down by the range rule.

#include "exercises/drills/drill.h"

class trainmin20 : public drills::DrillWindow
{
    Q_OBJECT
public:
    trainmin20();
    static drills::Description description();
};
