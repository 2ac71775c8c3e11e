#pragma once
// Message boxes that wait for the child's OK.
//
// The box is modal for the child, but the program's timers go on ticking
// while it waits: a window must not rely on anything staying as it was until
// the box is closed, and must check that it still exists afterwards.

#include <QString>
#include <QWidget>

namespace rb {

// A message box with the information icon, one OK button, a text and a
// title, above `parent`; returns when the child has closed it.
void informatie(QWidget *parent, const QString &title, const QString &text);

// The drills' answer to text that is not a number: "Je mag alleen cijfers
// invoegen", titled "Let eens op !!".
void cijferwaarschuwing(QWidget *parent);

} // namespace rb
