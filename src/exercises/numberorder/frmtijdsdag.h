#pragma once
// The days of the week. START draws today and a question (tomorrow,
// yesterday, the day after tomorrow or the day before yesterday); the child
// clicks a day in the list and CONTROLE colours the answer green or red and
// counts it. After ten checks animal heads appear along the window's edges,
// more of them for more right answers, and NIEUW starts a new series.

#include "common/ui/form.h"

#include <QList>

class frmtijdsdag : public rb::Form
{
    Q_OBJECT
public:
    frmtijdsdag();

    // The name of day 1 ("zondag") to 7 ("zaterdag"); empty for others.
    static QString dagnaam(int dag);
    // The text of question 1 to 4; empty for others.
    static QString vraagtekst(int vraag);
    // The day that answers question `vraag` on day `vandaag`, wrapping round
    // the week; 0 when either is out of range (no START yet).
    static int juisteDag(int vandaag, int vraag);

    rb::Button *cmdstop = nullptr;
    rb::Button *cmdnieuw = nullptr;
    rb::Button *cmdcontrole = nullptr;
    rb::Button *cmdstart = nullptr;
    rb::Picture *Image6 = nullptr; // the maker's mark
    QList<rb::Picture *> imgbeest; // the reward
    rb::Line *Line2 = nullptr;
    rb::Label *Label1 = nullptr;
    rb::Label *lblteller = nullptr; // right answers
    rb::Line *Line1 = nullptr;
    rb::Label *lbltotaal = nullptr; // checks done
    rb::Label *lbluitkomst = nullptr;
    rb::Label *lblmorgen = nullptr;
    rb::Label *lblmult1 = nullptr;
    rb::Label *lblishet = nullptr;
    rb::Label *lblmoment = nullptr;
    QList<rb::Label *> lbldag;
    rb::Shape *Shape1 = nullptr;
    rb::Shape *Shape2 = nullptr;
    rb::Shape *Shape3 = nullptr;

    int vandaag = 0;
    int vraag = 0;
    int gekozen = 0;
    int juist = 0;
    int gemaakt = 0;

    void cmdstart_Click();
    void lbldag_Click(int index);
    void cmdcontrole_Click();
    void cmdnieuw_Click();
    void cmdstop_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void toonvandaag();
    void toonvraag();
    void controleerdag();
    void nulTellers();
};
