#pragma once
// "Oefenreeks : brug met plus over 10": ten additions of two numbers from 2
// to 8, each row checked on its own; a right answer tells whether the sum
// bridges ten. HELP shows the guided addition over ten.

#include "exercises/bridgepractice/bridgeseries.h"

class frmreeksbrugplus : public BridgeSeriesForm
{
    Q_OBJECT
public:
    frmreeksbrugplus();
};
