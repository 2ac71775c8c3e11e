// The two bridge grids, driven as a child does it: row buttons, the reset,
// STOP and the explanation under the mouse.

#include "exercises/bridgepractice/frmbrugminx.h"
#include "exercises/bridgepractice/frmbrugplus.h"
#include "support/harness.h"

using namespace rbtest;
using bridgegrid::Op;

namespace {
// rowColours turns these three colours into g, r and '.'; kFace is the colour of an untouched
// cell.
const QColor kFace(240, 240, 240), kGreen(0, 255, 0), kRed(255, 0, 0);
// This is the panel text for any cell whose sum makes no bridge; it begins with two blank lines.
const QString kHint = QStringLiteral("\r\n\r\ngeen brug over\r\n10");

// The static_cast makes BridgeGridForm* the type of both branches.
BridgeGridForm *open(ProgramFixture &f, bool plus)
{
    return plus ? static_cast<BridgeGridForm *>(openExercise<frmbrugplus>(f, "cmdbrugplusschema"))
                : openExercise<frmbrugminx>(f, "cmdbrugminschema");
}

// The captions of row r, blank-separated, and its colours as letters
// (g green, r red, . button face).
QString rowText(BridgeGridForm *w, int r)
{
    // Row r holds cells 9(r-1)+1 to 9r, so row 3 is cells 19 to 27; cell 0 lies outside every row.
    // An empty row joins nine empty captions into eight blanks.
    QStringList l;
    for (int c = 1; c <= 9; ++c)
        l << w->lblgetal[9 * (r - 1) + c]->caption();
    return l.join(' ');
}
QString rowColours(BridgeGridForm *w, int r)
{
    QString s;
    for (int c = 1; c <= 9; ++c) {
        const QColor col = w->lblgetal[9 * (r - 1) + c]->backColor();
        // Any colour other than the three known ones shows as '?'. Cell 1 starts light grey (see
        // opensFromTheFirstBoard), so an untouched row 1 reads "?........".
        s += col == kGreen ? 'g' : col == kRed ? 'r' : col == kFace ? '.' : '?';
    }
    return s;
}
bool emptyGrid(BridgeGridForm *w)
{
    // Cells 0 to 81 must all be blank with the face colour. A freshly opened grid fails this
    // because cell 1 starts light grey, so a pass after reset or STOP shows that cell 1 was
    // repainted too.
    for (int k = 0; k <= 81; ++k)
        if (!w->lblgetal[k]->caption().isEmpty() || w->lblgetal[k]->backColor() != kFace)
            return false;
    return true;
}
// Panel texts are compared with CRLF line breaks, so the expected lines are joined the same way.
QString explanation(const QStringList &lines) { return lines.join(QStringLiteral("\r\n")); }
} // namespace

class TestFrmbrugschema : public QObject
{
    Q_OBJECT
private slots:
    void opensFromTheFirstBoard_data()
    {
        QTest::addColumn<bool>("plus");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("heads");
        QTest::addColumn<QString>("instruction");
        // Captions are compared exactly, including the trailing blank of the plus caption and the
        // double blank of the minus one.
        QTest::newRow("plus") << true << "Brug : schema met plus " << 527 << "1 2 3 4 5 6 7 8 9"
                              << "Klik op de + knoppen en maak de som op het rooster\r\nglijd met de muis over de "
                                 "sommen en lees hoe de brug gemaakt wordt.";
        QTest::newRow("min") << false << "Brug :  schema met min" << 529 << "11 12 13 14 15 16 17 18 19"
                             << "Klik op de - knoppen en maak de aftrekking op het rooster\r\nglijd met de muis over "
                                "de uitkomsten en lees hoe de brug gemaakt wordt.";
    }
    void opensFromTheFirstBoard()
    {
        QFETCH(bool, plus);
        QFETCH(QString, caption);
        QFETCH(int, height);
        QFETCH(QString, heads);
        QFETCH(QString, instruction);
        ProgramFixture f;
        BridgeGridForm *w = open(f, plus);
        QVERIFY(w);
        QCOMPARE(visibleForms(f.program()), QStringList{w->formName()});
        QVERIFY(!f.program().mainEnabled()); // a board shows only while the main window is disabled
        QCOMPARE(w->caption(), caption);
        QCOMPARE(w->size(), QSize(799, height));
        QCOMPARE(w->lbluitleg->caption(), instruction);
        QStringList h;
        for (rb::Label *l : w->lblhoofd)
            h << l->caption();
        QCOMPARE(h.join(' '), heads);
        // Row buttons are indexed from 0, so cmdplus[4] belongs to row 5.
        QCOMPARE(w->cmdplus[4]->caption(), plus ? "+ 5" : "- 5");
        QCOMPARE(w->lblgetal[1]->backColor(), QColor(224, 224, 224));
        for (int k = 2; k <= 81; ++k)
            QCOMPARE(w->lblgetal[k]->backColor(), kFace);
        // Cell 0 exists but is never visible; the grid starts at cell 1.
        QVERIFY(!w->lblgetal[0]->isVisible());
        QCOMPARE(w->lblles->caption(), QString());
    }

