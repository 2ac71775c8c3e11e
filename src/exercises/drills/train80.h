#pragma once
// The addition drill with help, sums up to 80: two terms from 0 to 79, kept in range by the ladder.

#include "exercises/drills/drill.h"

class train80 : public drills::DrillWindow
{
    Q_OBJECT
public:
    train80();
    static drills::Description description();
};
