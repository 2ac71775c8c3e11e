#pragma once
// The addition drill with help, sums up to 70: a first term from 0 to 68 and a second from 0 to 58,
// kept in range by the ladder.

#include "exercises/drills/drill.h"

class train70 : public drills::DrillWindow
{
    Q_OBJECT
public:
    train70();
    static drills::Description description();
};
