#pragma once
// Counting steps on the hundred field. START picks a start number (11 to 99,
// never a ten), shows it large and colours its cell dark green. Gliding over
// the field shows the sum or difference from the start number to the cell
// under the pointer; a click colours that cell too and writes the sum with
// its inverse.

#include "common/ui/form.h"
#include "common/displays/hundredfield.h"

class frmhonderdveldtel : public rb::Form
{
    Q_OBJECT
public:
    frmhonderdveldtel();

    // The sum from s to c: "47 + 5 = 52", "47 -7 = 40".
    static QString glijtekst(int s, int c);
    // That sum, an empty line and its inverse: "47 + 5 = 52", "", "52 - 5 = 47".
    static QString kliktekst(int s, int c);

    rb::Button *cmdstop = nullptr;
    rb::Button *cmdstart = nullptr;
    rb::Frame *frame100 = nullptr;
    rb::Label *lblmemo2 = nullptr;
    rb::HundredField *lbl100veld = nullptr;
    rb::Picture *Image1 = nullptr;
    rb::Picture *imgveld1 = nullptr;
    rb::Shape *ShpHkies1 = nullptr; // ShpHkies(1)
    rb::Label *lblstart = nullptr;
    rb::Label *lbljuist = nullptr;
    rb::Shape *Shape2 = nullptr;
    rb::Shape *Shape3_0 = nullptr; // Shape3(0)
    rb::Shape *Shape1 = nullptr;

    int eenheid = 0;
    int tiental = 0;
    int startgetal = 0;

    void cmdstart_Click();
    void lbl100veld_MouseMove(int index);
    void lbl100veld_Click(int index);
    void cmdstop_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
};
