#include "exercises/makeequal/frmplusgelijk.h"

#include "common/ui/program.h"

REKENBORD_FORM(frmplusgelijk);

namespace {
const MakeEqualDesign kDesign{
    "frmplusgelijk",
    makeequal::Soort::Plus,
    7935,
    rb::bgr(0xFF8080),
    {120, 720, 1335, 1950, 2565, 3165, 3780, 4395, 5040, 5625},
    {120, 720, 1335, 1950, 2565, 3165, 3780, 4395, 5040, 5640},
    {6360, 3240, 1575, 975},
    {8280, 3240, 1575, 975},
    {10200, 3240, 1575, 975},
    "Image1",
    {11280, 4320, 480, 420},
    "+",
    {"Gelijk maken", " door het kleinste getal ", " groter te maken "},
    "hoeveel bij tellen?",
};
} // namespace

frmplusgelijk::frmplusgelijk() : MakeEqualForm(kDesign) {}

void frmplusgelijk::bewaar(makeequal::Rij rij, int uitkomst)
{
    (rij == makeequal::Rij::Boven ? nieuwboven : nieuwonder) = uitkomst;
}
