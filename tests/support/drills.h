#pragma once
// What a child sees of a table drill's repeat table.

#include "common/ui/controls.h"

namespace rbtest {

// Renders the label as the child sees it and tells whether its last drawn
// line is a whole rule: a stroke in the text colour from edge to edge.
bool showsClosingRule(rb::Label *label);

} // namespace rbtest
