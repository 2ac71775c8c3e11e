// The two ordering windows (days and months), driven with real mouse
// events: START scatters, names are dragged onto slots, beside them and
// with the right button, the green car checks, STOP puts them back.

#include "exercises/numberorder/frmsleepdag.h"
#include "exercises/numberorder/frmsleepmaand.h"
#include "support/harness.h"

using namespace rbtest;
using rb::rnd::forRange;

namespace {
const QColor kRest(255, 255, 128), kGreen(0, 255, 0), kRed(255, 0, 0);

QString buttons(OrderingForm *w)
{
    return visibleLetters({{w->cmdstart, 'S'}, {w->cmdverbeter, 'C'}, {w->cmdstop, 'X'}});
}
QPointF ownSlot(OrderingForm *w, int k) { return w->data().slotPlaces[w->data().ownSlot[k]]; }
// Where slot i lies, in window pixels (its middle).
QPoint slotMiddle(OrderingForm *w, int i) { return w->lbllegneer[i]->geometry().center(); }
// A point of name k that the child can press: inside the window and not
// covered by another name (scattered names overlap).
QPoint visiblePart(OrderingForm *w, int k)
{
    rb::Button *b = w->cmdcijfer[k];
    for (int y = 2; y < b->height(); y += 6)
        for (int x = 2; x < b->width(); x += 6) {
            const QPoint at = b->mapTo(w, QPoint(x, y));
            if (w->rect().contains(at) && w->childAt(at) == b)
                return QPoint(x, y);
        }
    qWarning("no visible part of name %d", k);
    return QPoint(-1, -1);
}
// Name k dragged with real mouse events: pressed where it can be seen,
// moved to `to` (window pixels) and let go there.
void dragTo(OrderingForm *w, int k, QPoint to, Qt::MouseButton button = Qt::LeftButton)
{
    pressMouse(w->cmdcijfer[k], visiblePart(w, k), button);
    moveHeld(w, to, button);
    releaseMouse(w, to, button);
}
// START with Tops first + 100·k and Lefts 241 + 700·k.
void scatter(ProgramFixture &f, OrderingForm *w)
{
    const OrderingData &d = w->data();
    QList<double> draws;
    for (int k = 0; k < d.names.size(); ++k)
        draws << forRange(d.lowestTop + 100 * k, d.topCount, 1) << forRange(241 + 700 * k, d.leftCount, 1);
    f.script(draws);
    click(w->cmdstart);
}
// Every name dragged onto its own slot.
void solve(OrderingForm *w, QList<int> skip = {})
{
    for (int k = 0; k < w->cmdcijfer.size(); ++k)
        if (!skip.contains(k))
            dragTo(w, k, slotMiddle(w, w->data().ownSlot[k]));
}
} // namespace

