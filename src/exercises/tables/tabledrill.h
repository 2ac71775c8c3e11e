#pragma once
// What the two table drills share (multiplication typed, division clicked):
// nine table buttons and "alles" that pose an exercise of a table, the whole
// window turning green for a right and red for a wrong answer, the verdict
// with the reversed fact, the "=" crossed out and the whole table repeated
// after a wrong answer, two counters (right over answered), and the end of
// a series of 20 answers with one space picture per right answer. STOP is
// hidden from a series' first exercise to its twentieth answer.
//
// Each window builds its own design (its order fixes the stacking) into the
// members below and gives its own reset, new series and showing.

#include "common/ui/design.h"
#include "common/ui/form.h"

#include <QList>

class TableDrillForm : public rb::Form
{
    Q_OBJECT
public:
    // The window colours between exercises, after a right and a wrong answer.
    static QColor oranje() { return QColor(255, 145, 91); }
    static QColor groen() { return QColor(0, 138, 0); }
    static QColor rood() { return QColor(252, 41, 31); }

    // The repeat table of table t (2..10): the heading, a rule, the ten lines
    // of the table and a rule, as the table's label shows it; empty for any
    // other t.
    QString herhaling(int t) const;
    // The rule above and below a repeat table: a blank and 24 underscores.
    static QString lijn();

    // The table buttons "2" .. "10" (index 0 .. 8) and "alles" (index 9).
    QList<rb::Button *> tafelknoppen;
    rb::Button *cmdstart = nullptr; // "alles"
    rb::Button *tafelknop(int t) const { return t >= 2 && t <= 10 ? tafelknoppen[t - 2] : nullptr; }
    rb::Button *cmdstop = nullptr;
    rb::Label *lbldeler = nullptr; // the table
    rb::Label *lbdeel = nullptr;   // "x" or ":"
    rb::Label *lblgelijk = nullptr;
    rb::Label *lblmemo = nullptr;  // the verdict
    rb::Label *lblhulp = nullptr;  // the repeat table
    rb::Label *lblteller = nullptr; // right answers
    rb::Label *lbltotaal = nullptr; // answers given
    rb::Line *Line1 = nullptr;      // crosses out the "="
    rb::Line *Line2 = nullptr;      // the slash between the counters
    QList<rb::Picture *> imgspace;
    rb::Picture *Image1 = nullptr; // the board behind the exercise

    int tafel = 0;
    int product = 0;
    int antwoord = 0;
    int juist = 0;
    int gemaakt = 0;

    void toontafelknoppen();
    void verbergtafelknoppen();
    // A table button (t 2..10), or "alles" (t 0): pose an exercise.
    void tafelknop_Click(int t);
    void cmdstart_Click() { tafelknop_Click(0); }

protected:
    explicit TableDrillForm(const QString &name);

    // Design builders, for the window's own order.
    void makeTableButtons(const QString &sign, double top1, double top2, const QColor &back);
    void makeRewards(const QPoint (&at)[20]);
    void makeStop(double left);
    void makeCounter(rb::Label *&label, const char *name, double left, const QColor &back);
    rb::Label *makeExerciseLabel(const char *name, double left, const QColor &back, const QString &caption = QString());
    rb::Label *makeMemo(const QColor &back);
    rb::Label *makeRepeatLabel(const rb::Tw &at, const QColor &back);
    rb::Line *makeLine(const char *name, double x1, double y1, double x2, double y2);

    // The window's own steps.
    virtual void herstart() = 0;
    // After the table is set: draw the other number, set the product, show
    // the exercise.
    virtual void stelvraag() = 0;
    virtual bool isJuist() const = 0;
    // The reversed fact of the verdict's second line.
    virtual QString omgekeerd() const = 0;
    virtual QString regel(int t, int k) const = 0;
    // What a wrong answer does besides the shared steps.
    virtual void foutExtra() {}
    virtual rb::Button *nieuwereeksknop() const = 0;

    // Counts the answer and gives the verdict.
    void controleer();
    void toonherhaling(int t);
    // After every answer: at the twentieth, the rewards, the new-series
    // button and STOP.
    void eindereeks();
    // Both counters back to 0.
    void nulteller();
    // The rewards hidden and the counters at 0 (the start of a new series).
    void wisbeloning();
};
