#pragma once
// The complement to ten in the subtraction menu: a number plus a gap that makes ten (2 + ? = 10).

#include "exercises/drills/drill.h"

class frmminsom10 : public drills::DrillWindow
{
    Q_OBJECT
public:
    frmminsom10();
    static drills::Description description();
};
