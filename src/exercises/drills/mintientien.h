#pragma once
// The subtraction drill T - T: whole tens minus whole tens.

#include "exercises/drills/drill.h"

class mintientien : public drills::DrillWindow
{
    Q_OBJECT
public:
    mintientien();
    static drills::Description description();
};
