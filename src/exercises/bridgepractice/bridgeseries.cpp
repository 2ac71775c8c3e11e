/*
 * Runs a series window of ten plus or min exercises, shaped by a Variant that supplies the name,
 * caption, sign, placement, tooltips and the guided window. START empties the series, draws a
 * first and a second number for each row, and keeps each result both in a hidden label and in s.
 * The child types an answer, may click away the apple of a row, and presses that row's question
 * button. judgeRow compares the typed text with the stored result, and toonoordeel turns the
 * verdict into a colour, a caption and a mark. wisreeks is the shared clearing step behind START,
 * HELP and STOP.
 */
#include "exercises/bridgepractice/bridgeseries.h"

#include "common/rules/numbers.h"
#include "common/rules/random.h"
#include "common/rules/text.h"
#include "common/ui/design.h"
#include "common/ui/program.h"
#include "common/ui/series.h"

using namespace rb;

namespace {
const QColor kTeal(0, 128, 128);   // the verdict label at rest and after a right answer
const QColor kWrong(255, 0, 0);

// Rows are 720 twips apart from 120, so row 10 starts at 6600.
double rowTop(int row) { return 120 + 720.0 * (row - 1); }

// The marks of rows 1..10.
const char *const kMarks[BridgeSeriesForm::kRows] = {
    "imgfiguur6", "imgfiguur12", "imgfiguur3", "imgfiguur13", "imgfiguur8",
    "imgfiguur5", "imgfiguur4",  "imgfiguur1", "imgfiguur2",  "imgfiguur9"};
} // namespace

namespace bridgeseries {

QString opmerking(Op op, int s)
{
    // Exactly ten is checked before the bridge rule, so a result of 10 counts as no bridge for
    // both plus and min.
    if (s == 10)
        return QStringLiteral("Geen brug over 10 ");
    const bool bridge = op == Op::Plus ? s > 10 : s < 10;
    return bridge ? QStringLiteral("Brug over 10 ") : QStringLiteral(" Geen brug over 10 ");
}

RowVerdict judgeRow(Op op, int a, int b, int s, const QString &typed, const QString &resultCaption)
{
    // Text that cannot be read counts as 0. For Plus the value is rounded half to even, so "12.5"
    // becomes 12 and "13.5" becomes 14.
    double value = num::read(typed).value_or(0.0);
    if (op == Op::Plus)
        value = num::roundHalfEven(value);
    const QString terms = num::str(a) + (op == Op::Plus ? QStringLiteral(" + ") : QStringLiteral(" - ")) + num::str(b);
    // The comparison runs result against typed value: with s = 12 and "11" typed, the caption
    // reads " Fout" and "7 + 5 > 11".
    if (s > value)
        return {RowVerdict::Kind::Wrong, QStringLiteral(" Fout") + kCrLf + terms + QStringLiteral(" > ") + typed};
    if (s < value)
        return {RowVerdict::Kind::Wrong, QStringLiteral(" Fout") + kCrLf + terms + QStringLiteral(" < ") + typed};
    // When the values are equal, Min is always right. Plus is right only when the typed text
    // matches the result caption character for character; any other equal-valued text gets a
    // default-constructed verdict.
    if (op == Op::Min || typed == resultCaption)
        return {RowVerdict::Kind::Right, QStringLiteral(" Juist. ") + kCrLf + opmerking(op, s)};
    return {};
}

int drawFirst(Op op, int k)
{
    if (op == Op::Plus)
        return rnd::range(7, 2);
    // The first number for Min is ten higher than for Plus. Only row 10 (k = 10) draws with
    // rnd::range(7, 1) instead of rnd::range(7, 2).
    return k < 10 ? rnd::range(7, 2) + 10 : rnd::range(7, 1) + 10;
}

int drawSecond(Op op) { return op == Op::Plus ? rnd::range(7, 2) : rnd::range(7, 1); }

QString infotekst()
{
    return lines({QStringLiteral(" Start."), QString(),
                  QStringLiteral(" Klik op de appeltjes als er geen brug gemaakt wordt"), QString(),
                  QStringLiteral(" Vul de oefeningen in en controleer met het vraagteken. "), QString(),
                  QStringLiteral(" Start een nieuwe reeks,  "), QStringLiteral("of stop. ")});
}

} // namespace bridgeseries

