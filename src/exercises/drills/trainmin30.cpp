/*
 * Builds the subtraction drill up to 30 from the shared description, with both verschil ranges
 * {29, 1}, its own help frame and a lowered vandaagTop.
 */
#include "exercises/drills/trainmin30.h"

#include "common/ui/program.h"

using namespace drills;

REKENBORD_FORM(trainmin30);

trainmin30::trainmin30() : DrillWindow(QStringLiteral("trainmin30"), description()) {}

Description trainmin30::description()
{
    Description d = subtractionDrill();
    d.next = [](int &) { return verschil({29, 1}, {29, 1}); };
    d.clientHeight = 6270;
    d.problemWidth = 3015;
    d.memoWidth = 4095;
    d.columnDx = 120;
    d.helpFrame = {0, 0, 5895, 4455};
    d.vandaagTop = 240;
    return d;
}
