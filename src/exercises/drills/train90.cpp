/*
 * Builds the addition drill up to 90 from the shared description; the term ranges {90, 0} and {72,
 * 0} differ, with a ladder up to 90.
 */
#include "exercises/drills/train90.h"

#include "common/ui/program.h"

using namespace drills;

REKENBORD_FORM(train90);

train90::train90() : DrillWindow(QStringLiteral("train90"), description()) {}

Description train90::description()
{
    Description d = additionDrill();
    d.next = [](int &) { return som({90, 0}, {72, 0}, Ladder{90, ladderSteps(90), true, true}); };
    d.clientHeight = 6285;
    d.problemWidth = 3135;
    d.memoWidth = 4215;
    return d;
}
