/*
 * Judges a child's "<", "=" or ">" on two numerals and builds the verdict line, the sign to show
 * and the explanation text that both comparison windows use. judge() is the entry point. It reads
 * both numerals as numbers and decides the true relation with relationOf() on the texts. Only for
 * a right choice does it ask uitleg() for the base text, then uitleggroter() or uitlegkleiner()
 * for a replacement that adds the multiplication and division facts. relationLines() holds the
 * lines both explanations share, and wholeRatio() decides whether the multiple facts apply.
 */
#include "exercises/compare100/comparison.h"

#include "common/rules/numbers.h"
#include "common/rules/text.h"
#include "common/ui/units.h"

namespace rb::compare {

namespace {

// A numeral that num::readInt cannot read counts as 0, so judge() and multiples() always get a
// number.
int valueOf(const QString &numeral) { return num::readInt(numeral).value_or(0); }

QString str(int value) { return QString::number(value); }

// Lines 1 to 8 of the explanation of a right ">" or "<", shared by the
// judge's own text and the text with the multiple facts.
QStringList relationLines(bool greater, const QString &a, const QString &b, const QString &d, Style style,
                          bool withMultiples)
{
    // The two leading empty lines push the text down. Example, greater with a "57", b "34", d "23"
    // in the Tens style: two blanks, "57 is groter dan 34", "34 is kleiner dan 57", a blank, "Het
    // verschil is 23", "57 - 23  = 34", "57 = 34 + 23".
    QStringList l{QString(), QString()};
    if (greater) {
        l << a + QStringLiteral(" is groter dan ") + b;
        // The judge of the tens-and-units window says "kleiner als"; its
        // explanation with the multiple facts says "kleiner dan".
        l << b + (style == Style::TensUnits && !withMultiples ? QStringLiteral(" is kleiner als ")
                                                              : QStringLiteral(" is kleiner dan "))
                 + a;
    } else {
        l << a + QStringLiteral(" is kleiner dan ") + b;
        l << b + QStringLiteral(" is groter dan ") + a;
    }
    l << QString();
    if (style == Style::Tens) {
        l << QStringLiteral("Het verschil is ") + d;
    } else if (!withMultiples) {
        l << QStringLiteral(" het verschil = ") + d << QString();
    }
    if (greater) {
        l << a + QStringLiteral(" - ") + d + QStringLiteral("  = ") + b;
        l << a + QStringLiteral(" = ") + b + QStringLiteral(" + ") + d;
    } else {
        l << a + QStringLiteral(" + ") + d + QStringLiteral("  = ") + b;
        l << a + QStringLiteral(" = ") + b + QStringLiteral(" - ") + d;
    }
    return l;
}

QString multiples(bool greater, const QString &a, const QString &b, int d, Style style)
{
    const int first = valueOf(a);
    const int second = valueOf(b);
    // The ratio is always larger over smaller, and for "<" the second numeral is the larger.
    // Example: a "20", b "60", less gives wholeRatio(60, 20) = 3, then "20 x 3 = 60" and "20 = 60
    // : 3 ".
    const int k = greater ? wholeRatio(first, second) : wholeRatio(second, first);
    if (k == 0)
        return QString();
    QStringList l = relationLines(greater, a, b, str(d), style, true);
    l << QString();
    if (greater) {
        l << a + QStringLiteral(" : ") + str(k) + QStringLiteral(" = ") + b;
        l << a + QStringLiteral(" = ") + b + QStringLiteral(" x ") + str(k) + QStringLiteral(" ");
    } else {
        l << a + QStringLiteral(" x ") + str(k) + QStringLiteral(" = ") + b;
        l << a + QStringLiteral(" = ") + b + QStringLiteral(" : ") + str(k) + QStringLiteral(" ");
    }
    return lines(l);
}

} // namespace

QColor rightColor() { return bgr(0x0000C000); }
QColor wrongColor() { return bgr(0x000000FF); }

Relation relationOf(const QString &a, const QString &b)
{
    // Numerals of unequal length (which the windows never write) are
    // ordered by length first, so the relation stays the numbers' order.
    const int c = a.size() != b.size() ? (a.size() < b.size() ? -1 : 1) : QString::compare(a, b);
    return c == 0 ? Relation::Equal : (c < 0 ? Relation::Less : Relation::Greater);
}

int wholeRatio(int larger, int smaller)
{
    // This guard also stops 0 and 0 from matching at k = 2.
    if (smaller <= 0)
        return 0;
    // Only k from 2 to 10 is tried, so equal numbers (k = 1) and a larger that is not a whole
    // multiple both give 0. Example: 60 and 20 give 3, while 50 and 20 give 0.
    for (int k = 2; k <= 10; ++k)
        if (larger == k * smaller)
            return k;
    return 0;
}

QString uitleg(Relation chosen, const QString &a, const QString &b, int d, Style style)
{
    if (chosen == Relation::Equal)
        return lines({QString(), a + QStringLiteral(" is gelijk aan ") + b, a + QStringLiteral(" + 0 = ") + b,
                      a + QStringLiteral(" = ") + b + QStringLiteral(" + 0 "), QString(),
                      a + QStringLiteral(" x 1 = ") + b, QStringLiteral("1 x ") + a + QStringLiteral(" = ") + b,
                      a + QStringLiteral(" = 1 x ") + b, a + QStringLiteral(" = ") + b + QStringLiteral(" x 1 "),
                      a + QStringLiteral(" : 1 = ") + b, a + QStringLiteral(" = ") + b + QStringLiteral(" : 1 ")});
    QStringList l = relationLines(chosen == Relation::Greater, a, b, str(d), style, false);
    l << QString(); // the text ends with CR LF
    return lines(l);
}

QString uitleggroter(const QString &a, const QString &b, int d, Style style)
{
    return multiples(true, a, b, d, style);
}

QString uitlegkleiner(const QString &a, const QString &b, int d, Style style)
{
    return multiples(false, a, b, d, style);
}

QString explanation(Relation chosen, const QString &a, const QString &b, Style style)
{
    return judge(chosen, a, b, style).explanation;
}

Judgement judge(Relation chosen, const QString &a, const QString &b, Style style)
{
    Judgement j;
    j.chosen = chosen;
    j.getal1 = valueOf(a);
    j.getal2 = valueOf(b);
    // For a right "<" this keeps the difference positive: 34 and 57 give 57 - 34 = 23. A right "="
    // gives 0. After a wrong choice the value can be negative, but no explanation is built then.
    j.verschil = chosen == Relation::Less ? j.getal2 - j.getal1 : j.getal1 - j.getal2;
    j.holds = relationOf(a, b);
    j.right = j.holds == chosen;

    QString opening;
    if (j.right)
        opening = QStringLiteral("Juist, ");
    else if (j.holds == Relation::Equal)
        opening = QStringLiteral("Fout,  ");
    else
        opening = QStringLiteral("Fout, ");
    QString phrase;
    switch (chosen) {
    case Relation::Equal:
        phrase = j.right ? QStringLiteral(" is gelijk aan ") : QStringLiteral(" is niet gelijk aan ");
        break;
    case Relation::Greater:
        phrase = j.right ? QStringLiteral(" is groter dan ") : QStringLiteral(" is niet groter dan ");
        break;
    case Relation::Less:
        phrase = j.right ? QStringLiteral(" is kleiner dan ") : QStringLiteral(" is niet kleiner dan ");
        break;
    }
    // Each phrase already starts with a space and one more is added before each number. For 57 and
    // 34 a right ">" reads "Juist,  57 is groter dan  34".
    j.verdict = opening + QStringLiteral(" ") + str(j.getal1) + phrase + QStringLiteral(" ") + str(j.getal2);
    // The sign shown is the relation that holds, not the one chosen, and its colour tells whether
    // the choice was right. The cast depends on Relation's values matching the lblteken numbering.
    j.signIndex = static_cast<int>(j.holds);
    j.signColor = j.right ? rightColor() : wrongColor();

    // After a wrong choice the explanation stays empty. A right ">" or "<" with a whole ratio gets
    // the multiple facts in place of uitleg()'s text, while "=" keeps uitleg()'s text.
    if (j.right) {
        j.explanation = uitleg(chosen, a, b, j.verschil, style);
        QString rewritten;
        if (chosen == Relation::Greater)
            rewritten = uitleggroter(a, b, j.verschil, style);
        else if (chosen == Relation::Less)
            rewritten = uitlegkleiner(a, b, j.verschil, style);
        if (!rewritten.isEmpty())
            j.explanation = rewritten;
    }
    return j;
}

} // namespace rb::compare
