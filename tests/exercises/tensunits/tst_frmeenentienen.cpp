// "TE leren kennen" driven as a child uses it: the tens and units of a drawn
// number are answered with digit buttons, and the built number is read in
// words.

#include "common/rules/numberwords.h"
#include "exercises/tensunits/frmeenentienen.h"
#include "support/openwindow.h"

using namespace rbtest;

namespace {

// Expected colours: kOrange for counted tens bars, kSilver for counted unit cells, kBox for the
// resting answer box, kRed and kGreen for wrong and right answers.
const QColor kOrange(255, 128, 0), kSilver(192, 192, 192), kBox(255, 192, 128),
    kRed(255, 0, 0), kGreen(0, 255, 0);
// Index k-1 holds the tens button for digit k, with the capitalisation the form uses. Unit buttons
// are cmd1..cmd9, while the tens button for 1 is cmd10.
const QStringList kTens{"cmd10", "Cmd20", "Cmd30", "Cmd40", "Cmd50", "Cmd60", "Cmd70", "Cmd80", "Cmd90"};

// The tests show that tens and units are drawn only from 1 to 8: the highest draws give 8 and 8,
// and each "9" button is answered as wrong.
double digit(int d) { return rb::rnd::forRange(d, 8, 1); }
double reward(int k) { return rb::rnd::forRange(k, 5, 1); }

struct Open : OpenWindow<frmeenentienen>
{
    explicit Open(ProgramFixture &f) : OpenWindow(f, "cmdTE") {}
    // Initialised after the OpenWindow base, so w is already set when this runs; it stays null if
    // the form did not open.
    rb::TextBox *box = w ? ctl<rb::TextBox>(w, "txtaantalT") : nullptr;
    // "X" counted, "." empty, "-" hidden.
    QString bars() const { return places("lblstaaf", 9, kOrange, "10"); }
    QString cells() const { return places("lblstaaf1", 10, kSilver, "1"); }
    QString prompt() const { return caption("lblinfo"); }
    QString word() const { return caption("lblleesgetal"); }
    // Which digit row is on show: "T" tens, "E" units, "" none, "?" a mix.
    QString row() const
    {
        // Counts visible buttons in each row. Only a complete row with the other row hidden is
        // reported, so a partly shown row reads "?".
        int t = 0, e = 0;
        for (int k = 1; k <= 9; ++k) {
            t += visible(kTens[k - 1]) ? 1 : 0;
            e += visible(QStringLiteral("cmd%1").arg(k)) ? 1 : 0;
        }
        if (t == 9 && e == 0)
            return QStringLiteral("T");
        if (e == 9 && t == 0)
            return QStringLiteral("E");
        return t + e == 0 ? QString() : QStringLiteral("?");
    }
    int rewards() const { return visibleCount("imgprima", 6); }
    void tens(int k) { press(kTens[k - 1]); }
    void units(int k) { press(QStringLiteral("cmd%1").arg(k)); }
    void start() { press("cmdkies"); }
    // The state expected right after opening, and again after STOP and reopening.
    void checkReady()
    {
        QCOMPARE(prompt(), QStringLiteral("Klik en start"));
        QVERIFY(visible("cmdkies") && visible("cmdstop"));
        QCOMPARE(row(), QString());
        QCOMPARE(bars(), QStringLiteral("---------"));
        QCOMPARE(cells(), QStringLiteral("----------"));
        QCOMPARE(rewards(), 0);
        QCOMPARE(box->text(), QString());
        QCOMPARE(box->backColor(), kBox);
        QCOMPARE(word(), QString());
    }
};

} // namespace

