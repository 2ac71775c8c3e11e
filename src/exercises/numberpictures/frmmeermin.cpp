/*
 * Runs the ten-row "more or less" series. The constructor lays out six controls per row and keeps
 * each kind in a list indexed by row 0..9: a given-number box, a sign box, an answer box, a check
 * button, a verdict label and a mark picture. START (cmdkies_Click) clears the rows through
 * wisreeks, fills rijgetal and rijteken, writes the signs with toontekens and shows the check
 * buttons. A check button passes its row's stored number, sign code and typed text to the static
 * controleer, then paints the verdict and hides itself, so a row is judged once until the next
 * START. wisreeks must run before a new series so that no verdict, colour, mark or lock of the
 * previous one remains.
 */
#include "exercises/numberpictures/frmmeermin.h"

#include "common/rules/numbers.h"
#include "common/rules/random.h"
#include "common/rules/text.h"
#include "common/ui/design.h"
#include "common/ui/program.h"
#include "common/ui/series.h"

using namespace rb;

REKENBORD_FORM(frmmeermin);

namespace {
// kTeal is the resting and right-answer colour of a verdict label, and kRed the colour of a wrong
// one; wisreeks turns every label back to kTeal.
const QColor kTeal = bgr(0x808000);
const QColor kRed = bgr(0x0000FF);
// Figure numbers of the ten row marks by row index: kMarkFigures[k] picks the picture that row k
// shows after a right answer.
const int kMarkFigures[10] = {6, 12, 3, 13, 8, 5, 4, 1, 2, 9};
// Top of row k (0..9). Rows are 720 apart starting at 120, so row 0 starts at 120 and row 9 at
// 6600; the same value places the white line above row k.
double rowTop(int k) { return 120 + 720 * k; }
} // namespace