    void rowButtons_data()
    {
        QTest::addColumn<bool>("plus");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("values");
        QTest::addColumn<QString>("colours");
        // In plus row n, the last n - 1 cells are red: they are the sums c + n above 10. For
        // example, row 3 holds 4 to 12, and only 11 and 12 are red.
        const char *plusColours[] = {"ggggggggg", "ggggggggr", "gggggggrr", "ggggggrrr", "gggggrrrr",
                                     "ggggrrrrr", "gggrrrrrr", "ggrrrrrrr", "grrrrrrrr"};
        for (int n = 1; n <= 9; ++n) {
            QStringList plus, min;
            for (int c = 1; c <= 9; ++c) {
                plus << QString::number(c + n);
                // Minus row n shows c + 10 - n. Its reds are the results below 10, which sit on
                // the left, so the plus pattern is reversed: row 3 holds 8 to 16 and reads
                // "rrggggggg".
                min << QString::number(c + 10 - n);
            }
            QString minColours = QString(plusColours[n - 1]);
            std::reverse(minColours.begin(), minColours.end());
            QTest::addRow("plus %d", n) << true << n << plus.join(' ') << QString(plusColours[n - 1]);
            QTest::addRow("min %d", n) << false << n << min.join(' ') << minColours;
        }
    }
    void rowButtons()
    {
        QFETCH(bool, plus);
        QFETCH(int, row);
        QFETCH(QString, values);
        QFETCH(QString, colours);
        ProgramFixture f;
        BridgeGridForm *w = open(f, plus);
        // Clicking a row button fills only its own row, and the loop below checks that every other
        // row stays blank.
        click(w->cmdplus[row - 1]);
        QCOMPARE(rowText(w, row), values);
        QCOMPARE(rowColours(w, row), colours);
        for (int r = 1; r <= 9; ++r)
            if (r != row) {
                QCOMPARE(rowText(w, r), QStringLiteral("        "));
                // Row 1 keeps the '?' of its light grey first cell while it is untouched.
                QCOMPARE(rowColours(w, r), r == 1 ? QStringLiteral("?........") : QStringLiteral("........."));
            }
        click(w->cmdplus[row - 1]); // again: the same
        QCOMPARE(rowText(w, row), values);
        QCOMPARE(rowColours(w, row), colours);
    }

