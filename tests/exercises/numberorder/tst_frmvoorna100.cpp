// Filling in numbers on the hundred field, driven as a child does it:
// three blanks, the answers typed, CONTROLE, typing that hides START and
// STOP, retries, STOP and reopening.

#include "exercises/numberorder/frmvoorna100.h"
#include "support/harness.h"

using namespace rbtest;
using rb::rnd::forRange;

namespace {
// Every test opens the hundred field through the chooser's cmd100veld button.
frmvoorna100 *open(ProgramFixture &f) { return openExercise<frmvoorna100>(f, "cmd100veld"); }

// The cells that show no number, and the cells whose number is not their own.
QList<int> emptyCells(frmvoorna100 *w)
{
    QList<int> l;
    for (int n = 0; n <= 100; ++n) {
        const QString c = w->lblcijfer[n]->caption();
        if (c.isEmpty())
            l << n;
        else if (c != QString::number(n))
            l << -1000 - n;
    }
    return l;
}
QList<int> openBoxes(frmvoorna100 *w)
{
    QList<int> l;
    for (rb::TextBox *t : w->txtcijfer)
        if (t->isVisible())
            l << t->index();
    return l;
}
QString buttons(frmvoorna100 *w)
{
    return visibleLetters({{w->cmdstart, 'S'}, {w->cmdcontroleer, 'C'}, {w->lblcontrole, 'c'},
                           {w->imgpijlcontrole, '>'}, {w->cmdstop, 'X'}});
}
QString counters(frmvoorna100 *w)
{
    return w->lblgemaakt->caption() + "/" + w->lbljuist->caption() + "/" + w->lblfout->caption();
}
// The blanks are drawn over 100 values, so they can fall anywhere in the 101 cells 0 to 100.
QList<double> blanks(int a, int b, int c) { return {forRange(a, 100, 0), forRange(b, 100, 0), forRange(c, 100, 0)}; }
void typeInto(rb::TextBox *box, const QString &text)
{
    box->setFocus();
    type(box, text);
}
// There is no start box here; START only needs the three blank draws.
void startWith(ProgramFixture &f, frmvoorna100 *w, int a, int b, int c)
{
    f.script(blanks(a, b, c));
    click(w->cmdstart);
}
} // namespace

class TestFrmvoorna100 : public QObject
{
    Q_OBJECT
private slots:
    void opensWithTheWholeField()
    {
        ProgramFixture f;
        frmvoorna100 *w = open(f);
        QVERIFY(w);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmvoorna100"});
        QCOMPARE(w->caption(), QStringLiteral("Getallen invullen op het honderdveld"));
        QCOMPARE(w->size(), QSize(891, 544));
        // At opening all 101 cells show their own numbers.
        QCOMPARE(emptyCells(w), QList<int>());
        QCOMPARE(openBoxes(w), QList<int>());
        QCOMPARE(buttons(w), QStringLiteral("S---X"));
        QCOMPARE(counters(w), QStringLiteral("0/0/0"));
        QCOMPARE(w->cmdstart->toolTip(), QStringLiteral("start"));
        // Cell 0 above the tens column; 47 in column 6, row 4; the first row
        // of boxes on a grid of its own.
        QCOMPARE(w->lblcijfer[0]->geometry(), QRect(536, 8, 57, 49));
        QCOMPARE(w->lblcijfer[47]->geometry(), QRect(360, 248, 57, 49));
        QCOMPARE(w->lblcijfer[100]->geometry(), QRect(536, 488, 57, 49));
        QCOMPARE(w->txtcijfer[2]->geometry().topLeft(), QPoint(67, 56));
        QCOMPARE(w->lblcijfer[2]->geometry().topLeft(), QPoint(67, 56));
        QCOMPARE(w->txtcijfer[3]->geometry().topLeft(), QPoint(125, 56));
        QCOMPARE(w->lblcijfer[3]->geometry().topLeft(), QPoint(125, 56));
        // Each box sits exactly over its cell, so an open box hides that cell's label.
        QCOMPARE(w->txtcijfer[47]->geometry(), w->lblcijfer[47]->geometry());
    }

    void startBlanksThreeCells()
    {
        ProgramFixture f;
        frmvoorna100 *w = open(f);
        // (50, 20, 30) does not increase and is drawn again; (0, 57, 99) is kept.
        f.script(blanks(50, 20, 30) + blanks(0, 57, 99));
        click(w->cmdstart);
        QCOMPARE(emptyCells(w), QList<int>({0, 57, 99}));
        QCOMPARE(openBoxes(w), QList<int>({0, 57, 99}));
        QCOMPARE(w->focusWidget(), w->txtcijfer[0]);
        QCOMPARE(buttons(w), QStringLiteral("-----"));
    }

