#pragma once
// The products of one table, clicked on the product field. The child picks
// a table with "x 2" .. "x 10"; the window lays out n rods of that value,
// the sum above them and n X t =, and numbers the hundred field; for the
// tables 2 to 9 only the 43 table products keep their number and the hint
// "klik op het juiste product" shows. A click on a cell copies its number
// into the product box; CONTROLE judges it. For 4 to 9 rods the question
// mark offers a way to reach n x t from 5 x t or 10 x t.

#include "exercises/rods/tablerodform.h"

class frmmaalplus2xp : public TableRodForm
{
    Q_OBJECT
public:
    frmmaalplus2xp();

    // The strategy for n rods of value t (n 4..9; empty for any other n).
    static QString hulptekst(int n, int t);

    rb::Label *lblhelp = nullptr;
    rb::Label *lblproduct = nullptr;
    rb::Button *cmdhelp = nullptr;

    QString antwoord() const override;
    void zetAntwoord(const QString &text) override;
    void wisnietproducten() override;

    void lbl100veld_Click(int index);
    void lblproduct_Click() { opnieuw(); }
    void cmdcontrole_Click() { controleer(); }
    void cmdfout_Click() { opnieuw(); }
    void cmdhelp_Click();
    void cmdnieuw_Click();
    void toonhulpknop();

protected:
    void buildFront() override;
    void buildEquation() override;
    void buildButtons() override;
    void tafelgekozen() override;
    void toonjuist() override;
};