    void resetStopAndReopen_data()
    {
        QTest::addColumn<bool>("plus");
        QTest::newRow("plus") << true;
        QTest::newRow("min") << false;
    }
    void resetStopAndReopen()
    {
        QFETCH(bool, plus);
        ProgramFixture f;
        BridgeGridForm *w = open(f, plus);
        // Filling all nine rows gives 0 + 1 + ... + 8 = 36 red cells in either grid.
        for (rb::Button *b : w->cmdplus)
            click(b);
        int red = 0;
        for (int k = 1; k <= 81; ++k)
            red += w->lblgetal[k]->backColor() == kRed ? 1 : 0;
        QCOMPARE(red, 36);
        // A hover over a bridge cell fills the panel, so the reset below can be seen to clear it.
        hover(w->lblgetal[81]);
        QVERIFY(!w->lblles->caption().isEmpty());
        click(w->cmdreset);
        QVERIFY(emptyGrid(w));
        QCOMPARE(w->lblles->caption(), QString());
        // The reset clears the grid and the panel but keeps the window open.
        QCOMPARE(visibleForms(f.program()), QStringList{w->formName()});
        click(w->cmdplus[0]);
        QCOMPARE(rowColours(w, 1), QStringLiteral("ggggggggg"));

        // STOP empties the grid and goes back to the first board.
        w->moveTw(300, 450);
        // The position is taken after the move, to show that STOP and opening again keep it.
        const QPoint at = w->pos();
        hover(w->lblgetal[81]);
        // The hover just before STOP leaves text in the panel, which STOP must clear as well.
        click(w->cmdstop);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        QVERIFY(!f.program().mainEnabled());
        QVERIFY(emptyGrid(w));
        QCOMPARE(w->lblles->caption(), QString());
        // Opened again, it is where it was, still empty.
        click(ctl(f.program().existing("frmkiesbasis"), plus ? "cmdbrugplusschema" : "cmdbrugminschema"));
        QCOMPARE(visibleForms(f.program()), QStringList{w->formName()});
        QCOMPARE(w->pos(), at);
        QVERIFY(emptyGrid(w));
        // The board hands back the same window object it showed before.
        QCOMPARE(f.program().existing(w->formName()), w);
    }

    void hoverOverThePlaces_data()
    {
        QTest::addColumn<bool>("plus");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("panel"); // "=" leaves the panel as it was
        // Hovering the reset button puts its own hint in the panel.
        const QString reset = QStringLiteral(" klik alle cijfers weg");
        for (bool plus : {true, false}) {
            const char *op = plus ? "plus" : "min";
            // Cell 1 (1 + 1, or 11 - 1) needs no bridge, so it shows the hint; plain background
            // places clear the panel.
            QTest::addRow("%s cell without bridge", op) << plus << "lblgetal(1)" << kHint;
            QTest::addRow("%s gap between cells", op) << plus << "gap" << "";
            QTest::addRow("%s band under the panel", op) << plus << "Shape2" << "";
            QTest::addRow("%s band behind the logo", op) << plus << "Shape3" << "";
            QTest::addRow("%s frame of the panel", op) << plus << "Shape1" << "";
            // Heads, banner, panel, logo and STOP leave the panel as the earlier hover left it.
            QTest::addRow("%s head", op) << plus << "lbl5" << "=";
            QTest::addRow("%s banner", op) << plus << "lbluitleg" << "=";
            QTest::addRow("%s panel", op) << plus << "lblles" << "=";
            QTest::addRow("%s logo", op) << plus << "Image1" << "=";
            QTest::addRow("%s STOP", op) << plus << "cmdstop" << "=";
            QTest::addRow("%s row button", op) << plus << "cmdplus4" << "";
            QTest::addRow("%s reset", op) << plus << "cmdreset" << reset;
        }
    }
    void hoverOverThePlaces()
    {
        QFETCH(bool, plus);
        QFETCH(QString, place);
        QFETCH(QString, panel);
        ProgramFixture f;
        BridgeGridForm *w = open(f, plus);
        hover(w->lblgetal[80]); // a bridge cell in both grids
        const QString before = w->lblles->caption();
        QVERIFY(before.endsWith(" brug over 10"));
        if (place == QLatin1String("gap")) {
            // The point lies 2 pixels left of cell 2, at its vertical middle, in the gap between
            // cells 1 and 2, so it hits the form itself.
            hover(w, QPoint(w->lblgetal[2]->geometry().left() - 2, w->lblgetal[2]->geometry().center().y()));
        } else if (place.startsWith(QLatin1String("Shape"))) {
            rb::Shape *s = ctl<rb::Shape>(w, place);
            // Shapes are hovered 3 pixels inside their corner so the event reaches the shape and
            // not a neighbour.
            hover(s, QPoint(3, 3));
        } else {
            hover(ctl(w, place));
        }
        // A row whose panel value is "=" expects the text from the first hover; any other row
        // expects its own value, where "" means cleared.
        QCOMPARE(w->lblles->caption(), panel == QLatin1String("=") ? before : panel);
    }

