/*
 * Builds the subtraction drill up to 90 from the shared description, with both verschil ranges
 * {89, 1}, a narrow problem width, an instruction text and swapped help colours.
 */
#include "exercises/drills/trainmin90.h"

#include "common/ui/program.h"

using namespace drills;

REKENBORD_FORM(trainmin90);

trainmin90::trainmin90() : DrillWindow(QStringLiteral("trainmin90"), description()) {}

Description trainmin90::description()
{
    Description d = subtractionDrill();
    d.next = [](int &) { return verschil({89, 1}, {89, 1}); };
    d.clientHeight = 6285;
    d.problemWidth = 1935;
    d.memoWidth = 3975;
    d.columnDx = 120;
    d.instruction = QStringLiteral("Terwijl de aftrekkingen naar beneden vallen,  moet je ze oplossen.");
    d.swapHelpColours = true;
    return d;
}
