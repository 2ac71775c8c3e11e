#include "exercises/numberorder/frmsleepmaand.h"

#include "common/ui/program.h"

REKENBORD_FORM(frmsleepmaand);

namespace {
OrderingData maanden()
{
    OrderingData d;
    d.formName = "frmsleepmaand";
    d.caption = "orden maanden van het jaar";
    d.clientWidth = 11820;
    d.names = {"januari", "februari", "maart",   "april",    "mei",      "juni",
               "juli",    "augustus", "september", "oktober", "november", "december"};
    d.fontSize = 11;
    // The top row's slots 0 to 5 from the left; the bottom row's slots 6 to
    // 11 from the right, a few twips off the top row's.
    d.slotPlaces = {{600, 480},  {2424, 480}, {4248, 480}, {6072, 480}, {7896, 480}, {9720, 480},
                    {9720, 2040}, {7890, 2040}, {6075, 2040}, {4245, 2040}, {2430, 2040}, {600, 2040}};
    d.ownSlot = {0, 1, 2, 3, 4, 5, 11, 10, 9, 8, 7, 6};
    d.frames = {QRectF(120, 240, 11610, 1455), QRectF(120, 1800, 11610, 1455)};
    d.topCount = 4920;
    d.lowestTop = 3481;
    d.leftCount = 9720;
    return d;
}
} // namespace

frmsleepmaand::frmsleepmaand() : OrderingForm(maanden()) {}
