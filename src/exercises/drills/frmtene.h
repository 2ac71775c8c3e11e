#pragma once
// The addition drill T + E: whole tens plus units.

#include "exercises/drills/drill.h"

class frmtene : public drills::DrillWindow
{
    Q_OBJECT
public:
    frmtene();
    static drills::Description description();
};
