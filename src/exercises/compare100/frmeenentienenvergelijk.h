#pragma once
// "Twee getallen TE vergelijken": two tens-and-units numbers are drawn one
// after the other as tens bars above a row of unit cells; the child types
// each into an answer box and checks it, then compares the two with "<",
// "=" or ">" and reads the explanation. A number named wrong is thrown away
// and a new one is drawn; a first number named right stays. No score.
//
// Stages: start -> START (cmdkies) -> first number (typed, cmd10 checks) ->
// first named (cmdstart2) or first wrong (START again) -> second number
// (typed, Cmd20 checks) -> comparison or second wrong (cmdstart2 again) ->
// judged (START and STOP again).

#include "exercises/compare100/compareform.h"

#include <QList>

class frmeenentienenvergelijk : public CompareForm
{
    Q_OBJECT
public:
    frmeenentienenvergelijk();

    // Fields of the exercise; 0 until the first draw.
    int tiental1 = 0;
    int eenheid1 = 0;
    int som1 = 0;
    int tiental2 = 0;
    int eenheid2 = 0;
    int som2 = 0;

    // Controls.
    rb::Button *Cmd20 = nullptr; // checks the second number
    rb::Button *cmd10 = nullptr; // checks the first number
    rb::Button *cmdstart2 = nullptr;
    rb::Label *lblsom2 = nullptr; // the drawn second number as text, never shown
    QList<rb::Label *> lblstaaf1;  // unit cells
    QList<rb::Label *> lblstaaf; // tens bars
    rb::Label *lblsom1 = nullptr; // the drawn first number as text, never shown

    // Handlers.
    void cmdkies_Click();
    void cmdstart2_Click();
    void cmd10_Click();
    void Cmd20_Click();
    void txtaantalT_Change();
    void txtaantelT_Change();
    void txtaantalT_Click();
    void txtaantelT_Click();
    void Command1_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:

    void toontientallen();
    void toontientallen2();
    void tooneenheden();
    void tooneenheden2();
    void verbergstaven() override;
    void naVergelijking() override;
    void verbergeenheden();
};
