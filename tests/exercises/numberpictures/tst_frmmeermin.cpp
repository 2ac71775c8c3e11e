// The more-or-less series, driven as a child does it: START draws ten rows,
// the child types answers and checks rows with their question marks.

#include "exercises/numberpictures/frmmeermin.h"
#include "support/accessibility.h"
#include "support/harness.h"

using namespace rbtest;
using rb::rnd::forRange;

namespace {
// Drives the ten-row more-or-less form through scripted draws, simulated clicks and typing, and
// checks what each step leaves on screen. The start helper queues ten number draws and then ten
// sign draws before clicking START, so each test fixes the given number and sign of every row. A
// row is always checked by answering it and then clicking its question-mark button. The asserts
// then read that row's answer box, verdict label and green picture, and count how many buttons and
// pictures are shown. Visibility is measured against the form, so rows can still be inspected
// after STOP has hidden it.
const QColor kTeal(0, 128, 128), kRed(255, 0, 0);
const QString kCrLf = QStringLiteral("\r\n");

// Opens the form from the board button cmdTEmeermin. A second call in the same fixture yields the
// same form object, which the STOP test compares by pointer.
frmmeermin *open(ProgramFixture &f) { return openExercise<frmmeermin>(f, "cmdTEmeermin", true); }

// START with the given numbers and sign codes (1: ">", 0: "<") of the ten rows.
void start(ProgramFixture &f, frmmeermin *w, const QList<int> &numbers, const QList<int> &signs)
{
    // The draws form one flat list: all numbers first, then all signs. Numbers are mapped by
    // forRange with the bounds 98 and 1, and signs with 2 and 0. The order of the two loops must
    // match the order in which START takes the draws.
    QList<double> draws;
    for (int n : numbers)
        draws << forRange(n, 98, 1);
    for (int s : signs)
        draws << forRange(s, 2, 0);
    f.script(draws);
    click(w->cmdkies);
}

void answer(frmmeermin *w, int k, const QString &text)
{
    // The click comes before the typing because a click on an enabled answer box empties it (see
    // rowCheck), so the typed text replaces what was there instead of extending it.
    click(w->txtgetal2[k]);
    type(w->txtgetal2[k], text);
}

// isVisibleTo asks whether the control would show if the form were shown, so the answer stays
// meaningful after STOP hides the window.
bool seen(frmmeermin *w, QWidget *c) { return c->isVisibleTo(w); }

int shownOf(frmmeermin *w, const QList<QWidget *> &group)
{
    // Counts the shown controls of one row group; the groups used here have ten members, so 10
    // means every row and 0 means none.
    int n = 0;
    for (QWidget *c : group)
        n += seen(w, c) ? 1 : 0;
    return n;
}
template <class T>
QList<QWidget *> widgets(const QList<T *> &l)
{
    // A QList<T*> does not convert to QList<QWidget*> by itself. Copying through the iterator
    // range upcasts each element, so shownOf can take any control group.
    return QList<QWidget *>(l.begin(), l.end());
}

// Every row empty and open, with no check button.
void expectEmptyRows(frmmeermin *w)
{
    // Checks all ten rows: given number, sign and answer are blank, the answer box is enabled, and
    // the verdict label is blank and teal. After the loop, no question mark and no green picture
    // may be shown.
    for (int k = 0; k < 10; ++k) {
        QCOMPARE(w->txtgetal1[k]->text(), QString());
        QCOMPARE(w->txtteken[k]->text(), QString());
        QCOMPARE(w->txtgetal2[k]->text(), QString());
        QVERIFY(w->txtgetal2[k]->isEnabled());
        QCOMPARE(w->lblantwoord[k]->caption(), QString());
        QCOMPARE(w->lblantwoord[k]->backColor(), kTeal);
    }
    QCOMPARE(shownOf(w, widgets(w->cmdvraag)), 0);
    QCOMPARE(shownOf(w, widgets(w->imggroen)), 0);
}
} // namespace

