/*
 * Reads what a child sees of a rod window into plain values that a test can compare: the rods
 * shown, the sum row, the numbered and coloured cells of the hundred field, the paws and the table
 * buttons. It also builds the expected values: rod names, the multiples of a table and which of
 * two controls is drawn on top. Every function only reads the window.
 */
#include "support/rods.h"

#include "common/ui/units.h"

#include <QMap>

namespace rbtest {

QStringList rodsSeen(const RodForm *w)
{
    // Scans values 1..10 and rows 0..9 in that order, so names come sorted by value, then by row.
    QStringList names;
    for (int t = 1; t <= 10; ++t)
        for (int i = 0; i < 10; ++i)
            if (w->rod(t, i)->isVisible())
                names << w->rod(t, i)->objectName();
    return names;
}

QStringList rodNames(int t, int n)
{
    QStringList names;
    for (int i = 0; i < n; ++i)
        names << QStringLiteral("shp%1(%2)").arg(t).arg(i);
    return names;
}

QString sumSeen(const RodForm *w)
{
    // Keyed by x, so terms and plus signs come out left to right; two visible labels at the same x
    // keep only the one inserted last, a plus sign over a term.
    QMap<int, QString> byLeft;
    for (const rb::Label *l : w->lblcijfer1)
        if (l->isVisible())
            byLeft.insert(l->x(), l->caption());
    for (const rb::Label *l : w->lblplus)
        if (l->isVisible())
            byLeft.insert(l->x(), l->caption());
    return QStringList(byLeft.values()).join(QLatin1Char(' '));
}

QSet<int> numberedCells(const RodForm *w)
{
    QSet<int> cells;
    for (int n = 0; n <= 100; ++n)
        if (!w->lbl100veld->caption(n).isEmpty())
            cells.insert(n);
    return cells;
}

QSet<int> colouredCells(const RodForm *w)
{
    QSet<int> cells;
    for (int n = 0; n <= 100; ++n) {
        const rb::Label *cell = w->lbl100veld->label(n);
        // Grey with white text is the plain cell; a change in either colour makes it count.
        if (cell->backColor() != rb::bgr(0x00808080) || cell->foreColor() != rb::white())
            cells.insert(n);
    }
    return cells;
}

int pawsSeen(const RodForm *w)
{
    int n = 0;
    for (const rb::Picture *p : w->imgvoet)
        n += p->isVisible() ? 1 : 0;
    return n;
}

QString tableRow(const TableRodForm *w)
{
    QString s;
    auto letter = [&s](const QWidget *b, char c) {
        // char(c + 32) turns an ASCII capital into its small letter, so 'K' becomes 'k'.
        s += !b->isVisible() ? QLatin1Char('-') : b->isEnabled() ? QLatin1Char(c) : QLatin1Char(char(c + 32));
    };
    letter(w->cmdkies, 'K');
    for (int k = 2; k <= 10; ++k)
        letter(w->tafelknop(k), char('A' + k - 2));
    return s;
}

bool liesOver(const QWidget *front, const QWidget *back)
{
    const QObjectList &siblings = front->parentWidget()->children();
    // If `back` is not a child of the same parent, indexOf gives -1 and the result is true.
    return siblings.indexOf(front) > siblings.indexOf(back); // later children are drawn later
}

QSet<int> multiples(int t)
{
    QSet<int> cells;
    // For t = 0 the set holds only 0.
    for (int k = 0; k <= 10; ++k)
        cells.insert(k * t);
    return cells;
}

} // namespace rbtest
