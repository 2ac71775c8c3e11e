#pragma once
// What the two fill-in windows share (the number line and the hundred
// field): a row of numbered cells of which START blanks three, an answer
// box for each blank, and three counters (done, right, wrong) that grow with
// every check.
//
// The boxes take numbers only: every change of any box empties each box whose
// text is no number, at once and without a word. A change of a blank's box
// offers CONTROLE. CONTROLE reads an empty blank box as "0", judges the three
// blanks in order (a right one shows its number again and loses its box),
// empties the three boxes and counts every box still in sight as wrong. A
// wrongly answered blank keeps its empty box, so the child may try it again;
// the next check judges the same three blanks once more.
//
// The windows differ in a few steps, given by FillInRules and by CONTROLE's
// two hooks; each window builds its own design, START, STOP, load and
// activation.

#include "common/ui/form.h"

#include <QList>
#include <array>

struct FillInRules
{
    int cells = 11;                   // cells and boxes 0 .. cells - 1
    int blankRange = 10;              // blanks are drawn from 0 .. blankRange - 1
    double cellFontSize = 30;         // the size of a numbered cell after START
    bool anyBlankOffersCheck = false; // false: only the third blank's box offers CONTROLE
    bool typingHidesStartStop = false;
};

// The three blanks: each drawn as blankRange times a uniform value, cut, and
// all three drawn again until they increase.
struct Blanks
{
    int a = 0, b = 0, c = 0;
};
Blanks drawBlanks(int blankRange);

// A blank at CONTROLE: the text of its box (an empty box already reads "0"),
// the number its cell stands for, and whether its box is in sight (a blank
// answered right at an earlier check has lost it).
struct BlankAnswer
{
    QString text;
    int number = 0;
    bool inSight = true;
};
// What CONTROLE makes of the three blanks: which are right (their cells show
// their numbers again and their boxes go), and what the counters add. Every
// box still in sight after that counts as wrong; only the blanks' boxes are
// ever in sight.
struct BlankCheck
{
    std::array<bool, 3> right{};
    int rightCount = 0;
    int wrongCount = 0;
};
BlankCheck checkBlanks(const std::array<BlankAnswer, 3> &blanks);

class FillInForm : public rb::Form
{
    Q_OBJECT
public:
    QList<rb::Label *> lblcijfer;   // the cells
    QList<rb::TextBox *> txtcijfer; // the answer boxes
    rb::Label *lblgemaakt = nullptr;
    rb::Label *lbljuist = nullptr;
    rb::Label *lblfout = nullptr;
    rb::Label *lblgem = nullptr;
    rb::Label *lbljui = nullptr;
    rb::Label *lblfou = nullptr;
    rb::Label *lblcontrole = nullptr;
    rb::Picture *imgpijlcontrole = nullptr;
    rb::Button *cmdcontroleer = nullptr;
    rb::Button *cmdstart = nullptr;
    rb::Button *cmdstop = nullptr;

    int a = 0, b = 0, c = 0; // the blanks of the current exercise
    int gemaakt = 0;         // done: right + wrong
    int juist = 0;
    int fout = 0;

    // The change of box i, typed or set by the program.
    void txtcijfer_Change(int i);
    void cmdcontroleer_Click();
    virtual void cmdstart_Click() = 0;
    virtual void cmdstop_Click() = 0;

    const FillInRules &rules() const { return m_rules; }

protected:
    FillInForm(const QString &name, const FillInRules &rules);

    // The number that cell x stands for.
    virtual int getalVan(int x) const = 0;
    // CONTROLE's own steps, in this order: once the right blanks show their
    // numbers (before the blanks' boxes are emptied and the counters
    // shown), and at its end, with START and STOP back.
    virtual void afterJudging() {}
    virtual void afterCheck() {}

    // Builders, called in the window's design order.
    void makeCounters(const double lefts[3], double valueTop, double captionTop);
    void makeCheckRow(double labelLeft, double arrowLeft, double top, double buttonLeft, double buttonTop);
    // Tab order: START, the boxes in order, CONTROLE, STOP.
    void tabOrderFromStart();
    // The cells' and boxes' change and the buttons' clicks.
    void wire();

    // Cell x shows its number in the cell size.
    void toonCel(int x);
    // The counters' labels show the counts.
    void toonTellers();
    // Counters to zero, shown as "0".
    void nulTellers();
    // Every box hidden and emptied (in this order per box).
    void verbergVakken();
    // Draws the blanks, empties their cells and shows their boxes; box a
    // takes the focus.
    void toonOpgave();

private:
    // Shows CONTROLE's verdict on the blanks a, b, c.
    void toonControle(const BlankCheck &check);
    FillInRules m_rules;
};
