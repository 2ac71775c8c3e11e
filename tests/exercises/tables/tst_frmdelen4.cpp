// The division-table drill: exercises posed by the table buttons, answers
// clicked, the window's colours, the counters, the repeat table, the series
// of 20 with its rewards, new series, STOP and reopening.

#include "exercises/tables/frmdelen4.h"
#include "support/drills.h"
#include "support/harness.h"

using namespace rbtest;
using rb::rnd::forRange;

namespace {
frmdelen4 *open(ProgramFixture &f) { return openExercise<frmdelen4>(f, "cmddelen4", true); }

void pose(ProgramFixture &f, frmdelen4 *w, int t, int quotient)
{
    f.script({forRange(quotient, 10, 1)});
    click(w->tafelknop(t));
}

// Table buttons (T), answer buttons (A), new series, STOP.
QString buttons(frmdelen4 *w)
{
    // Classifies a button group as 'A' when every button is shown, '-' when none is, and '?' for a
    // mix. Because of the '?', a group that is only partly visible fails every comparison.
    auto all = [](const QList<rb::Button *> &group) {
        const int n = shown(group);
        return n == group.size() ? 'A' : n == 0 ? '-' : '?';
    };
    QString s;
    // The table group prints 'T' instead of 'A'. So "T--X" reads as: tables shown, answers hidden,
    // no new-series button, STOP shown.
    s += all(w->tafelknoppen) == 'A' ? QLatin1Char('T') : QLatin1Char(all(w->tafelknoppen));
    s += QLatin1Char(all(w->cmdlinks));
    return s + visibleLetters({{w->cmdnieuw, 'N'}, {w->cmdstop, 'X'}});
}
// Gives the counters as right/total; after one right and one wrong answer this reads "1/2".
QString counters(frmdelen4 *w) { return w->lblteller->caption() + "/" + w->lbltotaal->caption(); }
// Joins the product, sign, divisor, equals and result captions. An unposed form gives ":=" because
// only the sign and equals labels hold text.
QString line(frmdelen4 *w)
{
    return w->lblproduct->caption() + w->lbdeel->caption() + w->lbldeler->caption() + w->lblgelijk->caption()
        + w->lbluitkomst->caption();
}
// Pieces used to rebuild the expected repeat-table caption: the rule opens and closes the table,
// and CRLF separates its lines.
const QString kRule = QStringLiteral(" ________________________");
const QString kCrLf = QStringLiteral("\r\n");
} // namespace

class TestFrmdelen4 : public QObject
{
    Q_OBJECT
private slots:
    // The first showing has an orange background, the table buttons and STOP visible, and the
    // counters at 0/0. cmdlinks[9] is captioned "10" and cmdlinks[0] is named cmdlinks1, so
    // cmdlinks[q - 1] answers q.
    void opensReadyAndOrange()
    {
        ProgramFixture f;
        frmdelen4 *w = open(f);
        QVERIFY(w);
        QCOMPARE(w->caption(), QStringLiteral("Deling automatiseren"));
        QCOMPARE(w->backColor(), QColor(255, 145, 91));
        QCOMPARE(buttons(w), QStringLiteral("T--X"));
        QCOMPARE(counters(w), QStringLiteral("0/0"));
        QCOMPARE(line(w), QStringLiteral(":="));
        QCOMPARE(w->tafelknop(2)->caption(), QStringLiteral(":  2"));
        QCOMPARE(w->tafelknop(9)->caption(), QStringLiteral(": 9"));
        QCOMPARE(w->cmdlinks[9]->caption(), QStringLiteral("10"));
        QCOMPARE(w->cmdlinks[0]->objectName(), QStringLiteral("cmdlinks1"));
    }

