/*
 * Builds the addition drill up to 50 from the shared description, both term ranges given as {50,
 * 0}, with a ladder up to 50.
 */
#include "exercises/drills/train50.h"

#include "common/ui/program.h"

using namespace drills;

REKENBORD_FORM(train50);

train50::train50() : DrillWindow(QStringLiteral("train50"), description()) {}

Description train50::description()
{
    Description d = additionDrill();
    d.next = [](int &) {
        return som({50, 0}, {50, 0}, Ladder{50, ladderSteps(50), true, true});
    };
    d.clientHeight = 6285;
    d.problemWidth = 3495;
    d.memoWidth = 4215;
    return d;
}
