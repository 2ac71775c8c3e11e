#include "exercises/bridgepractice/frmreeksbrugmin.h"

#include "common/ui/program.h"

REKENBORD_FORM(frmreeksbrugmin);

frmreeksbrugmin::frmreeksbrugmin()
    : BridgeSeriesForm({"frmreeksbrugmin", "Oefenreeks : brug met min over 10", bridgeseries::Op::Min, "-", 9840,
                        5280, "", 9840, 5055, "frmbrugmin"})
{
}
