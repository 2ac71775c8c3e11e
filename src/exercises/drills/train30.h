#pragma once
// The addition drill with help up to 30: two terms from 0 to 25, a sum above 30 brought down by the
// range ladder.

#include "exercises/drills/drill.h"

class train30 : public drills::DrillWindow
{
    Q_OBJECT
public:
    train30();
    static drills::Description description();
};
