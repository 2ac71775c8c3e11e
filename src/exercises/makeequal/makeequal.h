#pragma once
// What the two make-equal windows share: two number pictures of 1 to 9
// figures, drawn by START and scattered loose; an arrow per row orders the
// row into its number picture; an option beside one row ("+" beside the
// smaller in the adding window, "-" beside the larger in the taking-away
// window) asks how many and shows that row's answer buttons "0" to "9".
// Every answer writes the two equations that make the numbers equal and
// " PRIMA", or " Fout" on red. With equal numbers START shows only the two
// "0" buttons. NIEUW clears the exercise and the red; STOP returns to the
// first board.
//
// Each window gives its own design values (MakeEqualDesign) and its own
// answer rule (the plain functions below, called by tests without a window).

#include "common/displays/numberpicture.h"
#include "common/ui/design.h"
#include "common/ui/form.h"
#include "common/ui/optionbutton.h"

#include <QList>
#include <array>
#include <memory>

namespace makeequal {

enum class Soort { Plus, Min }; // adding to the smaller, taking from the larger
enum class Rij { Boven, Onder };

// What one answer button does to the window.
struct Antwoord
{
    QList<int> verborgen; // places hidden first, in this order
    QList<int> getoond;   // places shown after that, in this order
    int uitkomst = 0;     // the row's number after the answer
    bool juist = false;
    QString info, les1, les2; // the captions of lblinfo, lblles1, lblles2
};

// The answer button of value n (0..9) of a row, with the drawn numbers
// boven and onder (1..9).
Antwoord antwoord(Soort soort, Rij rij, int boven, int onder, int n);

// The equations that the option writes, with a dot for the number to find
// (lblles1, lblles2).
QStringList plaatshouders(Soort soort, Rij rij, int boven, int onder);

// The row that offers its option after its arrow, or none.
bool biedtKeuze(Soort soort, Rij rij, int boven, int onder);

} // namespace makeequal

// What differs in the design of the two windows, filled field by field.
struct MakeEqualDesign
{
    const char *formName = "";
    makeequal::Soort soort = makeequal::Soort::Plus;
    double clientHeight = 0;
    QColor rest{};                    // the labels' colour at rest
    std::array<int, 10> upperLefts{}; // the answer rows
    std::array<int, 10> lowerLefts{};
    rb::Tw nieuw{}, start{}, stop{};
    const char *logoName = "";
    rb::Tw logo{};
    const char *option = "";                 // "+" or "-"
    std::array<const char *, 3> startText{}; // the three lines of lblinfo
    const char *question = "";               // after a line break
};

class MakeEqualForm : public rb::Form
{
    Q_OBJECT
public:
    std::unique_ptr<rb::NumberPicture> beeld;
    rb::Label *Label1 = nullptr;
    rb::Label *Label2 = nullptr;
    rb::OptionButton *optplustop = nullptr;
    rb::OptionButton *optplusneer = nullptr;
    rb::Button *cmdpijltop = nullptr;
    rb::Button *cmdpijlneer = nullptr;
    rb::Label *lblles1 = nullptr;
    rb::Label *lblles2 = nullptr;
    rb::Label *lblinfo = nullptr;
    QList<rb::Button *> cmdtopplus;  // cmd0topplus .. cmd9topplus
    QList<rb::Button *> cmdneermin;  // cmd0neermin .. cmd9neermin
    rb::Button *cmdnieuw = nullptr;
    rb::Button *cmdstart = nullptr;
    rb::Button *cmdstop = nullptr;
    rb::Picture *logo = nullptr;

    int getalboven = 0;
    int getalonder = 0;

    makeequal::Soort soort() const { return m_design.soort; }

    void cmdstart_Click();
    void cmdpijltop_Click();
    void cmdpijlneer_Click();
    void optplustop_Click();
    void optplusneer_Click();
    void cmdnieuw_Click();
    void cmdstop_Click();
    // Answer button n (0..9) of the upper or the lower row.
    void cmdtopplus_Click(int n);
    void cmdneermin_Click(int n);
    void wisalles();
    void verbergtelknoppen();

protected:
    explicit MakeEqualForm(const MakeEqualDesign &design);
    void Form_Load() override;
    void Form_Activate() override;
    // Keeps the row's number after an answer in the window's own field.
    virtual void bewaar(makeequal::Rij rij, int uitkomst) = 0;

private:
    void pijl(makeequal::Rij rij);
    void keuze(makeequal::Rij rij);
    void beantwoord(makeequal::Rij rij, int n);
    MakeEqualDesign m_design;
};
