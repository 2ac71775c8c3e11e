#pragma once
// The subtraction drill with help up to 60: differences of two terms from 1 to 59, a second term above
// the first brought down by the range rule.

#include "exercises/drills/drill.h"

class trainmin60 : public drills::DrillWindow
{
    Q_OBJECT
public:
    trainmin60();
    static drills::Description description();
};
