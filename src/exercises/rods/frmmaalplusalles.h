#pragma once
// All tables mixed. START draws a rod value t (1..10) and a number of rods n
// (2..10), lays the rods with their sum and writes n X t =; the hundred
// field keeps only the 43 table products. A click on a cell puts its number
// in the answer field; CONTROLE judges it. A wrong answer colours the
// multiples of t on the field, which stay coloured until NIEUW.

#include "exercises/rods/rodform.h"

class frmmaalplusalles : public RodForm
{
    Q_OBJECT
public:
    frmmaalplusalles();

    rb::Label *lbluitkomst = nullptr;
    rb::Button *cmdstart = nullptr;

    QString antwoord() const override;
    void zetAntwoord(const QString &text) override;

    void cmdstart_Click();
    void cmdcontrole_Click() { controleer(); }
    void cmdfout_Click() { opnieuw(); }
    void lbluitkomst_Click() { opnieuw(); }
    void lbl100veld_Click(int index);
    void cmdnieuw_Click();
    void cmdstop_Click();

protected:
    void buildFront() override;
    void buildDecoration() override;
    void buildButtons() override;
    void toonjuist() override;
    void toonfout() override;
};
