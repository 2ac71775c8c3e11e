#pragma once
// A row of answer buttons that an exercise shows when it asks for an answer
// and hides again once the child has answered.

#include "common/ui/controls.h"

#include <QList>

namespace rb {

// Shows, or hides, the buttons in the order given.
void toonantwoordknoppen(const QList<Button *> &buttons);
void verbergantwoordknoppen(const QList<Button *> &buttons);

} // namespace rb
