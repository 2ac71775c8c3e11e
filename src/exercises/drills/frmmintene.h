#pragma once
// The subtraction drill T - E: whole tens minus units, always crossing a ten.

#include "exercises/drills/drill.h"

class frmmintene : public drills::DrillWindow
{
    Q_OBJECT
public:
    frmmintene();
    static drills::Description description();
};
