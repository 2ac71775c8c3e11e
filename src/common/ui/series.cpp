/*
 * Holds shared helpers for drill windows (judging answer boxes, clearing boxes, counting and going
 * back to the opening window) and the Series window base. connectSeries() wires the start, check,
 * new and stop buttons to their handlers. cmdnieuw_Click resets the boxes, rewards and counter,
 * wachtopantwoorden readies the window for answers, and toonuitslag shows the count, the rewards
 * and the judgement text.
 */
#include "common/ui/series.h"

#include "common/rules/numbers.h"
#include "common/ui/program.h"

namespace rb {

namespace {

// Judges every box in order: box k takes its right colour when ok(k) holds,
// the wrong colour otherwise. Returns how many are right.
int judgeBoxes(const QList<TextBox *> &boxes, const std::function<bool(int)> &ok,
               const std::function<QColor(int)> &rightColour, const QColor &wrong)
{
    int count = 0;
    for (int k = 0; k < boxes.size(); ++k) {
        // A null box is skipped: it is neither coloured nor counted.
        if (!boxes[k])
            continue;
        const bool right = ok(k);
        boxes[k]->setBackColor(right ? rightColour(k) : wrong);
        count += right ? 1 : 0;
    }
    return count;
}

} // namespace

void terugnaarbord(Form *window, const std::function<void()> &reset, ResetOrder order, const QString &opener)
{
    // With Before the reset runs while this window is still shown; with After it runs only once
    // the opener is shown and this window hidden.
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
    // The counter stops rising at 32767, but the label is still refreshed.
    if (counter < 32767)
        ++counter;
    if (label)
        label->setCaption(QString::number(counter));
}

void leegAlsNul(const QList<TextBox *> &boxes, const QColor &zeroColor)
{
    for (TextBox *box : boxes) {
        // Only a box whose text does not read as a number is set to 0; an invalid zeroColor leaves
        // its colour as it was.
        if (!box || num::isNumeric(box->text()))
            continue;
        box->setText(QStringLiteral("0"));
        if (zeroColor.isValid())
            box->setBackColor(zeroColor);
    }
}

bool isJuistGetal(const QString &text, int expected)
{
    const std::optional<double> value = num::read(text);
    // The read value is compared as a double, so any text that num::read reads as 7 counts for 7;
    // text it cannot read is wrong.
    return value && *value == static_cast<double>(expected);
}

int controleervakken(const QList<TextBox *> &boxes, const QStringList &keys, const QColor &right,
                     const QColor &wrong)
{
    // An exact text comparison with no trimming; a box beyond the end of the key list is judged
    // wrong.
    return judgeBoxes(
        boxes, [&](int k) { return k < keys.size() && boxes[k]->text() == keys[k]; }, [&](int) { return right; },
        wrong);
}

int controleervakken(const QList<TextBox *> &boxes, const QList<int> &expected,
                     const std::function<QColor(int)> &rightColour, const QColor &wrong)
{
    // A box beyond the expected list is judged wrong; the right colour may differ from box to box.
    return judgeBoxes(
        boxes, [&](int k) { return k < expected.size() && isJuistGetal(boxes[k]->text(), expected[k]); },
        rightColour, wrong);
}

Series::Series(const QString &formName, int length, const SeriesBoxes &boxes)
    : Form(formName), m_length(length), m_boxes(boxes)
{
}

void Series::connectSeries()
{
    connect(cmdstart, &Button::clicked, this, &Series::cmdstart_Click);
    connect(cmdcontrole, &Button::clicked, this, &Series::cmdcontrole_Click);
    connect(cmdnieuw, &Button::clicked, this, &Series::cmdnieuw_Click);
    connect(cmdstop, &Button::clicked, this, &Series::cmdstop_Click);
}

void Series::toonuitslag(int rewards)
{
    lblteller->setCaption(num::str(aantaljuist));
    // rewards is a count, so 3 shows pictures 0 to 2 of both groups and 0 shows none.
    eindereeks(rewards - 1, {imgbloem, imgvlinder});
    oordeeltekst = oordeel(aantaljuist, m_length);
    lblbeloning->setCaption(oordeeltekst);
}

void Series::cmdnieuw_Click()
{
    // Every box gets the design's text and back colour; the fore colour is set only when the
    // design gives a valid one.
    for (TextBox *box : std::as_const(txtinvul)) {
        box->setText(m_boxes.text);
        box->setBackColor(m_boxes.back);
        if (m_boxes.fore.isValid())
            box->setForeColor(m_boxes.fore);
    }
    verbergbeloning({imgbloem, imgvlinder});
    lblbeloning->setCaption(QStringLiteral("nog eens ?"));
    aantaljuist = 0;
    lblteller->setCaption(QStringLiteral("0"));
    cmdstop->setVisible(true);
    cmdstart->setVisible(true);
    cmdnieuw->setVisible(false);
    wisopgave();
}

void Series::wisopgave()
{
    for (Label *l : std::as_const(opgave))
        l->setCaption(QString());
}

void Series::wachtopantwoorden()
{
    aantaljuist = 0;
    lblteller->setCaption(QStringLiteral("0"));
    cmdcontrole->setVisible(true);
    cmdstart->setVisible(false);
    cmdstop->setVisible(false);
    // txtinvul must hold at least one box at this point.
    txtinvul[0]->setFocus();
    lblbeloning->setCaption(QString());
    if (m_boxes.fore.isValid())
        for (TextBox *box : std::as_const(txtinvul))
            box->setForeColor(m_boxes.fore);
}

void Series::cmdstop_Click()
{
    // Stopping only clears the judgement caption on the way back to the opener.
    terugnaarbord(this, [this] { lblbeloning->setCaption(QString()); });
}

// An index with no box gives null, which wisvak ignores.
void Series::txtinvul_Click(int index) { wisvak(txtinvul.value(index)); }

} // namespace rb
