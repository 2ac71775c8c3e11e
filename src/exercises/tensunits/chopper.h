#pragma once
// What the two chopper windows share ("hakseltien" and "TE hakselaar"): a
// tray of orange ten-bars whose top bar is dragged onto the wood chipper,
// which chops it into ten unit squares; a green minus button that crosses out
// the units to take away; an answer box checked as text; a verdict memo in a
// rounded frame with a reward picture for a right answer.
//
// Each window builds its own design with the make...() builders below, in its
// design order, and adds what is its own.

#include "common/ui/design.h"
#include "common/ui/drag.h"
#include "common/ui/form.h"

#include <QLineF>
#include <QList>

// The worked sum of the memo: "40 - 7 = 33".
QString hakselSom(int aftrektal, int aftrekker);

// The check of the answer box: empty or non-numeric text counts as "0"; the
// answer is right only when its text is exactly the digits of the answer.
QString hakselAntwoord(const QString &typed);
bool hakselJuist(const QString &answerText, const QString &expectedText);

class ChopperForm : public rb::Form
{
    Q_OBJECT
public:
    // Controls of both windows.
    rb::Shape *Shape3 = nullptr; // the top band
    rb::Label *lblgetal1 = nullptr;
    rb::Label *lblmin = nullptr;
    rb::Label *lblgetal2 = nullptr;
    rb::TextBox *txtuitkomst = nullptr;
    rb::Label *lblvul = nullptr;
    rb::Label *lbluitkomst = nullptr; // the right answer, for the program only
    rb::Shape *Shape5 = nullptr;      // the bar tray
    QList<rb::Button *> cmd10;        // the ten-bars, bar 0 at the top
    rb::Shape *Shape1 = nullptr;      // the chipper's frame
    rb::Picture *imghakselaar = nullptr;
    QList<rb::Line *> lijnpijl;       // the arrow: lijnpijl1, lijnpijl2, lijnpijl3
    rb::Shape *Shape2 = nullptr;      // the frame of the unit squares
    QList<rb::Shape *> shp1;          // the ten unit squares
    QList<rb::Line *> lijnmin1;       // line k strikes square 9 - k
    rb::Button *cmdmin = nullptr;
    rb::Shape *shppop = nullptr;
    QList<rb::Picture *> imgpop;
    rb::Label *lblmemo = nullptr;
    rb::Shape *Shape4 = nullptr; // the bottom band
    rb::Button *cmdstop = nullptr;
    rb::Button *Command1 = nullptr; // START
    rb::Button *cmdcontrole = nullptr;
    rb::DragSession *drag = nullptr;

    int laatstestaaf = 0; // index of the last bar laid out
    int eenheden = 0;     // the units to take away
    int aftrektal = 0;    // the first number, 10 * laatstestaaf + 10

    // The chop: bar 0 and the arrow go, the ten squares and the minus button
    // come. Runs for every drag-over of the chipper.
    void imghakselaar_DragOver();
    void cmdmin_Click();
    void txtuitkomst_Click();
    void cmdcontrole_Click();
    void cmdstop_Click();
    virtual void Command1_Click() = 0;
    // A click on bar `index` (bar 0 takes none: pressing it drags it).
    virtual void cmd10_Click(int index) = 0;
    // A drop on bar `index`.
    virtual void cmd10_DragDrop(int index) = 0;

protected:
    explicit ChopperForm(const QString &name);

    void Form_Load() override;
    void Form_Activate() override;

    // The window's own parts of the shared steps.
    virtual bool focusMinusAfterChop() const = 0;
    // The number taken away in the worked sum of the memo.
    virtual int teAftrekken() const = 0;
    // What STOP clears besides the shared controls (after hiding).
    virtual void resetOwn() {}

    // Builders, called in the window's design order (front first).
    void makeTopBandTail(double boxLeft, double boxWidth, double boxHeight, const rb::Tw &vul,
                         const rb::Tw &uitkomst, const QColor &band);
    void makeArrow(const QLineF &pijl1, const QLineF &pijl2, const QLineF &pijl3);
    void makeChopper(double pictureLeft);
    void makeSquares();
    void makeVerdict(const QList<QPointF> &popPlaces, const rb::Tw &frame, const rb::Tw &memo);
    void makeBars(const QList<double> &tops, double height);
    void makeBottomButtons(double top, double height, double stopLeft, double startLeft, double checkLeft);
    void makeMinusButton(double left, double top, double width, double height);

    // Steps shared by START and STOP.
    void resetVerdict();
    void hideBarsSquaresLines();
    void showArrow(bool on);
};
