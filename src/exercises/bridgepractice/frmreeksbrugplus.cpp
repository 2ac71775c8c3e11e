#include "exercises/bridgepractice/frmreeksbrugplus.h"

#include "common/ui/program.h"

REKENBORD_FORM(frmreeksbrugplus);

frmreeksbrugplus::frmreeksbrugplus()
    : BridgeSeriesForm({"frmreeksbrugplus", "Oefenreeks : brug met plus over 10", bridgeseries::Op::Plus, "+", 9960,
                        5520, "START", 9960, 5295, "frmbrug"})
{
}
