#pragma once
// The plus/min chooser, the way into the drills: "kies hier" on a board
// with "plus" (the addition drill menu), "min" (the subtraction drill menu)
// and STOP (back to the second choice board). It stays on the screen beside
// the menu it opens, and has no title bar.

#include "common/ui/form.h"

class frmSplash : public rb::Form
{
    Q_OBJECT
public:
    frmSplash();

    rb::Frame *Frame1 = nullptr;
    rb::Label *lblProductName = nullptr;
    rb::Picture *imgLogo = nullptr;
    rb::Button *cmdplus = nullptr;
    rb::Button *cmdmin = nullptr;
    rb::Button *Command1 = nullptr;

    void cmdplus_Click();
    void cmdmin_Click();
    void Command1_Click();

protected:
    void Form_Load() override;

private:
    void openMenu(const QString &menu);
};
