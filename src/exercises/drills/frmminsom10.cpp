/*
 * Describes the subtraction menu's complement-to-ten drill: subtractionDrill() defaults,
 * aanvullenTot10 problems with the int argument unused, no help, and its own layout and logo. The
 * instruction speaks of additions because the falling problems are gap sums.
 */
#include "exercises/drills/frmminsom10.h"

#include "common/ui/program.h"

using namespace drills;

REKENBORD_FORM(frmminsom10);

frmminsom10::frmminsom10() : DrillWindow(QStringLiteral("frmminsom10"), description()) {}

Description frmminsom10::description()
{
    Description d = subtractionDrill();
    d.next = [](int &) { return drills::aanvullenTot10(); };
    d.help = false;
    d.clientHeight = 6270;
    d.answerBox = {2040, 4980, 1575, 795};
    d.problemWidth = 3975;
    d.columnDx = 120;
    d.logoName = QStringLiteral("Image6");
    d.instruction = QStringLiteral("Terwijl de optellingen naar beneden vallen, moet je ze oplossen.");
    d.logo = {9360, 5760};
    return d;
}
