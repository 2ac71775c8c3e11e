// The multiplication machine driven by click sequences: the equation, the
// result, the rods laid into the grid, both counting rows and the arrows.

#include "exercises/tables/frmmaalkluk.h"
#include "support/harness.h"
#include "support/rods.h"

using namespace rbtest;

namespace {
// Every test builds a fresh ProgramFixture and opens the form through this helper, so no click
// state carries over from one test to the next.
frmmaalkluk *open(ProgramFixture &f) { return openExercise<frmmaalkluk>(f, "cmdmaalkluk", true); }

// Clicks a sequence: "a3" (3 rods), "b4" (rod value 4), "=", "S" (STOP and
// back from the board).
void play(ProgramFixture &f, frmmaalkluk *w, const QString &steps)
{
    // Steps are split on single spaces, and SkipEmptyParts makes an empty string play nothing. The
    // number after the letter is the control-array index: "a3" clicks cmd1[3] and "b10" clicks
    // cmdmaler[10]. Tokens that match no case are ignored without any error.
    for (const QString &s : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (s.startsWith(QLatin1Char('a')))
            click(w->cmd1[s.mid(1).toInt()]);
        else if (s.startsWith(QLatin1Char('b')))
            click(w->cmdmaler[s.mid(1).toInt()]);
        else if (s == QLatin1String("="))
            click(w->cmdgelijk);
        else if (s == QLatin1String("S")) {
            // "S" is a full round trip. STOP must leave only frmkiesbasis2 showing, and that
            // board's cmdmaalkluk button must bring back frmmaalkluk alone. A failed QCOMPARE here
            // returns from play, so the remaining steps are skipped and the test is marked failed.
            click(w->cmdstop);
            QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis2"});
            click(ctl(f.program().existing("frmkiesbasis2"), "cmdmaalkluk"));
            QCOMPARE(visibleForms(f.program()), QStringList{"frmmaalkluk"});
        }
    }
}

// The equation line as the child reads it: "3 x 4 =".
QString equation(frmmaalkluk *w)
{
    // Only visible labels are joined, so hidden parts drop out instead of leaving gaps. After "a3"
    // alone the line reads "3 x", and a freshly opened form gives the empty string.
    QStringList parts;
    for (rb::Label *l : {w->lblgetal1, w->lblmaal, w->lblgetal2, w->lblgelijkteken})
        if (l->isVisible())
            parts << l->caption();
    return parts.join(QLatin1Char(' '));
}
// Tells a hidden result label ("-") apart from a shown one. That matters because "=" pressed first
// shows "0" rather than hiding the label.
QString result(frmmaalkluk *w) { return w->lbluitkomst->isVisible() ? w->lbluitkomst->caption() : QStringLiteral("-"); }
// Scans values 1..10 and indexes 0..10 in that order, so names come out grouped by ascending rod
// value. For 4 x 5 after 4 x 7, all shp5 names come before all shp7 names. The expected lists must
// be concatenated in the same order.
QStringList rods(frmmaalkluk *w)
{
    QStringList names;
    for (int t = 1; t <= 10; ++t)
        for (int i = 0; i <= 10; ++i)
            if (w->rod(t, i)->isVisible())
                names << w->rod(t, i)->objectName();
    return names;
}
// Empty captions are skipped rather than kept as blanks, so only filled-in counting buttons
// appear. For 3 x 4, cmdprodukt reads "4 8 12" (three multiples of 4) and cmdprod reads "3 6 9 12"
// (four multiples of 3).
QString row(const QList<rb::Button *> &buttons)
{
    QStringList captions;
    for (const rb::Button *b : buttons)
        if (!b->caption().isEmpty())
            captions << b->caption();
    return captions.join(QLatin1Char(' '));
}
QString arrows(frmmaalkluk *w)
{
    // Expected values are three-character strings such as "1--" or "12-", one position per arrow
    // image in the order 1, 2, 3.
    return visibleLetters({{w->imgpijl1, '1'}, {w->imgpijl2, '2'}, {w->imgpijl3, '3'}});
}
// Inclusive range of rod object names. rodsOf(4, 1, 3) gives shp4(1), shp4(2), shp4(3), which are
// the three rods of value 4 laid for 3 x 4.
QStringList rodsOf(int t, int from, int to)
{
    QStringList names;
    for (int i = from; i <= to; ++i)
        names << QStringLiteral("shp%1(%2)").arg(t).arg(i);
    return names;
}
} // namespace

