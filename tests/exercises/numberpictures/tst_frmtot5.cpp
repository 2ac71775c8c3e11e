// Comparing two groups of figures, driven as a child does it: START, a sign,
// the arrows, the count buttons, CONTROLE, NIEUW and STOP.

#include "exercises/numberpictures/frmtot5.h"
#include "support/accessibility.h"
#include "support/harness.h"

using namespace rbtest;
using rb::rnd::forRange;

namespace {
// Drives the two-group comparison form through START, an option, the arrows, the count buttons,
// CONTROLE, NIEUW and STOP, and checks what is shown after each step. The groups live in forty
// picture slots. After START the upper group lies loose from slot 20 and the lower group from slot
// 30; the down arrow moves the lower group to slot 10 and the up arrow moves the upper group to
// slot 0. The helpers turn visibility into short strings and lists (button letters, sign labels,
// slot indexes), so a single compare pins a whole screen state. Stacking is tested by asking which
// control a click at a given point would reach.
const QColor kSignBack(255, 255, 192), kRed(255, 0, 0), kWhite(255, 255, 255);

frmtot5 *open(ProgramFixture &f) { return openExercise<frmtot5>(f, "cmdgetalbeeld"); }

// START with the two counts drawn.
void start(ProgramFixture &f, frmtot5 *w, int boven, int onder)
{
    // Two draws are queued, the upper count and then the lower count, each mapped by forRange into
    // the bounds 9 and 1. START stores them in getalboven and getalonder.
    f.script({forRange(boven, 9, 1), forRange(onder, 9, 1)});
    click(w->cmdstart);
}

bool seen(frmtot5 *w, QWidget *c) { return c->isVisibleTo(w); }

// The places of the number picture the child sees.
QList<int> places(frmtot5 *w)
{
    // Scans all forty picture slots in index order, so the result comes out sorted and can be
    // compared with lists built from span.
    QList<int> v;
    for (int i = 0; i < 40; ++i)
        if (seen(w, w->beeld->imgwaarde[i]))
            v << i;
    return v;
}
QList<int> span(int from, int count)
{
    // Builds consecutive indexes starting at from; for example, span(20, 9) gives 20 to 28.
    QList<int> v;
    for (int i = from; i < from + count; ++i)
        v << i;
    return v;
}

// START, CONTROLE / NIEUW, STOP, the options, the arrows.
QString buttons(frmtot5 *w)
{
    // Writes one character per control, in a fixed order: the control's letter when it is shown
    // and '-' when it is hidden. Only Option1 stands for the options; the other two are checked
    // separately.
    QString s;
    for (const auto &[c, letter] : std::initializer_list<std::pair<QWidget *, char>>{
             {w->cmdstart, 'S'}, {w->cmdcontrole, 'C'}, {w->cmdnieuw, 'N'}, {w->cmdstop, 'X'}, {w->Option1, 'o'},
             {w->cmdpijltop, 'p'}, {w->cmdpijlneer, 'q'}})
        s += seen(w, c) ? QLatin1Char(letter) : QLatin1Char('-');
    return s;
}

// The sign labels the child sees, with "!" after a red one.
QString signs(frmtot5 *w)
{
    // Visits the greater, less and equal labels in that order and appends each shown caption,
    // marking a red background with "!". A wrong choice for 9 and 1 therefore reads ">!".
    QString s;
    for (rb::Label *l : {w->lblgroter, w->lblkleiner, w->lblgelijk})
        if (seen(w, l))
            s += l->caption() + (l->backColor() == kRed ? QStringLiteral("!") : QString());
    return s;
}

int countButtonsShown(frmtot5 *w)
{
    // cmdtop and cmdneer are joined into one list, so this yields 20 when both rows of ten are
    // shown and 10 when only one row is.
    int n = 0;
    for (rb::Button *b : w->cmdtop + w->cmdneer)
        n += seen(w, b) ? 1 : 0;
    return n;
}

// The control a click at the middle of `c` meets.
QWidget *hitAt(frmtot5 *w, QWidget *c) { return w->childAt(c->mapTo(w, c->rect().center())); }
} // namespace

