#pragma once
// "Brug : schema met plus ": the 9 x 9 grid of sums 1 .. 9 plus 1 .. 9, the
// bridge cells red, each explained under the mouse.

#include "exercises/bridgepractice/bridgegrid.h"

class frmbrugplus : public BridgeGridForm
{
    Q_OBJECT
public:
    frmbrugplus();
};
