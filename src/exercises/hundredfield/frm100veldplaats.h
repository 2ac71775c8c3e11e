#pragma once
// Placing a number on the hundred field. NIEUW shows a number from 11 to 99
// (never a ten); the child clicks its cell on a field that shows only its
// axes. The cell turns green or red and a text names the number's column
// and row. Four seconds after a new number a "?" offers to number the whole
// field. After five numbers, three flags per right answer appear in each of
// two flag groups.

#include "common/ui/form.h"
#include "common/displays/hundredfield.h"

class frm100veldplaats : public rb::Form
{
    Q_OBJECT
public:
    frm100veldplaats();

    static constexpr int kSeries = 5;

    // The directions after an answer: right or wrong, with the column and
    // the ten that ends the row of 10 * tiental + eenheid.
    static QString aanwijzing(bool right, int tiental, int eenheid);

    rb::Frame *frame100 = nullptr;
    rb::Label *lblmemo2 = nullptr;
    rb::HundredField *lbl100veld = nullptr;
    rb::Label *lblgetal2 = nullptr;
    rb::Label *lblgetal = nullptr;
    rb::Button *cmdnieuw = nullptr;
    rb::Label *lblmemo = nullptr;
    rb::Label *lblteller = nullptr;
    rb::Line *Line1 = nullptr;
    rb::Label *Lbltotaal = nullptr;
    rb::Shape *Shape2 = nullptr;
    rb::Button *cmdstop = nullptr;
    rb::Button *cmdnieuw2 = nullptr;
    rb::Button *cmdhelp = nullptr;
    rb::Timer *tmrhelp = nullptr;
    rb::Timer *tmrtoonhelp = nullptr;
    rb::Label *lblcontrole = nullptr;
    QList<rb::Picture *> imgvlag;
    QList<rb::Picture *> imgvlaggen;
    rb::Picture *Image1 = nullptr;

    int getal = 0;
    int tiental = 0;
    int eenheid = 0;
    int aantaljuist = 0;
    int aantalgemaakt = 0;

    void cmdnieuw_Click();
    void lbl100veld_Click(int index);
    void eindereeks();
    void tmrhelp_Timer();
    void tmrtoonhelp_Timer();
    void cmdhelp_Click();
    void cmdnieuw2_Click();
    void cmdstop_Click();
    void wisveld();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void resetCounters();
};
