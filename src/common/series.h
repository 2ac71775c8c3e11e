#pragma once
// What the exercise series share: STOP back to the board, the verdict scale,
// the reward pictures at the end of a series, the answer box that empties
// itself when clicked, and the counter of exercises done.

#include "common/controls.h"
#include "common/form.h"

#include <QList>
#include <functional>

namespace rb {

// When a window's STOP clears its state: before the board is shown, or after
// the window has hidden itself.
enum class ResetOrder { Before, After };

// STOP of an exercise: reset (before or after), show the board the window was
// opened from and hide the window, which keeps everything else. The main
// window stays disabled.
void terugnaarbord(Form *window, const std::function<void()> &reset, ResetOrder order = ResetOrder::Before,
                   const QString &opener = QStringLiteral("frmkiesbasis"));

// The verdict for r right answers out of n, from "dat is super" (all right)
// down to "vraag best even hulp " (more than five wrong).
QString oordeel(int right, int seriesLength);

// The reward at the end of a series: pictures 0 .. lastIndex of every group
// are shown (both groups at the same index, the first group first); nothing
// for lastIndex < 0. An index past a group's end shows nothing more.
void eindereeks(int lastIndex, const QList<QList<QWidget *>> &groups);

// Hides every picture of the reward groups.
void verbergbeloning(const QList<QList<QWidget *>> &groups);

// Click-to-clear: the answer box becomes empty; nothing else changes.
void wisvak(QLineEdit *box);

// One more exercise done: the counter grows by one and its label shows it.
void telgemaakt(int &counter, Label *label);

} // namespace rb
