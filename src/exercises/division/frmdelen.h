#pragma once
// Division as making equal groups. START numbers the table products on the
// product field; a click on one shows that many loose red butterflies and
// offers a "per N" button for every group size that makes at most ten
// groups. The button sorts the butterflies into grey frames of N blue ones
// and asks how many times N goes into the product; the child answers with
// one of the buttons 1 to 10 and gets the division row, the multiplication
// fact and a verdict, with the counters right / given in green or red.
// Twenty answers make a series, rewarded with one dinosaur per right answer.

#include "common/ui/form.h"
#include "common/displays/hundredfield.h"

#include <QList>

class frmdelen : public rb::Form
{
    Q_OBJECT
public:
    frmdelen();

    // The group sizes a product offers, rising: every N from 1 to 10 that
    // makes product / N whole groups, at most ten of them (none for 0).
    static QList<int> groepsgroottes(int product);
    // The question under the groups.
    static QString vraag(int groepsgrootte, int product);
    // The fact after an answer: "12 = 4 x 3".
    static QString feit(int product, int aantalgroepen, int groepsgrootte);
    // What answer k (1 .. 10) shows for the product sorted into groups:
    // the divisor in the division row, the fact, and "JUIST " or "FOUT "
    // over what the groups show. A wrong answer also strikes through "="
    // and turns the counters red.
    struct Antwoord
    {
        bool juist = false;
        QString deler;        // lbldeler
        QString feit;         // lblmemo
        QString oordeeltekst; // lblmemo2
    };
    static Antwoord antwoord(int k, int product, int aantalgroepen, int groepsgrootte);

    // The product field.
    rb::Frame *frameveld = nullptr;
    rb::HundredField *veld = nullptr; // lbl100veld(0..100)
    rb::Label *lblklik = nullptr;
    // The sorting frame with the loose butterflies.
    rb::Frame *Frameverdeel = nullptr;
    rb::Label *lbluitkomst = nullptr;
    QList<rb::Picture *> imgbol; // 0..99
    // The ten group frames (group 1 first) and their butterflies.
    QList<rb::Frame *> kaders;       // frameeen .. frametien
    QList<rb::Picture *> imgbolgroen; // 0..99, ten per frame
    // The division row.
    rb::Label *lblproduct = nullptr;
    rb::Label *lbdeel = nullptr;
    rb::Label *lbldeler = nullptr;
    rb::Label *lblgelijk = nullptr;
    rb::Label *lblquotient = nullptr;
    rb::Line *Line1 = nullptr;
    rb::Label *lblmemo = nullptr;
    rb::Label *lblmemo2 = nullptr;
    QList<rb::Button *> cmdlinks; // answers 1..10 (index 0 is cmdlinks1)
    // The counters.
    rb::Shape *Shape2 = nullptr;
    rb::Label *lblteller = nullptr;
    rb::Label *lbltotaal = nullptr;
    rb::Line *Line2 = nullptr;
    // The bottom bar.
    rb::Shape *Shape1 = nullptr;
    QList<rb::Button *> perknoppen; // cmdeen .. cmdtien (index 0 is "per 1")
    rb::Button *cmdstop = nullptr;
    rb::Button *cmdnieuw2 = nullptr;
    rb::Button *cmdnieuw = nullptr;
    rb::Button *cmdstart = nullptr;
    QList<rb::Picture *> imgdino; // 0..19
    rb::Picture *Image1 = nullptr;

    int product = 0;
    int aantalgroepen = 0;
    int groepsgrootte = 0;
    int aantaljuist = 0;
    int aantalgemaakt = 0;

    rb::Button *perKnop(int n) const { return perknoppen.value(n - 1); }
    rb::Button *antwoordKnop(int k) const { return cmdlinks.value(k - 1); }

    void cmdstart_Click();
    void lbl100veld_Click(int index);
    void cmdper_Click(int n);      // cmdeen_Click .. cmdtien_Click
    void cmdlinks_Click(int k);    // cmdlinks1_Click .. cmdlinks10_Click
    void cmdnieuw_Click();
    void cmdnieuw2_Click();
    void cmdstop_Click();

    void toonproductveld();
    void verbergkaders();
    void verbergverdeelknoppen();
    void toongroepjes(int n);
    void tellersrood();
    void tellersgroen();
    // After the twentieth answer: the reward and the new-series button.
    void sluitReeks();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void nulTellers();
    void volgendeOefening(); // what NIEUW, the new-series button and STOP share
    void toonantwoord(const Antwoord &a);
};
