/*
 * Shows, or hides, each answer button in turn; an empty list changes nothing.
 */
#include "common/ui/answerbuttons.h"

namespace rb {

void toonantwoordknoppen(const QList<Button *> &buttons)
{
    for (Button *b : buttons)
        b->setVisible(true);
}

void verbergantwoordknoppen(const QList<Button *> &buttons)
{
    for (Button *b : buttons)
        b->setVisible(false);
}

} // namespace rb
