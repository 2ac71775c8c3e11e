/*
 * Holds the steps that both table drills share and the builders each window calls in its own
 * design order. A table button or "alles" starts an exercise through tafelknop_Click: the window's
 * herstart resets it, STOP is hidden, the table is set, and the window's stelvraag poses the sum.
 * After an answer, controleer counts it, colours the window and writes the verdict. A wrong answer
 * also crosses out the "=", lowers juist by one and shows the whole table through herhaling.
 * eindereeks acts only once gemaakt reaches the series length.
 */
#include "exercises/tables/tabledrill.h"

#include "common/rules/numbers.h"
#include "common/rules/random.h"
#include "common/ui/design.h"
#include "common/ui/fonts.h"
#include "common/ui/rewards.h"
#include "common/ui/series.h"

using namespace rb;

namespace {
// Object names of the table buttons; entry i belongs to table i + 2, and index 9 ("alles") is
// named separately in makeTableButtons.
const char *const kButtonNames[] = {"cmdtwee", "cmddrie",  "cmdvier",  "cmdvijf", "cmdzes",
                                    "cmdzeven", "cmdacht", "cmdnegen", "cmdtien"};
// Answers per series; eindereeks reacts only when gemaakt equals this exactly, so a count that
// runs past it never ends the series again.
constexpr int kSeries = 20;
} // namespace

TableDrillForm::TableDrillForm(const QString &name) : Form(name)
{
    setClientSize(11880, 7935);
    setFont(designFont(QStringLiteral("Arial"), 14.25));
}

QString TableDrillForm::lijn() { return QStringLiteral(" ") + QString(24, QLatin1Char('_')); }

QString TableDrillForm::herhaling(int t) const
{
    if (t < 2 || t > 10)
        return QString();
    QStringList lines;
    // regel is the window's own line format, so the division drill and the multiplication drill
    // each write the table in their own form.
    for (int k = 1; k <= 10; ++k)
        lines << regel(t, k);
    // The heading and the first rule are joined without a break, and the last rule follows the
    // tenth line directly; the whole-word wrapping set in makeRepeatLabel is what puts each rule
    // on a line of its own.
    return QStringLiteral(" even herhalen ") + lijn() + QStringLiteral("\r\n") + lines.join(QStringLiteral("\r\n"))
        + lijn();
}

void TableDrillForm::makeTableButtons(const QString &sign, double top1, double top2, const QColor &back)
{
    const QFont font = designFont(QStringLiteral("Arial"), 14.25);
    for (int i = 0; i < 10; ++i) {
        // Two rows of five, with the column from i % 5: i = 7 gives column 2, left 240 + 2820 =
        // 3060, top2, and i = 9 ("alles") lands at left 5880 in the second row.
        const double left = 240 + 1410 * (i % 5);
        const double top = i < 5 ? top1 : top2;
        // Index 0..8 carries tables 2..10, the same mapping tafelknop(t) reads back with
        // tafelknoppen[t - 2].
        const int t = i + 2;
        // "x  2" has two blanks, the others one.
        const QString caption = i == 9 ? QStringLiteral("alles")
                                       : sign + (t == 2 ? QStringLiteral("  ") : QStringLiteral(" ")) + num::str(t);
        Button *b = designButton(this, i == 9 ? "cmdstart" : kButtonNames[i], {left, top, 1215, 495},
                                 ButtonLook{back, {}, caption, font});
        if (i == 9) {
            cmdstart = b;
            connect(b, &Button::clicked, this, &TableDrillForm::cmdstart_Click);
        } else {
            // t is captured by value so each button passes its own table; "alles" goes through
            // cmdstart_Click, which passes 0.
            connect(b, &Button::clicked, this, [this, t] { tafelknop_Click(t); });
        }
        tafelknoppen.append(b);
    }
}

void TableDrillForm::makeRewards(const QPoint (&at)[20])
{
    // Reward i shows space picture i.
    QList<RewardPlace> places;
    for (int i = 0; i < 20; ++i)
        places.append({double(at[i].x()), double(at[i].y()), i});
    imgspace = designRewards(this, QStringLiteral("imgspace"), places,
                             [](int i) { return QStringLiteral("imgspace/imgspace%1").arg(i); });
}

