/*
 * Turns a list of number buttons off or on, skipping null entries; turning them off also shows the
 * stop widget when one is given.
 */
#include "common/ui/numberbuttons.h"

namespace rb {

void blokkeercijfers(const QList<Button *> &cijfers, QWidget *stop1)
{
    for (Button *b : cijfers)
        if (b)
            b->setEnabled(false);
    if (stop1)
        stop1->setVisible(true);
}

void vrijcijfers(const QList<Button *> &cijfers)
{
    for (Button *b : cijfers)
        if (b)
            b->setEnabled(true);
}

} // namespace rb
