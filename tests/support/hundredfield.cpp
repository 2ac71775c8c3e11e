/*
 * Collects which of the cells 0 to 100 a click at their centre would hit, through the window's
 * childAt; cells that are missing, covered or see-through are left out.
 */
#include "support/hundredfield.h"

#include <QWidget>

namespace rbtest {

QSet<int> seenNumbers(const rb::HundredField *field)
{
    QSet<int> seen;
    for (int n = 0; n <= 100; ++n) {
        QWidget *c = field->cell(n);
        QWidget *window = c ? c->window() : nullptr;
        if (window && window->childAt(c->mapTo(window, c->rect().center())) == c)
            seen.insert(n);
    }
    return seen;
}

} // namespace rbtest