void TableDrillForm::makeStop(double left)
{
    cmdstop = designButton(this, "cmdstop", {left, 7200, 1215, 615}, stopLook(bgr(0x00000080), "STOP"));
}

void TableDrillForm::makeCounter(Label *&label, const char *name, double left, const QColor &back)
{
    label = designLabel(this, name, {left, 7200, 975, 615},
                        LabelLook{back, white(), designFont("Arial", 27.75), Qt::AlignHCenter});
}

Label *TableDrillForm::makeExerciseLabel(const char *name, double left, const QColor &back, const QString &caption)
{
    return designLabel(this, name, {left, 1440, 975, 735},
                       LabelLook{back, white(), designFont("Arial", 27.75, true), Qt::AlignHCenter}, caption);
}

Label *TableDrillForm::makeMemo(const QColor &back)
{
    lblmemo = designLabel(this, "lblmemo", {1200, 2520, 4815, 855},
                          LabelLook{back, white(), designFont("Arial", 15.75, true), Qt::AlignHCenter});
    return lblmemo;
}

Label *TableDrillForm::makeRepeatLabel(const Tw &at, const QColor &back)
{
    lblhulp = designLabel(this, "lblhulp", at, LabelLook{back, white(), designFont("Arial", 21.75, true), Qt::AlignHCenter});
    // The rules are wider than the label: they keep a line of their own.
    lblhulp->setWholeWords(true);
    lblhulp->hide();
    return lblhulp;
}

Line *TableDrillForm::makeLine(const char *name, double x1, double y1, double x2, double y2)
{
    return designLine(this, name, x1, y1, x2, y2, LineLook{white(), 5});
}

void TableDrillForm::toontafelknoppen()
{
    for (Button *b : std::as_const(tafelknoppen))
        b->setVisible(true);
}

void TableDrillForm::verbergtafelknoppen()
{
    for (Button *b : std::as_const(tafelknoppen))
        b->setVisible(false);
}

void TableDrillForm::tafelknop_Click(int t)
{
    herstart();
    cmdstop->setVisible(false);
    rnd::randomize();
    // Only t == 0 ("alles") draws the table; a table button's t is used as it is.
    tafel = t == 0 ? rnd::range(10, 1) : t;
    lbldeler->setCaption(num::str(tafel));
    stelvraag();
}

void TableDrillForm::controleer()
{
    // Both counters are updated before the verdict, so they already include this answer.
    telgemaakt(gemaakt, lbltotaal);
    telgemaakt(juist, lblteller);
    // A right answer ends here, so none of the wrong-answer steps below run for it.
    if (isJuist()) {
        setBackColor(groen());
        lblmemo->setCaption(QStringLiteral(" dat is juist") + QStringLiteral("\r\n") + omgekeerd());
        return;
    }
    setBackColor(rood());
    Line1->setVisible(true);
    lblmemo->setCaption(QStringLiteral(" dat is fout"));
    foutExtra();
    // Undoes the count telgemaakt just made for juist, so the right counter stays the same on a
    // wrong answer.
    --juist;
    lblteller->setCaption(num::str(juist));
    toonherhaling(tafel);
}

void TableDrillForm::toonherhaling(int t)
{
    // Keeps the repeat label hidden for a table outside 2..10, for which herhaling would give an
    // empty text.
    if (t < 2 || t > 10)
        return;
    lblhulp->setVisible(true);
    lblhulp->setCaption(herhaling(t));
}

void TableDrillForm::eindereeks()
{
    if (gemaakt != kSeries)
        return;
    // The new-series button is the window's own, so each drill shows its own.
    nieuwereeksknop()->setVisible(true);
    rb::eindereeks(juist - 1, {imgspace});
    // The table buttons go and STOP returns, so only a new series or STOP can follow the twentieth
    // answer.
    verbergtafelknoppen();
    cmdstop->setVisible(true);
    lblhulp->setCaption(QString());
    lblmemo->setCaption(QString());
}

void TableDrillForm::nulteller()
{
    juist = 0;
    gemaakt = 0;
    lblteller->setCaption(QStringLiteral("0"));
    lbltotaal->setCaption(QStringLiteral("0"));
}

void TableDrillForm::wisbeloning()
{
    // Only the rewards and counters are reset; the exercise itself is left to the window's
    // herstart.
    verbergbeloning({imgspace});
    nulteller();
}
