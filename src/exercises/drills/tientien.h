#pragma once
// The addition drill T + T: whole tens plus whole tens, the sum at most 100. Its answer box takes
// typing as soon as the menu shows it.

#include "exercises/drills/drill.h"

class tientien : public drills::DrillWindow
{
    Q_OBJECT
public:
    tientien();
    static drills::Description description();
};
