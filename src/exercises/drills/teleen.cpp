/*
 * Builds the TE + E drill window from the shared addition description, with its own problem
 * source, no help, the hide-then-show stop order and its own window sizes.
 */
#include "exercises/drills/teleen.h"

#include "common/ui/program.h"

using namespace drills;

REKENBORD_FORM(teleen);

teleen::teleen() : DrillWindow(QStringLiteral("teleen"), description()) {}

Description teleen::description()
{
    Description d = additionDrill();
    d.next = [](int &) { return drills::tePlusE(); };
    d.help = false;
    d.stopOrder = StopOrder::HideThenShow;
    d.clientHeight = 6270;
    d.problemWidth = 3135;
    d.columnDx = -360;
    d.clockPanelLeft = 6480;
    d.logoName = QStringLiteral("Image6");
    d.logo = {9600, 5520};
    d.logo = {9600, 5400};
    return d;
}