using namespace bridgeseries;

BridgeSeriesForm::BridgeSeriesForm(const Variant &variant)
    : Form(QString::fromLatin1(variant.name)), m_variant(variant)
{
    setCaption(QString::fromLatin1(variant.caption));
    setClientSize(11820, 7425);
    setBackColor(rgb(200, 196, 199));

    const QFont numbers = designFont("Arial", 20.25, true);
    const QFont signs = designFont("Arial", 26.25);

    // Text boxes and buttons lie in front of everything else; they are made
    // in the order the tab key visits them: the answer boxes, then HELP.
    for (int row = 1; row <= kRows; ++row) {
        // Answer boxes are named txtAntwoord 0..9; a click empties the box through wisvak.
        txtAntwoord << designBox(this, {"txtAntwoord", row - 1}, {3120, rowTop(row), 1095, 735},
                                 BoxLook{windowBackground(), windowText(), numbers, Qt::AlignHCenter});
        connect(txtAntwoord.last(), &TextBox::clicked, this, [this, row] { txtAntwoord_Click(row - 1); });
    }
    cmdaklas = designButton(this, "cmdaklas", {variant.helpLeft, 6480, 855, 855},
                            ButtonLook{rgb(255, 255, 0), "imgfiguur/imgfiguur11", {}, {}, "HELP"});
    // The tab order is set explicitly: the ten answer boxes top to bottom, then HELP.
    setTabOrderList({txtAntwoord[0], txtAntwoord[1], txtAntwoord[2], txtAntwoord[3], txtAntwoord[4],
                     txtAntwoord[5], txtAntwoord[6], txtAntwoord[7], txtAntwoord[8], txtAntwoord[9], cmdaklas});

    const BoxLook signLook{kTeal, white(), signs, Qt::AlignHCenter};
    for (int row = 1; row <= kRows; ++row) {
        const double top = rowTop(row);
        txtgetal1 << designBox(this, {"txtgetal1", row - 1}, {120, top, 735, 705},
                               BoxLook{rgb(192, 192, 255), black(), numbers, Qt::AlignHCenter, false});
        txtteken << designBox(this, {"txtteken", row - 1}, {840, top, 735, 720}, signLook);
        txtteken.last()->setText(QString::fromLatin1(variant.sign));
        txtgetal2 << designBox(this, {"txtgetal2", row - 1}, {1560, top, 735, 705},
                               BoxLook{white(), rgb(64, 64, 64), numbers, Qt::AlignHCenter});
        // What a screen reader calls the boxes of a row.
        txtgetal1.last()->setAccessibleName(QStringLiteral("eerste getal, rij %1").arg(row));
        txtteken.last()->setAccessibleName(QStringLiteral("teken, rij %1").arg(row));
        txtgetal2.last()->setAccessibleName(QStringLiteral("tweede getal, rij %1").arg(row));
    }
    for (int row = 1; row <= kRows; ++row) {
        // txtteken holds 20 boxes: members 0..9 are the operation signs and members 10..19 are the
        // "=" signs (row + 9 for rows 1..10).
        txtteken << designBox(this, {"txtteken", row + 9}, {2280, rowTop(row), 735, 720}, signLook);
        txtteken.last()->setText(QStringLiteral("="));
        txtteken.last()->setAccessibleName(QStringLiteral("is gelijk aan, rij %1").arg(row));
    }
    for (int row = 1; row <= kRows; ++row) {
        cmdvraag << designButton(this, QStringLiteral("cmdvraag%1").arg(row), {5640, rowTop(row), 975, 705},
                                 ButtonLook{rgb(0, 255, 0), "imgvraag/imgvraag"});
        cmdvraag.last()->setAccessibleName(QStringLiteral("controle"));
        // The check buttons start hidden; wisreeks shows them, so they first appear after START.
        cmdvraag.last()->hide();
        connect(cmdvraag.last(), &Button::clicked, this, [this, row] { cmdvraag_Click(row); });
    }
    const QString tip = QString::fromLatin1(variant.startTip);
    cmdkies = designButton(this, "cmdkies", {variant.startLeft, variant.startTop, 855, 855},
                           startLook(rgb(192, 0, 192), tip));
    cmdstop = designButton(this, "cmdstop", {10920, variant.startTop, 855, 855},
                           stopLook(rgb(128, 0, 0), tip.isEmpty() ? QString() : QStringLiteral("STOP")));
    if (tip.isEmpty()) { // no tooltip: assistive technology still hears what they are
        cmdkies->setAccessibleName(QStringLiteral("START"));
        cmdstop->setAccessibleName(QStringLiteral("STOP"));
    }
    txtinfor = designMultiLineBox(this, "txtinfor", {9840, 120, 1935, variant.infoHeight},
                                  BoxLook{kTeal, white(), italicFont("Arial", 12), Qt::AlignHCenter});
    // The child may type here too; every showing writes the info text over it.
    txtinfor->setProperty("rbProgramText", true);
    txtinfor->setAccessibleName(QStringLiteral("uitleg"));

    // Labels, pictures, lines and shapes: the first made lies in front.
    for (int k = 1; k <= kRows - 1; ++k) {
        // Nine lines separate the ten rows, drawn at the row borders 840 through 6600.
        Lines << designLine(this, QStringLiteral("Line%1").arg(k), 6600, 120 + 720.0 * k, 8880, 120 + 720.0 * k,
                            LineLook{white(), 3});
    }
    for (int row = 1; row <= kRows; ++row) {
        imgbrug << designPicture(this, QStringLiteral("imgbrug%1").arg(row), {4440, rowTop(row) + 120, 960, 450},
                                 "imgappel/imgappel");
        connect(imgbrug.last(), &Picture::clicked, this, [this, row] { imgbrug_Click(row); });
    }
    for (int row = 1; row <= kRows; ++row) {
        imggroen << designPicture(this, {"imggroen", row - 1}, {9000, rowTop(row) + 120, 480, 480},
                                  QStringLiteral("imgfiguur/") + QLatin1String(kMarks[row - 1]));
        imggroen.last()->hide();
    }
    Image1 = designPicture(this, "Image1", {11160, 6840, 480, 420}, "imgvelm/imgvelm");
    for (int row = 1; row <= kRows; ++row)
        lblantwoord << designLabel(this, {"lblantwoord", row - 1}, {6600, rowTop(row), 2295, 735},
                                   LabelLook{kTeal, white(), italicFont("Arial", 12), Qt::AlignHCenter});
    // The results lie behind the answer boxes, never seen; hidden as well, so
    // that no screen reader reads the answers out.
    for (int row = 1; row <= kRows; ++row) {
        lblsom1 << designLabel(this, {"lblsom1", row - 1}, {3300, rowTop(row) + 135, 735, 465},
                               LabelLook{rgb(255, 255, 128), black(), numbers, Qt::AlignHCenter});
        lblsom1.last()->hide();
    }
    for (int row = 1; row <= kRows; ++row)
        Shape2 << designShape(this, {"Shape2", row <= 8 ? row - 1 : row}, {4320, rowTop(row), 1215, 735},
                              ShapeLook{windowBackground(), windowText(), 1});
    Shape1 = designShape(this, "Shape1", {8880, 120, 855, 7215},
                         ShapeLook{rgb(128, 128, 255), black(), 1, Shape::Kind::RoundedRectangle});

    connect(cmdkies, &Button::clicked, this, &BridgeSeriesForm::cmdkies_Click);
    connect(cmdstop, &Button::clicked, this, &BridgeSeriesForm::cmdstop_Click);
    connect(cmdaklas, &Button::clicked, this, &BridgeSeriesForm::cmdaklas_Click);
}

