/*
 * Builds the addition drill up to 40 from the shared description, with both ranges {20, 1}, a
 * ladder up to 40 and its own answer box place.
 */
#include "exercises/drills/train40.h"

#include "common/ui/program.h"

using namespace drills;

REKENBORD_FORM(train40);

train40::train40() : DrillWindow(QStringLiteral("train40"), description()) {}

Description train40::description()
{
    Description d = additionDrill();
    d.next = [](int &) {
        return som({20, 1}, {20, 1}, Ladder{40, ladderSteps(40), true, false});
    };
    d.clientHeight = 6255;
    d.answerBox = {2040, 4920, 1575, 795};
    d.problemWidth = 3135;
    d.memoWidth = 4095;
    return d;
}
