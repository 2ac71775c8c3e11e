#pragma once
// The two rod windows in which the child picks the table: a row along the
// top with "kies" and the table buttons "x 2" .. "x 10". A table button
// draws the number of rods and lays out an exercise of its table; while the
// exercise runs, the row shows only "kies" and the pressed button, both
// disabled, and STOP is hidden. NIEUW frees the row again, "kies" shows all
// nine table buttons and STOP leaves the full row behind.

#include "exercises/rods/rodform.h"

class TableRodForm : public RodForm
{
    Q_OBJECT
public:
    rb::Shape *Shape5 = nullptr; // the band behind the row
    rb::Button *cmdkies = nullptr;
    QList<rb::Button *> cmdx; // cmdx[K - 2] is the button "x K"
    rb::Button *tafelknop(int k) const;

    // The group routines of the row.
    void verbergtafelknoppen();
    void toontafelknoppen();
    void blokkeertafelknoppen();
    void vrijtafelknoppen();

    void cmdx_Click(int k);
    void cmdkies_Click();
    void cmdstop_Click();

protected:
    using RodForm::RodForm;

    // The band and the row on it, CONTROLE, NIEUW, STOP and FOUT: the
    // buttons the two windows share, made first among their buttons.
    void makeButtons();
    void makeRow();
    void makeBand();
    // The window's own step of a table button, after the field is numbered.
    virtual void tafelgekozen() = 0;
    // What takes the focus once the exercise is laid out (nothing by default).
    virtual QWidget *focusNaTafel() { return nullptr; }
};
