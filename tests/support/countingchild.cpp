/*
 * Works out the right answer to the exercise on a window from its visible labels and turns it into
 * clicks and typed text. countingAnswer treats a window with a visible, enabled cmdcontrole button
 * as a rod window and any other as a possible multiplication drill. Each reader returns an empty
 * list when a control it needs is hidden or a caption does not read as a whole number, so the
 * caller can fall back to random events.
 */
#include "support/countingchild.h"

#include "common/rules/numbers.h"
#include "common/ui/controls.h"

namespace rbtest {

namespace {

// Null unless the named child exists and is visible, which needs every ancestor shown too.
template <class T = QWidget>
T *seen(QWidget *window, const QString &name)
{
    T *w = window->findChild<T *>(name);
    return w && w->isVisible() ? w : nullptr;
}

// The centre in the window's coordinates, the frame ChildEvent points use.
QPoint middle(QWidget *window, const QWidget *control)
{
    return control->mapTo(window, control->rect().center());
}

// A rod window: count the terms of the sum, read t from the first one;
// the answer goes where the equation line leaves its gap.
QList<ChildEvent> rodAnswer(QWidget *window, QWidget *check)
{
    const QString name = ChildInput::windowName(window);
    // Counts terms from index 0 and stops at the first missing or hidden one, so a gap ends the
    // count.
    int n = 0;
    while (seen<rb::Label>(window, QStringLiteral("lblcijfer1(%1)").arg(n)))
        ++n;
    auto *first = seen<rb::Label>(window, QStringLiteral("lblcijfer1(0)"));
    auto *times = seen<rb::Label>(window, QStringLiteral("lblmaal"));
    if (n == 0 || !first || !times)
        return {};
    const std::optional<int> t = rb::num::readInt(first->caption());
    if (!t)
        return {};
    // Example: four term labels with the first reading 5 give n = 4 and product = 20.
    const int product = n * *t;
    QList<ChildEvent> events;
    if (auto *box = seen<rb::TextBox>(window, QStringLiteral("txtaantal1"))) {
        // A box before the times sign asks how many times; after it, the product.
        const QString answer = QString::number(box->x() < times->x() ? n : product);
        events << ChildEvent::click(name, middle(window, box)) << ChildEvent::type(answer);
    } else {
        // Without a box, the first grid cell from index 0 to 100 whose caption is the product is
        // clicked; no such cell means no answer.
        for (int c = 0; c <= 100; ++c) {
            auto *cell = seen<rb::Label>(window, QStringLiteral("lbl100veld(%1)").arg(c));
            if (cell && cell->caption() == QString::number(product)) {
                events << ChildEvent::click(name, middle(window, cell));
                break;
            }
        }
        if (events.isEmpty())
            return {};
    }
    events << ChildEvent::click(name, middle(window, check));
    return events;
}

// A multiplication drill: factor x table = [box], checked with the button
// beside the box.
QList<ChildEvent> drillAnswer(QWidget *window)
{
    // Read only when the sign shows "x" and the answer box is enabled; the answer is factor times
    // table, checked with cmdnieuw.
    auto *sign = seen<rb::Label>(window, QStringLiteral("lbdeel"));
    auto *factor = seen<rb::Label>(window, QStringLiteral("lblquotient"));
    auto *table = seen<rb::Label>(window, QStringLiteral("lbldeler"));
    auto *box = seen<rb::TextBox>(window, QStringLiteral("txtproduct"));
    auto *check = seen<rb::Button>(window, QStringLiteral("cmdnieuw"));
    if (!sign || sign->caption() != QLatin1String("x") || !factor || !table || !box || !box->isEnabled() || !check)
        return {};
    const std::optional<int> f = rb::num::readInt(factor->caption());
    const std::optional<int> t = rb::num::readInt(table->caption());
    if (!f || !t)
        return {};
    const QString name = ChildInput::windowName(window);
    return {ChildEvent::click(name, middle(window, box)), ChildEvent::type(QString::number(*f * *t)),
            ChildEvent::click(name, middle(window, check))};
}

} // namespace

QList<ChildEvent> countingAnswer(QWidget *window)
{
    if (!window)
        return {};
    // A visible but disabled cmdcontrole falls through to the drill reader.
    auto *check = seen<rb::Button>(window, QStringLiteral("cmdcontrole"));
    if (check && check->isEnabled())
        return rodAnswer(window, check);
    return drillAnswer(window);
}

} // namespace rbtest
