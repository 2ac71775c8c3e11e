#pragma once
// The numbers before and after a number on a number line. The child types a
// start (0 to 90; a larger one gives a start drawn at random) and START
// numbers eleven cells on a white line from it, leaving three blank with an
// answer box under each; the child types the missing numbers and CONTROLE
// counts them as done, right and wrong. The counters grow with every check
// and start again at zero each time the window is shown.

#include "exercises/numberorder/fillin.h"

class frmvoorna : public FillInForm
{
    Q_OBJECT
public:
    frmvoorna();

    // The start that a start box text gives: its number rounded (halves to
    // even), or, for a number above 90 or below the smallest start, nothing
    // (the start is then drawn). Empty and non-numeric text read as 0.
    static std::optional<int> startVan(const QString &text);
    // A start drawn at random: 1 to 89.
    static int willekeurigeStart();

    rb::Shape *Shape4 = nullptr;
    rb::Line *Line1 = nullptr;
    rb::Label *lblkies = nullptr;
    rb::TextBox *txtstart = nullptr;
    rb::Shape *Shape3 = nullptr;
    rb::Picture *Image1 = nullptr; // the maker's mark

    int start = 0;

    void txtstart_Change();
    void cmdstart_Click() override;
    void cmdstop_Click() override;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    int getalVan(int x) const override { return start + x; }
    // The start box is emptied and takes the focus.
    void afterJudging() override;
};