class TestFrmtot5 : public QObject
{
    Q_OBJECT
private slots:
    void opensReadyFromTheBoard()
    {
        ProgramFixture f;
        frmtot5 *w = open(f);
        QVERIFY(w);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmtot5"});
        QVERIFY(!f.program().mainEnabled());
        QCOMPARE(w->caption(), QStringLiteral("Getalbeelden "));
        QCOMPARE(w->size(), QSize(792, 529));
        // At first only START is shown; the seven letters stand for S C N X o p q.
        QCOMPARE(buttons(w), QStringLiteral("S------"));
        QCOMPARE(w->cmdstart->caption(), QStringLiteral("tot 10"));
        QCOMPARE(places(w), QList<int>());
        QCOMPARE(w->lblmeer->caption(), QStringLiteral("meer"));
        QCOMPARE(signs(w), QString());
        // Both count boxes are hidden, and the sentence labels are shown but stay blank until
        // CONTROLE.
        QVERIFY(!seen(w, w->txtmult1) && !seen(w, w->txtmult2));
        QVERIFY(seen(w, w->lblles1) && seen(w, w->lblles2));
        QCOMPARE(w->lblles1->caption(), QString());
        QCOMPARE(w->lblles1->backColor(), QColor(128, 128, 255));
        QCOMPARE(w->beeld->Frame1->caption(), QStringLiteral("getalbeeld"));
        QCOMPARE(countButtonsShown(w), 0);
    }

    void startShowsTheLooseGroupsAndTheOptions()
    {
        ProgramFixture f;
        frmtot5 *w = open(f);
        // With 1 above and 6 below, the loose upper group takes slot 20 and the lower group takes
        // slots 30 to 35.
        start(f, w, 1, 6);
        QCOMPARE(w->getalboven, 1);
        QCOMPARE(w->getalonder, 6);
        QCOMPARE(places(w), QList<int>({20, 30, 31, 32, 33, 34, 35}));
        // After START only the options are offered, and none of them is chosen.
        QCOMPARE(buttons(w), QStringLiteral("----o--"));
        QVERIFY(seen(w, w->Option2) && seen(w, w->Option3));
        QVERIFY(!w->Option1->isChosen() && !w->Option2->isChosen() && !w->Option3->isChosen());
    }

    void optionShowsTheSign_data()
    {
        QTest::addColumn<int>("boven");
        QTest::addColumn<int>("onder");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("sign");
        // The sign shown is the true relation of the two counts, not the child's choice, and "!"
        // marks a wrong choice. For example, 9 and 1 with "<" chosen shows ">!", and 4 and 4 with
        // ">" or "<" chosen shows "=!".
        QTest::newRow("6>2 chosen >") << 6 << 2 << int(frmtot5::Groter) << ">";
        QTest::newRow("9>1 chosen <") << 9 << 1 << int(frmtot5::Kleiner) << ">!";
        QTest::newRow("2<8 chosen >") << 2 << 8 << int(frmtot5::Groter) << "<!";
        QTest::newRow("2<8 chosen <") << 2 << 8 << int(frmtot5::Kleiner) << "<";
        QTest::newRow("4=4 chosen >") << 4 << 4 << int(frmtot5::Groter) << "=!";
        QTest::newRow("4=4 chosen <") << 4 << 4 << int(frmtot5::Kleiner) << "=!";
        QTest::newRow("3<6 chosen =") << 3 << 6 << int(frmtot5::Gelijk) << "=!";
        QTest::newRow("7>1 chosen =") << 7 << 1 << int(frmtot5::Gelijk) << "=!";
        QTest::newRow("5=5 chosen =") << 5 << 5 << int(frmtot5::Gelijk) << "=";
    }
    void optionShowsTheSign()
    {
        QFETCH(int, boven);
        QFETCH(int, onder);
        QFETCH(int, option);
        QFETCH(QString, sign);
        ProgramFixture f;
        frmtot5 *w = open(f);
        start(f, w, boven, onder);
        // The enum picks the button: Groter gives Option1, Kleiner gives Option2, and anything
        // else gives Option3.
        rb::OptionButton *o = option == frmtot5::Groter ? w->Option1 : option == frmtot5::Kleiner ? w->Option2 : w->Option3;
        click(o);
        QCOMPARE(signs(w), sign);
        // The pale background is checked only on a right choice; a wrong choice is already caught
        // by the "!" in signs.
        for (rb::Label *l : {w->lblgroter, w->lblkleiner, w->lblgelijk})
            if (seen(w, l) && !sign.endsWith('!'))
                QCOMPARE(l->backColor(), kSignBack);
        // Choosing an option hides all three options, clears the choice and offers both arrows.
        QCOMPARE(buttons(w), QStringLiteral("-----pq"));
        QVERIFY(!seen(w, w->Option2) && !seen(w, w->Option3));
        QVERIFY(!o->isChosen());
    }

