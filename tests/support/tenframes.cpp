/*
 * Turns a ten-frame board into a list of "key=value" strings that a test compares whole, using
 * small helpers that render a control as y/n, a caption or a step letter. It also lists the 36
 * number pairs that the addition and subtraction windows offer.
 */
#include "support/tenframes.h"

#include "support/harness.h"

namespace rbtest {

namespace {
QString yn(const QWidget *w) { return w->isVisible() ? QStringLiteral("y") : QStringLiteral("n"); }
QString box(const rb::Label *l) { return l->caption().isEmpty() ? QStringLiteral("_") : l->caption(); }
QString part(const rb::Label *l) { return l->isVisible() ? box(l) : QStringLiteral("-"); }
// Visible and enabled gives the capital letter, visible and disabled the small one, hidden '-'.
QChar step(const QWidget *b, char letter)
{
    if (!b->isVisible())
        return QLatin1Char('-');
    const QChar c = QLatin1Char(letter);
    return b->isEnabled() ? c : c.toLower();
}
} // namespace

QStringList boardState(const TenFrameBoard *w)
{
    QStringList eq;
    // Eleven boxes in the order of the equation line; box() ignores visibility, so a hidden box
    // still shows its caption or "_".
    for (const rb::Label *l : {w->lblgetal1, w->lblplus, w->lblgetal2, w->lblgelijk, w->lblgetal1b, w->lblplusb,
                               w->lblbijtel1, w->lblplusc, w->lblbijtel2, w->Label5, w->lbltotaal})
        eq << box(l);
    QList<int> second;
    for (int n = 2; n <= 9; ++n)
        if (w->tweedeKnop(n)->isVisible())
            second << n;
    bool row1 = true;
    // "y" only when all eight first-number buttons 2..9 are visible.
    for (int n = 2; n <= 9; ++n)
        row1 = row1 && w->eersteKnop(n)->isVisible();
    // The prompt counts as shown only when its shape, picture and label are all visible.
    const bool prompt = w->shpkies->isVisible() && w->imgkies->isVisible() && w->LBLKIES->isVisible();
    QString steps;
    steps += step(w->cmdvulaan10, 'V');
    steps += step(w->cmdvulaanrest, 'R');
    steps += step(w->cmdnieuw, 'S');
    steps += step(w->cmdstop, 'X');
    steps += step(w->cmdhelp, 'H');
    QStringList state{
        QStringLiteral("cells=") + shownRuns(w->imgwaarde),
        QStringLiteral("heap=") + shownRuns(w->imgtel),
        QStringLiteral("frame=") + w->Frame1->backColor().name(),
        QStringLiteral("vol=") + yn(w->lbltien),
        QStringLiteral("tienb=") + yn(w->lbltienb),
        QStringLiteral("eq=") + eq.join(QLatin1Char(' ')),
        QStringLiteral("split=") + box(w->lblbij1b) + QLatin1Char(' ') + box(w->lblbij2b),
        QStringLiteral("parts=") + part(w->lblbij1) + QLatin1Char(' ') + part(w->lblbij2),
        QStringLiteral("steps=") + steps,
        QStringLiteral("row1=") + (row1 ? QStringLiteral("y") : QStringLiteral("n")),
        QStringLiteral("row2=") + indexRuns(second),
        QStringLiteral("prompt=") + (prompt ? QStringLiteral("y") : QStringLiteral("n")),
        QStringLiteral("brug=") + yn(w->imgbrug),
        QStringLiteral("les=") + yn(w->lblles) + yn(w->lblbruga) + yn(w->imgappel),
    };
    // imgvraag is null on the addition board, so its entry is added only when the picture exists.
    if (w->imgvraag)
        state << QStringLiteral("vraag=") + yn(w->imgvraag);
    return state;
}

QList<QPair<int, int>> additionPairs()
{
    QList<QPair<int, int>> pairs;
    for (int a = 2; a <= 9; ++a)
        for (int b = 11 - a; b <= 9; ++b)
            pairs.append({a, b});
    return pairs;
}

QList<QPair<int, int>> subtractionPairs()
{
    QList<QPair<int, int>> pairs;
    for (int a = 11; a <= 18; ++a)
        for (int b = a - 9; b <= 9; ++b)
            pairs.append({a, b});
    return pairs;
}

} // namespace rbtest
