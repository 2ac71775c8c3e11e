/*
 * Gathers actions the exercise windows share: going back to the board with a reset before or after
 * the switch, the verdict, showing and hiding groups of reward widgets, emptying an answer box,
 * and counting finished exercises. Null widgets, boxes and labels are skipped, and an empty reset
 * function is not called.
 */
#include "common/series.h"

#include "common/program.h"

namespace rb {

void terugnaarbord(Form *window, const std::function<void()> &reset, ResetOrder order, const QString &opener)
{
    if (order == ResetOrder::Before && reset)
        reset();
    // The board is shown before the window hides, so with ResetOrder::After the reset runs on a
    // window that is already hidden.
    program().showForm(opener);
    window->hideForm();
    if (order == ResetOrder::After && reset)
        reset();
}

QString oordeel(int right, int seriesLength)
{
    const int wrong = seriesLength - right;
    switch (wrong) {
    case 0:
        return QStringLiteral("dat is super");
    case 1:
        return QStringLiteral("dat is uitstekend");
    case 2:
        return QStringLiteral("dat is prima");
    case 3:
        return QStringLiteral("dat is goed");
    case 4:
        return QStringLiteral("dat gaat al aardig");
    case 5:
        return QStringLiteral("je moet nog wat oefenen ");
    default:
        break;
    }
    // r < N - 5; a count above the series length cannot occur.
    return wrong > 5 ? QStringLiteral("vraag best even hulp ") : QStringLiteral("dat is super");
}

void eindereeks(int lastIndex, const QList<QList<QWidget *>> &groups)
{
    // With lastIndex 2 and two groups, index 0 of each group is shown, then index 1, then index 2;
    // a group shorter than the index is passed over.
    for (int i = 0; i <= lastIndex; ++i)
        for (const QList<QWidget *> &group : groups)
            if (i < group.size() && group[i])
                group[i]->setVisible(true);
}

void verbergbeloning(const QList<QList<QWidget *>> &groups)
{
    for (const QList<QWidget *> &group : groups)
        for (QWidget *w : group)
            if (w)
                w->setVisible(false);
}

void wisvak(QLineEdit *box)
{
    if (box)
        box->setText(QString());
}

void telgemaakt(int &counter, Label *label)
{
    // The counter stops at 32767 instead of passing it.
    if (counter < 32767)
        ++counter;
    if (label)
        label->setCaption(QString::number(counter));
}

} // namespace rb