class TestOrdering : public QObject
{
    Q_OBJECT
private slots:
    void opensWithEveryNameOnItsSlot_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("topRow");   // left to right
        QTest::addColumn<QStringList>("bottomRow");
        QTest::addColumn<int>("fontPixels");
        QTest::newRow("days") << "cmdmaalkluk" << "orden dagen van de week"
                              << QStringList{"maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag",
                                             "zondag"}
                              << QStringList{} << 20;
        QTest::newRow("months") << "cmddelen4" << "orden maanden van het jaar"
                                << QStringList{"januari", "februari", "maart", "april", "mei", "juni"}
                                << QStringList{"juli", "augustus", "september", "oktober", "november", "december"}
                                << 15;
    }
    void opensWithEveryNameOnItsSlot()
    {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QStringList, topRow);
        QFETCH(QStringList, bottomRow);
        QFETCH(int, fontPixels);
        ProgramFixture f;
        auto *w = static_cast<OrderingForm *>(openExercise(f, button, button == "cmdmaalkluk" ? "frmsleepdag"
                                                                                            : "frmsleepmaand"));
        QVERIFY(w);
        QCOMPARE(w->caption(), caption);
        QCOMPARE(w->backColor(), kRest);
        QCOMPARE(buttons(w), QStringLiteral("S-X"));
        QCOMPARE(w->cmdstop->toolTip(), QStringLiteral("nieuw"));
        // The names as the child sees them, row by row from the left.
        QMap<int, QMap<int, QString>> rows;
        for (rb::Button *b : w->cmdcijfer) {
            rows[b->y()][b->x()] = b->caption();
            QCOMPARE(b->font().pixelSize(), fontPixels);
        }
        QCOMPARE(rows.first().values(), topRow);
        if (!bottomRow.isEmpty())
            QCOMPARE(rows.last().values(), bottomRow);
        for (int k = 0; k < w->cmdcijfer.size(); ++k) {
            QCOMPARE(w->plaats(k), ownSlot(w, k));
            QCOMPARE(w->cmdcijfer[k]->geometry(), w->lbllegneer[w->data().ownSlot[k]]->geometry());
        }
        QVERIFY(w->allesOpZijnPlaats());
    }

    void startScattersBelowTheSlots()
    {
        ProgramFixture f;
        auto *w = openExercise<frmsleepdag>(f, "cmdmaalkluk");
        // Tops redrawn below 2401 and when taken; Lefts below 241 and when taken.
        f.script({forRange(2400, 5700, 1), forRange(5700, 5700, 1), forRange(240, 10080, 1), forRange(241, 10080, 1),
                  forRange(5700, 5700, 1), forRange(2401, 5700, 1), forRange(241, 10080, 1), forRange(10080, 10080, 1),
                  forRange(3000, 5700, 1), forRange(5000, 10080, 1), forRange(3001, 5700, 1), forRange(5001, 10080, 1),
                  forRange(3002, 5700, 1), forRange(5002, 10080, 1), forRange(3003, 5700, 1), forRange(5003, 10080, 1),
                  forRange(3004, 5700, 1), forRange(5004, 10080, 1)});
        click(w->cmdstart);
        const QList<QPointF> expected{{241, 5700}, {10080, 2401}, {5000, 3000}, {5001, 3001},
                                      {5002, 3002}, {5003, 3003}, {5004, 3004}};
        for (int k = 0; k < 7; ++k) {
            QCOMPARE(w->plaats(k), expected[k]);
            QCOMPARE(w->cmdcijfer[k]->pos(), rb::twPoint(expected[k].x(), expected[k].y()));
        }
        QCOMPARE(buttons(w), QStringLiteral("-C-"));
        QCOMPARE(w->backColor(), kRest);
    }

    void draggingOntoASlotAndBesideIt()
    {
        ProgramFixture f;
        auto *w = openExercise<frmsleepdag>(f, "cmdmaalkluk");
        scatter(f, w);
        // Onto a free slot: exactly its place.
        dragTo(w, 3, slotMiddle(w, 3) + QPoint(30, -10));
        QCOMPARE(w->plaats(3), QPointF(5160, 480));
        QCOMPARE(w->cmdcijfer[3]->geometry(), w->lbllegneer[3]->geometry());
        // Just beside it, over the bare window: centred on the pointer.
        const QPoint beside(w->lbllegneer[3]->geometry().right() + 3, 140);
        dragTo(w, 4, beside);
        QCOMPARE(w->plaats(4), QPointF(beside.x() * 15 - 750, beside.y() * 15 - 375));
        // Over a slot that a name covers, over the label and the mouse
        // picture: nothing moves.
        const QPointF before = w->plaats(5);
        dragTo(w, 5, slotMiddle(w, 3));
        dragTo(w, 5, w->lblinfo->geometry().center());
        dragTo(w, 5, w->imgmuis->geometry().center());
        QCOMPARE(w->plaats(5), before);
        // Over the frame behind the slots or the box behind the mouse: the window.
        dragTo(w, 5, QPoint(w->lbllegneer[0]->x() + 2, w->Shape1[0]->y() + 4));
        QCOMPARE(w->plaats(5), QPointF((w->lbllegneer[0]->x() + 2) * 15 - 750, (w->Shape1[0]->y() + 4) * 15 - 375));
        dragTo(w, 5, w->shpmuis->geometry().topLeft() + QPoint(3, 3));
        QCOMPARE(w->plaats(5), QPointF((w->shpmuis->x() + 3) * 15 - 750, (w->shpmuis->y() + 3) * 15 - 375));
        // A drag goes on through several moves; the last place counts.
        pressMouse(w->cmdcijfer[6]);
        moveHeld(w, slotMiddle(w, 6));
        QCOMPARE(w->plaats(6), QPointF(10200, 480));
        moveHeld(w, QPoint(400, 300));
        QCOMPARE(w->plaats(6), QPointF(400 * 15 - 750, 300 * 15 - 375));
        releaseMouse(w, QPoint(400, 300));
        QCOMPARE(w->plaats(6), QPointF(400 * 15 - 750, 300 * 15 - 375));
        QVERIFY(!w->drag->isDragging());
    }

    void theLeftButtonBringsToTheFrontTheRightOneDragsToo()
    {
        ProgramFixture f;
        auto *w = openExercise<frmsleepdag>(f, "cmdmaalkluk");
        scatter(f, w);
        // Name 1 on the bare window, name 0 partly over it.
        dragTo(w, 1, QPoint(400, 330));
        dragTo(w, 0, QPoint(430, 362));
        const QPoint overlap(400, 345);
        QCOMPARE(w->childAt(overlap), w->cmdcijfer[0]);
        const QPointF grab = w->grabPoint();
        // The right button: a drag, but no raise and no new grab point.
        pressMouse(w->cmdcijfer[1], QPoint(4, 6), Qt::RightButton);
        QVERIFY(w->drag->isDragging());
        QCOMPARE(w->childAt(overlap), w->cmdcijfer[0]);
        QCOMPARE(w->grabPoint(), grab);
        moveHeld(w, slotMiddle(w, 1), Qt::RightButton);
        releaseMouse(w, slotMiddle(w, 1), Qt::RightButton);
        QVERIFY(!w->drag->isDragging());
        QCOMPARE(w->plaats(1), QPointF(1800, 480));
        // The left button: to the front, with its grab point.
        dragTo(w, 1, QPoint(400, 330));
        QCOMPARE(w->childAt(overlap), w->cmdcijfer[1]);
        pressMouse(w->cmdcijfer[1], QPoint(4, 6));
        QCOMPARE(w->grabPoint(), QPointF(60, 90));
        releaseMouse(w->cmdcijfer[1], QPoint(4, 6));
        QVERIFY(!w->drag->isDragging());
    }

    void theCheck_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("all on their slots") << "all" << kGreen;
        QTest::newRow("two exchanged") << "exchange" << kRed;
        QTest::newRow("one beside its slot") << "beside" << kRed;
    }
    void theCheck()
    {
        QFETCH(QString, how);
        QFETCH(QColor, colour);
        ProgramFixture f;
        auto *w = openExercise<frmsleepdag>(f, "cmdmaalkluk");
        scatter(f, w);
        if (how == "exchange") {
            dragTo(w, 2, slotMiddle(w, 4));
            dragTo(w, 4, slotMiddle(w, 2));
            solve(w, {2, 4});
        } else if (how == "beside") {
            solve(w, {6});
            dragTo(w, 6, slotMiddle(w, 6) + QPoint(0, 45));
        } else {
            solve(w);
        }
        click(w->cmdverbeter);
        QCOMPARE(w->backColor(), colour);
        QCOMPARE(buttons(w), QStringLiteral("S-X"));
        // START again: the rest colour, scattered again.
        scatter(f, w);
        QCOMPARE(w->backColor(), kRest);
        QVERIFY(!w->allesOpZijnPlaats());
        click(w->cmdverbeter);
        QCOMPARE(w->backColor(), kRed);
    }

    void stopPutsTheNamesBackAndTheWindowOpensSo()
    {
        ProgramFixture f;
        auto *w = openExercise<frmsleepdag>(f, "cmdmaalkluk");
        dragTo(w, 0, QPoint(300, 300)); // dragging works at rest too
        QCOMPARE(w->plaats(0), QPointF(300 * 15 - 750, 300 * 15 - 375));
        scatter(f, w);
        click(w->cmdverbeter);
        QCOMPARE(w->backColor(), kRed);
        click(w->cmdstop);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        QVERIFY(!f.program().mainEnabled());
        click(ctl(f.program().existing("frmkiesbasis"), "cmdmaalkluk"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frmsleepdag"});
        QCOMPARE(w->backColor(), kRest);
        QVERIFY(w->allesOpZijnPlaats());
        QCOMPARE(buttons(w), QStringLiteral("S-X"));
    }

    void monthsCountToTheTwip()
    {
        ProgramFixture f;
        auto *w = openExercise<frmsleepmaand>(f, "cmddelen4");
        // februari's slot (2424) and augustus's (2430) fall on one pixel.
        QCOMPARE(w->lbllegneer[1]->x(), w->lbllegneer[10]->x());
        scatter(f, w);
        solve(w);
        QCOMPARE(w->plaats(1), QPointF(2424, 480));
        QCOMPARE(w->plaats(7), QPointF(2430, 2040));
        click(w->cmdverbeter);
        QCOMPARE(w->backColor(), kGreen);

        // juli belongs at the left end of the bottom row, not at its right end.
        scatter(f, w);
        dragTo(w, 6, slotMiddle(w, 6));
        QCOMPARE(w->plaats(6), QPointF(9720, 2040));
        solve(w, {6, 11});
        dragTo(w, 11, slotMiddle(w, 11));
        click(w->cmdverbeter);
        QCOMPARE(w->backColor(), kRed);
    }
};

REKENBORD_TEST_MAIN(TestOrdering)
#include "tst_ordering.moc"
