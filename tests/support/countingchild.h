#pragma once
// A child who can count: now and then the random child answers an exercise
// the way a child who reads the window would, so that windows that can only
// be left after a right answer are left in a random run too.
//
// The answer is worked out from what the window shows the child (visible
// captions: the terms of a sum, the numbers of an equation line; the rod
// windows and the multiplication drill), never
// from the window's own fields, and given with ordinary events: clicks and
// typed text.

#include "support/childinput.h"

#include <QList>

namespace rbtest {

// The events that answer the exercise on `window` right, or nothing when
// the child cannot read an exercise there (no check button to press, no
// sum to count).
QList<ChildEvent> countingAnswer(QWidget *window);

} // namespace rbtest
