#pragma once
// The subtraction drill TE - E: tens and units minus units, never crossing a ten.

#include "exercises/drills/drill.h"

class minteleen : public drills::DrillWindow
{
    Q_OBJECT
public:
    minteleen();
    static drills::Description description();
};