class TestFrmeenentienen : public QObject
{
    Q_OBJECT
private slots:
    void opensReadyAndCentred()
    {
        ProgramFixture f;
        Open o(f);
        QVERIFY(o.w);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmeenentienen"});
        QCOMPARE(o.w->caption(), QStringLiteral("TE leren kennen"));
        QCOMPARE(o.w->size(), QSize(560, 497));
        QCOMPARE(o.w->focusWidget(), ctl(o.w, "cmdkies"));
        o.checkReady();
        QVERIFY(centredAcross(o.w));
        QCOMPARE(ctl(o.w, "lblstaaf1(9)")->geometry(), rb::twRect(4800, 3600, 375, 255));
        QCOMPARE(ctl(o.w, "cmd7")->geometry(), rb::twRect(5400, 5280, 615, 615));
        QCOMPARE(ctl(o.w, "Cmd70")->geometry(), rb::twRect(5370, 5280, 615, 615));
        QCOMPARE(ctl<rb::Button>(o.w, "Cmd90")->caption(), QStringLiteral("9"));
    }

    void aWholeExerciseWithMistakes()
    {
        ProgramFixture f;
        Open o(f);
        // The draws are consumed in this order: tens digit, units digit, then one reward per
        // correct answer. reward(k) shows imgprima(k-1), so reward(2) shows imgprima(1) and
        // reward(4) shows imgprima(3).
        f.script({digit(5), digit(3), reward(2), reward(4)});
        o.start();
        QCOMPARE(o.bars(), QStringLiteral("XXXXX...."));
        QCOMPARE(o.cells(), QStringLiteral("XXX......."));
        QCOMPARE(o.row(), QStringLiteral("T"));
        QCOMPARE(o.prompt(), QStringLiteral("Hoeveel tientallen?"));
        QVERIFY(!o.visible("cmdkies") && !o.visible("cmdstop"));
        QCOMPARE(o.word(), QString());

        // Wrong tens, "9" among them: red, the question stays.
        for (int k : {9, 4, 6}) {
            o.tens(k);
            QCOMPARE(o.box->backColor(), kRed);
            QCOMPARE(o.row(), QStringLiteral("T"));
            QCOMPARE(o.prompt(), QStringLiteral("Hoeveel tientallen?"));
        }
        QCOMPARE(o.rewards(), 0);
        o.tens(5);
        QCOMPARE(o.box->backColor(), kGreen);
        QCOMPARE(o.box->text(), QString());
        QCOMPARE(o.rewards(), 1);
        QVERIFY(o.visible("imgprima(1)"));
        QCOMPARE(o.row(), QStringLiteral("E"));
        QCOMPARE(o.prompt(), QStringLiteral("Hoeveel eenheden?"));
        QVERIFY(!o.visible("cmdkies") && !o.visible("cmdstop"));

        // A wrong unit ("9"): red, the row stays, START and STOP come back.
        o.units(9);
        QCOMPARE(o.box->backColor(), kRed);
        QCOMPARE(o.row(), QStringLiteral("E"));
        QVERIFY(o.visible("cmdkies") && o.visible("cmdstop"));
        QCOMPARE(o.prompt(), QStringLiteral("Hoeveel eenheden?"));

        o.units(3);
        QCOMPARE(o.box->text(), QStringLiteral("53"));
        QCOMPARE(o.box->backColor(), kGreen);
        QCOMPARE(o.word(), QStringLiteral("drieënvijftig"));
        QCOMPARE(o.prompt(), QStringLiteral("Een nieuwe start?"));
        QCOMPARE(o.row(), QString());
        QCOMPARE(o.rewards(), 2);
        QVERIFY(o.visible("imgprima(3)"));
        QVERIFY(!o.visible("imgprima(5)"));
        QVERIFY(o.visible("cmdkies") && o.visible("cmdstop"));
        QCOMPARE(o.bars(), QStringLiteral("XXXXX...."));
        QCOMPARE(o.cells(), QStringLiteral("XXX......."));
    }

