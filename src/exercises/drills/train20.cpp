/*
 * Builds the addition drill up to 20 from the shared description, with a ladder up to 20, centring
 * on load, the show-hide-show stop order and its own left arrow picture.
 */
#include "exercises/drills/train20.h"

#include "common/ui/program.h"

using namespace drills;

REKENBORD_FORM(train20);

train20::train20() : DrillWindow(QStringLiteral("train20"), description()) {}

Description train20::description()
{
    Description d = additionDrill();
    d.next = [](int &) {
        return som({19, 1}, {19, 1}, Ladder{20, ladderSteps(20), true, false});
    };
    d.centreOnLoad = true;
    d.stopOrder = StopOrder::ShowHideShow;
    d.clientHeight = 6285;
    d.problemWidth = 2895;
    d.memoWidth = 4335;
    d.nu = {960, 600, 1830, 195};
    d.leftArrowPicture = QStringLiteral("imgpijl/imgpijllinks2");
    return d;
}
