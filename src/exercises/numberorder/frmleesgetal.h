#pragma once
// Reading numbers written in Dutch words. START draws a number from 1 to 99
// and writes its word ("zevenenveertig"); the child types the number and
// presses CONTROLE, which colours the box green or red and counts. The
// tenth check ends the series: a flower per right answer, two butterflies
// per right answer, a row of children, a verdict, NIEUW and STOP.

#include "common/ui/form.h"

#include <QList>

class frmleesgetal : public rb::Form
{
    Q_OBJECT
public:
    frmleesgetal();

    static constexpr int kSeries = 10;
    static constexpr int kRewards = 20;

    // The verdict for r right answers out of ten, on this window's own scale
    // (not the series scale of verdict.h).
    static QString leesoordeel(int right);

    rb::Button *cmdnieuw = nullptr;
    rb::Button *cmdstop = nullptr;
    rb::Button *cmdcontrole = nullptr;
    rb::Button *cmdkiesgetal = nullptr; // START
    rb::TextBox *txttypgetal = nullptr;
    rb::TextBox *txtaantalT = nullptr; // carries the asked number, never shown
    rb::Picture *Image1 = nullptr;
    rb::Label *lblbeloning = nullptr;
    rb::Picture *imgkids = nullptr;
    rb::Shape *Shape2 = nullptr;
    QList<rb::Picture *> imgvlinder;
    QList<rb::Picture *> imgbloem;
    rb::Line *Line1 = nullptr;
    rb::Label *lblteller = nullptr;
    rb::Label *lbltotaal = nullptr;
    rb::Label *lblmemo = nullptr;
    rb::Label *lblmemo2 = nullptr;
    rb::Label *lblleesgetal = nullptr;
    rb::Shape *Shape4 = nullptr;
    rb::Label *Label1 = nullptr;
    rb::Shape *Shape1 = nullptr;

    int gevraagd = 0;      // the asked number
    int aantaljuist = 0;   // right answers in this series
    int aantalgemaakt = 0; // checks made in this series
    QString oordeeltekst;

    void cmdkiesgetal_Click();
    void cmdcontrole_Click();
    void cmdnieuw_Click();
    void cmdstop_Click();
    void txttypgetal_Click();

protected:
    void Form_Load() override;

private:
    void toongetalwoord();
    // The tenth check: the rewards, the verdict, NIEUW and STOP.
    void reeksklaar();
    void herstel();
};
