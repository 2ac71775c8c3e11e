#pragma once
// The products of one table, typed. The child picks a table with "x 2" ..
// "x 10"; the window lays out n rods of that value (n 2..10 drawn), the sum
// above them, n X t = with an empty answer box, and colours the multiples of
// t on the hundred field. The child types the product and presses CONTROLE:
// the tick, 51 blue paws and NIEUW, or "fout : opnieuw", the cross and FOUT.

#include "exercises/rods/tablerodform.h"

class frmmaalplus2 : public TableRodForm
{
    Q_OBJECT
public:
    frmmaalplus2();

    rb::TextBox *txtaantal1 = nullptr;
    rb::Button *cmdfoutje = nullptr;

    QString antwoord() const override;
    void zetAntwoord(const QString &text) override;

    void cmdcontrole_Click() { controleer(); }
    void cmdfout_Click() { opnieuw(); }
    void txtaantal1_Click() { opnieuw(); }
    void cmdfoutje_Click();
    void cmdnieuw_Click();

protected:
    void buildButtons() override;
    void tafelgekozen() override { kleurtafel(); }
    QWidget *focusNaTafel() override { return txtaantal1; }
};
