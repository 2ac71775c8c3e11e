/*
 * Runs the counting-machine exercise. + or - draws two two-digit numbers and starts the counter at
 * the first. Step buttons of ±10 and ±1 then move the counter, and the split row and the
 * written-out row keep a running total of the tens and units stepped. The first check button
 * copies the counter into the answer. The second compares it numerically with the hidden expected
 * result in lbltest and colours the band green or red, lighting the lamps on both sides. Which
 * buttons show is the real state machine: nearly every step first hides all of them and then shows
 * only the next allowed ones.
 */
#include "exercises/tensunits/frmautoteller2.h"

#include "common/ui/design.h"
#include "common/ui/fonts.h"
#include "common/rules/numbers.h"
#include "common/ui/pictures.h"
#include "common/ui/program.h"
#include "common/rules/random.h"
#include "common/ui/series.h"

using namespace rb;

REKENBORD_FORM(frmautoteller2);

namespace {

const QColor kBand(242, 79, 0);
const QColor kRow(187, 61, 0);
const QColor kRight(0, 106, 53);
const QColor kWrong(232, 0, 0);
const QColor kPlusBack(113, 113, 255);
const QColor kMinBack(0, 192, 0);

// designFont takes only bold, so italic is set afterwards for the split-row labels.
QFont arial(double size, bool bold = false, bool italic = false)
{
    QFont f = designFont(QStringLiteral("Arial"), size, bold);
    f.setItalic(italic);
    return f;
}

} // namespace