class TestFrmmaalkluk : public QObject
{
    Q_OBJECT
private slots:
    void opensEmpty()
    {
        ProgramFixture f;
        frmmaalkluk *w = open(f);
        QVERIFY(w);
        QCOMPARE(w->caption(), QStringLiteral("Tafels automatiseren"));
        QCOMPARE(equation(w), QString());
        QCOMPARE(result(w), QStringLiteral("-"));
        QCOMPARE(rods(w), QStringList());
        QCOMPARE(arrows(w), QStringLiteral("1--"));
        QVERIFY(!w->cmd1[0]->isVisible() && !w->cmdmaler[0]->isVisible());
        QVERIFY(w->cmdprodukt[1]->isVisible() && w->cmdprod[10]->isVisible());
        // The grid list holds 100 cells and is used from index 0, yet no child is named
        // lbl100veld(0). List positions therefore can't be found by the name with the same number.
        QCOMPARE(w->lbl100veld.size(), 100);
        QVERIFY(!w->findChild<QWidget *>("lbl100veld(0)"));
        QCOMPARE(w->cmdmaler[10]->caption(), QStringLiteral("10"));
        QCOMPARE(w->cmd1[3]->caption(), QStringLiteral("3"));
    }

    void clickSequences_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("equation");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("rods");
        QTest::addColumn<QString>("produkt");
        QTest::addColumn<QString>("prod");
        QTest::addColumn<QString>("arrows");
        // "=" with no numbers chosen shows a result of "0" rather than hiding it, and draws
        // nothing.
        QTest::newRow("= first") << "=" << "" << "0" << QStringList() << "" << "" << "1--";
        QTest::newRow("a, then = without b") << "a3 =" << "3 x" << "0" << QStringList() << "" << "" << "12-";
        // A value chosen before any count shows "4 =" without a multiplication sign and adds arrow
        // 3. A following "=" removes arrow 3 and shows "0".
        QTest::newRow("b before a") << "b4" << "4 =" << "-" << QStringList() << "" << "" << "1-3";
        QTest::newRow("b before a, then =") << "b4 =" << "4 =" << "0" << QStringList() << "" << "" << "1--";
        QTest::newRow("3 x 4") << "a3 b4 =" << "3 x 4 =" << "12" << rodsOf(4, 1, 3) << "4 8 12" << "3 6 9 12"
                               << "1--";
        QTest::newRow("1 x 1") << "a1 b1 =" << "1 x 1 =" << "1" << rodsOf(1, 1, 1) << "1" << "1" << "1--";
        QTest::newRow("10 x 10") << "a10 b10 =" << "10 x 10 =" << "100" << rodsOf(10, 1, 10)
                                 << "10 20 30 40 50 60 70 80 90 100" << "10 20 30 40 50 60 70 80 90 100" << "1--";
        QTest::newRow("10 x 1") << "a10 b1 =" << "10 x 1 =" << "10" << rodsOf(1, 1, 10) << "1 2 3 4 5 6 7 8 9 10"
                                << "10" << "1--";
        QTest::newRow("3 x 8") << "a3 b8 =" << "3 x 8 =" << "24" << rodsOf(8, 1, 3) << "8 16 24"
                               << "3 6 9 12 15 18 21 24" << "1--";
        // A second count click after "=" wipes the result, the rods and both counting rows, and
        // leaves only arrow 2.
        QTest::newRow("a again clears") << "a3 b4 = a3" << "3 x" << "-" << QStringList() << "" << "" << "-2-";
        // A new value after "=" changes the equation at once, but the result 28 and the 7-rods
        // stay until "=" is pressed again.
        QTest::newRow("a new b after =") << "a4 b7 = b5" << "4 x 5 =" << "28" << rodsOf(7, 1, 4) << "7 14 21 28"
                                         << "4 8 12 16 20 24 28" << "1-3";
        // The second "=" lays four 5-rods beside the four 7-rods and rewrites cmdprodukt to "5 10
        // 15 20". cmdprod keeps its seven entries up to 28 from the previous pair.
        QTest::newRow("a new b after =, then =")
            << "a4 b7 = b5 =" << "4 x 5 =" << "20" << rodsOf(5, 1, 4) + rodsOf(7, 1, 4) << "5 10 15 20"
            << "4 8 12 16 20 24 28" << "1--";
        QTest::newRow("= twice") << "a3 b4 = =" << "3 x 4 =" << "12" << rodsOf(4, 1, 3) << "4 8 12" << "3 6 9 12"
                                 << "1--";
        // STOP clears the equation, but the pair 3 and 4 is kept, so "=" redraws 12. A new count
        // of 2 with the kept value 4 gives 8.
        QTest::newRow("STOP clears, = draws the kept pair")
            << "a3 b4 = S =" << "" << "12" << rodsOf(4, 1, 3) << "4 8 12" << "3 6 9 12" << "1--";
        QTest::newRow("STOP, a new a and = with the kept b")
            << "a3 b4 = S a2 =" << "2 x" << "8" << rodsOf(4, 1, 2) << "4 8" << "2 4 6 8" << "12-";
        QTest::newRow("STOP keeps the arrows") << "a3 b4 S" << "" << "-" << QStringList() << "" << "" << "--3";
    }
    void clickSequences()
    {
        QFETCH(QString, steps);
        QFETCH(QString, equation);
        QFETCH(QString, result);
        QFETCH(QStringList, rods);
        QFETCH(QString, produkt);
        QFETCH(QString, prod);
        QFETCH(QString, arrows);
        ProgramFixture f;
        frmmaalkluk *w = open(f);
        play(f, w, steps);
        QCOMPARE(::equation(w), equation);
        QCOMPARE(::result(w), result);
        QCOMPARE(::rods(w), rods);
        QCOMPARE(row(w->cmdprodukt), produkt);
        QCOMPARE(row(w->cmdprod), prod);
        QCOMPARE(::arrows(w), arrows);
    }

    void rodsInTheirColoursOverTheGrid()
    {
        ProgramFixture f;
        frmmaalkluk *w = open(f);
        // The 4 x 7 then 4 x 5 sequence leaves a 7-rod and a 5-rod in each of the first four rows.
        play(f, w, "a4 b7 = b5 =");
        // Where two rods lie in one row, the larger value covers the smaller.
        QVERIFY(liesOver(w->rod(7, 1), w->rod(5, 1)));
        QVERIFY(liesOver(w->rod(1, 1), w->lbl100veld[0]));
        QCOMPARE(w->rod(7, 1)->fillColor(), QColor(0, 0, 0));
        QCOMPARE(w->rod(5, 1)->fillColor(), QColor(249, 249, 0));
        QCOMPARE(w->rod(1, 1)->fillColor(), rb::windowBackground());
        QCOMPARE(w->rod(3, 1)->width(), rb::tw(1500));
        QCOMPARE(w->rod(10, 1)->width(), rb::tw(4845));
        // The rod of value t covers the first t cells of its row.
        QCOMPARE(w->rod(7, 2)->geometry().left(), w->lbl100veld[10]->geometry().left());
        QCOMPARE(w->rod(7, 2)->geometry().top(), w->lbl100veld[10]->geometry().top());
    }

    // Moving the form and then doing the STOP round trip must keep the moved position. The
    // exercise is centred only when first loaded, unlike frmeenentienen, which is centred again
    // after reopening.
    void centredOnlyAtLoad()
    {
        ProgramFixture f;
        frmmaalkluk *w = open(f);
        w->moveTw(300, 300);
        const QPoint moved = w->pos();
        play(f, w, "S");
        QCOMPARE(w->pos(), moved);
    }
};

REKENBORD_TEST_MAIN(TestFrmmaalkluk)
#include "tst_frmmaalkluk.moc"
