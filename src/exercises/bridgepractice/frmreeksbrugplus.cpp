/*
 * Builds the addition series window: plus sign, START and HELP at 9960 with the tip "START", a
 * 5295 high info box, and frmbrug shown by HELP.
 */
#include "exercises/bridgepractice/frmreeksbrugplus.h"

#include "common/ui/program.h"

REKENBORD_FORM(frmreeksbrugplus);

namespace {
BridgeSeriesForm::Variant variant()
{
    BridgeSeriesForm::Variant v;
    v.name = "frmreeksbrugplus";
    v.caption = "Oefenreeks : brug met plus over 10";
    v.op = bridgeseries::Op::Plus;
    v.sign = "+";
    v.startLeft = 9960;
    v.startTop = 5520;
    v.startTip = "START";
    v.helpLeft = 9960;
    v.infoHeight = 5295;
    v.guided = "frmbrug";
    return v;
}
} // namespace

frmreeksbrugplus::frmreeksbrugplus() : BridgeSeriesForm(variant()) {}
