/*
 * Builds the one-minute drill window from a Description and runs its rounds. The constructor lays
 * out every control in twips from the description's values and wires the handlers; Form_Load then
 * resets the carry and hides STOP. START draws a problem through nieuweoefening, after which
 * tmrval drops its label kFallStep twips per tick and Tmrchrono, at interval 1000, counts
 * restseconden down. A matching answer in txtAntwoord draws the next problem and raises the score.
 * When the seconds run out, tijdop stops both timers and toonoordeel shows the verdict; help
 * pauses both timers until "ik weet het !", and STOP hands control back to the menu form named in
 * the description.
 */
#include "exercises/drills/drill.h"

#include "common/rules/numbers.h"
#include "common/rules/random.h"
#include "common/ui/messages.h"
#include "common/ui/program.h"
#include "exercises/drills/drillmenu.h"

#include <QDate>
#include <QLocale>
#include <QPointer>
#include <QTime>

using namespace rb;

namespace drills {

QColor additionWindow() { return rgb(255, 192, 128); }
QColor additionPlay() { return rgb(128, 0, 0); }
QColor subtractionWindow() { return rgb(192, 255, 192); }
QColor subtractionPlay() { return rgb(0, 64, 0); }

namespace {

const QColor kNavy(0, 0, 128);
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
// The height of the falling problem.
constexpr double kProblemHeight = 495;
// The fall per tick.
constexpr double kFallStep = 20;

// Every font of the window goes through designFont with this one family; only the size in points
// and the boldness vary.
QFont sans(double points, bool bold = false) { return designFont(QStringLiteral("MS Sans Serif"), points, bold); }

// The frames of the right-hand column and the START tip: rounded, navy,
// three pixels wide, filled with the system's window colour.
const ShapeLook kTipFrame{white(), kNavy, 3, Shape::Kind::RoundedRectangle};

} // namespace

// The addition menu's drills: STOP hides the drill before showing the menu, and the answer box,
// help hint and help line sit at their own design places. Every field not set here keeps its
// Description default.
Description additionDrill()
{
    Description d;
    d.menu = QStringLiteral("frmbasis");
    d.stopOrder = StopOrder::HideThenShow;
    d.super = QStringLiteral("Dat is SUPER");
    d.instruction = QStringLiteral("Terwijl de optellingen naar beneden vallen moet je ze oplossen.");
    d.cover = QStringLiteral("Picpaddestoel/Picpaddestoelplus");
    d.windowBack = additionWindow();
    d.playBack = additionPlay();
    d.memoBack = QColor(0, 255, 0);
    d.answerBox = {2040, 4980, 1575, 795};
    d.helpHint = {1320, 240, 3615, 255};
    d.helpLineTop = 600;
    return d;
}

// The subtraction menu's drills keep the default answer box and help layout, but their load
// disables the menu until STOP enables it again, and STOP shows the menu before hiding the drill.
Description subtractionDrill()
{
    Description d;
    d.menu = QStringLiteral("frmminbasis");
    d.loadDisablesMenu = true;
    d.stopOrder = StopOrder::ShowThenHide;
    d.instruction = QStringLiteral("Terwijl de aftrekkingen naar beneden vallen, moet je ze oplossen.");
    d.cover = QStringLiteral("Picpaddestoel/Picpaddestoelmin");
    d.windowBack = subtractionWindow();
    d.playBack = subtractionPlay();
    d.memoBack = QColor(255, 128, 0);
    return d;
}

// The help controls exist only when the description asks for help; the methods that touch them
// either null-check them or run only from help handlers, which are connected only in that case.
DrillWindow::DrillWindow(const QString &formName, const Description &description)
    : Form(formName), m_d(description)
{
    setTitleBar(false);
    // No title bar: assistive technology announces the drill by its name.
    setAccessibleName(DrillMenu::drillName(formName));
    setClientSize(10185, m_d.clientHeight);
    setBackColor(m_d.windowBack);
    QFont windowFont = sans(8.25);
    windowFont.setItalic(true);
    setFont(windowFont);
    // Exactly one centring applies: with centreOnLoad set, Form_Load calls centreer; otherwise the
    // form is marked to start centred.
    if (!m_d.centreOnLoad)
        setStartCentred(true);

    // The buttons and the boxes, in their tab order: START first.
    ButtonLook start = startLook(rgb(192, 0, 192), "start");
    ButtonLook stop = stopLook(rgb(128, 0, 0), "stop");
    start.font = stop.font = sans(13.5, true);
    cmdstart = designButton(this, "cmdstart", {4800, 4920, 975, 855}, start);
    cmdstop = designButton(this, "cmdstop", {3720, 4920, 975, 855}, stop);
    // cmdoeifout lies on cmdstop's rectangle. START shows it and hides STOP, and time-up does the
    // reverse, so the handlers keep one of the two hidden.
    cmdoeifout = designButton(this, "cmdoeifout", {3720, 4920, 975, 855},
                              ButtonLook{rgb(128, 128, 255), "imgoeifout/imgoeifout", {}, {}, "Oei een fout !"});
    cmdoeifout->hide();
    Picture1 = designPicture(this, "Picture1", {120, 480, 5775, 4335}, QString());
    Picture1->setBox(m_d.playBack, true);
    Picture1->setProperty("rbWindowed", true);
    txtAntwoord = designBox(this, "txtAntwoord", m_d.answerBox,
                            BoxLook{m_d.playBack, white(), sans(24, true), Qt::AlignHCenter});
    if (m_d.help) {
        // swapHelpColours only exchanges the yellow and green backs of the two help buttons; their
        // pictures stay the red light for help and the green one for the known answer.
        const QColor helpBack = m_d.swapHelpColours ? kGreen : kYellow;
        const QColor knownBack = m_d.swapHelpColours ? kYellow : kGreen;
        cmdhelp = designButton(this, "cmdhelp", {5880, 4920, 975, 855},
                               ButtonLook{helpBack, "imglicht/imglichtrood", {}, {}, "help me !"});
        cmdhelp->hide();
        // cmdweethet shares cmdhelp's rectangle: cmdhelp_Click and cmdweethet_Click each show one
        // and hide the other.
        cmdweethet = designButton(this, "cmdweethet", {5880, 4920, 975, 855},
                                  ButtonLook{knownBack, "imglicht/imglichtgroen", {}, {}, "ik weet het !"});
        cmdweethet->hide();
        txtmemohulp = designBox(this, "txtmemohulp", {120, 0, m_d.memoWidth, 495},
                                BoxLook{m_d.memoBack, rgb(128, 0, 0), sans(18, true), Qt::AlignHCenter});
        txtmemohulp->setAccessibleName(QStringLiteral("oefening in de hulp"));
        txtmemohulp->hide();
        lblhint = designLabel(this, "lblhint", {4560, 0, 1335, 495},
                              LabelLook{kRed, white(), sans(13.5, true), Qt::AlignHCenter});
    }

    // The right-hand column.
    const double dx = m_d.columnDx, dy = m_d.columnDy;
    // Every control of the right-hand column adds columnDx and columnDy to its design position, so
    // one description moves the whole column at once.
    Label2 = designLabel(this, "Label2", {6480 + dx, 720 + dy, 3375, 615}, LabelLook{white(), black(), sans(9.75)},
                         m_d.instruction);
    designShape(this, {"shpTip", 2}, {6360 + dx, 480 + dy, 3615, 1095}, kTipFrame);
    Lbltotaal = designLabel(this, "Lbltotaal", {6600 + dx, 1920 + dy, 735, 495},
                            LabelLook{white(), black(), sans(13.5, true), Qt::AlignHCenter}, QStringLiteral("0"));
    Label1 = designLabel(this, "Label1", {6600 + dx, 2520 + dy, 1815, 495}, LabelLook{white(), black(), sans(12)},
                         QStringLiteral("oefeningen juist"));
    designShape(this, {"shpTip", 3}, {6360 + dx, 1680 + dy, 2175, 1455}, kTipFrame);
    Image1 = designPicture(this, "Image1", {8760 + dx, 1800 + dy, 1200, 1275}, "imgrekentrainer/imgrekentrainer");
    lblmemo = designLabel(this, "lblmemo", {7320 + dx, 3420 + dy, 2415, 255},
                          LabelLook{white(), black(), sans(9.75, true), Qt::AlignHCenter});
    lblmemo->hide();
    // The pencils on one spot, the red one in front.
    struct Pencil
    {
        Picture *DrillWindow::*member;
        const char *name;
        const char *picture;
        const char *spoken;
    };
    // Each entry carries the member pointer it fills, so the loop below can create all four
    // pencils on the same rectangle and store each one in its own field.
    const Pencil pencils[] = {
        {&DrillWindow::Imgpotloodrood, "Imgpotloodrood", "imgpotlood/Imgpotloodrood", "rood potlood"},
        {&DrillWindow::Imgpotloodgroen, "Imgpotloodgroen", "imgpotlood/Imgpotloodgroen", "groen potlood"},
        {&DrillWindow::Imgpotloodgeel, "Imgpotloodgeel", "imgpotlood/Imgpotloodgeel", "geel potlood"},
        {&DrillWindow::Imgpotloodblauw, "Imgpotloodblauw", "imgpotlood/Imgpotloodblauw", "blauw potlood"},
    };
    for (const Pencil &p : pencils) {
        Picture *pic = designPicture(this, p.name, {6600 + dx, 3240 + dy, 3300, 615}, p.picture);
        pic->setAccessibleName(QString::fromLatin1(p.spoken));
        pic->hide();
        this->*p.member = pic;
    }
    // The seconds row is three labels sharing one look: "nog", the count that Tmrchrono_Timer
    // rewrites, and "seconden".
    const LabelLook seconds{white(), black(), sans(13.5, true)};
    Label6 = designLabel(this, "Label6", {6600 + dx, 4080 + dy, 615, 495}, seconds, QStringLiteral("nog"));
    Lblchrono = designLabel(this, "Lblchrono", {7440 + dx, 4080 + dy, 480, 555}, seconds, QStringLiteral("60"));
    Label8 = designLabel(this, "Label8", {8040 + dx, 4080 + dy, 1575, 495}, seconds, QStringLiteral("seconden"));
    designShape(this, {"shpTip", 0}, {6360 + dx, 3960 + dy, 3615, 735}, kTipFrame);

    // The START tip beside the answer box.
    lblTip1 = designLabel(this, {"lblTip", 1}, {360, 5040, 1245, 615}, LabelLook{white(), black(), {}, Qt::AlignLeft, true},
                          QStringLiteral("Vul hier zo snel mogelijk de oplossing in"));
    lblTip1->hide();
    shpTip1 = designShape(this, {"shpTip", 1}, {120, 4920, 1815, 855}, kTipFrame);
    shpTip1->hide();

    // The clock panel.
    Frame1 = new Frame(this);
    nameControl(Frame1, QStringLiteral("Frame1"));
    Frame1->setGeometry(twRect(m_d.clockPanelLeft, 4800, 3060, 960));
    Frame1->setBackColor(m_d.windowBack);
    Frame1->setFont(sans(8.25));
    const LabelLook clock{m_d.windowBack, black(), sans(8.25)};
    // The date and the time lie in front of the words before them, whose
    // labels reach under them: what they show stays readable.
    Lblmoment = designLabel(Frame1, "Lblmoment", m_d.moment, clock, QStringLiteral("#"));
    Lblnu = designLabel(Frame1, "Lblnu", m_d.nu, clock, QStringLiteral("#"));
    LblVandaag = designLabel(Frame1, "LblVandaag", {135, m_d.vandaagTop, 1275, 195}, clock, QStringLiteral("Vandaag :"));
    Lbltijd = designLabel(Frame1, "Lbltijd", {135, 585, 1320, 195}, clock, QStringLiteral("Tijdstip :"));

    logo = designPicture(this, m_d.logoName, {m_d.logo.x(), m_d.logo.y(), 480, 420}, "imgvelm/imgvelm");

    // The play area: the help panel and the cover lie over the falling problem.
    const QPoint inner = Picture1->innerRect().topLeft();
    if (m_d.help)
        makeHelp();
    // The cover fills the whole play area. tijdop shows it again and START hides it.
    Picpaddestoel = designPicture(Picture1, "Picpaddestoel", {0, 0, 5775, 4335}, m_d.cover);
    Picpaddestoel->setBox(white(), false);
    Picpaddestoel->setProperty("rbWindowed", true);
    Picpaddestoel->move(Picpaddestoel->pos() + inner);
    // The falling label starts with a single space as its caption; placeProblem widens it whenever
    // its text needs more than the design width.
    lblvalprobleem = designLabel(Picture1, "lblvalprobleem", {480, 240, m_d.problemWidth, kProblemHeight},
                                 LabelLook{white(), white(), designFont(QStringLiteral("Comic Sans MS"), 18),
                                           Qt::AlignLeft, true},
                                 QStringLiteral(" "));
    lblvalprobleem->hide();
    // problemLeft and problemTop start at 480 and 240, so this first placement matches the label's
    // design position.
    placeProblem();
    applyStacking(Picture1);

    // tmrval drives the fall. It is enabled by START, by each new problem and by cmdweethet_Click,
    // and it is stopped by help and by time-up.
    tmrval = new Timer(QStringLiteral("tmrval"), 100, this);
    Tmrchrono = new Timer(QStringLiteral("Tmrchrono"), 0, this);
    Tmrchrono->setEnabled(true); // switched on at interval 0: it waits for START
    // Timer1 keeps the date and time current for the whole life of the window, independent of the
    // rounds.
    Timer1 = new Timer(QStringLiteral("Timer1"), 1000, this);
    Timer1->setEnabled(true);

    connect(cmdstart, &Button::clicked, this, &DrillWindow::cmdstart_Click);
    connect(cmdstart, &Button::mouseMoved, this, &DrillWindow::cmdstart_MouseMove);
    connect(cmdstop, &Button::clicked, this, &DrillWindow::cmdstop_Click);
    connect(cmdoeifout, &Button::clicked, this, &DrillWindow::cmdoeifout_Click);
    // Only drills with errorButtonTip set rewrite the START tip when the mouse moves over the
    // error button.
    if (m_d.errorButtonTip)
        connect(cmdoeifout, &Button::mouseMoved, this, &DrillWindow::cmdoeifout_MouseMove);
    connect(txtAntwoord, &TextBox::textChanged, this, &DrillWindow::txtAntwoord_Change);
    connect(tmrval, &Timer::timeout, this, &DrillWindow::tmrval_Timer);
    connect(Tmrchrono, &Timer::timeout, this, &DrillWindow::Tmrchrono_Timer);
    connect(Timer1, &Timer::timeout, this, &DrillWindow::Timer1_Timer);
    if (m_d.help) {
        connect(cmdhelp, &Button::clicked, this, &DrillWindow::cmdhelp_Click);
        connect(cmdweethet, &Button::clicked, this, &DrillWindow::cmdweethet_Click);
        // The hundred field reports the index of the cell under the mouse; the lambda passes it on
        // to Label3_MouseMove.
        connect(Label3, &HundredField::mouseMoved, this, [this](int index) { Label3_MouseMove(index); });
    }
}

// Builds the help panel inside the play area: a hundred field, two boxed groups of sign and arrow
// icons, and a dividing line. The constructor calls it only when the description has help, before
// the cover and the falling label are created.
void DrillWindow::makeHelp()
{
    frame100veld = new Frame(Picture1);
    nameControl(frame100veld, QStringLiteral("frame100veld"));
    // The frame is a child of Picture1, so its design rectangle is shifted by the inner area's
    // top-left like the play area's other children.
    frame100veld->setGeometry(twRect(m_d.helpFrame.left, m_d.helpFrame.top, m_d.helpFrame.width, m_d.helpFrame.height)
                                  .translated(Picture1->innerRect().topLeft()));
    frame100veld->setBackColor(kYellow);
    frame100veld->setForeColor(kNavy);
    frame100veld->setFont(italicFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    frame100veld->setCaption(QStringLiteral("HONDERDVELD"));
    frame100veld->setProperty("rbWindowed", true);

    lblhint1 = designLabel(frame100veld, "lblhint1", m_d.helpHint,
                           LabelLook{kRed, white(), sans(9.75, true), Qt::AlignHCenter},
                           QStringLiteral("de muis over het veld bewegen"));
    const ShapeLook box{QColor(), kNavy, 2, Shape::Kind::RoundedRectangle};
    struct Icon
    {
        const char *name;
        double left, top;
        QString picture;
        const char *spoken;
    };
    // The upper box's top comes from the description; the lower box below is always at 2400.
    designShape(frame100veld, "Shape1", {120, m_d.plusBoxTop, 1095, 1455}, box);
    const Icon upper[] = {{"Image2", 600, 480, m_d.plusPicture, "plus"},
                          {"Image3", 120, 600, QStringLiteral("imgpijl/imgpijlneer"), "pijl naar beneden"},
                          {"Image4", 600, 1200, QStringLiteral("imgpijl/imgpijlrechts"), "pijl naar rechts"}};
    for (const Icon &i : upper)
        designPicture(frame100veld, i.name, {i.left, i.top, 480, 480}, i.picture)
            ->setAccessibleName(QString::fromLatin1(i.spoken));
    designShape(frame100veld, "Shape2", {120, 2400, 1095, 1455}, box);
    const Icon lower[] = {{"Image5", 600, 3120, QStringLiteral("imgpijl/imgmin"), "min"},
                          {"Image6", 120, 3000, QStringLiteral("imgpijl/imgpijlop"), "pijl naar boven"},
                          {"Image7", 600, 2520, m_d.leftArrowPicture, "pijl naar links"}};
    for (const Icon &i : lower)
        designPicture(frame100veld, i.name, {i.left, i.top, 480, 480}, i.picture)
            ->setAccessibleName(QString::fromLatin1(i.spoken));
    auto *line = new Line(frame100veld);
    nameControl(line, QStringLiteral("Line1"));
    line->setColor(kNavy);
    line->setWidth(2);
    // A vertical line at x 1560 runs from helpLineTop down to 4200 and separates the icons from
    // the field.
    line->setPoints(1560, m_d.helpLineTop, 1560, 4200);

    HundredField::LabelCells cells;
    cells.name = "Label3";
    cells.width = 375;
    cells.height = 375;
    // Cells are 375 twips wide but start every 360, so neighbouring cells overlap by 15 twips.
    cells.pitch = 360;
    // "100" fits its cell as in the design: the letters a little closer.
    QFont cellFont = sans(9.75, true);
    cellFont.setLetterSpacing(QFont::AbsoluteSpacing, -1);
    cells.look = LabelLook{kYellow, black(), cellFont, Qt::AlignHCenter, false, true};
    // Label3 is the field whose cells cmdhelp_Click marks, Label3_MouseMove reads and
    // cmdweethet_Click repaints.
    Label3 = HundredField::makeLabelField(frame100veld, 1800, 600, HundredField::Numbers::All, cells);
    applyStacking(frame100veld);
}

// Both sizes are converted from the inner rectangle's pixels to twips, so the fall and the
// horizontal placement compare in design units.
double DrillWindow::innerWidthTw() const { return px2tw(Picture1->innerRect().width()); }
double DrillWindow::innerHeightTw() const { return px2tw(Picture1->innerRect().height()); }

// Moves the falling label to problemLeft and problemTop inside the inner area. Its height stays
// kProblemHeight; its width is the larger of the design width and the caption's advance plus 2
// pixels. If the design width comes to 185 px, a 150-px caption keeps 185 px, while a 200-px
// caption gets 202 px.
void DrillWindow::placeProblem()
{
    // The problem stays on one line: a text wider than the label's design
    // width (which sets the span of its places) runs on past it.
    const QPoint inner = Picture1->innerRect().topLeft();
    QSize size = twSize(m_d.problemWidth, kProblemHeight);
    size.setWidth(qMax(size.width(), QFontMetrics(lblvalprobleem->font()).horizontalAdvance(lblvalprobleem->caption()) + 2));
    lblvalprobleem->setGeometry(QRect(inner + twPoint(problemLeft, problemTop), size));
}

// The menu is looked up by name on each call and may be null; every caller checks for that.
Form *DrillWindow::menu() const { return program().form(m_d.menu); }

// Runs on each load. It resets carry so the problem generator starts afresh, hides STOP until a
// round ends, and hides the help frame and hint, which exist only in drills with help.
void DrillWindow::Form_Load()
{
    // The menu stays disabled until the enableMenu step of cmdstop_Click.
    if (m_d.loadDisablesMenu)
        if (Form *m = menu())
            m->setEnabled(false);
    if (m_d.centreOnLoad)
        centreer();
    carry = m_d.carryAtLoad;
    cmdstop->hide();
    if (frame100veld)
        frame100veld->hide();
    if (lblhint)
        lblhint->hide();
}

// Starts a round. The constructor enabled Tmrchrono at interval 0; setting 1000 here makes it
// count seconds. restseconden and aantaljuist restart at 60 and 0, and the pencils and verdict of
// the last round are hidden.
void DrillWindow::cmdstart_Click()
{
    cmdoeifout->show();
    txtAntwoord->setEnabled(true);
    txtAntwoord->setFocus();
    lblvalprobleem->show();
    tmrval->setEnabled(true);
    cmdstop->hide();
    if (cmdhelp)
        cmdhelp->show();
    cmdstart->hide();
    Picpaddestoel->hide();
    Picture1->show();
    nieuweoefening();
    Tmrchrono->setInterval(1000);
    Tmrchrono->setEnabled(true);
    restseconden = 60;
    aantaljuist = 0;
    Lbltotaal->setCaption(QStringLiteral("0"));
    lblmemo->setCaption(QString());
    for (Picture *p : {Imgpotloodrood, Imgpotloodgroen, Imgpotloodgeel, Imgpotloodblauw})
        p->hide();
    lblmemo->hide();
}

// The START tip is shown on the first move over START; no shown handler hides it again.
void DrillWindow::cmdstart_MouseMove()
{
    shpTip1->show();
    lblTip1->show();
}

void DrillWindow::cmdoeifout_MouseMove() { lblTip1->setCaption(QStringLiteral("Met een klik wis je een fout antwoord ")); }

// Draws the next problem and restarts its fall. START, tmrval_Timer (at the bottom) and
// txtAntwoord_Change (on a right answer) all come through here.
void DrillWindow::nieuweoefening()
{
    tmrval->setEnabled(true);
    lblvalprobleem->show();
    // Focus is moved only when the window and an enabled answer box are on screen, and only for
    // descriptions that ask for it.
    if (m_d.focusOnEveryProblem && isVisible() && txtAntwoord->isVisible() && txtAntwoord->isEnabled())
        txtAntwoord->setFocus();
    // The generator receives carry by reference, so it can leave state for the next problem; a
    // description without next yields a default-constructed Problem.
    const Problem p = m_d.next ? m_d.next(carry) : Problem{};
    getal1 = p.first;
    getal2 = p.second;
    oplossing = p.answer;
    lblvalprobleem->setCaption(p.caption);
    const double r = rnd::value();
    // problemLeft is a random share of the room left beside the label. If the inner width is 5715
    // twips and problemWidth is 2775, the room is 2940, and r = 0.5 gives 1470.
    problemLeft = (innerWidthTw() - m_d.problemWidth) * r;
    problemTop = 0;
    placeProblem();
    // The box is cleared last, so text typed for the old problem cannot count toward the new one.
    txtAntwoord->setText(QString());
}

// Each tick lowers the problem by 20 twips. With an inner height of 4275, the tick that brings
// problemTop to 3800 gives 495 + 3800 = 4295 > 4275, and a new problem replaces it without any
// change to the score.
void DrillWindow::tmrval_Timer()
{
    problemTop += kFallStep;
    placeProblem();
    if (kProblemHeight + problemTop > innerHeightTw())
        nieuweoefening();
}

void DrillWindow::txtAntwoord_Change()
{
    const QString text = txtAntwoord->text();
    // Empty text is accepted, so clearing the box never triggers the warning; any other text that
    // is not numeric is warned about and wiped.
    if (!text.isEmpty() && !num::isNumeric(text)) {
        QPointer<DrillWindow> self(this);
        cijferwaarschuwing(this);
        // If the window is destroyed while the warning is up, the QPointer is null afterwards and
        // the handler returns before touching any control.
        if (!self)
            return;
        txtAntwoord->setText(QString());
    }
    // Read afresh: a new problem or the time-up may have come meanwhile.
    const std::optional<double> value = num::read(txtAntwoord->text());
    // Only the exact answer counts. With oplossing 12, typing 1 does nothing and the following 2
    // scores. The new problem comes before the count rises; its cleared box leaves nothing to
    // match.
    if (value && *value == static_cast<double>(oplossing)) {
        nieuweoefening();
        ++aantaljuist;
        Lbltotaal->setCaption(num::str(aantaljuist));
    }
}

void DrillWindow::cmdoeifout_Click()
{
    txtAntwoord->setText(QString());
    txtAntwoord->setFocus();
}

// While restseconden is above 0, each tick takes one off and shows the rest in Lblchrono. The tick
// that finds 0 ends the round, so a round that starts at 60 ends on the 61st tick.
void DrillWindow::Tmrchrono_Timer()
{
    if (restseconden != 0) {
        --restseconden;
        Lblchrono->setCaption(num::str(restseconden));
        return;
    }
    tijdop();
}

// Ends the round. It hides the game buttons (the help ones are null without help), shows the
// cover, stops both timers, disables the answer box and shows START and STOP.
void DrillWindow::tijdop()
{
    for (Button *b : {cmdhelp, cmdweethet, cmdoeifout})
        if (b)
            b->hide();
    Picture1->show();
    Picpaddestoel->show();
    lblvalprobleem->hide();
    cmdstart->show();
    Tmrchrono->setEnabled(false);
    tmrval->setEnabled(false);
    cmdstop->show();
    txtAntwoord->setEnabled(false);
    // The score is read back from Lbltotaal, so the count on the screen is what gets judged; an
    // unreadable caption counts as 0.
    toonoordeel(verdictBand(num::read(Lbltotaal->caption()).value_or(0), m_d.thresholds, m_d.super));
}

// Shows each pencil whose flag the verdict sets; START has already hidden all four. The verdict's
// text and colours go into lblmemo, and START is hidden when the verdict asks, so no new round can
// begin.
void DrillWindow::toonoordeel(const Verdict &v)
{
    const std::pair<bool, Picture *> pencils[] = {
        {v.green, Imgpotloodgroen}, {v.blue, Imgpotloodblauw}, {v.yellow, Imgpotloodgeel}, {v.red, Imgpotloodrood}};
    for (const auto &[shown, pencil] : pencils)
        if (shown)
            pencil->show();
    lblmemo->show();
    lblmemo->setCaption(v.text);
    lblmemo->setBackColor(v.back);
    lblmemo->setForeColor(v.fore);
    if (v.hideStart)
        cmdstart->hide();
}

// Pauses the round. Both timers stop, so the problem and the seconds freeze. The answer box is
// hidden, the hundred field shows the cell of getal1 in red, and txtmemohulp repeats the problem.
void DrillWindow::cmdhelp_Click()
{
    cmdoeifout->hide();
    Tmrchrono->setEnabled(false);
    tmrval->setEnabled(false);
    cmdweethet->show();
    cmdhelp->hide();
    txtAntwoord->hide();
    frame100veld->show();
    txtmemohulp->show();
    txtmemohulp->setText(lblvalprobleem->caption());
    Label3->setBackColor(getal1, kRed);
    lblhint->show();
    // The answer box is gone: the way on holds the focus.
    cmdweethet->setFocus();
}

// Passes the field, the first term, the hovered index and the hint label on to toonafstand.
void DrillWindow::Label3_MouseMove(int index) { toonafstand(*Label3, getal1, index, lblhint); }

// Resumes where help paused. Both timers restart without resetting problemTop or restseconden, and
// paintAll(kYellow) returns every cell to yellow, removing the red mark.
void DrillWindow::cmdweethet_Click()
{
    cmdoeifout->show();
    tmrval->setEnabled(true);
    Tmrchrono->setEnabled(true);
    cmdhelp->show();
    cmdweethet->hide();
    txtAntwoord->show();
    txtAntwoord->setFocus();
    frame100veld->hide();
    txtmemohulp->hide();
    Label3->paintAll(kYellow);
    lblhint->hide();
}

// Rewrites the clock panel on each Timer1 tick; the date shows the month's name in the Belgian
// Dutch locale.
void DrillWindow::Timer1_Timer()
{
    // The program's own locale, as for typed numbers, whatever the system's.
    static const QLocale flemish(QLocale::Dutch, QLocale::Belgium);
    Lblnu->setCaption(flemish.toString(QTime::currentTime(), QStringLiteral("HH:mm:ss")));
    Lblmoment->setCaption(flemish.toString(QDate::currentDate(), QStringLiteral("dd  MMMM  yyyy")));
}

// Leaves for the menu. When stopClearsCount is set, the score label is reset before any step; each
// menu step does nothing if the menu form is missing.
void DrillWindow::cmdstop_Click()
{
    if (m_d.stopClearsCount)
        Lbltotaal->setCaption(QStringLiteral("0"));
    auto showMenu = [this] {
        if (Form *m = menu())
            m->showForm();
    };
    auto enableMenu = [this] {
        if (Form *m = menu())
            m->setEnabled(true);
    };
    // The description picks the order in which the drill hides and the menu is shown and enabled;
    // every order ends with the menu enabled.
    switch (m_d.stopOrder) {
    case StopOrder::ShowHideShow:
        showMenu();
        hideForm();
        showMenu();
        enableMenu();
        break;
    case StopOrder::HideThenShow:
        hideForm();
        showMenu();
        enableMenu();
        break;
    case StopOrder::ShowThenHide:
        showMenu();
        enableMenu();
        hideForm();
        break;
    }
}

} // namespace drills
