#pragma once
// What the exercise series share: STOP back to the board, the verdict scale,
// the answer box that empties itself when clicked, judging answer boxes, the
// counter of exercises done, and the ten-box series window. The reward
// pictures of a series are in rewards.h.
//
// The ten-box series. A window of a row of answer boxes (txtinvul) with
// START, STOP, NIEUW and CONTROLE: START puts up an exercise and offers
// CONTROLE; CONTROLE judges the boxes, shows the right ones on a counter
// (lblteller) over the series length, a flower and a butterfly per right
// answer (imgbloem, imgvlinder) and the verdict (lblbeloning), and offers
// NIEUW; NIEUW clears the window for the next START; STOP goes back to the
// board. Each window makes these controls in its own design (the button row
// with designButtons), gives the series the labels that show its exercise
// (opgave, emptied by NIEUW), writes its START and CONTROLE, and adds to
// NIEUW and STOP what its exercise needs besides:
//
//     frmgrootklein::frmgrootklein()
//         : Series(QStringLiteral("frmgrootklein"), kBoxes, {QString(), kBox, kBoxText}) { ... }
//     void frmgrootklein::cmdnieuw_Click()
//     {
//         Series::cmdnieuw_Click();
//         for (Label *sign : lbltussenstuk)
//             sign->setBackColor(kBox);
//     }

#include "common/rules/verdict.h"
#include "common/ui/controls.h"
#include "common/ui/form.h"
#include "common/ui/rewards.h"

#include <QList>
#include <functional>

namespace rb {

// When a window's STOP clears its state: before the board is shown, or after
// the window has hidden itself.
enum class ResetOrder { Before, After };

// STOP of an exercise: reset (before or after), show the board the window was
// opened from and hide the window, which keeps everything else. The main
// window stays disabled.
void terugnaarbord(Form *window, const std::function<void()> &reset, ResetOrder order = ResetOrder::Before,
                   const QString &opener = QStringLiteral("frmkiesbasis"));

// The empty-as-zero rule over a series of answer boxes: an empty or
// non-numeric answer becomes "0" (and so counts as wrong); a number stays as
// typed. With a colour given, every box that became "0" takes it.
void leegAlsNul(const QList<TextBox *> &boxes, const QColor &zeroColor = QColor());

// True when the typed text reads as exactly the expected number (numbers.h):
// " 42 " and "42,0" are 42, "42,5" is not.
bool isJuistGetal(const QString &text, int expected);

// Judges every answer box in order: box k is right when its text is keys[k]
// as typed, and then takes the right colour; any other box takes the wrong
// colour. Returns how many are right.
int controleervakken(const QList<TextBox *> &boxes, const QStringList &keys, const QColor &right,
                     const QColor &wrong);
// The same, with box k right when its text reads as the number expected[k]
// (isJuistGetal); a right box takes the right colour of its index.
int controleervakken(const QList<TextBox *> &boxes, const QList<int> &expected,
                     const std::function<QColor(int)> &rightColour, const QColor &wrong);

// Click-to-clear: the answer box becomes empty; nothing else changes.
void wisvak(QLineEdit *box);
// Click-to-clear from a button beside the box: the box becomes empty and
// takes the input focus; nothing else changes.
void wisvakknop(QLineEdit *box);

// The ten answer buttons "1" .. "10" of a window, shown or hidden in the
// order 1 to 10; nothing else of them changes.
void toonantwoordknoppen(const QList<Button *> &buttons);
void verbergantwoordknoppen(const QList<Button *> &buttons);

// One more exercise done: the counter grows by one and its label shows it.
void telgemaakt(int &counter, Label *label);

// What NIEUW gives every answer box of a series back: its text, its colour
// and, where the window changes it, its ink (invalid: the ink stays).
struct SeriesBoxes
{
    QString text{};
    QColor back{255, 255, 255};
    QColor fore{};
};

// A window of the ten-box series (see above).
class Series : public Form
{
    Q_OBJECT
public:
    // The controls of the series, named as designed; the window makes them.
    QList<TextBox *> txtinvul;
    QList<Picture *> imgbloem;
    QList<Picture *> imgvlinder;
    Label *lblbeloning = nullptr; // the verdict
    Label *lblteller = nullptr;   // the right answers
    Button *cmdstart = nullptr;
    Button *cmdstop = nullptr;
    Button *cmdnieuw = nullptr;
    Button *cmdcontrole = nullptr;

    int aantaljuist = 0;
    QString oordeeltekst;

    virtual void cmdstart_Click() = 0;
    virtual void cmdcontrole_Click() = 0;
    // NIEUW: every answer box back to the window's text and colours, the
    // rewards hidden, "nog eens ?" as the verdict, the right answers and
    // their counter at zero, STOP and START back and NIEUW gone, and the
    // labels of the exercise (opgave) emptied.
    virtual void cmdnieuw_Click();
    // STOP: the verdict emptied, then back to the board.
    virtual void cmdstop_Click();
    // Click-to-clear of answer box `index`.
    void txtinvul_Click(int index);

protected:
    // A series whose verdict counts the right answers out of `length`, and
    // whose NIEUW gives the answer boxes `boxes` back.
    Series(const QString &formName, int length, const SeriesBoxes &boxes = {});

    // The labels that show the exercise, where NIEUW empties them.
    QList<Label *> opgave;

    // Wires START, CONTROLE, NIEUW and STOP to their handlers, once made.
    void connectSeries();
    // The end of a START that leaves the boxes as they are: the right
    // answers and their counter at zero, CONTROLE in place of START and
    // STOP, the first answer box focused, the verdict emptied and every
    // answer box in the ink of a fresh series.
    void wachtopantwoorden();
    // Empties the labels of the exercise.
    void wisopgave();
    // The outcome of a check: the counter shows the right answers, the first
    // `rewards` flowers and butterflies appear and the verdict is written.
    void toonuitslag(int rewards);

private:
    int m_length;
    SeriesBoxes m_boxes;
};

} // namespace rb
