#pragma once
// Multiplication as repeated addition: how many times? START lays n rods of
// value t (n 2..10, t 1..10), writes t + t + ... + t above them and colours
// the multiples of t on the hundred field; the equation line reads
// [answer] X t = n x t, and the child types n, the number of times t is
// added. A right answer brings the tick, 51 green paws and NIEUW; a wrong
// one "fout : opnieuw", the cross and FOUT. "foutje" empties the box.

#include "exercises/rods/rodform.h"

class frmmaalplus : public RodForm
{
    Q_OBJECT
public:
    frmmaalplus();

    rb::TextBox *txtaantal1 = nullptr;
    rb::Button *cmdfoutje = nullptr;
    rb::Button *cmdstart = nullptr;

    QString antwoord() const override;
    void zetAntwoord(const QString &text) override;
    int sleutel() const override { return laatstestaaf + 1; }

    void cmdstart_Click();
    void cmdcontrole_Click() { controleer(); }
    void cmdfout_Click();
    void txtaantal1_Click();
    void cmdfoutje_Click();
    void cmdnieuw_Click();
    void cmdstop_Click();

protected:
    void buildDecoration() override;
    void buildButtons() override;
    void toonjuist() override;
};
