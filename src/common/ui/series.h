#pragma once
// What the exercise series share: STOP back to the board, the verdict scale,
// the answer box that empties itself when clicked, and the counter of
// exercises done. The reward pictures of a series are in rewards.h.

#include "common/rules/verdict.h"
#include "common/ui/controls.h"
#include "common/ui/form.h"
#include "common/ui/rewards.h"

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

// The empty-as-zero rule over a series of answer boxes: an empty or
// non-numeric answer becomes "0" (and so counts as wrong); a number stays as
// typed. With a colour given, every box that became "0" takes it.
void leegAlsNul(const QList<TextBox *> &boxes, const QColor &zeroColor = QColor());

// Judges every answer box against its key, as text: a right box takes the
// right colour, any other the wrong colour. Returns how many are right.
int controleervakken(const QList<TextBox *> &boxes, const QStringList &keys, const QColor &right,
                     const QColor &wrong);

// What NIEUW of a series resets.
struct Series
{
    QList<TextBox *> boxes;
    RewardGroups rewards;
    Label *verdict = nullptr; // "nog eens ?"
    Label *counter = nullptr; // "0"
    Button *stop = nullptr;
    Button *start = nullptr;
    Button *nieuw = nullptr;
};

// NIEUW: every answer box emptied and white, the rewards hidden, "nog eens ?"
// as the verdict, the right answers and their counter at zero, STOP and
// START back and NIEUW gone.
void nieuwereeks(const Series &series, int &aantaljuist);

// Click-to-clear: the answer box becomes empty; nothing else changes.
void wisvak(QLineEdit *box);
// Click-to-clear from a button beside the box: the box becomes empty and
// takes the input focus; nothing else changes.
void wisvakknop(QLineEdit *box);

// The ten answer buttons "1" .. "10" of a window, shown or hidden in the
// order 1 to 10; nothing else of them changes.
void toonantwoordknoppen(const QList<Button *> &buttons);
void verbergantwoordknoppen(const QList<Button *> &buttons);

// One more exercise done: the counter grows by one and its label shows it.
void telgemaakt(int &counter, Label *label);

} // namespace rb
