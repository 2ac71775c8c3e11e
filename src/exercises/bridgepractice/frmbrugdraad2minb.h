#pragma once
// "Over het volgende tiental met min": (a + b) - b on the bead string, the
// bird hopping to the left, first down to the ten, then on down to a.

#include "exercises/bridgepractice/tenhop.h"

class frmbrugdraad2minb : public TenHopForm
{
    Q_OBJECT
public:
    frmbrugdraad2minb();
};
