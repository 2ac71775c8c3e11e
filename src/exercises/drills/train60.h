#pragma once
// The addition drill with help, sums up to 60: two terms from 0 to 30, a second term above the first
// becomes 1.

#include "exercises/drills/drill.h"

class train60 : public drills::DrillWindow
{
    Q_OBJECT
public:
    train60();
    static drills::Description description();
};
