#pragma once
// Test support: a window as assistive technology finds it, walking the
// accessible tree from the window's own interface.

#include <QAccessible>
#include <QList>
#include <QString>

class QWidget;

namespace rbtest {

// One node of the tree: the object, its role, name and state; linked when
// the node leads back to the parent it was found under, at the same index.
struct Heard
{
    QObject *object = nullptr;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QAccessible::State state;
    bool linked = false;
};

// Every node below the window (the window itself not included), depth first.
// A child the toolkit has no interface for is left out.
QList<Heard> accessibleTree(QWidget *window);

// The names of the nodes of one role that are not invisible, in tree order.
QStringList heardNames(QWidget *window, QAccessible::Role role);

} // namespace rbtest
