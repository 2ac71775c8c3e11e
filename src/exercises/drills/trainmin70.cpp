/*
 * Builds the subtraction drill up to 70 from the shared subtraction description, both verschil
 * ranges given as {69, 1}, with its own window sizes.
 */
#include "exercises/drills/trainmin70.h"

#include "common/ui/program.h"

using namespace drills;

REKENBORD_FORM(trainmin70);

trainmin70::trainmin70() : DrillWindow(QStringLiteral("trainmin70"), description()) {}

Description trainmin70::description()
{
    Description d = subtractionDrill();
    d.next = [](int &) { return verschil({69, 1}, {69, 1}); };
    d.clientHeight = 6270;
    d.problemWidth = 3015;
    d.memoWidth = 3975;
    d.columnDx = 120;
    return d;
}
