/*
 * Describes the TE - T subtraction drill on the pattern of minteleen, with teMinT problems and its
 * own thresholds.
 */
#include "exercises/drills/minteltien.h"

#include "common/ui/program.h"

using namespace drills;

REKENBORD_FORM(minteltien);

minteltien::minteltien() : DrillWindow(QStringLiteral("minteltien"), description()) {}

Description minteltien::description()
{
    Description d = subtractionDrill();
    d.next = [](int &) { return drills::teMinT(); };
    d.help = false;
    d.clientHeight = 6270;
    d.answerBox = {2040, 4980, 1575, 795};
    d.problemWidth = 3495;
    d.columnDx = 120;
    d.logoName = QStringLiteral("Image6");
    d.super = QStringLiteral("Dat is SUPER");
    // Each threshold sits below the common kThresholds: the first three by two, the other seven by
    // one.
    d.thresholds = {22, 22, 22, 20, 17, 17, 14, 11, 8, 5};
    return d;
}
