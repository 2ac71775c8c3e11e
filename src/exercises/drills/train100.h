#pragma once
// The addition drill with help, sums up to 100: two terms from 1 to 99, kept in range by the ladder;
// the error button's tip.

#include "exercises/drills/drill.h"

class train100 : public drills::DrillWindow
{
    Q_OBJECT
public:
    train100();
    static drills::Description description();
};
