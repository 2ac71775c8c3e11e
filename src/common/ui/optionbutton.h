#pragma once
// An option button drawn as a push button: it stays pressed in while it is
// the chosen one. The option buttons of one container form one exclusive
// group: a click chooses the clicked button, releases the one chosen before
// and reports clicked() (with the member's index in index()). Releasing a
// button from the program (release()) reports nothing.

#include "common/ui/controls.h"

namespace rb {

class OptionButton : public Button
{
    Q_OBJECT
public:
    explicit OptionButton(QWidget *parent = nullptr);

    bool isChosen() const { return isChecked(); }
    // Chooses this button and releases the others of its container; reports
    // nothing.
    void choose();
    // Releases this button; reports nothing.
    void release();

    // The chosen button among the option buttons of a container, or null.
    static OptionButton *chosenIn(const QWidget *container);

protected:
    void nextCheckState() override;
};

} // namespace rb
