#pragma once
// Distances between two cells of the hundred field. START marks a start cell
// and a target cell red; gliding over the field shows how far the cell under
// the pointer lies from the start cell, and a click writes the clicked number
// and the three sums and differences that link the two red numbers.

#include "common/ui/form.h"
#include "common/displays/hundredfield.h"

class frm100veldtel : public rb::Form
{
    Q_OBJECT
public:
    frm100veldtel();

    // The facts about the start number a and the target b (a != b).
    static QString verschiltekst(int a, int b);

    rb::Button *cmdstart = nullptr;
    rb::Button *cmdstop = nullptr;
    rb::TextBox *txtwaarde = nullptr;
    rb::Picture *Image8 = nullptr;
    rb::Label *lblinfor = nullptr;
    rb::Shape *Shape5 = nullptr;
    rb::Shape *Shape4 = nullptr;
    rb::Shape *Shape3 = nullptr;
    rb::Label *lblhint = nullptr;
    rb::Picture *Image7 = nullptr;
    rb::Picture *Image6 = nullptr;
    rb::Picture *Image5 = nullptr;
    rb::Picture *Image4 = nullptr;
    rb::Picture *Image3 = nullptr;
    rb::Picture *Image2 = nullptr;
    rb::Label *lblles = nullptr;
    rb::Picture *Image1 = nullptr;
    rb::Label *lblopgave = nullptr;
    rb::Shape *Shape2 = nullptr;
    rb::Shape *Shape1 = nullptr;
    rb::Shape *Shape6 = nullptr;
    rb::Shape *Shape7 = nullptr;
    rb::HundredField *optveld = nullptr;

    int doelgetal = 0;
    int startgetal = 0;

    void cmdstart_Click();
    void optveld_MouseMove(int index);
    void optveld_Click(int index);
    void cmdstop_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
};
