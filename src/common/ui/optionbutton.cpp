#include "common/ui/optionbutton.h"

namespace rb {

OptionButton::OptionButton(QWidget *parent) : Button(parent)
{
    setCheckable(true);
    setAutoExclusive(false); // the group is kept here, so the program can release every member
    setGraphical(true);
    setFocusPolicy(Qt::ClickFocus);
}

void OptionButton::choose()
{
    if (QWidget *container = parentWidget()) {
        for (QObject *o : container->children()) {
            auto *other = qobject_cast<OptionButton *>(o);
            if (other && other != this && other->isChecked())
                other->setChecked(false);
        }
    }
    setChecked(true);
}

void OptionButton::release() { setChecked(false); }

OptionButton *OptionButton::chosenIn(const QWidget *container)
{
    if (!container)
        return nullptr;
    for (QObject *o : container->children()) {
        auto *b = qobject_cast<OptionButton *>(o);
        if (b && b->isChecked())
            return b;
    }
    return nullptr;
}

// A click chooses the button; clicking the chosen one keeps it chosen.
void OptionButton::nextCheckState() { choose(); }

} // namespace rb
