/*
 * Builds the placing exercise and runs its rounds. cmdnieuw_Click draws a number and enables the
 * field, lbl100veld_Click judges the single click the field then allows, and eindereeks closes a
 * series once aantalgemaakt reaches kSeries. A round's state is getal with its tiental and
 * eenheid, plus the two counters, which Form_Load, resetCounters and the NIEUW2 and STOP handlers
 * set back to zero. Two timers drive the help button: tmrhelp, started with each number, shows "?"
 * and starts tmrtoonhelp, which hides it again and stops both timers. wisveld returns the field to
 * its grey, axes-only look.
 */
#include "exercises/hundredfield/frm100veldplaats.h"

#include "common/rules/numbers.h"
#include "common/rules/random.h"
#include "common/rules/text.h"
#include "common/ui/design.h"
#include "common/ui/program.h"
#include "common/ui/series.h"

using namespace rb;

REKENBORD_FORM(frm100veldplaats);

namespace {
// Labels painted green or red get this window colour back, so they blend into the window again.
const QColor kWindow(64, 159, 170);
const QColor kCellRight(0, 168, 0);
const QColor kLabelRight(26, 255, 26);
const QColor kWrong(255, 0, 0);

// Left and top of the twenty flags of the first reward group, in the layout's units; each flag is
// 480 by 480.
const double kVlag[20][2] = {{120, 5640},   {1200, 5760},  {2880, 3840}, {120, 2760},   {1320, 600},
                             {4200, 3720},  {6000, 0},     {2640, 0},    {10800, 3960}, {6840, 0},
                             {360, 120},    {10800, 2160}, {3840, 720},  {10800, 5280}, {3840, 5760},
                             {10800, 4560}, {8040, 6240},  {10800, 3360}, {8640, 0},    {10560, 6600}};
// Places of the second group's twenty flags, which show imgvlag members 20 to 39.
const double kVlaggen[20][2] = {{1920, 120},  {6600, 7200}, {840, 3960},  {4200, 1800},  {7920, 7080},
                                {120, 4080},  {6720, 6360}, {2640, 720},  {1800, 3840},  {10800, 2760},
                                {9720, 7200}, {5880, 6600}, {2520, 5760}, {7680, 0},     {11280, 6000},
                                {4080, 120},  {120, 1560},  {9360, 0},    {4200, 2520},  {9240, 6480}};

// A flag of the imgvlag family ("imgvlag/imgvlag05").
QString vlag(int member) { return QStringLiteral("imgvlag/imgvlag%1").arg(member, 2, 10, QLatin1Char('0')); }
} // namespace

