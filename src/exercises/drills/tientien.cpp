/*
 * Builds the T + T drill window from the shared addition description; besides its problem source
 * and sizes, it uses show-then-hide on STOP, keeps the count and focuses on every problem.
 */
#include "exercises/drills/tientien.h"

#include "common/ui/program.h"

using namespace drills;

REKENBORD_FORM(tientien);

tientien::tientien() : DrillWindow(QStringLiteral("tientien"), description()) {}

Description tientien::description()
{
    Description d = additionDrill();
    d.next = [](int &) { return drills::tPlusT(); };
    d.help = false;
    d.stopOrder = StopOrder::ShowThenHide;
    d.problemWidth = 3135;
    d.columnDx = -360;
    d.clockPanelLeft = 6480;
    d.logoName = QStringLiteral("Image6");
    d.logo = {9600, 5520};
    d.clientHeight = 6180;
    d.stopClearsCount = false;
    d.focusOnEveryProblem = true;
    return d;
}