    void explanations_data()
    {
        QTest::addColumn<bool>("plus");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("panel");
        // Builds the twelve-line text for a bridge cell: the sum, the two parts of the split, the
        // steps and the total, between two rule lines.
        auto bridge = [](const QString &sum, int fill, int rest, const QString &steps, int total) {
            return explanation({sum, "  /\\", QStringLiteral("  %1  %2").arg(fill).arg(rest), "_________", "",
                                steps, "", " = ", "", QString::number(total), "_________", " brug over 10"});
        };
        // Cell 44 is row 5, column 8, so the sum is 8 + 5. The first part is 10 - 8 = 2, the rest
        // is 5 - 2 = 3, and the total is 13.
        QTest::newRow("plus 44") << true << 44 << bridge("8 + 5 = ", 2, 3, "8 + 2 + 3", 13);
        QTest::newRow("plus 18") << true << 18 << bridge("9 + 2 = ", 1, 1, "9 + 1 + 1", 11);
        QTest::newRow("plus 74") << true << 74 << bridge("2 + 9 = ", 8, 1, "2 + 8 + 1", 11);
        QTest::newRow("plus 81") << true << 81 << bridge("9 + 9 = ", 1, 8, "9 + 1 + 8", 18);
        // Cell 39 is row 5, column 3, so the head is 13 and the sum is 13 - 5. The first part is
        // 13 - 10 = 3, the rest is 2, and the total is 8.
        QTest::newRow("min 39") << false << 39 << bridge("13 - 5 = ", 3, 2, "13 - 3 - 2", 8);
        QTest::newRow("min 10") << false << 10 << bridge("11 - 2 = ", 1, 1, "11 - 1 - 1", 9);
        QTest::newRow("min 73") << false << 73 << bridge("11 - 9 = ", 1, 8, "11 - 1 - 8", 2);
        QTest::newRow("min 80") << false << 80 << bridge("18 - 9 = ", 8, 1, "18 - 8 - 1", 9);
        // These plus cells give 2 or exactly 10 (1 + 1, 9 + 1, 8 + 2, 1 + 9), so they have no
        // bridge.
        for (int k : {1, 9, 17, 73})
            QTest::addRow("plus %d no bridge", k) << true << k << kHint;
        // These minus cells stay at 10 or more (11 - 1, 19 - 1, 19 - 2, 19 - 9), so they have no
        // bridge.
        for (int k : {1, 9, 18, 81})
            QTest::addRow("min %d no bridge", k) << false << k << kHint;
    }
    void explanations()
    {
        QFETCH(bool, plus);
        QFETCH(int, cell);
        QFETCH(QString, panel);
        ProgramFixture f;
        BridgeGridForm *w = open(f, plus);
        hover(w->lblgetal[cell]); // an empty row explains alike
        QCOMPARE(w->lblles->caption(), panel);
        // The row button for the cell's row is the one at the index rij gives, minus one.
        click(w->cmdplus[bridgegrid::rij(cell) - 1]);
        hover(w->lblgetal[cell]);
        QCOMPARE(w->lblles->caption(), panel);
        // A cell without a bridge is green once its row is filled, and a bridge cell is red.
        QCOMPARE(w->lblgetal[cell]->backColor(), panel == kHint ? kGreen : kRed);
    }

    void aRowButtonUsesItsOwnRowAfterAHover()
    {
        ProgramFixture f;
        BridgeGridForm *w = open(f, true);
        hover(w->lblgetal[70]); // row 8
        // After the hover over cell 70 (row 8, column 7), n reads 8.
        QCOMPARE(w->n, 8);
        // The row-3 button must still fill row 3 (3 + 1 to 3 + 9) and leave row 8 empty, whatever
        // n holds.
        click(w->cmdplus[2]);
        QCOMPARE(rowText(w, 3), QStringLiteral("4 5 6 7 8 9 10 11 12"));
        QCOMPARE(rowText(w, 8), QStringLiteral("        "));
    }
};

REKENBORD_TEST_MAIN(TestFrmbrugschema)
#include "tst_frmbrugschema.moc"