frm100veldplaats::frm100veldplaats() : Form(QStringLiteral("frm100veldplaats"))
{
    setCaption(QStringLiteral("Plaats het cijfer op het 100-veld"));
    setClientSize(11880, 7935);
    setBackColor(kWindow);

    frame100 = designFrame(this, "frame100", {4920, 480, 5415, 5655}, FrameLook{rgb(149, 149, 149), white()},
                           QStringLiteral("100-veld"));
    // The frame starts disabled, so the field ignores clicks until NIEUW has drawn a number.
    frame100->setEnabled(false);
    lblmemo2 = designLabel(frame100, "lblmemo2", {240, 240, 4095, 375},
                           LabelLook{rgb(149, 149, 149), white(), designFont("Arial", 15.75)},
                           QStringLiteral("klik op de juiste plaats"));
    // Only the axes are numbered; a cell gets its number when it is clicked or when help numbers
    // the whole field.
    lbl100veld = HundredField::makeLabelField(frame100, 240, 720, HundredField::Numbers::Axes);

    // The series prompt lies over the number.
    lblgetal2 = designLabel(this, "lblgetal2", {840, 1320, 2895, 975},
                            LabelLook{kWindow, black(), designFont("Arial", 14.25), Qt::AlignHCenter});
    lblgetal = designLabel(this, "lblgetal", {840, 1320, 2895, 975},
                           LabelLook{kWindow, black(), designFont("Arial", 48), Qt::AlignHCenter});
    cmdnieuw = designButton(this, "cmdnieuw", {840, 2520, 2895, 975}, startLook(rgb(192, 0, 192)));
    lblmemo = designLabel(this, "lblmemo", {120, 4320, 4575, 1335},
                          LabelLook{kWindow, black(), designFont("Arial", 15.75, true), Qt::AlignHCenter});
    const LabelLook counter{kWindow, white(), designFont("Arial", 27.75), Qt::AlignHCenter};
    lblteller = designLabel(this, "lblteller", {10560, 120, 975, 735}, counter);
    Line1 = designLine(this, "Line1", 10440, 960, 11640, 960, LineLook{white(), 5});
    Lbltotaal = designLabel(this, "Lbltotaal", {10560, 1080, 975, 735}, counter);
    Shape2 = designShape(this, "Shape2", {120, 6360, 5535, 1455},
                         ShapeLook{rgb(72, 119, 145), rgb(47, 77, 94), 4, Shape::Kind::RoundedRectangle});
    cmdstop = designButton(this, "cmdstop", {720, 6720, 1215, 735}, stopLook(rgb(128, 0, 0), "STOP"));
    cmdnieuw2 = designButton(this, "cmdnieuw2", {2400, 6720, 1215, 735},
                             ButtonLook{rgb(235, 232, 112), vlag(5), {}, {}, "NIEUW"});
    cmdnieuw2->hide();
    cmdhelp = designButton(this, "cmdhelp", {3960, 6720, 1215, 735},
                           ButtonLook{{}, {}, "?", designFont("Arial", 20.25, true)});
    cmdhelp->setBackColor(rgb(0, 255, 0));
    cmdhelp->hide();

    // The 4000 is the four-second wait after a new number before "?" appears; tmrtoonhelp's 9000
    // is how long "?" then stays.
    tmrhelp = new Timer(QStringLiteral("tmrhelp"), 4000, this);
    tmrtoonhelp = new Timer(QStringLiteral("tmrtoonhelp"), 9000, this);
    tmrtoonhelp->setEnabled(true); // runs from the moment the window exists

    // lblcontrole stays hidden and only carries the clicked index as text in lbl100veld_Click.
    lblcontrole = designLabel(this, "lblcontrole", {3840, 2880, 975, 735}, LabelLook{rgb(192, 192, 192)});
    lblcontrole->hide();
    for (int k = 0; k < 20; ++k) {
        Picture *p =
            designPicture(this, {"imgvlag", k}, {kVlag[k][0], kVlag[k][1], 480, 480}, vlag(k == 18 ? 15 : k + 1));
        p->hide();
        imgvlag.append(p);
    }
    for (int k = 0; k < 20; ++k) {
        Picture *p = designPicture(this, {"imgvlaggen", k}, {kVlaggen[k][0], kVlaggen[k][1], 480, 480}, vlag(k + 20));
        p->hide();
        imgvlaggen.append(p);
    }
    Image1 = designPicture(this, "Image1", {11160, 7440, 480, 420}, "imgvelm/imgvelm");

    setTabOrderList({cmdnieuw, cmdstop, cmdnieuw2, cmdhelp});

    connect(cmdnieuw, &Button::clicked, this, &frm100veldplaats::cmdnieuw_Click);
    connect(lbl100veld, &HundredField::clicked, this, &frm100veldplaats::lbl100veld_Click);
    connect(tmrhelp, &Timer::timeout, this, &frm100veldplaats::tmrhelp_Timer);
    connect(tmrtoonhelp, &Timer::timeout, this, &frm100veldplaats::tmrtoonhelp_Timer);
    connect(cmdhelp, &Button::clicked, this, &frm100veldplaats::cmdhelp_Click);
    connect(cmdnieuw2, &Button::clicked, this, &frm100veldplaats::cmdnieuw2_Click);
    connect(cmdstop, &Button::clicked, this, &frm100veldplaats::cmdstop_Click);
}

// Both texts name column eenheid and the row by the ten 10 * tiental + 10, computed in long long;
// for 47 (tiental 4, eenheid 7) they name column 7 and 50.
QString frm100veldplaats::aanwijzing(bool right, int tiental, int eenheid)
{
    const QString row = QStringLiteral(" en in de rij voor ") + num::str(10LL * tiental + 10);
    if (right)
        return lines({QStringLiteral(" Prima,"), QStringLiteral(" je bent in kolom ") + num::str(eenheid), row});
    return lines({QStringLiteral(" Fout,"), QStringLiteral(" je bent niet in kolom ") + num::str(eenheid), row});
}

// Zeroes both counters and their labels when a finished or stopped series starts over.
void frm100veldplaats::resetCounters()
{
    aantaljuist = 0;
    aantalgemaakt = 0;
    lblteller->setCaption(QStringLiteral("0"));
    Lbltotaal->setCaption(QStringLiteral("0"));
}

// Does the same zeroing as resetCounters inline, then centres the window and shows STOP, which
// stays hidden during a round.
void frm100veldplaats::Form_Load()
{
    aantaljuist = 0;
    aantalgemaakt = 0;
    lblgetal2->setVisible(true);
    lblteller->setCaption(QStringLiteral("0"));
    Lbltotaal->setCaption(QStringLiteral("0"));
    centreer();
    cmdstop->setVisible(true);
}

void frm100veldplaats::Form_Activate()
{
    // Calling Form_Load here makes every activation start a fresh series with zeroed counters
    // before the prompt is set.
    Form_Load();
    lblgetal2->setCaption(QStringLiteral(" 5 oefeningen"));
}

void frm100veldplaats::wisveld()
{
    // Numbering with None first wipes every caption, including cells numbered by a click or by
    // help. The grey paint then removes green and red marks, and Axes puts the axis numbers back.
    lbl100veld->number(HundredField::Numbers::None);
    lbl100veld->paintAll(HundredField::greyColor());
    lbl100veld->number(HundredField::Numbers::Axes);
}