    // 24:8 answered with cmdlinks[2] ("3") turns the window green, restates the sum as 24 = 8 x 3,
    // counts 1/1 and brings the tables back. 100:10 answered with cmdlinks[8] ("9") turns it red,
    // shows Line1, counts 1/2 and opens the repeat table, which ends on its last two rows and the
    // closing rule.
    void rightAndWrongAnswers()
    {
        ProgramFixture f;
        frmdelen4 *w = open(f);
        pose(f, w, 8, 3);
        QCOMPARE(line(w), QStringLiteral("24:8="));
        QCOMPARE(buttons(w), QStringLiteral("-A--"));
        click(w->cmdlinks[2]);
        QCOMPARE(line(w), QStringLiteral("24:8=3"));
        QCOMPARE(w->backColor(), QColor(0, 138, 0));
        QCOMPARE(w->lblmemo->caption(), QStringLiteral(" dat is juist\r\n24 = 8 x 3"));
        QCOMPARE(counters(w), QStringLiteral("1/1"));
        QCOMPARE(buttons(w), QStringLiteral("T---"));

        pose(f, w, 10, 10);
        QCOMPARE(line(w), QStringLiteral("100:10="));
        QCOMPARE(w->backColor(), QColor(255, 145, 91));
        click(w->cmdlinks[8]);
        QCOMPARE(line(w), QStringLiteral("100:10=9"));
        QCOMPARE(w->backColor(), QColor(252, 41, 31));
        QVERIFY(w->Line1->isVisible());
        QCOMPARE(w->lblmemo->caption(), QStringLiteral(" dat is fout"));
        QCOMPARE(counters(w), QStringLiteral("1/2"));
        QVERIFY(w->lblhulp->isVisible());
        QVERIFY(w->lblhulp->caption().endsWith(QStringLiteral("\r\n  90 : 10 =   9 \r\n100 : 10 = 10  ________________________")));
        QVERIFY(showsClosingRule(w->lblhulp));
    }

    // Expected rows of the repeat table per divisor; the padding differs per table and is compared
    // literally.
    void repeatTables_data()
    {
        QTest::addColumn<int>("t");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("2") << 2
                           << QStringList{"  2 : 2 =   1 ", "  4 : 2 =   2 ", "  6 : 2 =   3 ", "  8 : 2 =   4 ",
                                          " 10 : 2 =   5 ", " 12 : 2 =   6 ", " 14 : 2 =   7 ", " 16 : 2 =   8 ",
                                          " 18 : 2 =   9 ", " 20 : 2 = 10 "};
        QTest::newRow("3") << 3
                           << QStringList{"   3 : 3 =   1 ", "   6 : 3 =   2 ", "   9 : 3 =   3 ", " 12 : 3 =   4 ",
                                          " 15 : 3 =   5 ", " 18 : 3 =   6 ", " 21 : 3 =   7 ", " 24 : 3 =   8 ",
                                          " 27 : 3 =   9 ", " 30 : 3 = 10 "};
        QTest::newRow("10") << 10
                            << QStringList{"  10 : 10 =   1 ", "  20 : 10 =   2 ", "  30 : 10 =   3 ",
                                           "  40 : 10 =   4 ", "  50 : 10 =   5 ", "  60 : 10 =   6 ",
                                           "  70 : 10 =   7 ", "  80 : 10 =   8 ", "  90 : 10 =   9 ",
                                           "100 : 10 = 10 "};
    }
    // Quotient 1 answered with cmdlinks[1] ("2") is always wrong, so the repeat table appears. Its
    // caption is the heading, rule, CRLF, the rows joined by CRLF and a closing rule, with no CRLF
    // before that closing rule.
    void repeatTables()
    {
        QFETCH(int, t);
        QFETCH(QStringList, lines);
        ProgramFixture f;
        frmdelen4 *w = open(f);
        pose(f, w, t, 1);
        click(w->cmdlinks[1]);
        QCOMPARE(w->lblhulp->caption(),
                 QStringLiteral(" even herhalen ") + kRule + kCrLf + lines.join(kCrLf) + kRule);
        QVERIFY(showsClosingRule(w->lblhulp));
    }

