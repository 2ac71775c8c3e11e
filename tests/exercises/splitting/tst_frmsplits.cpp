// The split window driven as a child uses it: the split table of every
// number, the animation on its chain of timers and what interrupts it, the
// practice rows with scripted given parts, and the check in green and red.

#include "exercises/splitting/frmsplits.h"
#include "support/clock.h"
#include "support/harness.h"

using namespace rbtest;

namespace {
// Drives the frmsplits window in its two modes. In learn mode, number buttons build a split table
// and options start a timed count that turns frames red. In practice mode, START and a practice
// option turn scripted draws into eleven given parts, and CONTROLE colours the eleven answers.
// Each test builds its own ProgramFixture and window, so no state carries from one test to the
// next. The helpers read visibility relative to the window, so they still report while the window
// or a frame is hidden. Timed tests advance a ManualClock to exact millisecond marks.
const QColor kBlue(0, 0, 192), kRed(255, 0, 0), kGreen(0, 255, 0), kWhite(255, 255, 255);
const QString kCrLf = QStringLiteral("\r\n");

frmsplits *open(ProgramFixture &f) { return openExercise<frmsplits>(f, "cmdsplits"); }

// What the child sees of a group: the indexes shown (within the window).
template <class T>
QList<int> seen(frmsplits *w, const QList<T *> &group)
{
    // Null entries are skipped, so gaps in a control array are never reported as seen.
    QList<int> s;
    for (int i = 0; i < group.size(); ++i)
        if (group[i] && group[i]->isVisibleTo(w))
            s.append(i);
    return s;
}
QList<int> upTo(int n) // 0 .. n - 1
{
    QList<int> l;
    for (int i = 0; i < n; ++i)
        l.append(i);
    return l;
}
// The frames whose border is red.
QList<int> redFrames(frmsplits *w)
{
    QList<int> r;
    // All ten frames are checked: a frame that is not red must be blue. The lambda lets QCOMPARE,
    // which returns from its enclosing function on failure, be used inside a function that returns
    // a list.
    for (int k = 0; k < 10; ++k) {
        if (w->shpwaarde[k]->borderColor() == kRed)
            r.append(k);
        else
            [&] { QCOMPARE(w->shpwaarde[k]->borderColor(), kBlue); }();
    }
    return r;
}
int running(frmsplits *w)
{
    // Every entry of tmr counts, index 11 included; 0 means no count is pending.
    int n = 0;
    for (rb::Timer *t : w->tmr)
        n += t->isEnabled() ? 1 : 0;
    return n;
}
// Scripts the eleven given parts for n: every draw is value / n.
void scriptGiven(ProgramFixture &f, int n, const QList<double> &values)
{
    // The window multiplies each draw by n, so dividing here gives back the wanted product; for n
    // 5 the value 2.5 is scripted as 0.5.
    QList<double> draws;
    for (double v : values)
        draws.append(v / n);
    f.script(draws);
}
// Practice mode, START, practice number n with the given parts.
void practise(ProgramFixture &f, frmsplits *w, int n, const QList<double> &given)
{
    // The draws must be scripted before the option click, because that click takes them.
    click(w->cmdoefen);
    click(w->cmdstartoef);
    scriptGiven(f, n, given);
    click(w->optoef[n]);
}
void fill(frmsplits *w, int k, const QString &text)
{
    // Focus and selecting all make the typed text replace the old contents; an empty text is
    // entered by deleting the selection.
    w->txtantwoord[k]->setFocus();
    w->txtantwoord[k]->selectAll();
    if (text.isEmpty())
        key(w->txtantwoord[k], Qt::Key_Delete);
    else
        type(w->txtantwoord[k], text);
}
} // namespace

