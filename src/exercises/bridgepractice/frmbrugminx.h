#pragma once
// "Brug :  schema met min": the 9 x 9 grid of differences 11 .. 19 minus
// 1 .. 9, the bridge cells red, each explained under the mouse.

#include "exercises/bridgepractice/bridgegrid.h"

class frmbrugminx : public BridgeGridForm
{
    Q_OBJECT
public:
    frmbrugminx();
};
