/*
 * Builds the subtraction drill up to 40 from the shared description, with both verschil ranges
 * {39, 1}, its own sizes and its own praise text.
 */
#include "exercises/drills/trainmin40.h"

#include "common/ui/program.h"

using namespace drills;

REKENBORD_FORM(trainmin40);

trainmin40::trainmin40() : DrillWindow(QStringLiteral("trainmin40"), description()) {}

Description trainmin40::description()
{
    Description d = subtractionDrill();
    d.next = [](int &) { return verschil({39, 1}, {39, 1}); };
    d.clientHeight = 6255;
    d.problemWidth = 3255;
    d.memoWidth = 3855;
    d.columnDx = 120;
    d.super = QStringLiteral("Dat is SUPER");
    return d;
}