    // Each exercise started with "alles" takes two draws, divisor then quotient, so the script
    // poses 7:1 twice. The first answer, 7, is right. The second, 6, is wrong: the window turns
    // red and Line1 is shown, but no repeat table appears for the table of 1.
    void allesCanDrawTheTableOfOne()
    {
        ProgramFixture f;
        frmdelen4 *w = open(f);
        f.script({forRange(1, 10, 1), forRange(7, 10, 1), forRange(1, 10, 1), forRange(7, 10, 1)});
        click(w->cmdstart);
        QCOMPARE(line(w), QStringLiteral("7:1="));
        click(w->cmdlinks[6]);
        QCOMPARE(w->lblmemo->caption(), QStringLiteral(" dat is juist\r\n7 = 1 x 7"));
        click(w->cmdstart);
        click(w->cmdlinks[5]);
        QCOMPARE(w->backColor(), QColor(252, 41, 31));
        QVERIFY(w->Line1->isVisible());
        QVERIFY(!w->lblhulp->isVisible());
    }

    void wholeSeries_data()
    {
        QTest::addColumn<int>("right");
        QTest::newRow("none right") << 0;
        QTest::newRow("one right") << 1;
        QTest::newRow("19 right") << 19;
        QTest::newRow("all right") << 20;
    }
    // q runs 1..10 twice. The first `right` exercises are answered with cmdlinks[q - 1]; the rest
    // use cmdlinks[q % 10], which is q + 1, or 1 when q is 10, so they are always wrong. With
    // right = 1, i = 1 counts 1/2. After the twentieth answer only new series and STOP remain.
    void wholeSeries()
    {
        QFETCH(int, right);
        ProgramFixture f;
        frmdelen4 *w = open(f);
        for (int i = 0; i < 20; ++i) {
            const int q = 1 + i % 10;
            pose(f, w, 7, q);
            QCOMPARE(buttons(w), QStringLiteral("-A--"));
            click(w->cmdlinks[i < right ? q - 1 : q % 10]);
            QCOMPARE(counters(w), QString::number(qMin(i + 1, right)) + "/" + QString::number(i + 1));
            QCOMPARE(buttons(w), i < 19 ? QStringLiteral("T---") : QStringLiteral("--NX"));
        }
        // One reward image is shown per right answer. The background keeps the verdict of the last
        // exercise (70:7), which is right only when all 20 are right.
        QCOMPARE(shown(w->imgspace), right);
        QCOMPARE(w->lblmemo->caption(), QString());
        QCOMPARE(w->lblhulp->caption(), QString());
        QCOMPARE(w->backColor(), right == 20 ? QColor(0, 138, 0) : QColor(252, 41, 31));
        QVERIFY(line(w).startsWith(QStringLiteral("70:7=")));

        // A new series clears the counters, rewards and line and restores orange, while STOP stays
        // visible.
        click(w->cmdnieuw);
        QCOMPARE(buttons(w), QStringLiteral("T--X")); // STOP stays
        QCOMPARE(counters(w), QStringLiteral("0/0"));
        QCOMPARE(shown(w->imgspace), 0);
        QCOMPARE(line(w), QStringLiteral(":="));
        QCOMPARE(w->backColor(), QColor(255, 145, 91));
    }

    void stopAndReopenWhereItWasLeft()
    {
        ProgramFixture f;
        frmdelen4 *w = open(f);
        // Twenty right answers to 12:3 end the series, so STOP is visible to click.
        for (int i = 0; i < 20; ++i) {
            pose(f, w, 3, 4);
            click(w->cmdlinks[3]);
        }
        w->moveTw(600, 300);
        const QPoint moved = w->pos();
        click(w->cmdstop);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis2"});
        click(ctl(f.program().existing("frmkiesbasis2"), "cmddelen4"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frmdelen4"});
        // Reopening through the chooser's cmddelen4 keeps the moved position but resets the
        // colour, counters, buttons and rewards.
        QCOMPARE(w->pos(), moved); // centred only when it was loaded
        QCOMPARE(w->backColor(), QColor(255, 145, 91));
        QCOMPARE(counters(w), QStringLiteral("0/0"));
        QCOMPARE(buttons(w), QStringLiteral("T--X"));
        QCOMPARE(shown(w->imgspace), 0);
    }
};

REKENBORD_TEST_MAIN(TestFrmdelen4)
#include "tst_frmdelen4.moc"
