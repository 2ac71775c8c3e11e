/*
 * Describes the TE - E subtraction drill: subtractionDrill() defaults, teMinE problems, no help
 * and its own layout and logo. "Dat is SUPER" is the text for a score equal to the top threshold.
 */
#include "exercises/drills/minteleen.h"

#include "common/ui/program.h"

using namespace drills;

REKENBORD_FORM(minteleen);

minteleen::minteleen() : DrillWindow(QStringLiteral("minteleen"), description()) {}

Description minteleen::description()
{
    Description d = subtractionDrill();
    d.next = [](int &) { return drills::teMinE(); };
    d.help = false;
    d.clientHeight = 6270;
    d.answerBox = {2040, 4980, 1575, 795};
    d.problemWidth = 3495;
    d.columnDx = 120;
    d.logoName = QStringLiteral("Image6");
    d.super = QStringLiteral("Dat is SUPER");
    return d;
}
