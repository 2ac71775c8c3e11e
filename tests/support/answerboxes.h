#pragma once
// Awkward text in every answer box.
//
// findAnswerBoxes() shows every top-level window the program has (through
// its registry, with the main window disabled as the boards leave it), one
// at a time (what its buttons opened is hidden again), and collects the text
// boxes a child can type into, single-line and multi-line: visible, enabled,
// not read-only. A box that only becomes usable after a button of its window
// (START, NIEUW) is found by clicking the window's buttons once; the other
// members of a group of boxes of which one showed, by playing on (below).
//
// A box that only a drag or a choice opens is reached through the window's
// opening steps (openings() in answerboxes.cpp: a row per window, "click this
// control, drag that one onto this one"), and else by a child's random play
// in the window. Every text box a window has is either reached so or listed
// there as one the program only writes into; the sweep reports per window
// what it typed into and what it could not reach.
//
// tryAwkwardTexts() reaches the box again the same way before each text; a
// box that comes only now and then (a blank drawn at random) by playing on,
// round after round: the window's buttons that show clicked in turn, or,
// when none shows, a digit typed into each box it offers. It then types
// each text into the box as a child does
// (click in it, clear it, type) and triggers the window's check: Enter in
// the box, then every visible enabled button of the window, one at a time,
// showing the window again whenever a click hid it. After every step it
// expects what the windows' own rules allow and nothing else:
//   - every rule of the whole program still holds (support/randomchild.h);
//   - the only message box is the digits-only warning ("Je mag alleen
//     cijfers invoegen", title "Let eens op !!"), after which the box is
//     empty (or, in a box judged at every keystroke, holds only the keys
//     typed after the warning);
//   - the box keeps what was typed (a text comparison), is emptied, shows
//     the placeholder "?" of a place still to fill in, or
//     shows a whole number within the 16-bit range (the empty-as-zero rule
//     writes "0"); a box whose window writes its own text into it (a drawn
//     sign) and that carries the property rbProgramText may show that text;
//   - no text of the window shows a number outside the 16-bit range, an
//     infinity or a "not a number" that the child did not type (another
//     box the child can type into shows the child's own typing).
// A step that does not finish within a minute stops the process with the
// window, box and text it was at.

#include "support/randomchild.h"

namespace rbtest {

struct AnswerBox
{
    QString window;
    QString box; // objectName: "txtAntwoord", "txtinvul(3)"
};

// What the sweep saw of one window: its text boxes, those a child could type
// into, and those it never reached (display boxes excluded).
struct WindowBoxes
{
    QString window;
    QStringList reached;
    QStringList unreached;
};

// With `only`, just those windows.
QList<AnswerBox> findAnswerBoxes(ChildSession &session, QList<WindowBoxes> *report = nullptr,
                                 const QStringList &only = {});

// The windows of one share of the sweep, from REKENBORD_SWEEP_SHARD="k/n"
// (share k of n, counted from 1): every n-th window of the registry. Empty
// (every window) when it is not set.
QStringList sweepShare();

// The texts typed into every box ("" is the empty answer).
const QStringList &badAnswers();

// The share of `texts` that box b gets: all of them, except in a group of
// more than twelve boxes (the cells of a hundred field), whose members take
// the texts in turns, so that every box is typed into and every text tried.
QStringList textsFor(const AnswerBox &b, const QList<AnswerBox> &boxes, const QStringList &texts);

// What went wrong, one line per fault; empty when the box took every text.
QStringList tryAwkwardTexts(ChildSession &session, const AnswerBox &box, const QStringList &texts);

} // namespace rbtest
