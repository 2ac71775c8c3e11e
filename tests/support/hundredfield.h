#pragma once
// What a child sees of a hundred field.

#include "common/displays/hundredfield.h"

#include <QSet>

namespace rbtest {

// The numbers a child sees: the cells that are what a click in their middle
// would hit, not hidden under a cover or another control.
QSet<int> seenNumbers(const rb::HundredField *field);

} // namespace rbtest
