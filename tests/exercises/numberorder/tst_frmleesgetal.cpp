// Reading numbers written in words, driven as a child does it.

#include "exercises/numberorder/frmleesgetal.h"
#include "support/harness.h"

using namespace rbtest;
using rb::rnd::forRange;

namespace {
// Drives the reading exercise: START shows a scripted number in words, the child types the digits
// and CONTROLE judges them. start() scripts one draw and presses cmdkiesgetal, which buttons()
// reports as S; answer() runs one whole exercise; counters() reads right/judged as one string. A
// series is ten CONTROLEs, after which the verdict, imgkids and the reward pictures appear and
// NIEUW starts a new count. The form instance is reused when reopened after STOP, and the tests
// pin which state START, NIEUW and STOP each reset.
const QColor kBox(0xFF, 0xC0, 0x80), kRight(0x00, 0xFF, 0x00), kWrong(0xFF, 0x00, 0x00);

frmleesgetal *open(ProgramFixture &f) { return openExercise<frmleesgetal>(f, "cmdleesgetal"); }
void start(ProgramFixture &f, frmleesgetal *w, int number)
{
    // The number goes through forRange with 99 and 1 before it is scripted, so the draw on START
    // is the number itself.
    f.script({forRange(number, 99, 1)});
    click(w->cmdkiesgetal);
}
// One exercise: START with `number`, type `answer`, CONTROLE.
void answer(ProgramFixture &f, frmleesgetal *w, int number, const QString &typed)
{
    start(f, w, number);
    type(w->txttypgetal, typed);
    click(w->cmdcontrole);
}
QString buttons(frmleesgetal *w)
{
    return visibleLetters(
        {{w->cmdstop, 'X'}, {w->cmdkiesgetal, 'S'}, {w->cmdnieuw, 'N'}, {w->cmdcontrole, 'C'}});
}
// Right answers over answers judged so far, e.g. 1/2 after one right and one wrong answer.
QString counters(frmleesgetal *w) { return w->lblteller->caption() + "/" + w->lbltotaal->caption(); }
} // namespace

class TestFrmleesgetal : public QObject
{
    Q_OBJECT
private slots:
    void opensReady()
    {
        ProgramFixture f;
        frmleesgetal *w = open(f);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmleesgetal"});
        QCOMPARE(w->caption(), QStringLiteral("Getallen lezen en schrijven"));
        QCOMPARE(w->size(), QSize(659, 529));
        QCOMPARE(buttons(w), QStringLiteral("XS--"));
        QCOMPARE(counters(w), QStringLiteral("0/0"));
        QCOMPARE(w->lblmemo2->caption(), QStringLiteral("juist"));
        // The typing box is already enabled on opening, before any START.
        QVERIFY(w->txttypgetal->isEnabled());
        QCOMPARE(w->txttypgetal->backColor(), kBox);
        // txtaantalT is hidden; startWritesTheWord shows that it holds the drawn number.
        QVERIFY(!w->txtaantalT->isVisible());
        QVERIFY(!w->imgkids->isVisible());
        QCOMPARE(shown(w->imgbloem) + shown(w->imgvlinder), 0);
        QCOMPARE(w->cmdcontrole->toolTip(), QString());
        // CONTROLE carries its name as an accessible name, not as a tooltip.
        QCOMPARE(w->cmdcontrole->accessibleName(), QStringLiteral("CONTROLE"));
    }