frmmeermin::frmmeermin() : Form(QStringLiteral("frmmeermin"))
{
    setCaption(QStringLiteral("Oefenreeks TE : meer of minder"));
    setClientSize(11820, 7410);
    setBackColor(bgr(0xBDB9BF));

    // The white lines between the verdicts lie in front of the labels they
    // touch, so they are made first.
    for (int i = 1; i <= 9; ++i) {
        auto *line = new Line(this);
        nameControl(line, QStringLiteral("Line%1").arg(i));
        line->setColor(white());
        line->setWidth(3);
        // Line i runs across the verdict column at rowTop(i), the border between rows i-1 and i.
        // With i from 1 to 9 there is no line above the first row or below the last.
        line->setPoints(4560, rowTop(i), 8760, rowTop(i));
        lijnen.append(line);
    }
    const BoxLook givenLook{bgr(0xFFC0C0), black(), designFont("Arial", 20.25, true), Qt::AlignHCenter, false};
    const BoxLook signLook{kTeal, white(), designFont("Arial", 26.25), Qt::AlignHCenter};
    const BoxLook answerLook{white(), black(), designFont("Arial", 20.25, true), Qt::AlignHCenter};
    const LabelLook verdictLook{kTeal, white(), italicFont("Arial", 12, true), Qt::AlignHCenter};
    for (int k = 0; k < 10; ++k) {
        const double top = rowTop(k);
        TextBox *given = designBox(this, {"txtgetal1", k}, {120, top, 975, 705}, givenLook);
        // The given number is only written by START, so its box never takes focus; it is also left
        // out of the tab order below.
        given->setFocusPolicy(Qt::NoFocus);
        txtgetal1.append(given);
        // Row 0's sign box is 705 high like the other boxes of its row, while every later sign box
        // is 720 high, the full row pitch.
        TextBox *sign = designBox(this, {"txtteken", k}, {1200, top, 975, k == 0 ? 705.0 : 720.0}, signLook);
        // The child may type here too; START writes the drawn sign over it.
        sign->setProperty("rbProgramText", true);
        txtteken.append(sign);
        txtgetal2.append(designBox(this, {"txtgetal2", k}, {2280, top, 975, 705}, answerLook));
        // What a screen reader calls the boxes of a row.
        given->setAccessibleName(QStringLiteral("gegeven getal, rij %1").arg(k + 1));
        sign->setAccessibleName(QStringLiteral("teken, rij %1").arg(k + 1));
        txtgetal2.last()->setAccessibleName(QStringLiteral("antwoord, rij %1").arg(k + 1));
        Button *vraag = designButton(this, QStringLiteral("cmdvraag%1").arg(k + 1), {3480, top, 975, 705},
                                     ButtonLook{bgr(0x00FF00), "imgvraag/imgvraag"});
        vraag->setAccessibleName(QStringLiteral("controleer rij %1").arg(k + 1));
        // The check buttons stay hidden until START, so no row can be judged before a number is
        // drawn.
        vraag->hide();
        cmdvraag.append(vraag);
        lblantwoord.append(designLabel(this, {"lblantwoord", k}, {4560, top, 4215, 735}, verdictLook));
        // The marks lie in front of their rounded band, so they are made first.
        Picture *mark = designPicture(this, {"imggroen", k}, {9000, 240 + 720.0 * k, 480, 480},
                                      QStringLiteral("imgfiguur/imgfiguur%1").arg(kMarkFigures[k]));
        mark->setAccessibleName(QStringLiteral("juist"));
        // The mark stays hidden until a right answer in its row. It sits 120 below its row top
        // (240 + 720k).
        mark->hide();
        imggroen.append(mark);
        // Each lambda captures the row index by value, so every box and button reports its own row
        // 0..9 to the shared handlers.
        connect(txtgetal2[k], &TextBox::clicked, this, [this, k] { txtgetal2_Click(k); });
        connect(vraag, &Button::clicked, this, [this, k] { cmdvraag_Click(k); });
    }
    Shape1 = designShape(this, "Shape1", {8880, 120, 855, 7215},
                         ShapeLook{bgr(0xFF8080), black(), 1, Shape::Kind::RoundedRectangle});
    Image1 = designPicture(this, "Image1", {10080, 480, 1530, 1725}, "imghond/imghond", true);
    Shape2 = designShape(this, "Shape2", {9840, 120, 1935, 2415},
                         ShapeLook{white(), black(), 1, Shape::Kind::RoundedRectangle});
    txtinfor = designMultiLineBox(this, "txtinfor", {9840, 2640, 1935, 3255},
                                  BoxLook{kTeal, white(), italicFont("Arial", 12), Qt::AlignHCenter});
    // The child may type here too; the window writes its information over it.
    txtinfor->setProperty("rbProgramText", true);
    txtinfor->setAccessibleName(QStringLiteral("uitleg"));
    cmdkies = designButton(this, "cmdkies", {9840, 6000, 855, 855}, startLook(bgr(0xC000C0), "START"));
    cmdstop = designButton(this, "cmdstop", {10920, 6000, 855, 855}, stopLook(bgr(0x000080), "STOP"));
    imgvelm = designPicture(this, "imgvelm", {11280, 6960, 480, 420}, "imgvelm/imgvelm");

    // The tab order starts with the ten answer boxes.
    QWidget *previous = nullptr;
    QList<QWidget *> order;
    for (TextBox *b : txtgetal2)
        order.append(b);
    for (int k = 0; k < 10; ++k)
        order << txtteken[k] << cmdvraag[k];
    order << txtinfor << cmdkies << cmdstop;
    // Each widget is chained after the previous one. The order is answer boxes 1..10, then each
    // row's sign box and check button, then the information box, START and STOP.
    for (QWidget *w : order) {
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }

    connect(cmdkies, &Button::clicked, this, &frmmeermin::cmdkies_Click);
    connect(cmdstop, &Button::clicked, this, &frmmeermin::cmdstop_Click);
}

QString frmmeermin::informatie()
{
    return lines({QStringLiteral(" Start."), QStringLiteral(" Vul zelf 10 passende getallen in."),
                  QStringLiteral(" Controleer met een klik op elk vraagteken. "),
                  QStringLiteral(" Start een nieuwe reeks,  "), QStringLiteral("of stop. ")});
}

frmmeermin::Oordeel frmmeermin::controleer(int r, int teken, const QString &typed)
{
    Oordeel o;
    // Empty text, and text that is no whole number of the program's range,
    // count as 0 and the box shows it.
    const std::optional<int> read = num::readInt(typed);
    o.nul = !read.has_value();
    o.antwoord = read.value_or(0);
    // p is widened to qint64, so the differences r - p and p - r are computed in 64 bits.
    const qint64 p = o.antwoord;
    const QString rs = num::str(r), ps = num::str(p);
    // Sign code 1 is ">", where the typed number must be smaller than r; any other code is judged
    // as "<", where it must be larger. Equal numbers match neither branch, so kind stays None with
    // an empty caption and no difference.
    if (teken == 1) {
        if (r > p) {
            o.kind = Oordeel::Right;
            // Example: r = 40 and typed "25" give Right with verschil 15, and the caption "40 is
            // inderdaad groter dan 25. ", a line break, then "Het verschil is 15."
            o.verschil = r - p;
            o.caption = rs + " is inderdaad groter dan " + ps + ". " + kCrLf + "Het verschil is "
                + num::str(o.verschil) + ".";
        } else if (r < p) {
            o.kind = Oordeel::Wrong;
            o.caption = "Fout antwoord" + kCrLf + rs + " is kleiner dan " + ps;
        }
    } else {
        if (r < p) {
            o.kind = Oordeel::Right;
            // Example: r = 40 after "<" and typed "52" give Right with verschil 12; typed "30"
            // gives Wrong with "40 is groter dan 30".
            o.verschil = p - r;
            o.caption = rs + " is inderdaad kleiner dan " + ps + ". " + kCrLf + " Het verschil is "
                + num::str(o.verschil) + ".";
        } else if (r > p) {
            o.kind = Oordeel::Wrong;
            o.caption = "Fout antwoord" + kCrLf + rs + " is groter dan " + ps;
        }
    }
    return o;
}

