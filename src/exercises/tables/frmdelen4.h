#pragma once
// The division-table drill. A table button (":  2" .. ": 10") or "alles"
// poses product : table =; the child clicks one of the answer buttons "1" ..
// "10". Right: the window turns green and the verdict gives the
// multiplication that belongs to it. Wrong: red, the "=" crossed out and the
// whole table repeated as divisions. Twenty answers end the series with one
// space picture per right answer.

#include "exercises/tables/tabledrill.h"

class frmdelen4 : public TableDrillForm
{
    Q_OBJECT
public:
    frmdelen4();

    // Line k (1..10) of the repeat table of t (2..10): " 24 : 8 =   3 ".
    static QString deelregel(int t, int k);

    QList<rb::Button *> cmdlinks;   // cmdlinks[k - 1] is the button "k"
    rb::Button *cmdnieuw = nullptr; // new series
    rb::Label *lblproduct = nullptr;
    rb::Label *lbluitkomst = nullptr; // the clicked answer
    rb::Picture *Image2 = nullptr;
    rb::Shape *Shape1 = nullptr, *Shape2 = nullptr, *Shape3 = nullptr;

    int quotient = 0;

    void cmdlinks_Click(int k);
    void cmdnieuw_Click();
    void cmdstop_Click();

protected:
    void Form_Load() override;
    void herstart() override;
    void stelvraag() override;
    bool isJuist() const override { return antwoord == quotient; }
    QString omgekeerd() const override;
    QString regel(int t, int k) const override { return deelregel(t, k); }
    rb::Button *nieuwereeksknop() const override { return cmdnieuw; }

private:
    void nieuwereeks();
};
