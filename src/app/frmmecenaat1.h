#pragma once
// The introduction panel inside the main window, with the button
// "Klik hier en start !" that opens the first choice board.

#include "common/ui/form.h"

class frmmecenaat1 : public rb::Form
{
    Q_OBJECT
public:
    frmmecenaat1();

    rb::Frame *Frame1_1 = nullptr; // Frame1(1)
    rb::Button *cmdkombinnen = nullptr;
    rb::Picture *Image1[4] = {};
    rb::Label *lblpartner2 = nullptr;
    rb::Label *Label5 = nullptr;
    rb::Label *Label11 = nullptr;
    rb::Shape *Shape3 = nullptr;

    void cmdkombinnen_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
};
