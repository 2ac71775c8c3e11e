// Counting steps on the hundred field, driven as a child does it.

#include "exercises/hundredfield/frmhonderdveldtel.h"
#include "support/harness.h"

using namespace rbtest;
using rb::rnd::forRange;

namespace {
// kGrey is an unmarked cell, kGreen the start cell and the clicked cell.
const QColor kGrey(128, 128, 128), kGreen(0, 100, 0);
// The click text separates its two equations with two CRLF pairs.
const QString kCrLf = QStringLiteral("\r\n");

// Opens the form through the board's "cmd100veldtellen" button.
frmhonderdveldtel *open(ProgramFixture &f) { return openExercise<frmhonderdveldtel>(f, "cmd100veldtellen"); }
void start(ProgramFixture &f, frmhonderdveldtel *w, int units, int tens)
{
    // The units digit is drawn before the tens digit; start(f, w, 7, 4) gives 47.
    f.script({forRange(units, 9, 1), forRange(tens, 9, 1)});
    click(w->cmdstart);
}
QSet<int> green(frmhonderdveldtel *w)
{
    // Collects green cells by number; a cell neither green nor grey goes in as -1000 - n, so an
    // unexpected colour fails any comparison without clashing with a real cell number.
    QSet<int> s;
    for (int n = 0; n <= 100; ++n) {
        if (w->lbl100veld->backColor(n) == kGreen)
            s.insert(n);
        else if (w->lbl100veld->backColor(n) != kGrey)
            s.insert(-1000 - n);
    }
    return s;
}
QString over(frmhonderdveldtel *w, int n)
{
    // Hovers cell n and returns what lbljuist then shows.
    hover(w->lbl100veld->cell(n));
    return w->lbljuist->caption();
}
} // namespace

class TestFrmhonderdveldtel : public QObject
{
    Q_OBJECT
private slots:
    void opensWithTheAxes()
    {
        ProgramFixture f;
        frmhonderdveldtel *w = open(f);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmhonderdveldtel"});
        QCOMPARE(w->caption(), QStringLiteral("Tellen op een honderdveld"));
        // START and STOP show before the first START while the field's frame is disabled.
        QVERIFY(w->cmdstart->isVisible() && w->cmdstop->isVisible());
        QCOMPARE(w->cmdstart->toolTip(), QStringLiteral("start"));
        QVERIFY(!w->frame100->isEnabled());
        for (int n = 0; n <= 100; ++n)
            QCOMPARE(w->lbl100veld->caption(n), (n <= 10 || n % 10 == 0) ? QString::number(n) : QString());
        hover(w->lbl100veld->cell(5)); // the field does not react before START
        click(w->lbl100veld->cell(5));
        QCOMPARE(w->lbljuist->caption(), QString());
        QCOMPARE(green(w), QSet<int>());
        // ShpHkies1's fill before the first START; its object name keeps the index in brackets.
        QCOMPARE(w->ShpHkies1->fillColor(), QColor(133, 133, 194));
        QCOMPARE(w->ShpHkies1->objectName(), QStringLiteral("ShpHkies(1)"));
    }

    void glideAndClick()
    {
        ProgramFixture f;
        frmhonderdveldtel *w = open(f);
        start(f, w, 7, 4);
        // Units 7 and tens 4 give startgetal 47, shown in lblstart and as the only green cell.
        QCOMPARE(w->startgetal, 47);
        QCOMPARE(w->lblstart->caption(), QStringLiteral("47"));
        QCOMPARE(green(w), QSet<int>{47});
        QCOMPARE(w->ShpHkies1->fillColor(), QColor(0, 102, 51));
        // Both buttons hide while the field is in play.
        QVERIFY(!w->cmdstart->isVisible() && !w->cmdstop->isVisible());
        QVERIFY(w->frame100->isEnabled());
        for (int n = 0; n <= 100; ++n) {
            QCOMPARE(w->lbl100veld->caption(n), QString::number(n));
            QCOMPARE(w->lbl100veld->label(n)->font().pixelSize(), 17); // 13 pt
            QVERIFY(w->lbl100veld->label(n)->font().bold());
        }
        // Hovering writes "s + d = c" for a cell at or above the start and "s -d = c" below it,
        // with no space after the minus.
        QCOMPARE(over(w, 52), QStringLiteral("47 + 5 = 52"));
        QCOMPARE(over(w, 47), QStringLiteral("47 + 0 = 47"));
        QCOMPARE(over(w, 40), QStringLiteral("47 -7 = 40"));
        QCOMPARE(over(w, 0), QStringLiteral("47 -47 = 0"));
        QCOMPARE(over(w, 100), QStringLiteral("47 + 53 = 100"));

        // A click adds a blank line and the reverse equation, greens the clicked cell, disables
        // the field and brings the buttons back.
        click(w->lbl100veld->cell(40));
        QCOMPARE(w->lbljuist->caption(), "47 -7 = 40" + kCrLf + kCrLf + "40 + 7 = 47");
        QCOMPARE(green(w), (QSet<int>{40, 47}));
        QVERIFY(!w->frame100->isEnabled());
        QVERIFY(w->cmdstart->isVisible() && w->cmdstop->isVisible());
        QCOMPARE(over(w, 90), "47 -7 = 40" + kCrLf + kCrLf + "40 + 7 = 47"); // gliding has stopped
        // After the click a further click greens nothing.
        click(w->lbl100veld->cell(90));
        QCOMPARE(green(w), (QSet<int>{40, 47}));

        // A new START greys every cell again and clears lbljuist.
        start(f, w, 1, 9); // a new start greys every cell again
        QCOMPARE(w->startgetal, 91);
        QCOMPARE(green(w), QSet<int>{91});
        QCOMPARE(w->lbljuist->caption(), QString());
        click(w->lbl100veld->cell(91));
        // Clicking the start cell itself gives differences of 0 both ways.
        QCOMPARE(w->lbljuist->caption(), "91 + 0 = 91" + kCrLf + kCrLf + "91 - 0 = 91");
    }

