#pragma once
// What the four rod windows share: a multiplication n x t shown as n
// Cuisenaire rods of value t in their colour, one below the other, the sum
// t + t + ... + t written above them, the equation line n X t = at the
// bottom and a hundred field at the right on which the multiples of t can be
// coloured or the numbers that are no table product emptied.
//
// The child answers in the equation line and presses CONTROLE (the green
// paw): a right answer shows the tick, 51 paws and NIEUW; a wrong one the
// red banner "fout : opnieuw", the cross and FOUT (the red paw), which lets
// the child try again. STOP is shown only between exercises.
//
// Each window gives its places and colours in a RodLayout and builds its
// own controls through the hooks, in the order its design stacks them.
// Among rods lying in one row, the rod of the smaller value lies in front.

#include "common/displays/hundredfield.h"
#include "common/ui/design.h"
#include "common/ui/form.h"

#include <QList>
#include <array>

// The verdict of CONTROLE on the answer the child gave: the text the answer
// shows after the empty-as-zero rule ("" and letters become "0") and whether
// its value equals the key. "03" and "24,0" are read by their value; a
// fraction or any other number is simply wrong.
struct StaafControle
{
    QString shown;
    bool right = false;
};
StaafControle staafcontrole(const QString &answer, int key);

// Where a window puts what every rod window has (twips).
struct RodLayout
{
    double sumTop = 1080;   // the sum row
    double rodTop = 1920;   // rod 0
    double eqTop = 7080;    // the equation line
    double fieldTop = 2400; // the first row of the hundred field
    rb::Tw quotient{};      // lblquotient
    rb::Tw verdict{};       // imggoed and imgfout(0), 300 x 300
    double foutWidth = 4215; // lblfout
    rb::Tw stop{};
    const char *paw = "imgvoetgroen";
    std::array<QPoint, 51> paws{};
    const char *logoName = "Image6";
    QPoint logo{};
    std::array<double, 3> arrowTops{};
    bool hint = false; // lblklik "klik op het juiste product"
};

class RodForm : public rb::Form
{
    Q_OBJECT
public:
    // The rods: rod(t, i) is member i (row i) of the group shp<t>.
    QList<QList<rb::Shape *>> shp;
    rb::Shape *rod(int t, int i) const;
    QList<rb::Label *> lblcijfer1; // the terms of the sum
    QList<rb::Label *> lblplus;    // the plus signs between them
    rb::Label *lblquotient = nullptr;
    rb::Label *lblmaal = nullptr; // "X"
    rb::Label *lblmaler = nullptr; // t on the colour of its rod
    rb::Label *Label1 = nullptr;  // "="
    rb::Label *lblfout = nullptr; // "fout : opnieuw"
    rb::Label *lblklik = nullptr; // only where the field is clicked
    rb::Picture *imggoed = nullptr;
    QList<rb::Picture *> imgfout;
    QList<rb::Picture *> imgvoet;
    rb::HundredField *lbl100veld = nullptr;
    rb::Shape *Shape1 = nullptr, *Shape2 = nullptr, *Shape3 = nullptr, *Shape4 = nullptr;
    QList<rb::Picture *> imgpijlL;
    rb::Picture *logo = nullptr;
    rb::Button *cmdcontrole = nullptr;
    rb::Button *cmdfout = nullptr;
    rb::Button *cmdstop = nullptr;
    rb::Button *cmdnieuw = nullptr;

    int maler = 0;        // the rod value t
    int laatstestaaf = 0; // index of the last rod: n = laatstestaaf + 1

    // The rods 0..laatstestaaf of value maler and the sum above them; shows
    // only, hides nothing.
    void toonoptelling();
    // lblmaler in the colour of the rod maler.
    void kleurmaler();
    // The cells 0, t, ..., 10t in the colour of the rod t = maler.
    void kleurtafel();
    // Empties the 58 cells that are no table product.
    virtual void wisnietproducten();
    // A new exercise: draws the number of rods (2..10) and, unless the table
    // is given, the rod value (1..10), then lays out the rods, their sum and
    // the rod value in its colour.
    void legoefening(int table = 0);

    // What the child answered (a box's text or a label's caption).
    virtual QString antwoord() const = 0;
    virtual void zetAntwoord(const QString &text) = 0;
    // The number CONTROLE expects: the product (laatstestaaf + 1) x maler,
    // or in the how-many-times window the count of rods.
    virtual int sleutel() const { return (laatstestaaf + 1) * maler; }

protected:
    RodForm(const QString &name, const RodLayout &layout);

    // Builds the design: the window's front controls, the verdict pictures,
    // the paws, the sum row, the equation line, the rods, the field, the
    // window's decoration, the panels; then the window's buttons and boxes.
    void build();
    virtual void buildFront() {}
    virtual void buildEquation() {}
    virtual void buildDecoration() {}
    virtual void buildButtons() = 0;
    // The green paw, CONTROLE, and the red one, FOUT (hidden), at the place
    // they share.
    void makeCheckButtons();
    void makeFout();
    void makeNieuw(double left, double top);
    void makeStop();
    // The ruler over the sum row: a line, ten ticks and "1", "5", "10".
    void makeRuler(const QColor &ink, const QColor &labelBack);

    // The field of a window in which it only shows: its cells take no click.
    void veldZonderKlik();
    // The captions "0" .. "100" on the field.
    void nummerveld();
    // CONTROLE: the empty-as-zero rule on the answer, then the right or the
    // wrong branch.
    void controleer();
    // A right answer: the tick, NIEUW, the 51 paws; CONTROLE goes.
    virtual void toonjuist();
    // A wrong answer: the banner, the cross, FOUT with the focus.
    virtual void toonfout();
    // The answer emptied, the verdict gone, CONTROLE back (a click on the
    // answer in every state, and FOUT).
    void opnieuw();
    // NIEUW's clearing: rods, sum, t and n, the field grey (its captions
    // emptied too when asked), paws and tick, the answer.
    void wisoefening(bool emptyField);
    // NIEUW: the exercise cleared, NIEUW gone, STOP back.
    void nieuweoefening(bool emptyField);

    void Form_Load() override;
    void Form_Activate() override;

    RodLayout m_layout;
};
