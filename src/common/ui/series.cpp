#include "common/ui/series.h"

#include "common/rules/numbers.h"
#include "common/ui/program.h"

namespace rb {

void terugnaarbord(Form *window, const std::function<void()> &reset, ResetOrder order, const QString &opener)
{
    if (order == ResetOrder::Before && reset)
        reset();
    program().showForm(opener);
    window->hideForm();
    if (order == ResetOrder::After && reset)
        reset();
}

void wisvak(QLineEdit *box)
{
    if (box)
        box->setText(QString());
}

void wisvakknop(QLineEdit *box)
{
    if (!box)
        return;
    box->setText(QString());
    box->setFocus(Qt::OtherFocusReason);
}

void toonantwoordknoppen(const QList<Button *> &buttons)
{
    for (Button *b : buttons)
        if (b)
            b->setVisible(true);
}

void verbergantwoordknoppen(const QList<Button *> &buttons)
{
    for (Button *b : buttons)
        if (b)
            b->setVisible(false);
}

void telgemaakt(int &counter, Label *label)
{
    if (counter < 32767)
        ++counter;
    if (label)
        label->setCaption(QString::number(counter));
}

void leegAlsNul(const QList<TextBox *> &boxes, const QColor &zeroColor)
{
    for (TextBox *box : boxes) {
        if (!box || num::isNumeric(box->text()))
            continue;
        box->setText(QStringLiteral("0"));
        if (zeroColor.isValid())
            box->setBackColor(zeroColor);
    }
}

int controleervakken(const QList<TextBox *> &boxes, const QStringList &keys, const QColor &right,
                     const QColor &wrong)
{
    int count = 0;
    for (int k = 0; k < boxes.size(); ++k) {
        TextBox *box = boxes[k];
        if (!box)
            continue;
        const bool ok = k < keys.size() && box->text() == keys[k];
        box->setBackColor(ok ? right : wrong);
        count += ok ? 1 : 0;
    }
    return count;
}

void nieuwereeks(const Series &series, int &aantaljuist)
{
    for (TextBox *box : series.boxes) {
        if (!box)
            continue;
        box->setText(QString());
        box->setBackColor(white());
    }
    verbergbeloning(series.rewards);
    if (series.verdict)
        series.verdict->setCaption(QStringLiteral("nog eens ?"));
    aantaljuist = 0;
    if (series.counter)
        series.counter->setCaption(QStringLiteral("0"));
    for (Button *b : {series.stop, series.start})
        if (b)
            b->setVisible(true);
    if (series.nieuw)
        series.nieuw->setVisible(false);
}

} // namespace rb