frmautoteller2::frmautoteller2() : Form(QStringLiteral("frmautoteller2"))
{
    setCaption(QStringLiteral("autoteller"));
    setBackColor(rgb(210, 210, 0));
    setClientSize(11880, 7935);

    // Buttons of the bottom band (always in front); all but + and - start hidden.
    struct Key
    {
        const char *name;
        Tw at;
        ButtonLook look;
        Button **button;
        bool hidden;
    };
    // Each entry writes the created button into its member through the Button ** field, so the
    // members are set before the connects below.
    const Key keys[] = {
        {"cmdplus", {480, 6360, 1815, 735}, {kPlusBack, {}, "+", arial(26.25)}, &cmdplus, false},
        {"cmdplus10", {480, 7200, 855, 615}, {kPlusBack, {}, " + 10", arial(11.25, true)}, &cmdplus10, true},
        {"cmdplus1", {1440, 7200, 855, 615}, {kPlusBack, {}, "+ 1", arial(9.75, true)}, &cmdplus1, true},
        {"cmdcontrole", {3000, 6360, 1815, 1455}, {rgb(255, 128, 0), "imgfiguur/imgfiguur14"}, &cmdcontrole, true},
        {"cmdcontrol", {5280, 6360, 1815, 1455}, {rgb(0, 128, 0), "imgfiguur/imgfiguur2"}, &cmdcontrol, true},
        {"cmdmin", {7560, 6360, 1815, 735}, {kMinBack, {}, "-", arial(26.25)}, &cmdmin, false},
        {"cmdmin10", {7560, 7200, 855, 615}, {kMinBack, {}, "- 10", arial(9.75, true)}, &cmdmin10, true},
        {"cmdmin1", {8520, 7200, 855, 615}, {kMinBack, {}, "- 1", arial(9.75, true)}, &cmdmin1, true},
        {"cmdstop", {9600, 6360, 1815, 735}, stopLook(rgb(128, 0, 0), "stop !"), &cmdstop, true},
    };
    for (const Key &k : keys) {
        *k.button = designButton(this, k.name, k.at, k.look);
        k.button[0]->setVisible(!k.hidden);
    }

    // The two check buttons show figures: first the count, then the verdict.
    cmdcontrole->setAccessibleName(QStringLiteral("controle"));
    cmdcontrol->setAccessibleName(QStringLiteral("controle"));

    connect(cmdplus, &Button::clicked, this, &frmautoteller2::cmdplus_Click);
    connect(cmdmin, &Button::clicked, this, &frmautoteller2::cmdmin_Click);
    connect(cmdplus10, &Button::clicked, this, &frmautoteller2::cmdplus10_Click);
    connect(cmdplus1, &Button::clicked, this, &frmautoteller2::cmdplus1_Click);
    connect(cmdmin10, &Button::clicked, this, &frmautoteller2::cmdmin10_Click);
    connect(cmdmin1, &Button::clicked, this, &frmautoteller2::cmdmin1_Click);
    connect(cmdcontrole, &Button::clicked, this, &frmautoteller2::cmdcontrole_Click);
    connect(cmdcontrol, &Button::clicked, this, &frmautoteller2::cmdcontrol_Click);
    connect(cmdstop, &Button::clicked, this, &frmautoteller2::cmdstop_Click);

    // Top band, front first: the stroke over the "=", the labels, then the
    // band behind them.
    linefout = designLine(this, "linefout", 6960, 480, 6720, 1080, LineLook{white(), 5});
    linefout->hide();
    struct Band
    {
        const char *name;
        double left, width;
        const char *caption;
        Label **label;
    };
    const Band band[] = {{"lblgetal1", 1080, 1815, "", &lblgetal1},
                         {"lblteken", 2880, 1455, "", &lblteken},
                         {"lblgetal2", 4560, 1815, "", &lblgetal2},
                         {"lblgelijk", 6120, 1455, "=", &lblgelijk},
                         {"lbluitkomst", 7560, 1815, "", &lbluitkomst}};
    const LabelLook bandLook{kBand, white(), arial(36), Qt::AlignHCenter};
    for (const Band &b : band)
        *b.label = designLabel(this, b.name, {b.left, 360, b.width, 855}, bandLook, QString::fromLatin1(b.caption));
    // Created after the labels so that, by the front-first order, the labels lie over the band.
    Shape2 = designShape(this, "Shape2", {0, 0, 11895, 1215}, ShapeLook{kBand, black()});

    // Split row: two arrows from the second number down to the step sums,
    // the lights on both sides.
    struct Segment
    {
        const char *name;
        double x1, y1, x2, y2;
    };
    // Four arrows of three segments each: Line1..3 run from the second number down to the tens
    // total, Line4..6 to the units total, and Line7..9 and Line10..12 run from those totals down
    // to the written row.
    const Segment arrows[] = {
        {"Line1", 5280, 1200, 4560, 2040},  {"Line2", 4560, 1680, 4560, 2040},  {"Line3", 4560, 2040, 4920, 1920},
        {"Line4", 5640, 1200, 6360, 2040},  {"Line5", 6360, 1680, 6360, 2040},  {"Line6", 6000, 1920, 6360, 2040},
        {"Line7", 4560, 2880, 4560, 3600},  {"Line8", 4320, 3360, 4560, 3600},  {"Line9", 4800, 3360, 4560, 3600},
        {"Line10", 6720, 2880, 6720, 3840}, {"Line11", 6480, 3600, 6720, 3840}, {"Line12", 6960, 3600, 6720, 3840},
    };
    for (const Segment &s : arrows)
        designLine(this, s.name, s.x1, s.y1, s.x2, s.y2, LineLook{black(), 5});
    const LabelLook split{kBand, white(), arial(26.25, false, true), Qt::AlignHCenter};
    lbltienen = designLabel(this, "lbltienen", {3720, 2040, 1695, 855}, split);
    lblenen = designLabel(this, "lblenen", {5760, 2040, 1695, 855}, split);
    // Entry 0 sits right of the units and entry 1 left of the tens; red and green share a spot,
    // and only one colour is ever shown.
    const double lightLeft[2] = {7800, 2880};
    for (int k = 0; k < 2; ++k) {
        imgrood[k] = designPicture(this, {"imgrood", k}, {lightLeft[k], 2160, 480, 480}, "imglicht/imglichtrood");
        imgrood[k]->setAccessibleName(QStringLiteral("rood licht"));
        imgrood[k]->hide();
        imggroen[k] = designPicture(this, {"imggroen", k}, {lightLeft[k], 2160, 480, 480}, "imglicht/imglichtgroen");
        imggroen[k]->setAccessibleName(QStringLiteral("groen licht"));
        imggroen[k]->hide();
    }

    // Second row: the steps written out.
    struct Step
    {
        const char *name;
        double left, width;
        const char *caption;
        Label **label;
    };
    // Reads as "first number, sign, tens stepped, sign, units stepped, =, counter".
    const Step steps[] = {{"lblgetal1kopie", 480, 1815, "", &lblgetal1kopie}, {"lblteken2", 2280, 1095, "", &lblteken2},
                          {"lbltienen2", 3360, 1695, "", &lbltienen2},         {"lblteken3", 5040, 1095, "", &lblteken3},
                          {"lblenen2", 6120, 1695, "", &lblenen2},             {"lblgelijk2", 7800, 1455, "=", &lblgelijk2},
                          {"lblautoteller", 9240, 1695, "", &lblautoteller}};
    const LabelLook row{kRow, white(), arial(36), Qt::AlignHCenter};
    for (const Step &st : steps)
        *st.label = designLabel(this, st.name, {st.left, 3840, st.width, 855}, row, QString::fromLatin1(st.caption));
    lblgt = designLabel(this, "lblgt", {1920, 4920, 1695, 855},
                        {kRow, white(), arial(26.25, false, true), Qt::AlignHCenter, false, true});
    // Values for the program only, hidden in the window's colour.
    const LabelLook hiddenValue{backColor(), white(), arial(36), Qt::AlignHCenter};
    // lbltest holds the expected result and lblteller mirrors the counter; neither is ever shown.
    lbltest = designLabel(this, "lbltest", {6240, 4920, 2055, 855}, hiddenValue);
    lbltest->hide();
    lblteller = designLabel(this, "lblteller", {7200, 4920, 2175, 855}, hiddenValue);
    lblteller->hide();
    Shape1 = designShape(this, "Shape1", {360, 3600, 4695, 2415},
                         ShapeLook{kRow, kRow, 3, Shape::Kind::RoundedRectangle});

    // Bottom band.
    Image2 = designPicture(this, "Image2", {11160, 7440, 480, 420}, "imgvelm/imgvelm");
    Shape4 = designShape(this, "Shape4", {-120, 6120, 12015, 1935}, ShapeLook{rgb(0, 149, 37), black()});
}

