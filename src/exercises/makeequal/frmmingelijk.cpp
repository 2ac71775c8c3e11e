#include "exercises/makeequal/frmmingelijk.h"

#include "common/ui/program.h"

REKENBORD_FORM(frmmingelijk);

namespace {
const MakeEqualDesign kDesign{
    "frmmingelijk",
    makeequal::Soort::Min,
    8040,
    rb::bgr(0x800000),
    {120, 720, 1335, 1950, 2565, 3165, 3780, 4395, 5010, 5640},
    {120, 720, 1335, 1950, 2565, 3165, 3780, 4395, 5010, 5640},
    {6240, 3480, 1575, 975},
    {8280, 3480, 1575, 975},
    {10080, 3480, 1575, 975},
    "Image6",
    {11280, 4560, 480, 420},
    "-",
    {"Gelijk maken", " door het grootste getal ", " kleiner te maken "},
    "hoeveel aftrekken?",
};
} // namespace

frmmingelijk::frmmingelijk() : MakeEqualForm(kDesign) {}

void frmmingelijk::bewaar(makeequal::Rij rij, int uitkomst)
{
    (rij == makeequal::Rij::Boven ? uitkomstboven : uitkomstonder) = uitkomst;
}