    // All 64 tens/units pairs in one open form. reward(1) is drawn for both answers, so the same
    // picture shows and the count stays at 1.
    void everyNumberIsBuiltAndRead()
    {
        ProgramFixture f;
        Open o(f);
        for (int t = 1; t <= 8; ++t)
            for (int e = 1; e <= 8; ++e) {
                f.script({digit(t), digit(e), reward(1), reward(1)});
                o.start();
                QCOMPARE(o.w->tiental * 10 + o.w->eenheid, 10 * t + e);
                QCOMPARE(o.bars(), QString(t, QLatin1Char('X')) + QString(9 - t, QLatin1Char('.')));
                QCOMPARE(o.cells(), QString(e, QLatin1Char('X')) + QString(10 - e, QLatin1Char('.')));
                o.tens(t);
                o.units(e);
                QCOMPARE(o.box->text(), QString::number(10 * t + e));
                QCOMPARE(o.word(), rb::getalwoord(10 * t + e));
                QCOMPARE(o.rewards(), 1); // both answers drew the same figure
            }
        QCOMPARE(o.word(), QStringLiteral("achtentachtig"));
    }

    void theNinesAreNeverRight()
    {
        ProgramFixture f;
        Open o(f);
        // The highest draws give 8 and 8.
        f.script({0.999999, 0.999999, reward(3)});
        o.start();
        QCOMPARE(o.w->tiental, 8);
        QCOMPARE(o.w->eenheid, 8);
        QCOMPARE(o.bars(), QStringLiteral("XXXXXXXX."));
        o.tens(9);
        QCOMPARE(o.box->backColor(), kRed);
        QCOMPARE(o.row(), QStringLiteral("T"));
        o.tens(8);
        o.units(9);
        QCOMPARE(o.box->backColor(), kRed);
        QCOMPARE(o.box->text(), QString());
        QCOMPARE(o.word(), QString());
    }

    void startAfterAWrongUnitBeginsAfresh()
    {
        ProgramFixture f;
        Open o(f);
        // The right tens uses reward(5); the wrong unit 6 uses no draw. Pressing START again
        // consumes digit(1) twice, giving eleven.
        f.script({digit(2), digit(7), reward(5), digit(1), digit(1)});
        o.start();
        o.tens(2);
        o.units(6);
        QCOMPARE(o.rewards(), 1);
        o.start();
        QCOMPARE(o.row(), QStringLiteral("T"));
        // A new start clears the earlier reward picture and returns the box to its resting colour.
        QCOMPARE(o.rewards(), 0);
        QCOMPARE(o.box->backColor(), kBox);
        QCOMPARE(o.bars(), QStringLiteral("X........"));
        QCOMPARE(o.cells(), QStringLiteral("X........."));
        QCOMPARE(o.prompt(), QStringLiteral("Hoeveel tientallen?"));
        o.tens(1);
        o.units(1);
        QCOMPARE(o.word(), QStringLiteral("elf"));
    }

    void stopAndReopen()
    {
        ProgramFixture f;
        Open o(f);
        f.script({digit(4), digit(2), reward(1), reward(2)});
        o.start();
        o.tens(4);
        o.units(2);
        QCOMPARE(o.word(), QStringLiteral("tweeënveertig"));
        o.w->move(o.w->pos() + QPoint(50, 30));
        click(ctl(o.w, "cmdstop"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        // Emptied by STOP and written again when the form is shown. Reopening must then give the
        // ready state and re-centre the moved form, unlike frmmaalkluk.
        QCOMPARE(o.prompt(), QString()); // emptied by STOP, written again when shown
        QVERIFY(!f.program().mainEnabled());
        click(ctl(o.board, "cmdTE"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frmeenentienen"});
        o.checkReady();
        QVERIFY(centredAcross(o.w)); // centred again
    }

    void stopBeforeAnyStart()
    {
        ProgramFixture f;
        Open o(f);
        // STOP with nothing drawn still goes to the board, and the reopened form has tiental at 0.
        click(ctl(o.w, "cmdstop"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        click(ctl(o.board, "cmdTE"));
        o.checkReady();
        QCOMPARE(o.w->tiental, 0);
    }
};

REKENBORD_TEST_MAIN(TestFrmeenentienen)
#include "tst_frmeenentienen.moc"
