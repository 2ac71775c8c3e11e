// "TE leren kennen" driven as a child uses it: the tens and units of a drawn
// number are answered with digit buttons, and the built number is read in
// words.

#include "common/rules/numberwords.h"
#include "exercises/tensunits/frmeenentienen.h"
#include "support/harness.h"

using namespace rbtest;

namespace {

const QColor kOrange(255, 128, 0), kSilver(192, 192, 192), kWhite(255, 255, 255), kBox(255, 192, 128),
    kRed(255, 0, 0), kGreen(0, 255, 0);
const QStringList kTens{"cmd10", "Cmd20", "Cmd30", "Cmd40", "Cmd50", "Cmd60", "Cmd70", "Cmd80", "Cmd90"};

double digit(int d) { return rb::rnd::forRange(d, 8, 1); }
double reward(int k) { return rb::rnd::forRange(k, 5, 1); }

// "X" counted, "." empty, "-" hidden.
QString places(rb::Form *w, const QString &group, int count, const QColor &counted, const QString &caption)
{
    QString s;
    for (int i = 0; i < count; ++i) {
        auto *l = ctl<rb::Label>(w, QStringLiteral("%1(%2)").arg(group).arg(i));
        if (!l->isVisible())
            s += QLatin1Char('-');
        else if (l->backColor() == counted && l->caption() == caption)
            s += QLatin1Char('X');
        else if (l->backColor() == kWhite && l->caption().isEmpty())
            s += QLatin1Char('.');
        else
            s += QLatin1Char('?');
    }
    return s;
}

struct Open
{
    ProgramFixture f;
    rb::Form *board = nullptr;
    frmeenentienen *w = nullptr;
    rb::TextBox *box = nullptr;
    Open()
    {
        board = &f.openFirstBoard();
        click(ctl(board, "cmdTE"));
        w = qobject_cast<frmeenentienen *>(f.program().existing(QStringLiteral("frmeenentienen")));
        if (w)
            box = ctl<rb::TextBox>(w, "txtaantalT");
    }
    bool shown(const QString &name) { return ctl(w, name)->isVisible(); }
    QString bars() { return places(w, "lblstaaf", 9, kOrange, "10"); }
    QString cells() { return places(w, "lblstaaf1", 10, kSilver, "1"); }
    QString prompt() { return ctl<rb::Label>(w, "lblinfo")->caption(); }
    QString word() { return ctl<rb::Label>(w, "lblleesgetal")->caption(); }
    // Which digit row is on show: "T" tens, "E" units, "" none, "?" a mix.
    QString row()
    {
        int t = 0, e = 0;
        for (int k = 1; k <= 9; ++k) {
            t += shown(kTens[k - 1]) ? 1 : 0;
            e += shown(QStringLiteral("cmd%1").arg(k)) ? 1 : 0;
        }
        if (t == 9 && e == 0)
            return QStringLiteral("T");
        if (e == 9 && t == 0)
            return QStringLiteral("E");
        return t + e == 0 ? QString() : QStringLiteral("?");
    }
    int rewards()
    {
        int n = 0;
        for (int i = 0; i < 6; ++i)
            n += shown(QStringLiteral("imgprima(%1)").arg(i)) ? 1 : 0;
        return n;
    }
    void tens(int k) { click(ctl(w, kTens[k - 1])); }
    void units(int k) { click(ctl(w, QStringLiteral("cmd%1").arg(k))); }
    void start() { click(ctl(w, "cmdkies")); }
    void checkReady()
    {
        QCOMPARE(prompt(), QStringLiteral("Klik en start"));
        QVERIFY(shown("cmdkies") && shown("cmdstop"));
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
        Open o;
        QVERIFY(o.w);
        QCOMPARE(visibleForms(o.f.program()), QStringList{"frmeenentienen"});
        QCOMPARE(o.w->caption(), QStringLiteral("TE leren kennen"));
        QCOMPARE(o.w->size(), QSize(560, 497));
        QCOMPARE(o.w->focusWidget(), ctl(o.w, "cmdkies"));
        o.checkReady();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QVERIFY(qAbs(o.w->frameGeometry().center().x() - screen.center().x()) <= 1);
        QCOMPARE(ctl(o.w, "lblstaaf1(9)")->geometry(), rb::twRect(4800, 3600, 375, 255));
        QCOMPARE(ctl(o.w, "cmd7")->geometry(), rb::twRect(5400, 5280, 615, 615));
        QCOMPARE(ctl(o.w, "Cmd70")->geometry(), rb::twRect(5370, 5280, 615, 615));
        QCOMPARE(ctl<rb::Button>(o.w, "Cmd90")->caption(), QStringLiteral("9"));
    }

