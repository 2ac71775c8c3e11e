/*
 * Builds the TE + T drill window from the shared addition description, with its own problem
 * source, no help, the hide-then-show stop order and sizes.
 */
#include "exercises/drills/teltien.h"

#include "common/ui/program.h"

using namespace drills;

REKENBORD_FORM(teltien);

teltien::teltien() : DrillWindow(QStringLiteral("teltien"), description()) {}

Description teltien::description()
{
    Description d = additionDrill();
    // Unlike the other drills, this one hands its int reference on to tePlusT instead of ignoring
    // it.
    d.next = [](int &ten) { return drills::tePlusT(ten); };
    d.help = false;
    d.stopOrder = StopOrder::HideThenShow;
    d.clientHeight = 6270;
    d.problemWidth = 2775;
    d.columnDx = -360;
    d.clockPanelLeft = 6480;
    d.logoName = QStringLiteral("Image6");
    d.logo = {9600, 5520};
    d.carryAtLoad = 10;
    return d;
}