void frmautoteller2::Form_Load() { centreer(); }

void frmautoteller2::Form_Activate()
{
    // Activation brings back the three buttons that start or leave an exercise.
    centreer();
    cmdstop->setVisible(true);
    cmdplus->setVisible(true);
    cmdmin->setVisible(true);
}

void frmautoteller2::wisteller()
{
    // The first number, the sign, the second number and the answer are left alone; nieuweOefening
    // overwrites them.
    for (Label *l : {lblgetal1kopie, lblteken2, lbltienen2, lblteken3, lblenen2, lblautoteller, lbltienen, lblenen,
                     lblgt})
        l->setCaption(QString());
    tienstappen = 0;
    eenheidstappen = 0;
    for (QWidget *w : {static_cast<QWidget *>(imgrood[0]), static_cast<QWidget *>(imggroen[0]),
                       static_cast<QWidget *>(imgrood[1]), static_cast<QWidget *>(imggroen[1]),
                       static_cast<QWidget *>(linefout)})
        w->setVisible(false);
}

void frmautoteller2::verbergknoppen()
{
    for (Button *b : {cmdplus, cmdplus10, cmdplus1, cmdcontrole, cmdcontrol, cmdmin, cmdmin10, cmdmin1, cmdstop})
        b->setVisible(false);
}

void frmautoteller2::toonstapknoppen()
{
    for (Button *b : {cmdplus10, cmdplus1, cmdmin10, cmdmin1})
        b->setVisible(true);
}

void frmautoteller2::nieuweOefening(bool sum)
{
    wisteller();
    // All buttons are hidden and only the four step buttons return, so + and - come back only
    // after the second check.
    verbergknoppen();
    toonstapknoppen();

    Shape2->setFillColor(kBand);
    for (Label *l : {lbluitkomst, lblgetal1, lblteken, lblgetal2, lblgelijk})
        l->setBackColor(kBand);
    lbluitkomst->setCaption(QString());

    rnd::randomize();
    if (sum) {
        // Tens come from a draw plus one, times ten: a draw of 2 gives 30.
        tiental1 = (rnd::range(5, 0) + 1) * 10;
        eenheid1 = rnd::range(9, 1);
        tiental2 = (rnd::range(3, 0) + 1) * 10;
        eenheid2 = rnd::range(9, 1);
    } else {
        tiental1 = (rnd::range(9, 0) + 1) * 10;
        // Any tens below 50 become 80, so the first number of a difference has tens of at least
        // 50.
        if (tiental1 < 50)
            tiental1 = 80;
        eenheid1 = rnd::range(9, 1);
        tiental2 = (rnd::range(4, 0) + 1) * 10;
        eenheid2 = rnd::range(9, 1);
    }
    const int first = tiental1 + eenheid1;
    // The counter starts at the first number, and every step moves it from there.
    tellerstand = first;
    getal2 = tiental2 + eenheid2;

    const QString sign = sum ? QStringLiteral("+") : QStringLiteral("-");
    for (Label *l : {lblteken, lblteken2, lblteken3})
        l->setCaption(sign);
    for (Label *l : {lblgetal1, lblgetal1kopie, lblautoteller})
        l->setCaption(num::str(first));
    lblgetal2->setCaption(num::str(getal2));
    // The expected result: 34 + 27 gives "61", and 83 - 45 gives "38".
    lbltest->setCaption(num::str(sum ? first + getal2 : first - getal2));
}