    void startWritesTheWord_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("word");
        QTest::newRow("1") << 1 << "een";
        QTest::newRow("20") << 20 << "twintig";
        // Words with a diaeresis are built from UTF-8, so the comparison sees the same characters.
        QTest::newRow("22") << 22 << QString::fromUtf8("tweeëntwintig");
        QTest::newRow("33") << 33 << QString::fromUtf8("drieëndertig");
        QTest::newRow("47") << 47 << "zevenenveertig";
        QTest::newRow("99") << 99 << "negenennegentig";
    }
    void startWritesTheWord()
    {
        QFETCH(int, number);
        QFETCH(QString, word);
        ProgramFixture f;
        frmleesgetal *w = open(f);
        start(f, w, number);
        QCOMPARE(w->lblleesgetal->caption(), word);
        QCOMPARE(w->txtaantalT->text(), QString::number(number));
        QCOMPARE(buttons(w), QStringLiteral("---C"));
        QCOMPARE(w->focusWidget(), w->txttypgetal);
        QVERIFY(w->txttypgetal->isEnabled());
    }

    // What the child typed for 47, what the box shows after CONTROLE, and whether it is right.
    void controleJudges_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("right");
        // Every row judged right reads as 47: blanks, a leading zero, and a comma part that is
        // zero or empty are all accepted.
        QTest::newRow("47") << "47" << "47" << true;
        QTest::newRow("blanks") << " 47 " << " 47 " << true;
        QTest::newRow("leading zero") << "047" << "047" << true;
        QTest::newRow("47,0") << "47,0" << "47,0" << true;
        QTest::newRow("47,") << "47," << "47," << true;
        // Text that cannot be read as a number shows as 0 after CONTROLE and is judged wrong. The
        // number word itself and a dotted exponent count as unreadable.
        QTest::newRow("empty") << "" << "0" << false;
        QTest::newRow("abc") << "abc" << "0" << false;
        QTest::newRow("word") << "zevenenveertig" << "0" << false;
        // Readable numbers other than 47 keep their text and are judged wrong. This includes a
        // comma fraction and a twenty-digit value.
        QTest::newRow("-3") << "-3" << "-3" << false;
        QTest::newRow("fraction") << "47,5" << "47,5" << false;
        QTest::newRow("74") << "74" << "74" << false;
        QTest::newRow("huge") << "99999999999999999999" << "99999999999999999999" << false;
        QTest::newRow("exponent") << "4.7e1" << "0" << false;
    }
    void controleJudges()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, right);
        ProgramFixture f;
        frmleesgetal *w = open(f);
        answer(f, w, 47, typed);
        QCOMPARE(w->txttypgetal->text(), shown);
        QCOMPARE(w->txttypgetal->backColor(), right ? kRight : kWrong);
        QCOMPARE(counters(w), right ? QStringLiteral("1/1") : QStringLiteral("0/1"));
        // CONTROLE disables the box and offers only START, with focus on it.
        QVERIFY(!w->txttypgetal->isEnabled());
        QCOMPARE(buttons(w), QStringLiteral("-S--"));
        QCOMPARE(w->focusWidget(), w->cmdkiesgetal);
        QCOMPARE(w->lblleesgetal->caption(), QStringLiteral("zevenenveertig"));
        // A disabled box takes no clicks and keeps its answer and colour.
        click(w->txttypgetal);
        QCOMPARE(w->txttypgetal->text(), shown);
        QCOMPARE(w->txttypgetal->backColor(), right ? kRight : kWrong);
        // The next START resets it.
        start(f, w, 5);
        QCOMPARE(w->txttypgetal->text(), QString());
        QCOMPARE(w->txttypgetal->backColor(), kBox);
        QCOMPARE(w->lblleesgetal->caption(), QStringLiteral("vijf"));
    }

    // A whole series of ten with r right answers.
    void seriesEnd_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("verdict");
        // Verdicts indexed by the count of right answers: counts 0 to 3 share one text. The blanks
        // at the start or end of some texts are part of the exact comparison.
        const QStringList scale{"je moet nog wat oefenen ", "je moet nog wat oefenen ", "je moet nog wat oefenen ",
                                "je moet nog wat oefenen ", " dat is goed",             "dat gaat al aardig",
                                "dat is bijna zeer goed",   "dat is zeer goed",         "dat is prima",
                                "dat is uitstekend",        "dat is super"};
        for (int r = 0; r <= 10; ++r)
            QTest::addRow("%d right", r) << r << scale[r];
    }
    void seriesEnd()
    {
        QFETCH(int, right);
        QFETCH(QString, verdict);
        ProgramFixture f;
        frmleesgetal *w = open(f);
        for (int k = 0; k < 10; ++k) {
            // The numbers 10, 17, ..., 73 never equal the wrong answer 5, so only the first
            // `right` answers count.
            const int number = 10 + 7 * k;
            answer(f, w, number, k < right ? QString::number(number) : QStringLiteral("5"));
            if (k < 9) {
                // Right answers come first, so after k+1 answers the right count is min(k+1,
                // right). With right = 3, the fifth answer reads 3/5.
                QCOMPARE(counters(w), QStringLiteral("%1/%2").arg(qMin(k + 1, right)).arg(k + 1));
                QCOMPARE(buttons(w), QStringLiteral("-S--"));
                QCOMPARE(w->lblbeloning->caption(), QString());
            }
        }
        QCOMPARE(counters(w), QStringLiteral("%1/10").arg(right));
        // After the tenth CONTROLE, STOP and NIEUW are shown and START is hidden, unlike after the
        // first nine.
        QCOMPARE(buttons(w), QStringLiteral("X-N-"));
        QCOMPARE(w->focusWidget(), w->cmdnieuw);
        QCOMPARE(w->lblbeloning->caption(), verdict);
        QCOMPARE(w->lblleesgetal->caption(), QStringLiteral(" nog eens ? "));
        QVERIFY(w->imgkids->isVisible());
        // The last answer's colour gives way to the reset colour at once.
        QCOMPARE(w->txttypgetal->text(), QString());
        QCOMPARE(w->txttypgetal->backColor(), kBox);
        QVERIFY(!w->txttypgetal->isEnabled());
        // A flower per right answer in the first row, two butterflies per right answer.
        QCOMPARE(shown(w->imgbloem), right);
        QCOMPARE(shown(w->imgvlinder), 2 * right);
        // Pictures fill from index 0 with no gaps: index k shows exactly when k is below the
        // count, checked over 20 places of each array.
        for (int k = 0; k < 20; ++k) {
            QCOMPARE(w->imgbloem[k]->isVisible(), k < right);
            QCOMPARE(w->imgvlinder[k]->isVisible(), k < 2 * right);
        }

        click(w->cmdnieuw);
        // NIEUW offers only START and re-enables the box. It also clears the counters, pictures,
        // verdict and word.
        QCOMPARE(buttons(w), QStringLiteral("-S--"));
        QCOMPARE(counters(w), QStringLiteral("0/0"));
        QCOMPARE(shown(w->imgbloem) + shown(w->imgvlinder), 0);
        QVERIFY(!w->imgkids->isVisible());
        QCOMPARE(w->lblbeloning->caption(), QString());
        QCOMPARE(w->lblleesgetal->caption(), QString());
        QVERIFY(w->txttypgetal->isEnabled());
        QCOMPARE(w->txttypgetal->backColor(), kBox);
        // The next series counts from the start.
        answer(f, w, 12, "12");
        QCOMPARE(counters(w), QStringLiteral("1/1"));
    }

    void clickEmptiesTheBoxWhileItIsEnabled()
    {
        ProgramFixture f;
        frmleesgetal *w = open(f);
        type(w->txttypgetal, "8"); // before any START too
        // A click empties the box while it is enabled, whether or not an exercise is running.
        click(w->txttypgetal);
        QCOMPARE(w->txttypgetal->text(), QString());
        start(f, w, 8);
        type(w->txttypgetal, "80");
        click(w->txttypgetal);
        QCOMPARE(w->txttypgetal->text(), QString());
        type(w->txttypgetal, "8");
        click(w->cmdcontrole);
        // Only the 8 typed after the emptying click is judged.
        QCOMPARE(counters(w), QStringLiteral("1/1"));
    }

    void stopAtTheEndOfASeriesAndReopen()
    {
        ProgramFixture f;
        frmleesgetal *w = open(f);
        for (int k = 0; k < 10; ++k)
            answer(f, w, 30 + k, QString::number(30 + k));
        // Ten right answers in a row give the top verdict.
        QCOMPARE(w->lblbeloning->caption(), QStringLiteral("dat is super"));
        w->move(4, 4);
        click(w->cmdstop);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        QVERIFY(!f.program().mainEnabled());
        click(ctl(f.program().existing("frmkiesbasis"), "cmdleesgetal"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frmleesgetal"});
        QCOMPARE(f.program().existing("frmleesgetal"), w);
        QCOMPARE(w->pos(), QPoint(4, 4)); // not centred again
        // Only START is offered; STOP comes back at the end of the next series.
        QCOMPARE(buttons(w), QStringLiteral("-S--"));
        QCOMPARE(counters(w), QStringLiteral("0/0"));
        QCOMPARE(shown(w->imgbloem) + shown(w->imgvlinder), 0);
        QVERIFY(!w->imgkids->isVisible());
        QCOMPARE(w->lblbeloning->caption(), QString());
        QCOMPARE(w->lblleesgetal->caption(), QString());
        QVERIFY(!w->txttypgetal->isEnabled()); // STOP leaves the box as the series end left it
        // START enables the box again, so the first exercise after reopening is judged normally.
        answer(f, w, 64, "64");
        QCOMPARE(counters(w), QStringLiteral("1/1"));
        QCOMPARE(w->lblleesgetal->caption(), QStringLiteral("vierenzestig"));
    }

    void stopOnTheFirstOpening()
    {
        ProgramFixture f;
        frmleesgetal *w = open(f);
        type(w->txttypgetal, "17");
        click(w->cmdstop);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        // STOP before any START empties the typed text.
        QCOMPARE(w->txttypgetal->text(), QString());
        click(ctl(f.program().existing("frmkiesbasis"), "cmdleesgetal"));
        // Reopening after STOP offers only START, while the first opening also showed STOP.
        QCOMPARE(buttons(w), QStringLiteral("-S--"));
        QVERIFY(w->txttypgetal->isEnabled());
    }
};

REKENBORD_TEST_MAIN(TestFrmleesgetal)
#include "tst_frmleesgetal.moc"
