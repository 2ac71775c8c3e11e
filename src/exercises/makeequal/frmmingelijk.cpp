/*
 * Supplies the MakeEqualForm design for the taking-away variant: Soort::Min, the option "-", the
 * layout and the texts. It also stores each answer's result in the field of the row that was
 * answered.
 */
#include "exercises/makeequal/frmmingelijk.h"

#include "common/ui/program.h"

REKENBORD_FORM(frmmingelijk);

namespace {
MakeEqualDesign design()
{
    MakeEqualDesign d;
    d.formName = "frmmingelijk";
    d.soort = makeequal::Soort::Min;
    d.clientHeight = 8040;
    d.rest = rb::bgr(0x800000);
    d.upperLefts = {120, 720, 1335, 1950, 2565, 3165, 3780, 4395, 5010, 5640};
    d.lowerLefts = {120, 720, 1335, 1950, 2565, 3165, 3780, 4395, 5010, 5640};
    d.nieuw = {6240, 3480, 1575, 975};
    d.start = {8280, 3480, 1575, 975};
    d.stop = {10080, 3480, 1575, 975};
    d.logoName = "Image6";
    d.logo = {11280, 4560, 480, 420};
    d.option = "-";
    d.startText = {"Gelijk maken", " door het grootste getal ", " kleiner te maken "};
    d.question = "hoeveel aftrekken?";
    return d;
}
} // namespace

frmmingelijk::frmmingelijk() : MakeEqualForm(design()) {}

// The value is Antwoord::uitkomst, which for Min is the row's number minus the chosen amount.
void frmmingelijk::bewaar(makeequal::Rij rij, int uitkomst)
{
    (rij == makeequal::Rij::Boven ? uitkomstboven : uitkomstonder) = uitkomst;
}
