/*
 * Describes the T - E subtraction drill: subtractionDrill() defaults, tMinE problems, no help, and
 * its own window height, problem width, column step and logo.
 */
#include "exercises/drills/frmmintene.h"

#include "common/ui/program.h"

using namespace drills;

REKENBORD_FORM(frmmintene);

frmmintene::frmmintene() : DrillWindow(QStringLiteral("frmmintene"), description()) {}

Description frmmintene::description()
{
    Description d = subtractionDrill();
    d.next = [](int &) { return drills::tMinE(); };
    d.help = false;
    d.clientHeight = 6270;
    d.answerBox = {2040, 4980, 1575, 795};
    d.problemWidth = 3135;
    d.columnDx = 120;
    d.logoName = QStringLiteral("Image6");
    // Replaces the answerBox set above; only the top value differs.
    d.answerBox = {2040, 4920, 1575, 795};
    return d;
}
