#pragma once
// Small helpers for the look of controls as the window designs give them.

#include "common/ui/controls.h"
#include "common/ui/fonts.h"

namespace rb {

// A design font in italics.
inline QFont italicFont(const QString &family, double pointSize, bool bold = false)
{
    QFont f = designFont(family, pointSize, bold);
    f.setItalic(true);
    return f;
}

// A push button in the graphical style: back colour, picture face, tooltip.
inline Button *faceButton(Button *b, const QColor &back, const QPixmap &face, const QString &tooltip = QString())
{
    b->setGraphical(true);
    b->setBackColor(back);
    b->setPicture(face);
    if (!tooltip.isEmpty())
        b->setToolTip(tooltip);
    return b;
}

// A label's colours, font and alignment.
inline Label *styleLabel(Label *l, const QColor &back, const QColor &fore, const QFont &font,
                         Qt::Alignment align = Qt::AlignLeft)
{
    l->setBackColor(back);
    l->setForeColor(fore);
    l->setFont(font);
    l->setAlignment(align);
    return l;
}

} // namespace rb
