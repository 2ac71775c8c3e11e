#pragma once
// The multiplication-table drill. A table button ("x  2" .. "x 10") or
// "alles" poses factor x table =; the child types the product and presses
// the check (the space picture). Right: the window turns green and the
// verdict gives the division that belongs to it. Wrong: red, the "=" crossed
// out, the box locked until the next exercise and the whole table repeated.
// Twenty answers end the series with one space picture per right answer.

#include "exercises/tables/tabledrill.h"

class frmmaal4 : public TableDrillForm
{
    Q_OBJECT
public:
    frmmaal4();

    // Line k (1..10) of the repeat table of t (2..10): "  7 x 4 =   28 ".
    static QString maalregel(int t, int k);

    rb::Button *cmdnieuw2 = nullptr; // new series
    rb::TextBox *txtproduct = nullptr;
    rb::Button *cmdnieuw = nullptr;  // the check
    rb::Label *lblquotient = nullptr; // the factor
    rb::Picture *Image6 = nullptr;
    rb::Shape *Shape1 = nullptr, *Shape2 = nullptr, *Shape3 = nullptr;

    int factor = 0;

    void cmdnieuw_Click();
    void cmdnieuw2_Click();
    void cmdstop_Click();
    void txtproduct_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void herstart() override;
    void stelvraag() override;
    bool isJuist() const override;
    QString omgekeerd() const override;
    QString regel(int t, int k) const override { return maalregel(t, k); }
    void foutExtra() override;
    rb::Button *nieuwereeksknop() const override { return cmdnieuw2; }

private:
    bool m_answerFits = false; // the typed answer lies within -32768..32767
    void nieuwereeks();
};