void frm100veldplaats::cmdnieuw_Click()
{
    wisveld();
    lblgetal2->setCaption(QString());
    // The prompt lies over lblgetal, so it is hidden to let the drawn number show; NIEUW and STOP
    // stay hidden until the answer is judged.
    lblgetal2->setVisible(false);
    frame100->setEnabled(true);
    cmdnieuw->setVisible(false);
    cmdstop->setVisible(false);
    lblmemo->setBackColor(kWindow);
    lblgetal->setBackColor(kWindow);
    lblcontrole->setCaption(QString());
    lblmemo->setCaption(QString());

    rnd::randomize();
    // Both digits come from 1 to 9, so getal runs from 11 to 99 and never ends in 0; tiental 4 and
    // eenheid 7 give 47.
    tiental = rnd::range(9, 1);
    eenheid = rnd::range(9, 1);
    getal = 10 * tiental + eenheid;
    lblgetal->setCaption(num::str(getal));
    // The exercise is counted here, at the draw and not at the answer, so the answer click to the
    // fifth number finds aantalgemaakt equal to kSeries.
    telgemaakt(aantalgemaakt, Lbltotaal);
    // Starts the four-second wait for the help button.
    tmrhelp->setEnabled(true);
}

void frm100veldplaats::lbl100veld_Click(int index)
{
    // The index makes a round trip through lblcontrole's caption; a failed read gives -1, which no
    // drawn number can equal. Cell n holds number n, as cmdhelp_Click also uses.
    lblcontrole->setCaption(num::str(index));
    const int antwoord = num::readInt(lblcontrole->caption()).value_or(-1);
    cmdnieuw->setVisible(true);
    // Disabling the frame allows one click per number; NIEUW enables it again.
    frame100->setEnabled(false);
    const bool right = antwoord == getal;
    // Only the clicked cell is painted and numbered: green when it is the drawn number, red
    // otherwise.
    lbl100veld->setBackColor(index, right ? kCellRight : kWrong);
    lbl100veld->setCaption(index, num::str(index));
    lblgetal->setBackColor(right ? kLabelRight : kWrong);
    lblgetal->setForeColor(right ? black() : white());
    lblmemo->setBackColor(right ? kLabelRight : kWrong);
    lblmemo->setCaption(aanwijzing(right, tiental, eenheid));
    lblmemo->setForeColor(right ? black() : white());
    if (right)
        ++aantaljuist;
    lblteller->setCaption(num::str(aantaljuist));
    // eindereeks runs after the right count is raised, so the reward includes this answer.
    eindereeks();
    // Answering cancels the pending help and hides a "?" that is already showing.
    tmrhelp->setEnabled(false);
    cmdhelp->setVisible(false);
}

void frm100veldplaats::eindereeks()
{
    // Acts only on the answer that completes a series of kSeries numbers.
    if (aantalgemaakt != kSeries)
        return;
    // The count 3 * aantaljuist - 1 grows by three per right answer: 14 for five right, 2 for one,
    // -1 for none.
    rb::eindereeks(3 * aantaljuist - 1, {imgvlag, imgvlaggen});
    // After a series only NIEUW2, which zeroes the counters, and STOP are offered.
    cmdnieuw->setVisible(false);
    cmdnieuw2->setVisible(true);
    cmdstop->setVisible(true);
    lblmemo->setCaption(QString());
    lblgetal->setCaption(QString());
    lblmemo->setBackColor(kWindow);
    lblgetal->setBackColor(kWindow);
}

void frm100veldplaats::tmrhelp_Timer()
{
    // The "?" stays until tmrtoonhelp, started next, fires nine seconds later.
    cmdhelp->setVisible(true);
    tmrtoonhelp->setEnabled(true);
}

void frm100veldplaats::tmrtoonhelp_Timer()
{
    // Hiding "?" and stopping both timers offers help once per number; tmrtoonhelp, enabled at
    // creation, also ticks once here nine seconds after the window is made.
    cmdhelp->setVisible(false);
    tmrtoonhelp->setEnabled(false);
    tmrhelp->setEnabled(false);
}

void frm100veldplaats::cmdhelp_Click()
{
    // Numbers all hundred cells, 0 to 99, without changing their colours; wisveld strips the
    // numbers again.
    for (int n = 0; n <= 99; ++n)
        lbl100veld->setCaption(n, num::str(n));
}

void frm100veldplaats::cmdnieuw2_Click()
{
    // Hides the rewards and starts a new series from zero on a grey field that shows only its
    // axes.
    cmdnieuw->setVisible(true);
    verbergbeloning({imgvlag, imgvlaggen});
    cmdnieuw2->setVisible(false);
    cmdstop->setVisible(false);
    resetCounters();
    wisveld();
}

void frm100veldplaats::cmdstop_Click()
{
    // terugnaarbord receives this reset as a callback; the reset hides the rewards, zeroes the
    // counters and shows NIEUW again.
    terugnaarbord(this, [this] {
        wisveld();
        cmdnieuw->setVisible(true);
        verbergbeloning({imgvlag, imgvlaggen});
        cmdnieuw2->setVisible(false);
        cmdstop->setVisible(false);
        resetCounters();
    });
}
