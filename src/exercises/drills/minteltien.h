#pragma once
// The subtraction drill TE - T: tens and units minus whole tens; judged on lower thresholds.

#include "exercises/drills/drill.h"

class minteltien : public drills::DrillWindow
{
    Q_OBJECT
public:
    minteltien();
    static drills::Description description();
};