class TestFrmmeermin : public QObject
{
    Q_OBJECT
private slots:
    void opensWithEmptyRowsFromTheSecondBoard()
    {
        ProgramFixture f;
        frmmeermin *w = open(f);
        QVERIFY(w);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmmeermin"});
        QVERIFY(!f.program().mainEnabled());
        QCOMPARE(w->caption(), QStringLiteral("Oefenreeks TE : meer of minder"));
        QCOMPARE(w->size(), QSize(788, 494));
        expectEmptyRows(w);
        // The help text is compared literally, including the CR-LF pairs and the leading and
        // trailing blanks of each line.
        QCOMPARE(w->txtinfor->text(), " Start." + kCrLf + " Vul zelf 10 passende getallen in." + kCrLf
                                          + " Controleer met een klik op elk vraagteken. " + kCrLf
                                          + " Start een nieuwe reeks,  " + kCrLf + "of stop. ");
        QCOMPARE(w->txtinfor->textAlignment(), Qt::AlignHCenter);
        // The given numbers sit in disabled boxes, so only the answer boxes take the child's
        // typing.
        for (rb::TextBox *given : w->txtgetal1) {
            QVERIFY(!given->isEnabled());
            QCOMPARE(given->foreColor(), QColor(0, 0, 0));
            QCOMPARE(given->backColor(), QColor(192, 192, 255));
        }
        // The tab order starts with the ten answer boxes.
        QWidget *c = w->txtgetal2[0];
        // Walks nine steps along the focus chain from the first answer box; each step must land on
        // the next answer box in row order.
        for (int k = 1; k < 10; ++k) {
            c = c->nextInFocusChain();
            QCOMPARE(c, w->txtgetal2[k]);
        }
    }

    void startDrawsTheRows()
    {
        ProgramFixture f;
        frmmeermin *w = open(f);
        // Rows 0 to 2 get the range ends 1 and 98 and a middle value of 47. The signs alternate,
        // starting with 1, so row 0 shows ">" and row 1 shows "<".
        start(f, w, {1, 98, 47, 5, 6, 7, 8, 9, 10, 11}, {1, 0, 1, 0, 1, 0, 1, 0, 1, 0});
        QCOMPARE(w->txtgetal1[0]->text(), QStringLiteral("1"));
        QCOMPARE(w->txtgetal1[1]->text(), QStringLiteral("98"));
        QCOMPARE(w->txtgetal1[2]->text(), QStringLiteral("47"));
        QCOMPARE(w->txtteken[0]->text(), QStringLiteral(">"));
        QCOMPARE(w->txtteken[1]->text(), QStringLiteral("<"));
        QCOMPARE(shownOf(w, widgets(w->cmdvraag)), 10);
        QCOMPARE(w->focusWidget(), w->txtgetal2[0]);
        // The question marks are named for assistive technology.
        const QStringList named = heardNames(w, QAccessible::Button);
        QVERIFY(named.contains(QStringLiteral("controleer rij 1")) && named.contains(QStringLiteral("START")));
        // The smallest right answers at both ends of the range.
        answer(w, 0, "0");
        click(w->cmdvraag[0]);
        // Row 0 reads 1 > ?, so 0 is the smallest right answer, with difference 1 − 0 = 1. Row 1
        // reads 98 < ?, so 99 is right, with 99 − 98 = 1. The two sign branches space their second
        // lines differently, so both captions are compared in full.
        QCOMPARE(w->lblantwoord[0]->caption(), "1 is inderdaad groter dan 0. " + kCrLf + "Het verschil is 1.");
        answer(w, 1, "99");
        click(w->cmdvraag[1]);
        QCOMPARE(w->lblantwoord[1]->caption(), "98 is inderdaad kleiner dan 99. " + kCrLf + " Het verschil is 1.");
    }

