/*
 * Supplies the MakeEqualForm design for the adding variant: Soort::Plus, the option "+", the
 * layout and the texts. It also stores each answer's result in the field of the row that was
 * answered.
 */
#include "exercises/makeequal/frmplusgelijk.h"

#include "common/ui/program.h"

REKENBORD_FORM(frmplusgelijk);

namespace {
MakeEqualDesign design()
{
    MakeEqualDesign d;
    d.formName = "frmplusgelijk";
    d.soort = makeequal::Soort::Plus;
    d.clientHeight = 7935;
    d.rest = rb::bgr(0xFF8080);
    d.upperLefts = {120, 720, 1335, 1950, 2565, 3165, 3780, 4395, 5040, 5625};
    d.lowerLefts = {120, 720, 1335, 1950, 2565, 3165, 3780, 4395, 5040, 5640};
    d.nieuw = {6360, 3240, 1575, 975};
    d.start = {8280, 3240, 1575, 975};
    d.stop = {10200, 3240, 1575, 975};
    d.logoName = "Image1";
    d.logo = {11280, 4320, 480, 420};
    d.option = "+";
    d.startText = {"Gelijk maken", " door het kleinste getal ", " groter te maken "};
    d.question = "hoeveel bij tellen?";
    return d;
}
} // namespace

frmplusgelijk::frmplusgelijk() : MakeEqualForm(design()) {}

// The value is Antwoord::uitkomst, which for Plus is the row's number plus the chosen amount.
void frmplusgelijk::bewaar(makeequal::Rij rij, int uitkomst)
{
    (rij == makeequal::Rij::Boven ? nieuwboven : nieuwonder) = uitkomst;
}
