#pragma once
// The one-minute drill window. After START a problem falls down the play
// area; the child types the answer; the moment the box holds it, the score
// goes up and the next problem starts at the top. A problem that reaches the
// bottom is replaced without penalty. After a minute (61 ticks of the clock)
// the verdict band judges the score on a coloured pencil; a score above the
// fifth threshold takes START away for good. "help me !" pauses the game on
// a hundred square with the first term's cell red and shows, over any cell,
// how far it lies from that cell; "ik weet het !" goes on where it stopped.
//
// Every drill of the program is this window with its own description: its
// menu and what load and STOP do to it, its problems, its verdict steps,
// texts, colours and the few places where its design differs. The drills
// without help have no help controls at all.

#include "common/displays/hundredfield.h"
#include "common/ui/design.h"
#include "common/ui/form.h"
#include "exercises/drills/problems.h"

#include <functional>

namespace drills {

// The order of STOP's steps towards the menu (the count is cleared first).
enum class StopOrder {
    ShowHideShow, // show the menu, hide the drill, show the menu, enable it
    HideThenShow, // hide the drill, show the menu, enable it
    ShowThenHide, // show the menu, enable it, hide the drill
};

struct Description
{
    // The menu that opens the drill and that STOP brings back.
    QString menu;
    bool loadDisablesMenu = false;
    StopOrder stopOrder = StopOrder::ShowThenHide;
    bool stopClearsCount = true;
    // The load centres the window itself (otherwise the first showing does).
    bool centreOnLoad = false;

    // The next problem; `carry` is window state kept from one problem to the
    // next (the ten of TE + T), `carryAtLoad` its value after the load.
    std::function<Problem(int &carry)> next;
    int carryAtLoad = 0;
    // Every new problem gives the answer box the focus (when the window is
    // on the screen).
    bool focusOnEveryProblem = false;

    Thresholds thresholds = kThresholds;
    QString super = QStringLiteral("dat is SUPER");
    QString instruction;
    QString cover; // "Picpaddestoel/Picpaddestoelmin"
    bool help = true;

    // Colours: window and clock panel; play area and answer box; the help's
    // problem box.
    QColor windowBack;
    QColor playBack;
    QColor memoBack;

    // Design values (twips) where drills differ.
    double clientHeight = 6285;
    rb::Tw answerBox{2040, 4920, 1575, 855};
    double problemWidth = 2775;
    double memoWidth = 3975;
    // The right-hand column (instruction, score, verdict band, seconds,
    // decoration) moved right and down.
    double columnDx = 0;
    double columnDy = 0;
    double clockPanelLeft = 6960;
    double vandaagTop = 270;
    rb::Tw moment{960, 240, 1830, 195};
    rb::Tw nu{1560, 600, 1230, 195};
    QString logoName = QStringLiteral("Image8");
    QPointF logo{9480, 5760};
    rb::Tw helpFrame{0, 0, 5775, 4335};
    rb::Tw helpHint{1560, 240, 3375, 255};
    double helpLineTop = 240;
    double plusBoxTop = 360;
    bool swapHelpColours = false;
    QString plusPicture = QStringLiteral("imgpijl/imgplus");
    QString leftArrowPicture = QStringLiteral("imgpijl/imgpijllinks");
    // A move over the error button writes its tip into the START tip.
    bool errorButtonTip = false;
};

// Colours of the two menus' drills.
QColor additionWindow();    // light orange
QColor additionPlay();      // dark red
QColor subtractionWindow(); // light green
QColor subtractionPlay();   // dark green

// The common values of the two menus' drills: menu, road, verdict text,
// instruction, cover, colours and the help's design.
Description additionDrill();
Description subtractionDrill();

class DrillWindow : public rb::Form
{
    Q_OBJECT
public:
    DrillWindow(const QString &formName, const Description &description);

    const Description &description() const { return m_d; }

    // Controls.
    rb::Button *cmdstart = nullptr;
    rb::Button *cmdstop = nullptr;
    rb::Button *cmdoeifout = nullptr;
    rb::Button *cmdhelp = nullptr;
    rb::Button *cmdweethet = nullptr;
    rb::TextBox *txtAntwoord = nullptr;
    rb::TextBox *txtmemohulp = nullptr;
    rb::Label *lblhint = nullptr;
    rb::Picture *Picture1 = nullptr;
    rb::Frame *frame100veld = nullptr;
    rb::Picture *Picpaddestoel = nullptr;
    rb::Label *lblvalprobleem = nullptr;
    rb::Label *lblhint1 = nullptr;
    rb::HundredField *Label3 = nullptr;
    rb::Label *Label2 = nullptr;
    rb::Label *Lbltotaal = nullptr;
    rb::Label *Label1 = nullptr;
    rb::Picture *Image1 = nullptr;
    rb::Label *lblmemo = nullptr;
    rb::Picture *Imgpotloodrood = nullptr;
    rb::Picture *Imgpotloodgroen = nullptr;
    rb::Picture *Imgpotloodgeel = nullptr;
    rb::Picture *Imgpotloodblauw = nullptr;
    rb::Label *Label6 = nullptr;
    rb::Label *Lblchrono = nullptr;
    rb::Label *Label8 = nullptr;
    rb::Label *lblTip1 = nullptr; // lblTip(1)
    rb::Shape *shpTip1 = nullptr; // shpTip(1)
    rb::Frame *Frame1 = nullptr;
    rb::Label *LblVandaag = nullptr;
    rb::Label *Lblmoment = nullptr;
    rb::Label *Lbltijd = nullptr;
    rb::Label *Lblnu = nullptr;
    rb::Picture *logo = nullptr;
    rb::Timer *tmrval = nullptr;
    rb::Timer *Tmrchrono = nullptr;
    rb::Timer *Timer1 = nullptr;

    // State.
    int restseconden = 0;
    int aantaljuist = 0;
    int getal1 = 0;
    int getal2 = 0;
    int oplossing = 0;
    int carry = 0;
    // Where the falling problem stands in the play area's inner area (twips).
    double problemLeft = 480;
    double problemTop = 240;

    // Handlers.
    void cmdstart_Click();
    void cmdstart_MouseMove();
    void cmdoeifout_MouseMove();
    void tmrval_Timer();
    void txtAntwoord_Change();
    void cmdoeifout_Click();
    void Tmrchrono_Timer();
    void cmdhelp_Click();
    void Label3_MouseMove(int index);
    void cmdweethet_Click();
    void Timer1_Timer();
    void cmdstop_Click();
    void nieuweoefening();

    // The play area's inner size (twips).
    double innerWidthTw() const;
    double innerHeightTw() const;

protected:
    void Form_Load() override;

private:
    void makeHelp();
    void placeProblem();
    void tijdop();
    void toonoordeel(const Verdict &v);
    rb::Form *menu() const;

    Description m_d;
};

} // namespace drills