    void rowCheck_data()
    {
        // sign is row 2's sign code; typed is what gets entered; box is the answer box text after
        // the check; caption is the verdict text. right tells whether the row is judged right
        // (teal label, box stays enabled) or wrong (red label, box locked).
        QTest::addColumn<int>("sign");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("right");
        // Row 2's given number is 47 in every data row, so every caption starts from 47 and only
        // the number read from the box varies.
        const QString wrongGreater = "Fout antwoord" + kCrLf + "47 is groter dan ";
        auto rightGreater = [](const char *p, const char *d) {
            return "47 is inderdaad groter dan " + QString::fromLatin1(p) + ". " + kCrLf + "Het verschil is "
                + QString::fromLatin1(d) + ".";
        };
        // Worked cases: 47 > 20 gives difference 27. "007" is judged as 7, giving 47 − 7 = 40,
        // while the box keeps "007". "-5" gives 47 + 5 = 52, and -32768 gives 47 + 32768 = 32815.
        QTest::newRow("> 20") << 1 << "20" << "20" << rightGreater("20", "27") << true;
        QTest::newRow("> 60") << 1 << "60" << "60" << "Fout antwoord" + kCrLf + "47 is kleiner dan 60" << false;
        QTest::newRow("< 60") << 0 << "60" << "60"
                              << "47 is inderdaad kleiner dan 60. " + kCrLf + " Het verschil is 13." << true;
        QTest::newRow("< 20") << 0 << "20" << "20" << wrongGreater + "20" << false;
        // The empty box, "abc", two blanks, "3.5" and "40000" are all written back as "0" and
        // judged as 0. With ">" that makes 47 > 0 right with difference 47; with "<" it is wrong.
        QTest::newRow("> empty") << 1 << "" << "0" << rightGreater("0", "47") << true;
        QTest::newRow("< empty") << 0 << "" << "0" << wrongGreater + "0" << false;
        QTest::newRow("> 007") << 1 << "007" << "007" << rightGreater("7", "40") << true;
        QTest::newRow("> -5") << 1 << "-5" << "-5" << rightGreater("-5", "52") << true;
        // "3,5" stays in the box but is judged as 4. Likewise " 12 " keeps its blanks in the box
        // but is judged as 12.
        QTest::newRow("< 3,5") << 0 << "3,5" << "3,5" << wrongGreater + "4" << false;
        QTest::newRow("< abc") << 0 << "abc" << "0" << wrongGreater + "0" << false;
        QTest::newRow("< blanks") << 0 << "  " << "0" << wrongGreater + "0" << false;
        QTest::newRow("> 3.5") << 1 << "3.5" << "0" << rightGreater("0", "47") << true;
        QTest::newRow("< 40000") << 0 << "40000" << "0" << wrongGreater + "0" << false;
        QTest::newRow("< 12 in blanks") << 0 << " 12 " << " 12 " << wrongGreater + "12" << false;
        QTest::newRow("> -32768") << 1 << "-32768" << "-32768" << rightGreater("-32768", "32815") << true;
        // When the typed number equals 47, no caption is written. The row still counts as right,
        // so its label stays teal, its box stays enabled and no green picture shows.
        QTest::newRow("> equal") << 1 << "47" << "47" << "" << true;
        QTest::newRow("< equal") << 0 << "47" << "47" << "" << true;
    }
    void rowCheck()
    {
        QFETCH(int, sign);
        QFETCH(QString, typed);
        QFETCH(QString, box);
        QFETCH(QString, caption);
        QFETCH(bool, right);
        ProgramFixture f;
        frmmeermin *w = open(f);
        // Row 2 carries the sign under test while the other rows are fixed. Row 4 is answered too,
        // so the asserts below can show that checking row 2 leaves row 4 alone.
        start(f, w, {10, 20, 47, 40, 50, 60, 70, 80, 90, 95}, {0, 1, sign, 1, 0, 1, 0, 1, 0, 1});
        answer(w, 2, typed);
        answer(w, 4, QStringLiteral("55"));
        click(w->cmdvraag[2]);
        QCOMPARE(w->txtgetal2[2]->text(), box);
        QCOMPARE(w->lblantwoord[2]->caption(), caption);
        // A green picture needs both a right answer and a written caption, which rules out the two
        // equal cases.
        const bool verdict = !caption.isEmpty();
        QCOMPARE(w->lblantwoord[2]->backColor(), right ? kTeal : kRed);
        QCOMPARE(seen(w, w->imggroen[2]), right && verdict);
        QCOMPARE(w->txtgetal2[2]->isEnabled(), right);
        // Every check hides the checked row's question mark, whatever the verdict.
        QVERIFY(!seen(w, w->cmdvraag[2]));
        // Only its own row changes.
        QCOMPARE(shownOf(w, widgets(w->cmdvraag)), 9);
        QCOMPARE(shownOf(w, widgets(w->imggroen)), right && verdict ? 1 : 0);
        QCOMPARE(w->txtgetal2[4]->text(), QStringLiteral("55"));
        QCOMPARE(w->lblantwoord[4]->caption(), QString());
        // A click empties a box the child may still change, not a locked one.
        click(w->txtgetal2[2]);
        // Right rows keep an enabled box, so the click empties it. Wrong rows were locked by the
        // check, so their text stays equal to box.
        QCOMPARE(w->txtgetal2[2]->text(), right ? QString() : box);
    }

