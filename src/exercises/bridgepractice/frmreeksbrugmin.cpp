/*
 * Builds the subtraction series window: minus sign, START and HELP at 9840, a 5055 high info box,
 * and frmbrugmin shown by HELP.
 */
#include "exercises/bridgepractice/frmreeksbrugmin.h"

#include "common/ui/program.h"

REKENBORD_FORM(frmreeksbrugmin);

namespace {
BridgeSeriesForm::Variant variant()
{
    BridgeSeriesForm::Variant v;
    v.name = "frmreeksbrugmin";
    v.caption = "Oefenreeks : brug met min over 10";
    v.op = bridgeseries::Op::Min;
    v.sign = "-";
    v.startLeft = 9840;
    v.startTop = 5280;
    v.startTip = "";
    v.helpLeft = 9840;
    v.infoHeight = 5055;
    v.guided = "frmbrugmin";
    return v;
}
} // namespace

frmreeksbrugmin::frmreeksbrugmin() : BridgeSeriesForm(variant()) {}
