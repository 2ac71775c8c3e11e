/*
 * Builds the subtraction drill up to 80 from the shared subtraction description, both verschil
 * ranges given as {79, 1}, with its own window sizes.
 */
#include "exercises/drills/trainmin80.h"

#include "common/ui/program.h"

using namespace drills;

REKENBORD_FORM(trainmin80);

trainmin80::trainmin80() : DrillWindow(QStringLiteral("trainmin80"), description()) {}

Description trainmin80::description()
{
    Description d = subtractionDrill();
    d.next = [](int &) { return verschil({79, 1}, {79, 1}); };
    d.clientHeight = 6255;
    d.problemWidth = 3135;
    d.memoWidth = 3855;
    d.columnDx = 120;
    return d;
}
