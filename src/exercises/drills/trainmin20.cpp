/*
 * Builds the subtraction drill up to 20 from the shared description, the first verschil range {20,
 * 1} and the second {19, 1}, with its own sizes.
 */
#include "exercises/drills/trainmin20.h"

#include "common/ui/program.h"

using namespace drills;

REKENBORD_FORM(trainmin20);

trainmin20::trainmin20() : DrillWindow(QStringLiteral("trainmin20"), description()) {}

Description trainmin20::description()
{
    Description d = subtractionDrill();
    d.next = [](int &) { return verschil({20, 1}, {19, 1}); };
    d.clientHeight = 6285;
    d.problemWidth = 2775;
    d.memoWidth = 3975;
    return d;
}
