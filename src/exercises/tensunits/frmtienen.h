#pragma once
// "Tientallen leren kennen": START shows a number of tens (1 to 10) as orange
// bars at the top of a column of ten; the child clicks the button of their
// value ("10" ... "100"). A right click writes the number into the number
// box and reveals one more reward figure, a wrong one turns the box red.
// No series and no score.

#include "common/ui/form.h"

#include <QList>

class frmtienen : public rb::Form
{
    Q_OBJECT
public:
    frmtienen();

    rb::Button *cmstop = nullptr;
    QList<rb::Button *> answerButtons; // cmd10, Cmd20, ..., Cmd100: value 10 * (i + 1)
    rb::TextBox *txtaantalT = nullptr;
    rb::Button *cmdkies = nullptr;
    rb::Picture *Image6 = nullptr;
    rb::Label *lblinfo = nullptr;
    rb::Picture *Image5 = nullptr;
    rb::Shape *Shape3 = nullptr;
    QList<rb::Picture *> imgprima;
    rb::Shape *Shape2 = nullptr;
    rb::Picture *Image4 = nullptr;
    rb::Picture *Image3 = nullptr;
    rb::Picture *Image2 = nullptr;
    rb::Picture *Image1 = nullptr;
    rb::Picture *imgpijlL = nullptr;
    rb::Picture *imgpijlR = nullptr;
    QList<rb::Label *> lblstaaf;
    rb::Shape *Shape1 = nullptr;

    // The number of tens on show (1 to 10; 0 before the first START). STOP
    // keeps it.
    int tiental = 0;

    void cmdkies_Click();
    // The answer button worth 10 * k.
    void answer_Click(int k);
    void cmstop_Click();
};
