#pragma once
// What the program's own controls tell assistive technology (screen readers).
//
// Labels, frames and pictures are painted by hand, so the toolkit knows
// nothing of what they show; these interfaces tell it:
// - a label is static text named by its caption as shown (CR LF as a line
//   break);
// - a frame is a group named by its caption;
// - a picture is a graphic, named where the window gives it a name
//   (setAccessibleName) because the picture carries meaning (a red or a green
//   light);
// - a push button is named by its caption; a button with only a picture face
//   by its accessible name, else by its description (the tooltip), else, for
//   the START and STOP signs, by the sign: the STOP sign reads "STOP";
// - shapes and lines are decoration and are left out of the tree.
// Visibility and the enabled state are those the child sees.

class QWidget;

namespace rb {

// Installs the interfaces; the program does this once at start-up, before
// any window is made.
void installAccessibility();

// Tells assistive technology that what a control shows as its name changed
// (a label's or a frame's caption), so that a new verdict is announced.
void announceNameChange(QWidget *control);

} // namespace rb
