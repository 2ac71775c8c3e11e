/*
 * Builds the addition drill up to 80 from the shared description, with both ranges {80, 0}, a
 * ladder up to 80, a lowered plus box and its own plus picture.
 */
#include "exercises/drills/train80.h"

#include "common/ui/program.h"

using namespace drills;

REKENBORD_FORM(train80);

train80::train80() : DrillWindow(QStringLiteral("train80"), description()) {}

Description train80::description()
{
    Description d = additionDrill();
    d.next = [](int &) {
        return som({80, 0}, {80, 0}, Ladder{80, ladderSteps(80), true, true});
    };
    d.clientHeight = 6255;
    d.problemWidth = 2895;
    d.memoWidth = 4095;
    d.plusBoxTop = 240;
    d.plusPicture = QStringLiteral("imgpijl/imgplus2");
    return d;
}
