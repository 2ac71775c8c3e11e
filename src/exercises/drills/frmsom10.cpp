/*
 * Describes the addition menu's complement-to-ten drill: additionDrill() defaults, aanvullenTot10
 * problems, no help, the ShowThenHide stop order, a negative column step, and its own clock panel,
 * logo and height.
 */
#include "exercises/drills/frmsom10.h"

#include "common/ui/program.h"

using namespace drills;

REKENBORD_FORM(frmsom10);

frmsom10::frmsom10() : DrillWindow(QStringLiteral("frmsom10"), description()) {}

Description frmsom10::description()
{
    Description d = additionDrill();
    d.next = [](int &) { return drills::aanvullenTot10(); };
    d.help = false;
    d.stopOrder = StopOrder::ShowThenHide;
    d.problemWidth = 3975;
    d.columnDx = -360;
    d.clockPanelLeft = 6480;
    d.logoName = QStringLiteral("Image6");
    d.logo = {9600, 5520};
    d.clientHeight = 6180;
    return d;
}
