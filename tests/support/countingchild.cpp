#include "support/countingchild.h"

#include "common/rules/numbers.h"
#include "common/ui/controls.h"

namespace rbtest {

namespace {

template <class T = QWidget>
T *seen(QWidget *window, const QString &name)
{
    T *w = window->findChild<T *>(name);
    return w && w->isVisible() ? w : nullptr;
}

QPoint middle(QWidget *window, const QWidget *control)
{
    return control->mapTo(window, control->rect().center());
}

// A rod window: count the terms of the sum, read t from the first one;
// the answer goes where the equation line leaves its gap.
QList<ChildEvent> rodAnswer(QWidget *window, QWidget *check)
{
    const QString name = ChildInput::windowName(window);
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
    const int product = n * *t;
    QList<ChildEvent> events;
    if (auto *box = seen<rb::TextBox>(window, QStringLiteral("txtaantal1"))) {
        // A box before the times sign asks how many times; after it, the product.
        const QString answer = QString::number(box->x() < times->x() ? n : product);
        events << ChildEvent::click(name, middle(window, box)) << ChildEvent::type(answer);
    } else {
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

} // namespace

QList<ChildEvent> countingAnswer(QWidget *window)
{
    if (!window)
        return {};
    auto *check = seen<rb::Button>(window, QStringLiteral("cmdcontrole"));
    if (!check || !check->isEnabled())
        return {};
    return rodAnswer(window, check);
}

} // namespace rbtest