    void anyBlankOffersTheCheckAndTypingHidesStartAndStop()
    {
        // Unlike the number line, typing in any of the three blanks offers the check. Each blank
        // gets a fresh fixture.
        for (int which : {0, 1, 2}) {
            ProgramFixture f;
            frmvoorna100 *w = open(f);
            startWith(f, w, 12, 34, 56);
            const int box = QList<int>{12, 34, 56}[which];
            typeInto(w->txtcijfer[box], "q"); // a letter goes at once, and still counts as typing
            QCOMPARE(w->txtcijfer[box]->text(), QString());
            // Typing hides START and STOP, so the check is the only way on.
            QCOMPARE(buttons(w), QStringLiteral("-Cc>-"));
        }
    }

    void aCheckWithMixedAnswers_data()
    {
        QTest::addColumn<QStringList>("answers"); // typed into the blanks 12, 34, 56
        QTest::addColumn<QString>("counts");
        QTest::addColumn<QList<int>>("stillOpen");
        QTest::newRow("three right") << QStringList{"12", "34", "56"} << "3/3/0" << QList<int>{};
        QTest::newRow("three wrong") << QStringList{"13", "0", "-3"} << "3/0/3" << QList<int>{12, 34, 56};
        // The empty box and "abc" are wrong, because cell 12 and cell 34 are not 0. " 56 " is
        // right.
        QTest::newRow("empty, letters, blanks")
            << QStringList{"", "abc", " 56 "} << "3/1/2" << QList<int>{12, 34};
        // "12,0" is right, while "34,5" and "99999999999" are wrong.
        QTest::newRow("decimal forms") << QStringList{"12,0", "34,5", "99999999999"} << "3/1/2"
                                       << QList<int>{34, 56};
    }
    void aCheckWithMixedAnswers()
    {
        QFETCH(QStringList, answers);
        QFETCH(QString, counts);
        QFETCH(QList<int>, stillOpen);
        ProgramFixture f;
        frmvoorna100 *w = open(f);
        startWith(f, w, 12, 34, 56);
        const int blank[3] = {12, 34, 56};
        for (int k = 0; k < 3; ++k)
            w->txtcijfer[blank[k]]->insert(answers[k]); // pasted whole
        click(w->cmdcontroleer);
        QCOMPARE(counters(w), counts);
        // After the check, the cells still blank and the boxes still open are the same wrong
        // blanks.
        QCOMPARE(emptyCells(w), stillOpen);
        QCOMPARE(openBoxes(w), stillOpen);
        for (rb::TextBox *t : w->txtcijfer)
            QCOMPARE(t->text(), QString());
        QCOMPARE(buttons(w), QStringLiteral("S---X"));
        // After the check, focus goes to the START button.
        QCOMPARE(w->focusWidget(), w->cmdstart);
    }

    void retryAfterACheck()
    {
        ProgramFixture f;
        frmvoorna100 *w = open(f);
        startWith(f, w, 0, 34, 56);
        typeInto(w->txtcijfer[56], "56");
        click(w->cmdcontroleer);
        // Blank 0 is right with an empty box, since an empty box reads as 0. The empty blank 34 is
        // wrong, and 56 is right.
        QCOMPARE(counters(w), QStringLiteral("3/2/1")); // the empty blank 0 is right
        QCOMPARE(openBoxes(w), QList<int>{34});
        typeInto(w->txtcijfer[34], "3");
        QCOMPARE(buttons(w), QStringLiteral("-Cc>-")); // CONTROLE is the only way on
        typeInto(w->txtcijfer[34], "4");
        click(w->cmdcontroleer);
        // Blank 0 reads "0" again and counts right again; 56 counts nowhere.
        QCOMPARE(counters(w), QStringLiteral("5/4/1"));
        QCOMPARE(emptyCells(w), QList<int>());
        QCOMPARE(buttons(w), QStringLiteral("S---X"));
    }

    void stopAndOpenAgain()
    {
        ProgramFixture f;
        frmvoorna100 *w = open(f);
        startWith(f, w, 12, 34, 56);
        typeInto(w->txtcijfer[12], "12");
        click(w->cmdcontroleer);
        QCOMPARE(counters(w), QStringLiteral("3/1/2"));
        // STOP is pressed right after a check, with blanks 34 and 56 still open.
        click(w->cmdstop);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        QVERIFY(!f.program().mainEnabled());
        QVERIFY(f.program().existing("frmkiesbasis")->isEnabled());
        click(ctl(f.program().existing("frmkiesbasis"), "cmd100veld"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frmvoorna100"});
        // On reopening, every cell shows its own number again and no box is open.
        QCOMPARE(emptyCells(w), QList<int>());
        QCOMPARE(openBoxes(w), QList<int>());
        QCOMPARE(counters(w), QStringLiteral("0/0/0"));
        QCOMPARE(buttons(w), QStringLiteral("S---X"));
    }
};

REKENBORD_TEST_MAIN(TestFrmvoorna100)
#include "tst_frmvoorna100.moc"
