#pragma once
// The drills: the way in through the chooser and the menus, and what a child
// sees of a table drill's repeat table.

#include "common/ui/controls.h"
#include "exercises/drills/drill.h"
#include "exercises/drills/frmSplash.h"
#include "support/harness.h"

namespace rbtest {

// The drill chooser ("plus" or "min"): the one on the screen, or else opened
// from the second board.
frmSplash *openChooser(ProgramFixture &f);

// A drill as a child opens it: the chooser's "plus" (or "min"), then the
// button of the addition (or subtraction) menu. Null when the drill did not
// open.
drills::DrillWindow *openDrill(ProgramFixture &f, bool plus, const QString &button, const QString &drill);

// Renders the label as the child sees it and tells whether its last drawn
// line is a whole rule: a stroke in the text colour from edge to edge.
bool showsClosingRule(rb::Label *label);

} // namespace rbtest
