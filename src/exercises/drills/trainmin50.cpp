/*
 * Builds the subtraction drill up to 50 from the shared subtraction description, both verschil
 * ranges given as {49, 1}, with its own window sizes.
 */
#include "exercises/drills/trainmin50.h"

#include "common/ui/program.h"

using namespace drills;

REKENBORD_FORM(trainmin50);

trainmin50::trainmin50() : DrillWindow(QStringLiteral("trainmin50"), description()) {}

Description trainmin50::description()
{
    Description d = subtractionDrill();
    d.next = [](int &) { return verschil({49, 1}, {49, 1}); };
    d.clientHeight = 6285;
    d.problemWidth = 3015;
    d.memoWidth = 3855;
    d.columnDx = 120;
    return d;
}
