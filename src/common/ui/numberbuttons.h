#pragma once
// The number buttons of a window that stops in two steps (the split machine,
// the balance): while an exercise runs only the chosen number's button is
// usable, and the upper of the two stop buttons lies on top.

#include "common/ui/controls.h"

#include <QList>

namespace rb {

// Disables the number buttons in the order given, then shows the upper stop
// button.
void blokkeercijfers(const QList<Button *> &cijfers, QWidget *stop1);

// Enables the number buttons in the order given.
void vrijcijfers(const QList<Button *> &cijfers);

} // namespace rb
