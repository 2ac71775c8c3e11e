#pragma once
// The complement to ten in the addition menu: a number plus a gap that makes ten (2 + ? = 10).

#include "exercises/drills/drill.h"

class frmsom10 : public drills::DrillWindow
{
    Q_OBJECT
public:
    frmsom10();
    static drills::Description description();
};