void frmautoteller2::cmdplus_Click() { nieuweOefening(true); }

void frmautoteller2::cmdmin_Click() { nieuweOefening(false); }

void frmautoteller2::eenheidstap(int step)
{
    // Units steps add up with their signs: +1 three times from 34 gives eenheidstappen 3 and a
    // counter of 37.
    eenheidstappen += step;
    lblenen->setCaption(num::str(eenheidstappen));
    lblenen2->setCaption(num::str(eenheidstappen));
    tellerstand += step;
    lblautoteller->setCaption(num::str(tellerstand));
    lblteller->setCaption(num::str(tellerstand));
    // Only a units step offers the first check, so an answer needs at least one ±1 step.
    cmdcontrole->setVisible(true);
    toonstapknoppen();
}

void frmautoteller2::tienstap(int step)
{
    tienstappen += step;
    tellerstand += step;
    lblautoteller->setCaption(num::str(tellerstand));
    lbltienen->setCaption(num::str(tienstappen));
    lbltienen2->setCaption(num::str(tienstappen));
    lblteller->setCaption(num::str(tellerstand));
    // lblgt shows the first number plus the tens stepped, without the units: 34 and two +10 steps
    // give 54.
    lblgt->setCaption(num::str(tiental1 + eenheid1 + tienstappen));
    toonstapknoppen();
}

void frmautoteller2::cmdplus1_Click() { eenheidstap(1); }

void frmautoteller2::cmdmin1_Click()
{
    // Once cleared, the sign stays empty for the rest of the exercise; only nieuweOefening writes
    // it again.
    lblteken3->setCaption(QString());
    eenheidstap(-1);
}

void frmautoteller2::cmdplus10_Click() { tienstap(10); }

void frmautoteller2::cmdmin10_Click()
{
    lblteken2->setCaption(QString());
    tienstap(-10);
    // Unlike +10, this hides a check button shown by an earlier units step, so a further ±1 step
    // is needed before checking.
    verbergknoppen();
    toonstapknoppen();
}

void frmautoteller2::cmdcontrole_Click()
{
    lbluitkomst->setCaption(num::str(tellerstand));
    // Only the second check button remains, so the counter cannot move after the answer is set.
    verbergknoppen();
    cmdcontrol->setVisible(true);
}

void frmautoteller2::cmdcontrol_Click()
{
    verbergknoppen();
    cmdplus->setVisible(true);
    cmdmin->setVisible(true);
    cmdstop->setVisible(true);
    // An lbltest caption that cannot be read as a number counts as wrong; otherwise it is compared
    // with the counter as a number.
    const std::optional<double> answer = num::read(lbltest->caption());
    const bool right = answer && *answer == static_cast<double>(tellerstand);
    const QColor verdict = right ? kRight : kWrong;
    for (Label *l : {lblgetal1, lblteken, lblgetal2, lblgelijk, lbluitkomst})
        l->setBackColor(verdict);
    Shape2->setFillColor(verdict);
    // Both lamps of the verdict colour are lit; only a wrong answer also shows the stroke over
    // "=".
    if (right) {
        imggroen[0]->setVisible(true);
        imggroen[1]->setVisible(true);
    } else {
        imgrood[0]->setVisible(true);
        imgrood[1]->setVisible(true);
        linefout->setVisible(true);
    }
}

void frmautoteller2::cmdstop_Click()
{
    terugnaarbord(
        this,
        [this] {
            // Hiding the buttons and clearing the counter is all STOP resets here; the numbers in
            // the top band stay until the next exercise.
            verbergknoppen();
            wisteller();
        },
        ResetOrder::After);
}
