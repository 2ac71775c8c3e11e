#pragma once
// Finding a number on the hundred field by its column and row. START draws
// a number from 11 to 99 (never a ten) and asks for it by its units column
// and the ten that ends its row; the field shows only its axes. Clicking a
// column's top cell or a row's ten paints that line light yellow, and the
// first click uncovers every number. CONTROLE (the green car) judges the
// last clicked cell and, when it is right, tells fourteen lines of facts
// about the number.

#include "common/ui/form.h"
#include "common/displays/hundredfield.h"

class frm100veld : public rb::Form
{
    Q_OBJECT
public:
    frm100veld();

    // The facts about n shown after a right answer (starts with CR LF).
    static QString lestekst(int n);
    // The task for the units digit and the ten that ends the row.
    static QString opgavetekst(int eenheid, int rijtiental);
    // The cells that a click on axis cell `index` paints (none for others).
    static QList<int> lijnVan(int index);

    rb::Button *cmdstop = nullptr;
    rb::Button *cmdstart = nullptr;
    rb::TextBox *txtwaarde = nullptr;
    rb::Button *cmdcontrole = nullptr;
    rb::Picture *Image2 = nullptr;
    rb::Label *Label1 = nullptr;
    rb::Shape *Shape5 = nullptr;
    rb::Shape *Shape4 = nullptr;
    rb::Shape *Shape3 = nullptr;
    rb::Shape *Shape2 = nullptr;
    rb::Label *lblles = nullptr;
    rb::Picture *Image1 = nullptr;
    rb::Label *lblopgave = nullptr;
    rb::Label *lblgetal = nullptr;
    rb::Shape *Shape1 = nullptr;
    rb::HundredField *optveld = nullptr;

    int eenheid = 0;
    int tiental = 0;
    int rijtiental = 0;
    int getal = 0;

    void cmdstart_Click();
    void optveld_Click(int index);
    void cmdcontrole_Click();
    void cmdstop_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
};