    // Rows include cells outside 0..100 and values at the 16-bit ends, passed straight to the
    // static texts.
    void sums_data()
    {
        QTest::addColumn<int>("s");
        QTest::addColumn<int>("c");
        QTest::addColumn<QString>("glide");
        QTest::addColumn<QString>("after");
        QTest::newRow("forward") << 47 << 52 << "47 + 5 = 52" << "52 - 5 = 47";
        QTest::newRow("cell 100") << 47 << 100 << "47 + 53 = 100" << "100 - 53 = 47";
        QTest::newRow("back") << 47 << 40 << "47 -7 = 40" << "40 + 7 = 47";
        QTest::newRow("cell 0") << 47 << 0 << "47 -47 = 0" << "0 + 47 = 47";
        QTest::newRow("start cell") << 47 << 47 << "47 + 0 = 47" << "47 - 0 = 47";
        QTest::newRow("smallest to largest") << 11 << 100 << "11 + 89 = 100" << "100 - 89 = 11";
        QTest::newRow("largest back") << 99 << 0 << "99 -99 = 0" << "0 + 99 = 99";
        QTest::newRow("negative") << 5 << -12 << "5 -17 = -12" << "-12 + 17 = 5";
        QTest::newRow("above 100") << 90 << 130 << "90 + 40 = 130" << "130 - 40 = 90";
        // The difference 65535 is printed in full, though it lies past both 16-bit ends.
        QTest::newRow("16-bit ends") << -32768 << 32767 << "-32768 + 65535 = 32767" << "32767 - 65535 = -32768";
    }
    void sums()
    {
        QFETCH(int, s);
        QFETCH(int, c);
        QFETCH(QString, glide);
        QFETCH(QString, after);
        // glijtekst gives the hover line alone; kliktekst adds two CRLF pairs and the reverse, "c
        // - d = s" when d is at least 0 and "c + |d| = s" when it is negative.
        QCOMPARE(frmhonderdveldtel::glijtekst(s, c), glide);
        QCOMPARE(frmhonderdveldtel::kliktekst(s, c), glide + kCrLf + kCrLf + after);
    }

    void stopLeavesABlankField()
    {
        ProgramFixture f;
        frmhonderdveldtel *w = open(f);
        start(f, w, 3, 2);
        click(w->lbl100veld->cell(80));
        // STOP after a finished exercise blanks every caption, lblstart, lbljuist and the green
        // cells.
        click(w->cmdstop);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        QCOMPARE(w->lbljuist->caption(), QString());
        QCOMPARE(w->lblstart->caption(), QString());
        for (int n = 0; n <= 100; ++n)
            QCOMPARE(w->lbl100veld->caption(n), QString());
        QCOMPARE(green(w), QSet<int>());

        click(ctl(f.program().existing("frmkiesbasis"), "cmd100veldtellen"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frmhonderdveldtel"});
        // Reopening keeps the field disabled and blank, even the axis numbers, until START numbers
        // every cell again.
        QVERIFY(!w->frame100->isEnabled());
        QCOMPARE(w->lbl100veld->caption(10), QString());
        QCOMPARE(w->ShpHkies1->fillColor(), QColor(0, 102, 51)); // for good
        start(f, w, 9, 9);
        QCOMPARE(w->lbl100veld->caption(10), QStringLiteral("10"));
        // Units 9 and tens 9 start at 99; hovering 1 gives "99 -98 = 1".
        QCOMPARE(over(w, 1), QStringLiteral("99 -98 = 1"));
    }
};

REKENBORD_TEST_MAIN(TestFrmhonderdveldtel)
#include "tst_frmhonderdveldtel.moc"
