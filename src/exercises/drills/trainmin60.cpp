/*
 * Builds the subtraction drill up to 60 from the shared subtraction description, both verschil
 * ranges given as {59, 1}, with its own window sizes.
 */
#include "exercises/drills/trainmin60.h"

#include "common/ui/program.h"

using namespace drills;

REKENBORD_FORM(trainmin60);

trainmin60::trainmin60() : DrillWindow(QStringLiteral("trainmin60"), description()) {}

Description trainmin60::description()
{
    Description d = subtractionDrill();
    d.next = [](int &) { return verschil({59, 1}, {59, 1}); };
    d.clientHeight = 6285;
    d.problemWidth = 2895;
    d.memoWidth = 4095;
    d.columnDx = 120;
    return d;
}