void BridgeSeriesForm::Form_Activate()
{
    // The info text is written on every activation, replacing anything typed into the box.
    txtinfor->setText(infotekst());
    centreer();
}

void BridgeSeriesForm::cmdkies_Click()
{
    // Clearing comes first, so a new series never shows the marks, verdicts or answers of the
    // previous one.
    wisreeks();
    rnd::randomize();
    for (int k = 1; k <= kRows; ++k) {
        a[k - 1] = drawFirst(op(), k);
        txtgetal1[k - 1]->setText(num::str(a[k - 1]));
    }
    for (int k = 1; k <= kRows; ++k) {
        b[k - 1] = drawSecond(op());
        txtgetal2[k - 1]->setText(num::str(b[k - 1]));
    }
    for (int i = 0; i < kRows; ++i) {
        lblsom1[i]->setCaption(num::str(op() == Op::Plus ? a[i] + b[i] : a[i] - b[i]));
        // s is read back from the caption just written, so judgeRow compares against exactly the
        // text that resultCaption will hold.
        s[i] = num::readInt(lblsom1[i]->caption()).value_or(0);
    }
    // For Plus, wisreeks has already reset these colours; this gives Min the same teal start.
    if (op() == Op::Min)
        for (Label *l : std::as_const(lblantwoord))
            l->setBackColor(kTeal);
}

