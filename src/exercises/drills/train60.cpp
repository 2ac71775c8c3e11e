/*
 * Builds the addition drill up to 60 from the shared description, both term ranges given as {31,
 * 0}, with a ladder up to 60.
 */
#include "exercises/drills/train60.h"

#include "common/ui/program.h"

using namespace drills;

REKENBORD_FORM(train60);

train60::train60() : DrillWindow(QStringLiteral("train60"), description()) {}

Description train60::description()
{
    Description d = additionDrill();
    d.next = [](int &) {
        return som({31, 0}, {31, 0}, Ladder{60, ladderSteps(60), true, true});
    };
    d.clientHeight = 6285;
    d.problemWidth = 2775;
    d.memoWidth = 4215;
    return d;
}
