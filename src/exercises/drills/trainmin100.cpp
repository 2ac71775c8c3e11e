/*
 * Builds the subtraction drill up to 100 from the shared subtraction description: problems from
 * verschil with both ranges {99, 1}, its own sizes, an instruction text and a lowered plus box.
 */
#include "exercises/drills/trainmin100.h"

#include "common/ui/program.h"

using namespace drills;

REKENBORD_FORM(trainmin100);

trainmin100::trainmin100() : DrillWindow(QStringLiteral("trainmin100"), description()) {}

Description trainmin100::description()
{
    Description d = subtractionDrill();
    d.next = [](int &) { return verschil({99, 1}, {99, 1}); };
    d.clientHeight = 6270;
    d.problemWidth = 3135;
    d.memoWidth = 3975;
    d.columnDx = 120;
    d.instruction = QStringLiteral("Terwijl de aftrekkingen naar beneden vallen,  moet je ze oplossen.");
    d.plusBoxTop = 240;
    return d;
}