// The a, b and s arrays keep their old values here. Only the emptied first-number boxes mark the
// rows as having nothing to judge.
void BridgeSeriesForm::wisreeks()
{
    for (Picture *p : std::as_const(imggroen))
        p->setVisible(false);
    for (Label *l : std::as_const(lblantwoord))
        l->setCaption(QString());
    for (Button *c : std::as_const(cmdvraag))
        c->setVisible(true);
    for (TextBox *t : std::as_const(txtgetal2))
        t->setText(QString());
    for (TextBox *t : std::as_const(txtgetal1))
        t->setText(QString());
    for (Picture *p : std::as_const(imgbrug))
        p->setVisible(true);
    for (TextBox *t : std::as_const(txtAntwoord))
        t->setText(QString());
    if (op() == Op::Plus)
        for (Label *l : std::as_const(lblantwoord))
            l->setBackColor(kTeal);
}

void BridgeSeriesForm::cmdaklas_Click()
{
    // The series is cleared even when the guided window does not open.
    wisreeks();
    // The guided exercise shows itself first; without it the series stays.
    if (program().showForm(QString::fromLatin1(m_variant.guided)))
        hideForm();
}

void BridgeSeriesForm::cmdstop_Click()
{
    terugnaarbord(this, [this] { wisreeks(); });
}

// Hiding the apple is the whole effect; nothing records it or uses it in the judgement.
void BridgeSeriesForm::imgbrug_Click(int row) { imgbrug[row - 1]->setVisible(false); }

void BridgeSeriesForm::txtAntwoord_Click(int index) { wisvak(txtAntwoord[index]); }

void BridgeSeriesForm::cmdvraag_Click(int row)
{
    const int i = row - 1;
    // A row without an exercise (after HELP or STOP, before START) has
    // nothing to judge.
    if (txtgetal1[i]->text().isEmpty())
        return;
    // The normalised answer is written back into the box only when it differs, so the box shows
    // what was judged.
    const QString typed = num::emptyAsZero(txtAntwoord[i]->text());
    if (typed != txtAntwoord[i]->text())
        txtAntwoord[i]->setText(typed);
    toonoordeel(row, judgeRow(op(), a[i], b[i], s[i], typed, lblsom1[i]->caption()));
    // The check button disappears after any verdict, so each row is judged once per series until
    // wisreeks shows it again.
    cmdvraag[i]->setVisible(false);
}

void BridgeSeriesForm::toonoordeel(int row, const RowVerdict &verdict)
{
    const int i = row - 1;
    // A wrong answer turns the label red and leaves the mark hidden. A right answer turns it teal
    // and shows the row's mark. A None verdict changes nothing here, although the caller still
    // hides the check button.
    switch (verdict.kind) {
    case RowVerdict::Kind::Wrong:
        lblantwoord[i]->setCaption(verdict.caption);
        lblantwoord[i]->setBackColor(kWrong);
        break;
    case RowVerdict::Kind::Right:
        lblantwoord[i]->setBackColor(kTeal);
        imggroen[i]->setVisible(true);
        lblantwoord[i]->setCaption(verdict.caption);
        break;
    case RowVerdict::Kind::None:
        break;
    }
}
