/*
 * Describes the T + E addition drill: additionDrill() defaults, tPlusE problems, no help, the
 * ShowThenHide stop order, and a negative column step with its own clock panel, logo, answer box
 * and height.
 */
#include "exercises/drills/frmtene.h"

#include "common/ui/program.h"

using namespace drills;

REKENBORD_FORM(frmtene);

frmtene::frmtene() : DrillWindow(QStringLiteral("frmtene"), description()) {}

Description frmtene::description()
{
    Description d = additionDrill();
    d.next = [](int &) { return drills::tPlusE(); };
    d.help = false;
    d.stopOrder = StopOrder::ShowThenHide;
    d.clientHeight = 6270;
    d.problemWidth = 3375;
    d.columnDx = -360;
    d.clockPanelLeft = 6480;
    d.logoName = QStringLiteral("Image6");
    d.logo = {9600, 5520};
    d.answerBox = {2040, 4920, 1575, 795};
    return d;
}