    void arrowsOrderTheGroups()
    {
        ProgramFixture f;
        frmtot5 *w = open(f);
        // With 9 above and 3 below, the down arrow moves the lower group from slots 30–32 to 10–12
        // and changes the prompt to "hoeveel?". The upper group stays loose at 20–28.
        start(f, w, 9, 3);
        click(w->Option1);
        click(w->cmdpijlneer);
        QCOMPARE(w->lblmeer->caption(), QStringLiteral("hoeveel?"));
        QCOMPARE(places(w), QList<int>({10, 11, 12}) + span(20, 9));
        QCOMPARE(buttons(w), QStringLiteral("-----p-"));
        // Ordering one group shows only that group's own row of ten count buttons.
        for (rb::Button *b : w->cmdneer)
            QVERIFY(seen(w, b));
        for (rb::Button *b : w->cmdtop)
            QVERIFY(!seen(w, b));
        // Ordering the upper group moves it to slots 0–8 and shows its count row as well. Once
        // both groups are ordered, no arrow, option or action button remains.
        click(w->cmdpijltop);
        QCOMPARE(places(w), span(0, 9) + QList<int>({10, 11, 12}));
        QCOMPARE(countButtonsShown(w), 20);
        QCOMPARE(w->cmdtop[9]->caption(), QStringLiteral("10"));
        QCOMPARE(buttons(w), QStringLiteral("-------"));
    }

