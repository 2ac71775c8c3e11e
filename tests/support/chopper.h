#pragma once
// What a child does in the two chopper windows ("hakseltien" and "TE
// hakselaar"), on top of reading the window by its controls' names.

#include "exercises/tensunits/chopper.h"
#include "support/openwindow.h"

namespace rbtest {

template <class W>
class ChopperWindow : public OpenWindow<W>
{
public:
    ChopperWindow(ProgramFixture &f, const QString &boardButton) : OpenWindow<W>(f, boardButton) {}

    rb::TextBox *const box = this->w ? this->w->txtuitkomst : nullptr;

    // START, STOP, CONTROLE and the minus button, those the child sees.
    QStringList buttons() const { return this->visibleOf({"Command1", "cmdstop", "cmdcontrole", "cmdmin"}); }
    // The top ten-bar dragged onto the wood chipper and let go there.
    void chop()
    {
        pressMouse(this->w->cmd10[0]);
        moveHeld(this->w->imghakselaar);
        releaseMouse(this->w->imghakselaar);
    }
    // The minus button, the difference typed into the answer box, CONTROLE.
    void answer(const QString &typed)
    {
        click(this->w->cmdmin);
        type(box, typed);
        click(this->w->cmdcontrole);
    }
};

} // namespace rbtest