void frmmeermin::Form_Load()
{
    txtinfor->setText(informatie());
    wisreeks();
}

void frmmeermin::Form_Activate()
{
    txtinfor->setText(informatie());
    // Activation also centres the window and clears the rows again, so coming back to the form
    // starts without a half-done series.
    centreer();
    wisreeks();
}

void frmmeermin::wisreeks()
{
    // Resets every row: marks are hidden, verdicts emptied and set back on kTeal, check buttons
    // hidden, and answer boxes unlocked and emptied; sign and given boxes are emptied too. The row
    // arrays keep their values until START overwrites them.
    for (Picture *p : imggroen)
        p->setVisible(false);
    for (Label *l : lblantwoord)
        l->setCaption(QString());
    for (Button *b : cmdvraag)
        b->setVisible(false);
    for (TextBox *b : txtgetal2)
        b->setEnabled(true);
    for (TextBox *b : txtgetal2)
        b->setText(QString());
    for (TextBox *b : txtteken)
        b->setText(QString());
    for (TextBox *b : txtgetal1)
        b->setText(QString());
    for (Label *l : lblantwoord)
        l->setBackColor(kTeal);
}

void frmmeermin::toontekens()
{
    for (int k = 0; k < 10; ++k) {
        // Only codes 1 and 0 write a sign; any other value leaves the box empty, as wisreeks left
        // it.
        if (rijteken[k] == 1)
            txtteken[k]->setText(QStringLiteral(">"));
        if (rijteken[k] == 0)
            txtteken[k]->setText(QStringLiteral("<"));
    }
}

void frmmeermin::cmdkies_Click()
{
    // Clearing first lifts any lock, red verdict or mark of the previous series before the new
    // numbers go in.
    wisreeks();
    rnd::randomize();
    for (int k = 0; k < 10; ++k) {
        rijgetal[k] = rnd::range(98, 1);
        // cmdvraag_Click checks against the stored rijgetal, not against this box's text.
        txtgetal1[k]->setText(num::str(rijgetal[k]));
    }
    rnd::randomize();
    for (int k = 0; k < 10; ++k)
        rijteken[k] = rnd::range(2, 0);
    toontekens();
    // Focus goes to the first answer box, which is also the first stop of the tab order.
    txtgetal2[0]->setFocus(Qt::OtherFocusReason);
    for (Button *b : cmdvraag)
        b->setVisible(true);
}

void frmmeermin::cmdstop_Click() { terugnaarbord(this, {}, ResetOrder::Before, QStringLiteral("frmkiesbasis2")); }

// QList::value yields a null pointer for an index outside 0..9 instead of reading past the list.
void frmmeermin::txtgetal2_Click(int index) { wisvak(txtgetal2.value(index)); }

void frmmeermin::cmdvraag_Click(int index)
{
    // The guard is there because rijgetal and the other row arrays hold exactly ten entries.
    if (index < 0 || index >= 10)
        return;
    TextBox *box = txtgetal2[index];
    const Oordeel o = controleer(rijgetal[index], rijteken[index], box->text());
    // Empty or unreadable text is replaced by "0", the value it was judged as.
    if (o.nul)
        box->setText(QStringLiteral("0"));
    rijantwoord[index] = o.antwoord;
    // Right puts the verdict on kTeal, stores the difference, shows the mark and leaves the box
    // editable. Wrong puts the verdict on kRed and locks the answer box. None (answer equal to the
    // given number) changes neither the label nor the box.
    if (o.kind == Oordeel::Right) {
        lblantwoord[index]->setBackColor(kTeal);
        rijverschil[index] = o.verschil;
        lblantwoord[index]->setCaption(o.caption);
        imggroen[index]->setVisible(true);
    } else if (o.kind == Oordeel::Wrong) {
        lblantwoord[index]->setBackColor(kRed);
        lblantwoord[index]->setCaption(o.caption);
        box->setEnabled(false);
    }
    // The button hides in every case, which ends this row for the series; only START shows it
    // again.
    cmdvraag[index]->setVisible(false);
}