class TestFrmsplits : public QObject
{
    Q_OBJECT
private slots:
    void opensInLearnMode()
    {
        ProgramFixture f;
        frmsplits *w = open(f);
        QVERIFY(w);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmsplits"});
        QCOMPARE(w->caption(), QStringLiteral("LEER EN OEFEN DE SPLITSING VAN DE GETALLEN"));
        QCOMPARE(w->size(), QSize(792, 529));
        QVERIFY(w->frsplits->isVisible() && !w->froefen->isEnabled());
        QVERIFY(w->cmdoefen->isVisible() && !w->cmdsplits->isVisible());
        // hitAt shows the button is on top at its own place, not merely visible.
        QCOMPARE(hitAt(w->cmdoefen), w->cmdoefen);
        QCOMPARE(w->cmdoefen->caption(), QStringLiteral("Oefenen"));
        QCOMPARE(seen(w, w->imgwaarde), upTo(10));
        QCOMPARE(seen(w, w->shpwaarde), upTo(10));
        QCOMPARE(seen(w, w->txtcijfersplits), upTo(11));
        QCOMPARE(w->lblinfor->caption(), QStringLiteral("Klik een cijfer, kijk en zeg mee "));
        QVERIFY(!w->cmdstartoef->isVisibleTo(w) && !w->cmdcontrole->isVisibleTo(w));
        QCOMPARE(seen(w, w->optoef), QList<int>());
        // The picture and its prompt lie beneath the SPLITS frame.
        QVERIFY(w->frsplits->isAncestorOf(hitAt(w->lblbabbel)) || hitAt(w->lblbabbel) == w->frsplits);
        QCOMPARE(running(w), 0);
        // The disabled practice rows keep their design colours.
        QCOMPARE(w->txtgetal1[0]->backColor(), kWhite);
        QCOMPARE(w->txtcijfersplits[0]->backColor(), QColor(192, 192, 255));
    }

