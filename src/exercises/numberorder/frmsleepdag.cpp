/*
 * Fills the OrderingData for the week and hands it to OrderingForm. There are seven names, Monday
 * first; name k owns slot k, and the slots lie 1680 apart in one row inside a single frame.
 */
#include "exercises/numberorder/frmsleepdag.h"

#include "common/ui/program.h"

REKENBORD_FORM(frmsleepdag);

namespace {
OrderingData dagen()
{
    OrderingData d;
    d.formName = "frmsleepdag";
    d.caption = "orden dagen van de week";
    d.clientWidth = 11880;
    d.names = {"maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag", "zondag"};
    d.fontSize = 15;
    for (int k = 0; k < 7; ++k) {
        d.slotPlaces.append(QPointF(120 + 1680 * k, 480));
        d.ownSlot.append(k);
    }
    d.frames = {QRectF(0, 240, 11850, 1455)};
    d.topCount = 5700;
    d.lowestTop = 2401;
    d.leftCount = 10080;
    return d;
}
} // namespace

frmsleepdag::frmsleepdag() : OrderingForm(dagen()) {}
