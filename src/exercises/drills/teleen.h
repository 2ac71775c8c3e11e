#pragma once
// The addition drill TE + E: tens and units plus units, the units together never more than ten.

#include "exercises/drills/drill.h"

class teleen : public drills::DrillWindow
{
    Q_OBJECT
public:
    teleen();
    static drills::Description description();
};