    void startClearsAnAnsweredSeries()
    {
        ProgramFixture f;
        frmmeermin *w = open(f);
        // Row 0: 10 > 5 is right. Row 1: 20 > 50 is wrong and turns red. Row 3 is judged by its
        // drawn sign ">" even though its sign box now shows "<", so 40 > 20 is right and stays
        // teal.
        start(f, w, {10, 20, 30, 40, 50, 60, 70, 80, 90, 95}, {1, 1, 1, 1, 1, 0, 0, 0, 0, 0});
        answer(w, 0, "5");
        click(w->cmdvraag[0]);
        answer(w, 1, "50");
        click(w->cmdvraag[1]);
        w->txtteken[3]->setText(QStringLiteral("<")); // the sign box is never read
        answer(w, 3, "20");
        click(w->cmdvraag[3]);
        QCOMPARE(w->lblantwoord[3]->backColor(), kTeal);
        QCOMPARE(w->lblantwoord[1]->backColor(), kRed);
        // A second START, with every sign 0 and the numbers 2 to 11, must wipe every answer,
        // caption and colour and redraw each row, so row k shows "<" and k + 2.
        start(f, w, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        for (int k = 0; k < 10; ++k) {
            QCOMPARE(w->txtgetal2[k]->text(), QString());
            QVERIFY(w->txtgetal2[k]->isEnabled());
            QCOMPARE(w->lblantwoord[k]->caption(), QString());
            QCOMPARE(w->lblantwoord[k]->backColor(), kTeal);
            QCOMPARE(w->txtteken[k]->text(), QStringLiteral("<"));
            QCOMPARE(w->txtgetal1[k]->text(), QString::number(k + 2));
        }
        QCOMPARE(shownOf(w, widgets(w->cmdvraag)), 10);
        QCOMPARE(shownOf(w, widgets(w->imggroen)), 0);
    }

    void stopReturnsToTheSecondBoardAndReopensEmpty()
    {
        ProgramFixture f;
        frmmeermin *w = open(f);
        start(f, w, {10, 20, 30, 40, 50, 60, 70, 80, 90, 95}, {1, 1, 1, 1, 1, 0, 0, 0, 0, 0});
        answer(w, 0, "50");
        click(w->cmdvraag[0]);
        // The information panel takes typing and keeps its line breaks.
        w->txtinfor->setFocus();
        w->txtinfor->moveCursor(QTextCursor::End);
        type(w->txtinfor, QStringLiteral("!"));
        QCOMPARE(w->txtinfor->text(), frmmeermin::informatie() + QStringLiteral("!"));
        // The position is recorded right after opening, and the window is then moved away so that
        // the reopening below can be seen to centre it again.
        const QPoint centred = w->pos();
        w->move(centred + QPoint(40, 30));
        click(w->cmdstop);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis2"});
        QVERIFY(!f.program().mainEnabled());
        // STOP resets nothing; the next opening does.
        QCOMPARE(w->lblantwoord[0]->backColor(), kRed);
        QVERIFY(open(f) == w);
        QCOMPARE(w->pos(), centred); // every opening centres the window
        expectEmptyRows(w);
        // Reopening also restores the help text, dropping the "!" typed earlier.
        QCOMPARE(w->txtinfor->text(), frmmeermin::informatie());
    }
};

REKENBORD_TEST_MAIN(TestFrmmeermin)
#include "tst_frmmeermin.moc"