    void splitTableOfEveryNumber_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("2") << 2 << QStringList{" 0  +  2 ", " 1  +  1 ", " 2  +  0 "};
        QTest::newRow("3") << 3 << QStringList{" 0  +  3 ", " 1  +  2 ", " 2  +  1 ", " 3  +  0 "};
        QTest::newRow("4") << 4 << QStringList{" 0  +  4 ", " 1  +  3 ", " 2  +  2 ", " 3  +  1 ", " 4  +  0 "};
        QTest::newRow("5") << 5
                           << QStringList{" 0  +  5 ", " 1  +  4 ", " 2  +  3 ", " 3  +  2 ", " 4  +  1 ", " 5  +  0 "};
        QTest::newRow("6") << 6
                           << QStringList{" 0  +  6 ", " 1  +  5 ", " 2  +  4 ", " 3  +  3 ", " 4  +  2 ", " 5  +  1 ",
                                          " 6  +  0 "};
        QTest::newRow("7") << 7
                           << QStringList{" 0  +  7 ", " 1  +  6 ", " 2  +  5 ", " 3  +  4 ", " 4  +  3 ", " 5  +  2 ",
                                          " 6  +  1 ", " 7  +  0 "};
        QTest::newRow("8") << 8
                           << QStringList{" 0  +  8 ", " 1  +  7 ", " 2  +  6 ", " 3  +  5 ", " 4  +  4 ", " 5  +  3 ",
                                          " 6  +  2 ", " 7  +  1 ", " 8  +  0 "};
        QTest::newRow("9") << 9
                           << QStringList{" 0  +  9 ", " 1  +  8 ", " 2  +  7 ", " 3  +  6 ", " 4  +  5 ", " 5  +  4 ",
                                          " 6  +  3 ", " 7  +  2 ", " 8  +  1 ", " 9  +  0 "};
        // For 10 the second number is padded to two places, so rows below ten carry an extra blank
        // after the plus.
        QTest::newRow("10") << 10
                            << QStringList{" 0  +  10 ", " 1  +   9 ", " 2  +   8 ", " 3  +   7 ", " 4  +   6 ",
                                           " 5  +   5 ", " 6  +   4 ", " 7  +   3 ", " 8  +   2 ", " 9  +   1 ",
                                           "10  +   0 "};
    }
    void splitTableOfEveryNumber()
    {
        QFETCH(int, n);
        QFETCH(QStringList, rows);
        ProgramFixture f;
        frmsplits *w = open(f);
        // Showing the table of 10 first proves that a shorter table hides the rows beyond n + 1.
        click(w->cmd[10]); // a longer table first: its rows must go
        // A caption set by hand must be cleared by the number button.
        w->lblbord->setCaption(QStringLiteral("x"));
        click(w->cmd[n]);
        QCOMPARE(w->lblsplits->caption(), QString::number(n));
        QCOMPARE(seen(w, w->txtcijfersplits), upTo(n + 1));
        for (int i = 0; i <= n; ++i)
            QCOMPARE(w->txtcijfersplits[i]->text(), rows[i]);
        QCOMPARE(seen(w, w->imgwaarde), upTo(n));
        QCOMPARE(seen(w, w->shpwaarde), upTo(n));
        QCOMPARE(w->lblbord->caption(), QString());
        // The same number again gives the same picture and table.
        click(w->cmd[n]);
        QCOMPARE(seen(w, w->txtcijfersplits), upTo(n + 1));
        QCOMPARE(w->txtcijfersplits[n]->text(), rows[n]);
    }

    void animationStepByStep_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("2") << 2;
        QTest::newRow("3") << 3;
        QTest::newRow("7") << 7;
        QTest::newRow("10") << 10;
    }
    void animationStepByStep()
    {
        QFETCH(int, n);
        ProgramFixture f;
        ManualClock clock;
        frmsplits *w = open(f);
        w->lblbord->setCaption(QStringLiteral("old"));
        // An option shows all ten figures but only n frames, and leaves the board caption alone
        // until the first step fires at 10 ms.
        click(w->opt[n]);
        QVERIFY(w->opt[n]->isChosen());
        QCOMPARE(seen(w, w->imgwaarde), upTo(10)); // all figures, only n frames
        QCOMPARE(seen(w, w->shpwaarde), upTo(n));
        QCOMPARE(w->lblbord->caption(), QStringLiteral("old"));
        // When each step is shown (ms after the click).
        const int at[] = {10, 1010, 3510, 7260, 12260, 18510, 26010, 34760, 44760, 56010, 68510};
        // Just before each mark the caption still shows the previous step. At the mark it shows
        // step k and frames 0 .. k - 1 are red, so the count ends at step n with n red frames.
        for (int k = 0; k <= n; ++k) {
            clock.advanceTo(at[k] - 1);
            QCOMPARE(w->lblbord->caption(), k == 0 ? QStringLiteral("old") : QString::number(k - 1) + " + . ");
            clock.advanceTo(at[k]);
            QCOMPARE(w->lblbord->caption(), QString::number(k) + " + . ");
            QCOMPARE(redFrames(w), upTo(k));
        }
        // After step n no timer stays enabled, and a long wait changes nothing.
        QCOMPARE(running(w), 0);
        clock.advance(100000);
        QCOMPARE(w->lblbord->caption(), QString::number(n) + " + . ");
        QCOMPARE(redFrames(w), upTo(n));
        QVERIFY(w->opt[n]->isChosen());
    }

    void animationInterrupted()
    {
        ProgramFixture f;
        ManualClock clock;
        frmsplits *w = open(f);

        // Another option while 9 counts at step 5: reset at once, a fresh count to 7.
        click(w->opt[9]);
        // 18510 ms is the mark of step 5 in the table above.
        clock.advanceTo(18510);
        QCOMPARE(w->lblbord->caption(), QStringLiteral("5 + . "));
        click(w->opt[7]);
        QCOMPARE(redFrames(w), QList<int>());
        QCOMPARE(seen(w, w->shpwaarde), upTo(7));
        QVERIFY(!w->opt[9]->isChosen());
        // The fresh count shows step 0 10 ms after the click, as a first click does.
        clock.advance(10);
        QCOMPARE(w->lblbord->caption(), QStringLiteral("0 + . "));
        // 10 + 34750 ms gives 34760 ms after the click, the mark of step 7.
        clock.advance(34750);
        QCOMPARE(w->lblbord->caption(), QStringLiteral("7 + . "));
        QCOMPARE(running(w), 0);

        // A click on the pressed option counts again from 0.
        click(w->opt[7]);
        QVERIFY(w->opt[7]->isChosen());
        // 1010 ms after the repeated click brings step 1.
        clock.advance(1010);
        QCOMPARE(w->lblbord->caption(), QStringLiteral("1 + . "));

        // A number button stops it: no further caption, the option stays pressed.
        click(w->cmd[4]);
        QCOMPARE(running(w), 0);
        QCOMPARE(w->lblbord->caption(), QString());
        QCOMPARE(redFrames(w), QList<int>());
        // The number button shows only 4 figures, replacing the ten of the option.
        QCOMPARE(seen(w, w->imgwaarde), upTo(4));
        clock.advance(100000);
        QCOMPARE(w->lblbord->caption(), QString());
        QVERIFY(w->opt[7]->isChosen());

        // "Oefenen" leaves it running unseen; "Splitsen" stops and empties it.
        click(w->opt[5]);
        click(w->cmdoefen);
        QVERIFY(!w->frsplits->isVisible());
        // 3510 ms after clicking option 5 is step 2, reached although the learning frame is
        // hidden.
        clock.advance(3510);
        QCOMPARE(w->lblbord->caption(), QStringLiteral("2 + . "));
        click(w->cmdsplits);
        QCOMPARE(running(w), 0);
        QCOMPARE(w->lblbord->caption(), QString());
        QCOMPARE(seen(w, w->imgwaarde), QList<int>());
        QCOMPARE(seen(w, w->shpwaarde), QList<int>());
        // Splitsen also releases every option.
        for (int n = 2; n <= 10; ++n)
            QVERIFY(!w->opt[n]->isChosen());

        // STOP stops it as well, and the board comes back.
        click(w->opt[3]);
        // 1010 ms gives step 1 with one red frame, so STOP has a running count to stop.
        clock.advance(1010);
        QCOMPARE(redFrames(w), QList<int>{0});
        click(w->cmdstop);
        // STOP hides this window and shows frmkiesbasis; the hidden window is still read
        // afterwards.
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        QCOMPARE(running(w), 0);
        QCOMPARE(w->lblbord->caption(), QString());
        QCOMPARE(redFrames(w), QList<int>());
        // tmr11 takes no part: nothing ever switches it on.
        QVERIFY(!w->tmr[11]->isEnabled());
        QCOMPARE(w->tmr[11]->interval(), 13750);
    }

    void practiceRowsDrawnHalvesToEven_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<double>>("products"); // n times the drawn value
        QTest::addColumn<QStringList>("given");
        // Exact halves go to the even neighbour (0.5 to 0, 1.5 to 2, 2.5 to 2, 3.5 to 4); other
        // values go to the nearest integer (0.49 to 0, 1.51 to 2, 1.99 to 2).
        QTest::newRow("2") << 2 << QList<double>{0.5, 1.5, 0.49, 1.51, 0, 1.99, 1, 0.5, 1.5, 0.5, 1.5}
                           << QStringList{"0", "2", "0", "2", "0", "2", "1", "0", "2", "0", "2"};
        QTest::newRow("5") << 5 << QList<double>{2.5, 3.5, 4.5, 0.5, 1.5, 4.99, 0, 2.51, 2.49, 3, 1}
                           << QStringList{"2", "4", "4", "0", "2", "5", "0", "3", "2", "3", "1"};
        // 10 - 1e-9 shows that a product just below 10 still gives the top value 10; 9.5 also goes
        // to 10 and 8.5 to 8.
        QTest::newRow("10") << 10 << QList<double>{9.5, 8.5, 0.5, 10 - 1e-9, 5, 5.5, 6.5, 7.5, 1.5, 2.5, 3.5}
                            << QStringList{"10", "8", "0", "10", "5", "6", "6", "8", "2", "2", "4"};
    }
    void practiceRowsDrawnHalvesToEven()
    {
        QFETCH(int, n);
        QFETCH(QList<double>, products);
        QFETCH(QStringList, given);
        ProgramFixture f;
        frmsplits *w = open(f);
        // A table of 6 is shown first, so the switch to practice can be seen to hide it and clear
        // the number label.
        click(w->cmd[6]);
        click(w->cmdoefen);
        QVERIFY(!w->frsplits->isVisible() && w->froefen->isEnabled());
        QCOMPARE(seen(w, w->txtcijfersplits), QList<int>());
        QCOMPARE(w->lblsplits->caption(), QString());
        QVERIFY(w->cmdstartoef->isVisible() && !w->cmdcontrole->isVisible());
        // Once practising, the prompt label is on top at its place.
        QCOMPARE(hitAt(w->lblbabbel), w->lblbabbel);
        QCOMPARE(w->lblbabbel->caption(), QStringLiteral("je moet oefenen"));

        click(w->cmdstartoef);
        QVERIFY(!w->cmdstartoef->isVisible());
        QCOMPARE(w->lblles2->caption(), " kies " + kCrLf + " een cijfer");
        QCOMPARE(seen(w, w->optoef), (QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));

        scriptGiven(f, n, products);
        // The option takes the eleven scripted draws and puts the same rounded parts in txtgetal1
        // and in gegeven.
        click(w->optoef[n]);
        QStringList shown;
        for (rb::TextBox *b : w->txtgetal1)
            shown << b->text();
        QCOMPARE(shown, given);
        for (int j = 0; j < 11; ++j)
            QCOMPARE(w->gegeven[j], given[j].toInt());
        QCOMPARE(w->lblles2->caption(), " vul aan " + kCrLf + " tot " + QString::number(n));
        QCOMPARE(w->lblbabbel->caption(), " maak " + QString::number(n));
        // Focus goes to the first answer box, and CONTROLE stays hidden until box 10 gets text.
        QCOMPARE(w->focusWidget(), w->txtantwoord[0]);
        QVERIFY(!w->cmdcontrole->isVisible());
    }

    // The rule of CONTROLE: each row right when its answer and its given
    // part make the practice number; "G" right, "R" wrong, "" nothing judged.
    void checkRule_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<int>>("given");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<bool>("letsGo");
        const QList<int> upToTen{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        const QList<int> fours(11, 4);
        // With given parts 0 .. 10 and n 7, the right answers run from 7 down to -3, so negative
        // answers count.
        QTest::newRow("7, every row right")
            << 7 << upToTen << QStringList{"7", "6", "5", "4", "3", "2", "1", "0", "-1", "-2", "-3"} << "GGGGGGGGGGG"
            << false;
        // All zeros are right only in row 7, whose given part is 7.
        QTest::newRow("7, every row wrong")
            << 7 << upToTen << QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"} << "RRRRRRRGRRR"
            << false;
        // With every given part 4 the answer needed is 3: "3", "03", "3,0" and " 3 " pass, while a
        // fraction, letters, blanks, a lone sign, an empty answer, 4 and a huge number fail.
        QTest::newRow("7, written forms")
            << 7 << fours << QStringList{"3", "03", "3,0", " 3 ", "2,5", "abc", "  ", "-", "", "4", "99999999999999999999"}
            << "GGGGRRRRRRR" << false;
        QTest::newRow("10, given ten") << 10 << QList<int>(11, 10) << QStringList(11, "0") << "GGGGGGGGGGG" << false;
        // Only n 2 sets laatlos, whether the rows are right or wrong.
        QTest::newRow("2 is let go") << 2 << QList<int>(11, 1) << QStringList(11, "1") << "GGGGGGGGGGG" << true;
        QTest::newRow("2 is let go when wrong") << 2 << QList<int>(11, 1) << QStringList(11, "0") << "RRRRRRRRRRR"
                                                << true;
        // With no practice number (0), verbeter returns no rows at all.
        QTest::newRow("none chosen") << 0 << fours << QStringList(11, "0") << "" << false;
    }
    void checkRule()
    {
        QFETCH(int, n);
        QFETCH(QList<int>, given);
        QFETCH(QStringList, answers);
        QFETCH(QString, rows);
        QFETCH(bool, letsGo);
        std::array<int, 11> gegeven{};
        for (int k = 0; k < 11; ++k)
            gegeven[k] = given[k];
        // verbeter is called on the class with no window, so the rule is checked apart from the
        // colours.
        const frmsplits::Verbetering v = frmsplits::verbeter(n, gegeven, answers);
        QString seen;
        // juist holds one flag per judged row, written here as G or R.
        for (bool right : v.juist)
            seen += right ? QLatin1Char('G') : QLatin1Char('R');
        QCOMPARE(seen, rows);
        QCOMPARE(v.laatlos, letsGo);
    }

    void checkOfOneAnswer_data()
    {
        QTest::addColumn<int>("n");     // 0: no practice number chosen
        QTest::addColumn<int>("given"); // every row's given part
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("empty, given is n") << 5 << 5 << "" << "0" << kGreen;
        QTest::newRow("empty, given below n") << 5 << 2 << "" << "0" << kRed;
        QTest::newRow("right") << 7 << 4 << "3" << "3" << kGreen;
        QTest::newRow("leading zero") << 7 << 4 << "03" << "03" << kGreen;
        QTest::newRow("fraction") << 7 << 4 << "2,5" << "2,5" << kRed;
        QTest::newRow("zero fraction") << 7 << 4 << "3,0" << "3,0" << kGreen;
        QTest::newRow("letters") << 7 << 4 << "abc" << "abc" << kRed;
        QTest::newRow("blanks only") << 7 << 4 << "  " << "  " << kRed;
        QTest::newRow("lone sign") << 7 << 4 << "-" << "-" << kRed;
        QTest::newRow("wrong") << 7 << 4 << "4" << "4" << kRed;
        QTest::newRow("huge") << 10 << 0 << "99999999999999999999" << "99999999999999999999" << kRed;
        QTest::newRow("none chosen, empty") << 0 << 0 << "" << "0" << kWhite;
        QTest::newRow("none chosen, letters") << 0 << 0 << "abc" << "abc" << kWhite;
        QTest::newRow("none chosen, zero") << 0 << 0 << "0" << "0" << kWhite;
    }
    void checkOfOneAnswer()
    {
        QFETCH(int, n);
        QFETCH(int, given);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QFETCH(QColor, colour);
        ProgramFixture f;
        frmsplits *w = open(f);
        // With n 0 practice starts but no option is clicked, so no practice number is set.
        if (n > 0) {
            practise(f, w, n, QList<double>(11, given));
        } else {
            click(w->cmdoefen);
            click(w->cmdstartoef);
        }
        // Box 3 holds the case under test; box 10 is filled because only text in box 10 offers
        // CONTROLE.
        fill(w, 3, typed);
        fill(w, 10, QStringLiteral("9"));
        QVERIFY(w->cmdcontrole->isVisible());
        QVERIFY(w->lblcontrole->isVisible());
        QCOMPARE(w->lblcontrole->caption(), QStringLiteral("controle"));
        QCOMPARE(w->lblles2->caption(), QString());
        click(w->cmdcontrole);
        // The check keeps the typed text, except that an empty box becomes "0".
        QCOMPARE(w->txtantwoord[3]->text(), after);
        QCOMPARE(w->txtantwoord[3]->backColor(), colour);
        QVERIFY(!w->cmdcontrole->isVisible() && !w->lblcontrole->isVisible() && w->cmdstartoef->isVisible());
        QCOMPARE(w->lblcontrole->caption(), QString());
        // Empty rows became "0" and are judged as 0.
        QCOMPARE(w->txtantwoord[0]->text(), QStringLiteral("0"));
        // Row 0 was left empty, so as 0 it is right only when its given part equals n; it stays
        // white when no practice number is set.
        QCOMPARE(w->txtantwoord[0]->backColor(), n == 0 ? kWhite : given == n ? kGreen : kRed);
    }

    void twoIsReleasedByTheCheckSixIsNot()
    {
        ProgramFixture f;
        frmsplits *w = open(f);
        // With n 2 and every given part 1, each row needs the answer 1.
        practise(f, w, 2, QList<double>(11, 1));
        fill(w, 0, "1");
        fill(w, 10, "1");
        click(w->cmdcontrole);
        QCOMPARE(w->txtantwoord[0]->backColor(), kGreen);
        QCOMPARE(w->txtantwoord[10]->backColor(), kGreen);
        QCOMPARE(w->txtantwoord[1]->backColor(), kRed);
        // After the check, option 2 is no longer chosen.
        QVERIFY(!w->optoef[2]->isChosen());
        // A second check fills zeros but colours nothing.
        fill(w, 0, "");
        fill(w, 1, "1");
        fill(w, 10, "5");
        QVERIFY(w->cmdcontrole->isVisible());
        click(w->cmdcontrole);
        QCOMPARE(w->txtantwoord[0]->text(), QStringLiteral("0"));
        // The colours of the first check remain: row 0 stays green although it now holds 0, and
        // row 10 stays green although it holds 5.
        QCOMPARE(w->txtantwoord[0]->backColor(), kGreen);
        QCOMPARE(w->txtantwoord[1]->backColor(), kRed);
        QCOMPARE(w->txtantwoord[10]->backColor(), kGreen);

        // With 6 a corrected answer turns green at the next check.
        click(w->cmdstartoef);
        // START releases every option.
        for (int n = 2; n <= 10; ++n)
            QVERIFY(!w->optoef[n]->isChosen());
        // The first draw 0.5 times 6 gives gegeven[0] the value 3.
        f.script({0.5});
        click(w->optoef[6]);
        QCOMPARE(w->gegeven[0], 3);
        fill(w, 0, "4");
        fill(w, 10, "3");
        click(w->cmdcontrole);
        QCOMPARE(w->txtantwoord[0]->backColor(), kRed);
        fill(w, 0, "3");
        QCOMPARE(w->txtantwoord[0]->backColor(), kRed); // until the next check
        // Box 10 is refilled, so CONTROLE is offered again.
        fill(w, 10, "33");
        click(w->cmdcontrole);
        QCOMPARE(w->txtantwoord[0]->backColor(), kGreen);
        // Unlike option 2, option 6 stays chosen after a check.
        QVERIFY(w->optoef[6]->isChosen());
    }

    void boxTenOffersControle()
    {
        ProgramFixture f;
        frmsplits *w = open(f);
        practise(f, w, 4, QList<double>(11, 2));
        // Filling boxes 0 .. 9 alone does not offer CONTROLE.
        for (int k = 0; k < 10; ++k)
            fill(w, k, "2");
        QVERIFY(!w->cmdcontrole->isVisible());
        QCOMPARE(w->lblles2->caption(), " vul aan " + kCrLf + " tot 4");
        // The first character typed in box 10 offers it.
        type(w->txtantwoord[10], "2");
        QVERIFY(w->cmdcontrole->isVisible());
        // Erasing box 10 keeps CONTROLE and its label. The empty box is then judged as 0, and 0 +
        // 2 is not 4, hence red.
        key(w->txtantwoord[10], Qt::Key_Backspace);
        QVERIFY(w->cmdcontrole->isVisible() && w->lblcontrole->isVisible());
        click(w->cmdcontrole);
        QCOMPARE(w->txtantwoord[10]->text(), QStringLiteral("0"));
        QCOMPARE(w->txtantwoord[10]->backColor(), kRed);
        QVERIFY(!w->cmdcontrole->isVisible() && !w->lblcontrole->isVisible());

        // A click on a filled box empties it and keeps its colour; on box 10
        // it offers CONTROLE, on an empty box 10 it offers nothing.
        click(w->txtantwoord[2]);
        QCOMPARE(w->txtantwoord[2]->text(), QString());
        QCOMPARE(w->txtantwoord[2]->backColor(), kGreen);
        QVERIFY(!w->cmdcontrole->isVisible());
        click(w->txtantwoord[10]);
        QCOMPARE(w->txtantwoord[10]->text(), QString());
        QVERIFY(w->cmdcontrole->isVisible());
        // START empties box 10 and hides CONTROLE, so a later click on the empty box 10 offers
        // nothing.
        click(w->cmdstartoef); // box 10 empty, CONTROLE gone
        QVERIFY(!w->cmdcontrole->isVisible());
        click(w->txtantwoord[10]);
        QVERIFY(!w->cmdcontrole->isVisible());
        QVERIFY(!w->lblcontrole->isVisible());
    }

    void clearingWithTextInBoxTen_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("labelKeptVisible");
        QTest::addColumn<QString>("instruction");
        // Every way out clears all eleven answers to white; only Splitsen keeps the CONTROLE label
        // visible, with an empty caption and no instruction.
        QTest::newRow("practice number") << "option" << false << " vul aan \r\n tot 3";
        QTest::newRow("START") << "start" << false << " kies \r\n een cijfer";
        QTest::newRow("Splitsen") << "splitsen" << true << "";
    }
    void clearingWithTextInBoxTen()
    {
        QFETCH(QString, how);
        QFETCH(bool, labelKeptVisible);
        QFETCH(QString, instruction);
        ProgramFixture f;
        frmsplits *w = open(f);
        practise(f, w, 3, QList<double>(11, 1));
        fill(w, 1, "2");
        fill(w, 10, "2");
        click(w->cmdcontrole);
        // Rows 1 and 10 hold 2 against a given part of 1, making 3, so they are green before the
        // clearing.
        QCOMPARE(w->txtantwoord[10]->backColor(), kGreen);
        if (how == "option") {
            // A new option takes eleven fresh draws, so they are scripted first.
            scriptGiven(f, 3, QList<double>(11, 2));
            click(w->optoef[3]);
        } else if (how == "start") {
            click(w->cmdstartoef);
        } else {
            click(w->cmdsplits);
        }
        for (int k = 0; k < 11; ++k) {
            QCOMPARE(w->txtantwoord[k]->text(), QString());
            QCOMPARE(w->txtantwoord[k]->backColor(), kWhite);
        }
        QVERIFY(!w->cmdcontrole->isVisibleTo(w));
        QCOMPARE(w->lblcontrole->isVisibleTo(w), labelKeptVisible);
        QCOMPARE(w->lblcontrole->caption(), QString());
        QCOMPARE(w->lblles2->caption(), instruction);
    }

    void backToLearningKeepsTheLastPracticeNumber()
    {
        ProgramFixture f;
        frmsplits *w = open(f);
        practise(f, w, 5, QList<double>(11, 1));
        click(w->cmdsplits);
        // Splitsen hides the practice options but keeps 5 chosen, and focus goes to cmdstop.
        QVERIFY(w->frsplits->isVisible() && !w->froefen->isEnabled());
        QCOMPARE(seen(w, w->optoef), QList<int>());
        QVERIFY(w->optoef[5]->isChosen());
        QCOMPARE(w->focusWidget(), w->cmdstop);
        QVERIFY(!w->cmdstartoef->isVisibleTo(w));
        // Practising again: the rows show no given parts, yet the check uses
        // the kept ones against the number still chosen.
        click(w->cmdoefen);
        QCOMPARE(w->txtgetal1[0]->text(), QString());
        fill(w, 0, "4");
        fill(w, 10, "3");
        click(w->cmdcontrole);
        // Row 0: 4 plus the kept given part 1 makes 5, so green; row 10: 3 + 1 makes 4, so red.
        QCOMPARE(w->txtantwoord[0]->backColor(), kGreen);
        QCOMPARE(w->txtantwoord[10]->backColor(), kRed);
    }

    void stopAndReopen()
    {
        ProgramFixture f;
        frmsplits *w = open(f);
        // The position is recorded to show that reopening does not move the window.
        const QPoint placed = w->pos();
        practise(f, w, 8, QList<double>(11, 3));
        fill(w, 10, "5");
        click(w->cmdstop);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        // After STOP the program's main window is not enabled.
        QVERIFY(!f.program().mainEnabled());
        // The hidden window is moved by hand; reopening must keep this new place.
        w->move(placed + QPoint(40, 30));
        const QPoint moved = w->pos();
        click(ctl(f.program().existing("frmkiesbasis"), "cmdsplits"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frmsplits"});
        QCOMPARE(w->pos(), moved); // not centred again
        // Learn mode, with the practice frame as it was, disabled.
        QVERIFY(w->frsplits->isVisible() && w->cmdoefen->isVisible() && !w->cmdsplits->isVisible());
        QVERIFY(!w->froefen->isEnabled());
        // Reopening keeps the practice content: the given part 3 (draw 3/8 times 8), answer 5 and
        // CONTROLE, while the practice frame stays disabled.
        QCOMPARE(w->txtgetal1[0]->text(), QStringLiteral("3"));
        QCOMPARE(w->txtantwoord[10]->text(), QStringLiteral("5"));
        QVERIFY(w->cmdcontrole->isVisibleTo(w));
        QCOMPARE(seen(w, w->optoef).size(), 9);
        QVERIFY(w->optoef[8]->isChosen());
        // No number button was clicked, so the split table is empty.
        QCOMPARE(seen(w, w->txtcijfersplits), QList<int>());
    }
};

REKENBORD_TEST_MAIN(TestFrmsplits)
#include "tst_frmsplits.moc"
