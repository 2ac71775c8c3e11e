#pragma once
// "autoteller": a sum or difference of two tens-and-units numbers worked out
// on a step counter. The counter starts at the first number; the child
// drives it with " + 10", "+ 1", "- 10" and "- 1" until it shows the result,
// while a second row writes the steps out (first number, sign, tens, sign,
// units, =, counter). The orange button copies the counter into the sum, the
// green one judges it: green band and green lights, or red band, red lights
// and a struck-through "=".
//
// The counter and the two step sums are kept in wide integers: a child who
// keeps pressing one step button sees the right number however far it goes.

#include "common/ui/form.h"

class frmautoteller2 : public rb::Form
{
    Q_OBJECT
public:
    frmautoteller2();

    // Top band.
    rb::Shape *Shape2 = nullptr;
    rb::Label *lblgetal1 = nullptr;
    rb::Label *lblteken = nullptr;
    rb::Label *lblgetal2 = nullptr;
    rb::Label *lblgelijk = nullptr;
    rb::Label *lbluitkomst = nullptr;
    rb::Line *linefout = nullptr;
    // Split row.
    rb::Label *lbltienen = nullptr;
    rb::Label *lblenen = nullptr;
    rb::Picture *imgrood[2] = {};
    rb::Picture *imggroen[2] = {};
    // Second row.
    rb::Label *lblgetal1kopie = nullptr;
    rb::Label *lblteken2 = nullptr;
    rb::Label *lbltienen2 = nullptr;
    rb::Label *lblteken3 = nullptr;
    rb::Label *lblenen2 = nullptr;
    rb::Label *lblgelijk2 = nullptr;
    rb::Label *lblautoteller = nullptr;
    rb::Shape *Shape1 = nullptr;
    rb::Label *lblgt = nullptr;
    rb::Label *lbltest = nullptr;
    rb::Label *lblteller = nullptr;
    // Bottom band.
    rb::Shape *Shape4 = nullptr;
    rb::Button *cmdplus = nullptr;
    rb::Button *cmdplus10 = nullptr;
    rb::Button *cmdplus1 = nullptr;
    rb::Button *cmdcontrole = nullptr;
    rb::Button *cmdcontrol = nullptr;
    rb::Button *cmdmin = nullptr;
    rb::Button *cmdmin10 = nullptr;
    rb::Button *cmdmin1 = nullptr;
    rb::Button *cmdstop = nullptr;
    rb::Picture *Image2 = nullptr;

    int tiental1 = 0;  // tens of the first number (10 ... 90)
    int eenheid1 = 0;  // units of the first number (1 ... 9)
    int tiental2 = 0;  // tens of the second number (10 ... 40)
    int eenheid2 = 0;  // units of the second number (1 ... 9)
    int getal2 = 0;    // the second number
    long long tellerstand = 0;     // the counter
    long long tienstappen = 0;     // sum of the tens steps
    long long eenheidstappen = 0;  // sum of the unit steps

    void cmdplus_Click();
    void cmdmin_Click();
    void cmdplus10_Click();
    void cmdplus1_Click();
    void cmdmin10_Click();
    void cmdmin1_Click();
    void cmdcontrole_Click();
    void cmdcontrol_Click();
    void cmdstop_Click();

    void wisteller();
    void verbergknoppen();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void nieuweOefening(bool sum);
    void eenheidstap(int step);
    void tienstap(int step);
    void toonstapknoppen();
};
