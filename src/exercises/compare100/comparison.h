#pragma once
// Comparing two numbers up to 100: the judgement of "<", "=" or ">" on two
// named numbers and the explanation of a right judgement.
//
// The two numbers come as the texts of the window's number boxes (two-digit
// numerals, written by the window itself). A judgement finds the relation
// that holds, writes a verdict line and shows the sign of that relation
// between the boxes: green when the child chose it, red when not. A right
// judgement also shows all reward pictures and explains the pair: both
// relations and the difference, for "=" the facts with + 0, x 1 and : 1,
// and for ">" and "<" the division and multiplication facts as well when the
// larger number is 2 to 10 times the smaller one.
//
// The two comparison windows word the explanation a little differently
// (Style); everything else is the same in both. Showing a judgement is the
// windows' own (compareform.h).

#include <QColor>
#include <QList>
#include <QString>

namespace rb::compare {

// The relations, numbered as the sign labels lblteken(0..2): "=", "<", ">".
enum class Relation { Equal = 0, Less = 1, Greater = 2 };

// The wording of a window's explanations.
enum class Style {
    Tens,      // "Twee tientallen vergelijken": "Het verschil is d"
    TensUnits, // "Twee getallen TE vergelijken": " het verschil = d", "kleiner als"
};

// The sign colours of a judgement.
QColor rightColor(); // green
QColor wrongColor(); // red

// The relation between the two numerals a and b, decided on the texts
// (character by character), which for two numerals of equal length is the
// order of the numbers.
Relation relationOf(const QString &a, const QString &b);

// The whole ratio k (2 to 10) for which larger = k x smaller, or 0.
int wholeRatio(int larger, int smaller);

struct Judgement
{
    Relation chosen = Relation::Equal;
    Relation holds = Relation::Equal;
    bool right = false;
    int getal1 = 0;
    int getal2 = 0;
    // first - second for "=" and ">", second - first for "<".
    int verschil = 0;
    // The verdict line for lblinfo.
    QString verdict;
    // The sign label to show and its colour.
    int signIndex = 0;
    QColor signColor;
    // The text for txtles after a right judgement (the multiple facts
    // included); empty after a wrong one, which leaves txtles alone.
    QString explanation;
};

// Judges the child's choice on the numerals a (first) and b (second).
Judgement judge(Relation chosen, const QString &a, const QString &b, Style style);

// The explanation that a right judgement writes first (before the multiple
// facts): for "=" the facts with + 0, x 1 and : 1; for ">" and "<" both
// relations, the difference d and the two difference equations.
QString uitleg(Relation chosen, const QString &a, const QString &b, int d, Style style);

// The explanation with the division and multiplication facts that replaces
// uitleg() after a right ">" (uitleggroter) or "<" (uitlegkleiner) when the
// larger number is 2 to 10 times the smaller; empty when there is no such
// whole ratio.
QString uitleggroter(const QString &a, const QString &b, int d, Style style);
QString uitlegkleiner(const QString &a, const QString &b, int d, Style style);

// What txtles shows after a right judgement of the pair: uitleg(), or its
// replacement with the multiple facts.
QString explanation(Relation chosen, const QString &a, const QString &b, Style style);

} // namespace rb::compare