    void countButtons_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<bool>("red");
        QTest::newRow("right") << 9 << QList<int>{9} << false;
        QTest::newRow("ten is never right") << 9 << QList<int>{10} << true;
        QTest::newRow("right then ten") << 9 << QList<int>{9, 10} << true;
        QTest::newRow("wrong then right stays red") << 7 << QList<int>{4, 7} << true;
        QTest::newRow("right then wrong") << 3 << QList<int>{3, 5} << true;
        QTest::newRow("one") << 1 << QList<int>{1} << false;
    }
    void countButtons()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, clicks);
        QFETCH(bool, red);
        // Each data row runs twice, once counting the upper group and once the lower. The other
        // group is fixed at 2 and left unordered.
        for (bool upper : {true, false}) {
            ProgramFixture f;
            frmtot5 *w = open(f);
            start(f, w, upper ? count : 2, upper ? 2 : count);
            click(w->Option3);
            click(upper ? w->cmdpijltop : w->cmdpijlneer);
            rb::TextBox *box = upper ? w->txtmult1 : w->txtmult2;
            rb::TextBox *other = upper ? w->txtmult2 : w->txtmult1;
            // Count button n sits at index n − 1, so clicks of 9 and then 10 press cmdtop[8] and
            // then cmdtop[9].
            for (int n : clicks)
                click((upper ? w->cmdtop : w->cmdneer)[n - 1]);
            QVERIFY(seen(w, box));
            // The box shows the group's real count whatever was clicked. A wrong click turns the
            // box red, and a later right click does not turn it back, as with 4 then 7 for a group
            // of 7.
            QCOMPARE(box->text(), QString::number(count));
            QCOMPARE(box->backColor(), red ? kRed : kWhite);
            QCOMPARE(box->foreColor(), QColor(0, 0, 192));
            QVERIFY(!seen(w, other));
            QVERIFY(seen(w, w->cmdcontrole));
            // Counting brings up CONTROLE, but only the counted group's ten buttons stay shown.
            QCOMPARE(countButtonsShown(w), 10);
            // A click empties the box; its colour stays; the next count fills it again.
            click(box);
            QCOMPARE(box->text(), QString());
            QCOMPARE(box->backColor(), red ? kRed : kWhite);
            click((upper ? w->cmdtop : w->cmdneer)[count - 1]);
            QCOMPARE(box->text(), QString::number(count));
            QCOMPARE(box->backColor(), red ? kRed : kWhite);
        }
    }

    void controleWritesTheSentences_data()
    {
        QTest::addColumn<int>("boven");
        QTest::addColumn<int>("onder");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        // The sentences state the difference from each side: 7 and 3 give "7 is 4 meer als 3" and
        // "3 is 4 minder als 7". Equal counts give "gelijk" sentences, with two blanks in the
        // lower one.
        QTest::newRow("7 3") << 7 << 3 << "7 is 4 meer als 3" << "3 is 4 minder als 7";
        QTest::newRow("6 2") << 6 << 2 << "6 is 4 meer als 2" << "2 is 4 minder als 6";
        QTest::newRow("9 1") << 9 << 1 << "9 is 8 meer als 1" << "1 is 8 minder als 9";
        QTest::newRow("2 8") << 2 << 8 << "2 is 6 minder als 8" << "8 is 6 meer als 2";
        QTest::newRow("5 5") << 5 << 5 << "5 is gelijk aan 5" << "5  is gelijk aan 5";
        QTest::newRow("4 4") << 4 << 4 << "4 is gelijk aan 4" << "4  is gelijk aan 4";
    }
    void controleWritesTheSentences()
    {
        QFETCH(int, boven);
        QFETCH(int, onder);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        ProgramFixture f;
        frmtot5 *w = open(f);
        start(f, w, boven, onder);
        click(w->Option2); // the option chosen does not count
        // Only the lower group is ordered and counted, and wrongly.
        click(w->cmdpijlneer);
        // cmdneer[9] is the count 10, which is wrong for every lower group here because the draws
        // stay within 9.
        click(w->cmdneer[9]);
        click(w->cmdcontrole);
        QCOMPARE(w->lblles1->caption(), upper);
        QCOMPARE(w->lblles2->caption(), lower);
        QCOMPARE(w->lblmeer->caption(), QStringLiteral("nieuw"));
        // After CONTROLE, only NIEUW, STOP and the still unused up arrow remain, and the prompt
        // reads "nieuw".
        QCOMPARE(buttons(w), QStringLiteral("--NX-p-"));
        // Only the lower group was ordered, so it sits from slot 10 while the upper group stays
        // loose from slot 20.
        QCOMPARE(places(w), span(10, onder) + span(20, boven));
        // zinnen is called directly with the same counts and must return the two sentences the
        // labels show.
        QCOMPARE(frmtot5::zinnen(boven, onder), QStringList({upper, lower}));
    }

    void controleLiesOverNieuw()
    {
        ProgramFixture f;
        frmtot5 *w = open(f);
        start(f, w, 3, 5);
        click(w->Option2);
        click(w->cmdpijltop);
        // cmdtop[2] is the count 3, the upper group's true count.
        click(w->cmdtop[2]);
        // Before CONTROLE is pressed, a click at the centre of NIEUW reaches CONTROLE, which lies
        // on top of it.
        QCOMPARE(hitAt(w, w->cmdnieuw), w->cmdcontrole);
        click(w->cmdcontrole);
        QCOMPARE(hitAt(w, w->cmdnieuw), w->cmdnieuw);
        // A count after CONTROLE brings CONTROLE back over NIEUW: a click
        // there meets CONTROLE, which writes the same sentences again.
        click(w->cmdtop[4]);
        QCOMPARE(buttons(w), QStringLiteral("-CNX--q"));
        // The press and release land on CONTROLE: afterwards CONTROLE is hidden, NIEUW stays, and
        // the sentences for 3 and 5 are written again. The counts and count buttons are kept.
        pressMouse(w->cmdnieuw);
        releaseMouse(w->cmdnieuw);
        QCOMPARE(buttons(w), QStringLiteral("--NX--q"));
        QCOMPARE(w->lblles1->caption(), QStringLiteral("3 is 2 minder als 5"));
        QVERIFY(seen(w, w->cmdtop[0]));
        QCOMPARE(w->getalboven, 3);
        // A late arrow changes the prompt.
        click(w->cmdpijlneer);
        QCOMPARE(w->lblmeer->caption(), QStringLiteral("hoeveel?"));
    }

    void signLabelsLieEqualOverGreaterOverLess()
    {
        ProgramFixture f;
        frmtot5 *w = open(f);
        // All three labels are shown by hand so their stacking can be probed. Hiding the top one
        // each time reveals the order: equal, then greater, then less.
        for (rb::Label *l : {w->lblgelijk, w->lblgroter, w->lblkleiner})
            l->show();
        QCOMPARE(hitAt(w, w->lblkleiner), w->lblgelijk);
        w->lblgelijk->hide();
        QCOMPARE(hitAt(w, w->lblkleiner), w->lblgroter);
        w->lblgroter->hide();
        QCOMPARE(hitAt(w, w->lblkleiner), w->lblkleiner);
    }

    void nieuwClearsTheExercise()
    {
        ProgramFixture f;
        frmtot5 *w = open(f);
        start(f, w, 8, 2);
        click(w->Option2);
        click(w->cmdpijltop);
        click(w->cmdtop[0]);
        click(w->cmdcontrole);
        click(w->cmdnieuw);
        QCOMPARE(buttons(w), QStringLiteral("S------"));
        QCOMPARE(w->lblmeer->caption(), QStringLiteral("meer"));
        QCOMPARE(places(w), QList<int>());
        QCOMPARE(signs(w), QString());
        QCOMPARE(countButtonsShown(w), 0);
        QVERIFY(!seen(w, w->txtmult1) && !seen(w, w->txtmult2));
        QCOMPARE(w->txtmult1->text(), QString());
        QCOMPARE(w->txtmult1->backColor(), kWhite);
        QCOMPARE(w->lblles1->caption(), QString());
        QCOMPARE(w->lblles2->caption(), QString());
        QCOMPARE(w->getalboven, 8); // kept until the next START
        // The last exercise's red sign does not carry over.
        start(f, w, 2, 2);
        click(w->Option3);
        QCOMPARE(signs(w), QStringLiteral("="));
        // The new counts, 2 and 2, lie loose at slots 20–21 and 30–31.
        QCOMPARE(places(w), QList<int>({20, 21, 30, 31}));
    }

    void stopReturnsToTheBoardAndReopensReadingNieuw()
    {
        ProgramFixture f;
        frmtot5 *w = open(f);
        start(f, w, 4, 6);
        click(w->Option2);
        click(w->cmdpijltop);
        click(w->cmdtop[3]);
        click(w->cmdcontrole);
        // STOP after CONTROLE brings back the first board and hides the form without destroying
        // it, so the next open returns the same object.
        click(w->cmdstop);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        QVERIFY(!f.program().mainEnabled());
        QVERIFY(!w->isVisible());
        QVERIFY(open(f) == w);
        QCOMPARE(buttons(w), QStringLiteral("S------"));
        // Reopening clears the pictures, counts and sentences but keeps the "nieuw" prompt that
        // CONTROLE set, whereas NIEUW restores "meer".
        QCOMPARE(w->lblmeer->caption(), QStringLiteral("nieuw"));
        QCOMPARE(places(w), QList<int>());
        QCOMPARE(countButtonsShown(w), 0);
        QCOMPARE(w->lblles1->caption(), QString());
        start(f, w, 1, 1);
        // The new START lays out 1 and 1 at slots 20 and 30.
        QCOMPARE(places(w), QList<int>({20, 30}));
    }

    // Every button on view, also the picture-only ones, is named for
    // assistive technology.
    void buttonsAreNamed()
    {
        ProgramFixture f;
        frmtot5 *w = open(f);
        start(f, w, 2, 3);
        // The three options are heard in the order ">", "=", "<".
        QStringList names = heardNames(w, QAccessible::RadioButton);
        QCOMPARE(names, QStringList({">", "=", "<"}));
        click(w->Option3);
        click(w->cmdpijltop);
        click(w->cmdtop[1]);
        click(w->cmdcontrole);
        // Button names are collected only after CONTROLE, so that NIEUW and the count buttons are
        // on view; "10" is the last count button.
        names += heardNames(w, QAccessible::Button);
        QVERIFY(names.contains(QStringLiteral("ordenen")) && names.contains(QStringLiteral("STOP")));
        QVERIFY(names.contains(QStringLiteral("NIEUW")) && names.contains(QStringLiteral("10")));
        // No shown control may have a name made only of blanks.
        for (const QString &n : names)
            QVERIFY(!n.trimmed().isEmpty());
    }
};

REKENBORD_TEST_MAIN(TestFrmtot5)
#include "tst_frmtot5.moc"
