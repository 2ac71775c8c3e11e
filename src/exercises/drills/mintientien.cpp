/*
 * Describes the T - T subtraction drill: subtractionDrill() defaults, tMinT problems, no help, and
 * its own layout, logo and window height.
 */
#include "exercises/drills/mintientien.h"

#include "common/ui/program.h"

using namespace drills;

REKENBORD_FORM(mintientien);

mintientien::mintientien() : DrillWindow(QStringLiteral("mintientien"), description()) {}

Description mintientien::description()
{
    Description d = subtractionDrill();
    d.next = [](int &) { return drills::tMinT(); };
    d.help = false;
    d.answerBox = {2040, 4980, 1575, 795};
    d.problemWidth = 3255;
    d.columnDx = 120;
    d.logoName = QStringLiteral("Image6");
    d.clientHeight = 6285;
    return d;
}