    void aWholeExerciseWithMistakes()
    {
        Open o;
        o.f.script({digit(5), digit(3), reward(2), reward(4)});
        o.start();
        QCOMPARE(o.bars(), QStringLiteral("XXXXX...."));
        QCOMPARE(o.cells(), QStringLiteral("XXX......."));
        QCOMPARE(o.row(), QStringLiteral("T"));
        QCOMPARE(o.prompt(), QStringLiteral("Hoeveel tientallen?"));
        QVERIFY(!o.shown("cmdkies") && !o.shown("cmdstop"));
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
        QVERIFY(o.shown("imgprima(1)"));
        QCOMPARE(o.row(), QStringLiteral("E"));
        QCOMPARE(o.prompt(), QStringLiteral("Hoeveel eenheden?"));
        QVERIFY(!o.shown("cmdkies") && !o.shown("cmdstop"));

        // A wrong unit ("9"): red, the row stays, START and STOP come back.
        o.units(9);
        QCOMPARE(o.box->backColor(), kRed);
        QCOMPARE(o.row(), QStringLiteral("E"));
        QVERIFY(o.shown("cmdkies") && o.shown("cmdstop"));
        QCOMPARE(o.prompt(), QStringLiteral("Hoeveel eenheden?"));

        o.units(3);
        QCOMPARE(o.box->text(), QStringLiteral("53"));
        QCOMPARE(o.box->backColor(), kGreen);
        QCOMPARE(o.word(), QStringLiteral("drieënvijftig"));
        QCOMPARE(o.prompt(), QStringLiteral("Een nieuwe start?"));
        QCOMPARE(o.row(), QString());
        QCOMPARE(o.rewards(), 2);
        QVERIFY(o.shown("imgprima(3)"));
        QVERIFY(!o.shown("imgprima(5)"));
        QVERIFY(o.shown("cmdkies") && o.shown("cmdstop"));
        QCOMPARE(o.bars(), QStringLiteral("XXXXX...."));
        QCOMPARE(o.cells(), QStringLiteral("XXX......."));
    }

    void everyNumberIsBuiltAndRead()
    {
        Open o;
        for (int t = 1; t <= 8; ++t)
            for (int e = 1; e <= 8; ++e) {
                o.f.script({digit(t), digit(e), reward(1), reward(1)});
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
        Open o;
        // The highest draws give 8 and 8.
        o.f.script({0.999999, 0.999999, reward(3)});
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
        Open o;
        o.f.script({digit(2), digit(7), reward(5), digit(1), digit(1)});
        o.start();
        o.tens(2);
        o.units(6);
        QCOMPARE(o.rewards(), 1);
        o.start();
        QCOMPARE(o.row(), QStringLiteral("T"));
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
        Open o;
        o.f.script({digit(4), digit(2), reward(1), reward(2)});
        o.start();
        o.tens(4);
        o.units(2);
        QCOMPARE(o.word(), QStringLiteral("tweeënveertig"));
        o.w->move(o.w->pos() + QPoint(50, 30));
        click(ctl(o.w, "cmdstop"));
        QCOMPARE(visibleForms(o.f.program()), QStringList{"frmkiesbasis"});
        QCOMPARE(o.prompt(), QString()); // emptied by STOP, written again when shown
        QVERIFY(!o.f.program().mainEnabled());
        click(ctl(o.board, "cmdTE"));
        QCOMPARE(visibleForms(o.f.program()), QStringList{"frmeenentienen"});
        o.checkReady();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QVERIFY(qAbs(o.w->frameGeometry().center().x() - screen.center().x()) <= 1); // centred again
    }

    void stopBeforeAnyStart()
    {
        Open o;
        click(ctl(o.w, "cmdstop"));
        QCOMPARE(visibleForms(o.f.program()), QStringList{"frmkiesbasis"});
        click(ctl(o.board, "cmdTE"));
        o.checkReady();
        QCOMPARE(o.w->tiental, 0);
    }
};

REKENBORD_TEST_MAIN(TestFrmeenentienen)
#include "tst_frmeenentienen.moc"
