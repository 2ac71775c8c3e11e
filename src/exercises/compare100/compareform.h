#pragma once
// What the two comparing windows share: the two number boxes with the
// compare buttons "<", "=" and ">" between them, the sign labels, the
// reward pictures, the verdict and the explanation. A comparison judges the
// two named numbers (comparison.h) and shows the judgement; the windows
// differ in how the numbers are drawn and named, and in what a comparison
// puts away besides (the hooks).

#include "exercises/compare100/comparison.h"
#include "common/ui/form.h"

#include <QList>

class CompareForm : public rb::Form
{
    Q_OBJECT
public:
    CompareForm(const QString &formName, rb::compare::Style style);

    // Fields of the exercise.
    int getal1 = 0;
    int getal2 = 0;
    int verschil = 0;
    int beloning = 0;

    // Controls every comparing window has; each window makes them in its
    // own design.
    rb::Button *cmdkies = nullptr; // START
    rb::Button *Command1 = nullptr; // STOP
    rb::Button *cmdkleiner = nullptr;
    rb::Button *cmdgelijk = nullptr;
    rb::Button *cmdgroter = nullptr;
    rb::TextBox *txtaantalT = nullptr; // the first number's answer box
    rb::TextBox *txtaantelT = nullptr; // the second number's answer box
    rb::TextBox *txtgetal1 = nullptr;  // the named numbers, written by the window
    rb::TextBox *txtgetal2 = nullptr;
    QList<rb::Label *> lblteken; // "=", "<", ">"
    rb::Label *lblinfo = nullptr;
    rb::Label *lblinfor = nullptr;
    rb::Label *lbl10klik = nullptr;
    rb::Label *txtles = nullptr;
    QList<rb::Picture *> imgprima;

    void cmdgelijk_Click();
    void cmdgroter_Click();
    void cmdkleiner_Click();

protected:
    // Wires the compare buttons to their handlers, once they are made.
    void connectCompareButtons();

    void vergelijk(rb::compare::Relation chosen);
    // What a comparison puts away after the bars and before STOP comes back.
    virtual void naVergelijking() {}
    // Puts the bars (and what goes with them in the window) away.
    virtual void verbergstaven() = 0;

    void toonbeloning();
    void verbergbeloningen();
    // Both number boxes emptied, the compare buttons hidden, the sign labels
    // green and hidden.
    void wistekens();
    void toonvergelijkknoppen();
    void verbergvergelijkknoppen();

private:
    QList<rb::Button *> compareButtons() const { return {cmdkleiner, cmdgelijk, cmdgroter}; }
    rb::compare::Style m_style;
};
