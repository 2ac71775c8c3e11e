#pragma once
// The numbers before and after a number on the hundred field. The field
// shows every number from 0 to 100; START blanks three cells and lays an
// answer box over each, the child types the missing numbers and CONTROLE
// counts them as done, right and wrong. Any typing hides START and STOP
// until the next check. Each showing starts with a whole field and the
// counters at zero.

#include "exercises/numberorder/fillin.h"

class frmvoorna100 : public FillInForm
{
    Q_OBJECT
public:
    frmvoorna100();

    // Where cell n lies on the field, and box n over it (twips).
    static QPointF celPlaats(int n);
    static QPointF vakPlaats(int n);

    rb::Shape *Shape1 = nullptr; // the field's background
    rb::Shape *Shape2 = nullptr; // behind the counters
    rb::Picture *Image1 = nullptr; // the maker's mark

    void cmdstart_Click() override;
    void cmdstop_Click() override;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    int getalVan(int x) const override { return x; }
    // START takes the focus.
    void afterCheck() override;

private:
    void herstel();
    void nummerVeld();
};
