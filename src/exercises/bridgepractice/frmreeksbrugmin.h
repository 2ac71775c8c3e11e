#pragma once
// "Oefenreeks : brug met min over 10": ten subtractions from 11 to 18 minus 1
// to 7, each row checked on its own; a right answer tells whether the
// difference bridges ten. HELP shows the guided subtraction over ten.

#include "exercises/bridgepractice/bridgeseries.h"

class frmreeksbrugmin : public BridgeSeriesForm
{
    Q_OBJECT
public:
    frmreeksbrugmin();
};
