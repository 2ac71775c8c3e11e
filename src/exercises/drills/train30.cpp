/*
 * Builds the addition drill up to 30 from the shared description; unlike its neighbours, its
 * ladder lists the steps 5, 10, 15 and 20 itself instead of calling ladderSteps.
 */
#include "exercises/drills/train30.h"

#include "common/ui/program.h"

using namespace drills;

REKENBORD_FORM(train30);

train30::train30() : DrillWindow(QStringLiteral("train30"), description()) {}

Description train30::description()
{
    Description d = additionDrill();
    d.next = [](int &) { return som({26, 0}, {26, 0}, Ladder{30, {5, 10, 15, 20}, false, false}); };
    d.clientHeight = 6270;
    d.problemWidth = 3255;
    d.memoWidth = 4335;
    d.helpFrame = {0, 0, 5895, 4335};
    d.logo = {9600, 5760};
    return d;
}
