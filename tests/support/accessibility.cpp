/*
 * Flattens a window's accessible tree, depth first, into a list of Heard records; heardNames
 * filters that list by role and visibility.
 */
#include "support/accessibility.h"

#include <QWidget>

namespace rbtest {

namespace {

void walk(QAccessibleInterface *node, QList<Heard> &out)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        if (!child)
            continue;
        // Linked only when the child's parent exists and wraps the same object as node, and node
        // reports the child at index i; an unlinked child is still listed and walked.
        const bool linked =
            child->parent() && child->parent()->object() == node->object() && node->indexOfChild(child) == i;
        out.append({child->object(), child->role(), child->text(QAccessible::Name), child->state(), linked});
        walk(child, out);
    }
}

} // namespace

QList<Heard> accessibleTree(QWidget *window)
{
    QList<Heard> out;
    if (QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window))
        walk(root, out);
    return out;
}

QStringList heardNames(QWidget *window, QAccessible::Role role)
{
    QStringList names;
    // Duplicate names are kept, in tree order.
    for (const Heard &h : accessibleTree(window))
        if (h.role == role && !h.state.invisible)
            names.append(h.name);
    return names;
}

} // namespace rbtest
