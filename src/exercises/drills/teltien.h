#pragma once
// The addition drill TE + T: a number from 0 to 60 plus a ten that runs 20, 30, 40, 10 in turn, kept
// from one game to the next.

#include "exercises/drills/drill.h"

class teltien : public drills::DrillWindow
{
    Q_OBJECT
public:
    teltien();
    static drills::Description description();
};
