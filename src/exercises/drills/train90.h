#pragma once
// The addition drill with help up to 90: a first term from 0 to 89 and a second from 0 to 71, kept in
// range by the ladder.

#include "exercises/drills/drill.h"

class train90 : public drills::DrillWindow
{
    Q_OBJECT
public:
    train90();
    static drills::Description description();
};
