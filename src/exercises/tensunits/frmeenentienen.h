#pragma once
// "TE leren kennen": START draws a number from 11 to 88 (both digits 1 to 8)
// as orange tens bars above a row of silver unit cells. The child answers
// how many tens (digit buttons "1" ... "9"), then how many units; each right
// answer turns the number box green and shows a reward figure, a wrong one
// turns it red. When both are right the box shows the number and the word
// label shows it in Dutch words.

#include "common/ui/form.h"

#include <QList>

class frmeenentienen : public rb::Form
{
    Q_OBJECT
public:
    frmeenentienen();

    rb::Button *cmdkies = nullptr;
    rb::Button *cmdstop = nullptr;
    rb::TextBox *txtaantalT = nullptr;
    QList<rb::Button *> tensButtons;  // cmd10, Cmd20, ..., Cmd90: captions "1" ... "9"
    QList<rb::Button *> unitButtons;  // cmd1 ... cmd9
    QList<rb::Label *> lblstaaf;      // nine tens bars
    QList<rb::Label *> lblstaaf1;     // ten unit cells
    QList<rb::Picture *> imgprima;
    rb::Label *lblinfo = nullptr;
    rb::Label *lblleesgetal = nullptr;
    rb::Picture *Image1 = nullptr;
    rb::Picture *Image2 = nullptr;
    rb::Picture *Image3 = nullptr;
    rb::Picture *Image4 = nullptr;
    rb::Picture *Image5 = nullptr;
    rb::Picture *Image6 = nullptr;
    rb::Picture *imgpijlL = nullptr;
    rb::Picture *imgpijlR = nullptr;
    rb::Shape *Shape1 = nullptr;
    rb::Shape *Shape2 = nullptr;
    rb::Shape *Shape3 = nullptr;
    rb::Shape *Shape4 = nullptr;

    // The exercise number is 10 * tiental + eenheid; both 1 to 8 (0 before
    // the first START).
    int tiental = 0;
    int eenheid = 0;

    void cmdkies_Click();
    void tens_Click(int k);  // the tens button with caption k
    void units_Click(int k); // the units button with caption k
    void cmdstop_Click();

    void toontientalknoppen();
    void verbergtientalknoppen();
    void tooneenheidknoppen();
    void verbergeenheidknoppen();

protected:
    void Form_Load() override;
    void Form_Activate() override;
};
