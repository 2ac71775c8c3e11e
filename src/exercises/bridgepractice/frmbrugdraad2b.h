#pragma once
// "Over het volgende tiental": a + b on the bead string, the bird hopping to
// the right, first up to the next ten, then on to the result.

#include "exercises/bridgepractice/tenhop.h"

class frmbrugdraad2b : public TenHopForm
{
    Q_OBJECT
public:
    frmbrugdraad2b();
};
