/*
 * Builds the addition drill up to 100 from the shared description: each problem comes from som
 * with both term ranges given as {99, 1} and a ladder up to 100.
 */
#include "exercises/drills/train100.h"

#include "common/ui/program.h"

using namespace drills;

REKENBORD_FORM(train100);

train100::train100() : DrillWindow(QStringLiteral("train100"), description()) {}

Description train100::description()
{
    Description d = additionDrill();
    d.next = [](int &) {
        return som({99, 1}, {99, 1}, Ladder{100, ladderSteps(100), true, true});
    };
    d.clientHeight = 6270;
    d.problemWidth = 3015;
    d.memoWidth = 4095;
    d.columnDy = 120;
    d.errorButtonTip = true;
    return d;
}
