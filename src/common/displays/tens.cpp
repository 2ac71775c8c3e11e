/*
 * Builds and drives the tens-bar columns and unit-cell rows. The make functions create hidden,
 * bordered labels through one shared helper. The show functions make every label of a group
 * visible, then recolour and recaption each one by whether its index is below the count. The hide
 * functions change only visibility, so a later show call must rewrite colour and caption, and
 * setPlace does that for every label.
 */
#include "common/displays/tens.h"

#include "common/ui/units.h"

namespace rb {

namespace {

// Every label starts hidden, so a new group stays invisible until a show call; the caption given
// here is the counted caption, which the first show call may clear.
Label *makePlace(QWidget *container, const QString &name, int index, double left, double top, double width,
                 double height, const QString &caption, const QColor &back)
{
    auto *l = new Label(container);
    nameControl(l, name, index);
    l->setGeometry(twRect(left, top, width, height));
    l->setCaption(caption);
    l->setBackColor(back);
    l->setForeColor(black());
    l->setBorder(true);
    l->setAlignment(Qt::AlignHCenter);
    l->hide();
    return l;
}

void setPlace(Label *l, bool counted, const QColor &countedColor, const QString &countedCaption)
{
    // Colour first, then caption, as every window draws them.
    l->setBackColor(counted ? countedColor : emptyPlaceColor());
    l->setCaption(counted ? countedCaption : QString());
}

} // namespace

QList<Label *> makeTensBars(QWidget *container, const QString &name, int count, double left, double top,
                            double width, double height, double pitch)
{
    QList<Label *> bars;
    for (int i = 0; i < count; ++i)
        bars.append(makePlace(container, name, i, left, top + pitch * i, width, height, QStringLiteral("10"),
                              tensBarColor()));
    return bars;
}

QList<Label *> makeUnitCells(QWidget *container, const QString &name, const QList<double> &lefts, double top,
                             double width, double height)
{
    QList<Label *> cells;
    for (int i = 0; i < lefts.size(); ++i)
        cells.append(makePlace(container, name, i, lefts[i], top, width, height, QStringLiteral("1"),
                               emptyPlaceColor()));
    return cells;
}

void toontientallen(const QList<Label *> &bars, int n)
{
    for (Label *bar : bars)
        bar->setVisible(true);
    // Every bar is rewritten: with n = 3 on a column of five, bars 0..2 get orange and "10" and
    // bars 3 and 4 get white and an empty caption; a negative n leaves them all empty.
    for (int i = 0; i < bars.size(); ++i)
        setPlace(bars[i], i < n, tensBarColor(), QStringLiteral("10"));
}

void verbergstaven(const QList<Label *> &bars, TextBox *numberBox)
{
    for (Label *bar : bars)
        bar->setVisible(false);
    // Without a number box only the bars are hidden.
    if (!numberBox)
        return;
    numberBox->setBackColor(numberBoxColor());
    numberBox->setText(QString());
}

void tooneenheden(const QList<Label *> &cells, int n)
{
    // Counts outside 1..9 return before anything is shown, so the row keeps its former look and
    // visibility.
    if (n < 1 || n > 9)
        return;
    for (Label *cell : cells)
        cell->setVisible(true);
    for (int i = 0; i < cells.size(); ++i)
        setPlace(cells[i], i < n, unitCellColor(), QStringLiteral("1"));
}

void verbergeenheden(const QList<Label *> &cells)
{
    for (Label *cell : cells)
        cell->setVisible(false);
}

} // namespace rb
