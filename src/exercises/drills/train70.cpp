/*
 * Builds the addition drill up to 70 from the shared description, the first range {69, 0} and the
 * second {59, 0}, with a ladder up to 70.
 */
#include "exercises/drills/train70.h"

#include "common/ui/program.h"

using namespace drills;

REKENBORD_FORM(train70);

train70::train70() : DrillWindow(QStringLiteral("train70"), description()) {}

Description train70::description()
{
    Description d = additionDrill();
    d.next = [](int &) {
        return som({69, 0}, {59, 0}, Ladder{70, ladderSteps(70), true, true});
    };
    d.clientHeight = 6270;
    d.problemWidth = 3135;
    d.memoWidth = 4095;
    return d;
}
