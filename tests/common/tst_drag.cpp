// Dragging a control onto others: the drag starts on the press, the
// control under the pointer hears enter, over and leave while the outline
// moves, and the control under the pointer at the release takes the drop.

#include "common/ui/controls.h"
#include "common/ui/drag.h"
#include "common/ui/units.h"
#include "support/harness.h"

using namespace rbtest;
using State = rb::DragSession::State;

namespace {

struct Scene
{
    QWidget window;
    rb::Button *bar0, *bar1;
    rb::Picture *chopper;
    rb::Label *plain;
    rb::Shape *frame;
    rb::DragSession *drag;
    QStringList log;
    int clicks = 0;

    Scene()
    {
        window.resize(600, 400);
        bar0 = new rb::Button(&window);
        bar0->setObjectName("bar0");
        bar0->setGeometry(10, 10, 200, 30);
        bar1 = new rb::Button(&window);
        bar1->setObjectName("bar1");
        bar1->setGeometry(10, 60, 200, 30);
        chopper = new rb::Picture(&window);
        chopper->setObjectName("chopper");
        chopper->setGeometry(400, 50, 150, 120);
        plain = new rb::Label(&window);
        plain->setObjectName("plain");
        plain->setGeometry(250, 300, 100, 40);
        // A shape lying over the chopper lets the pointer through.
        frame = new rb::Shape(&window);
        frame->setGeometry(380, 30, 190, 160);
        frame->raise();
        window.show();

        drag = new rb::DragSession(&window);
        drag->addSource(bar0);
        for (QWidget *t : {static_cast<QWidget *>(chopper), static_cast<QWidget *>(bar0),
                           static_cast<QWidget *>(bar1)}) {
            drag->onDragOver(t, [this, t](QWidget *source, State state, double, double) {
                const char *s = state == State::Enter ? "enter" : state == State::Leave ? "leave" : "over";
                log << QStringLiteral("%1 %2 %3").arg(s, t->objectName(), source->objectName());
            });
            drag->onDragDrop(t, [this, t](QWidget *source, double x, double y) {
                log << QStringLiteral("drop %1 %2 at %3,%4").arg(t->objectName(), source->objectName()).arg(x).arg(y);
            });
        }
        QObject::connect(bar0, &rb::Button::clicked, [this] { ++clicks; });
        QObject::connect(bar1, &rb::Button::clicked, [this] { ++clicks; });
    }
    QStringList take()
    {
        QStringList l = log;
        log.clear();
        return l;
    }
};


// A window whose button moves itself when dragged: a slot label under a
// second button, a plain label, a shape and the bare window.
struct MovingScene
{
    QWidget window;
    rb::Button *name0, *name1;
    rb::Label *slot, *info;
    rb::Shape *frame;
    rb::DragSession *drag;
    QStringList log;

    MovingScene()
    {
        window.resize(600, 400);
        frame = new rb::Shape(&window);
        frame->setGeometry(0, 0, 600, 100);
        slot = new rb::Label(&window);
        slot->setObjectName("slot");
        slot->setGeometry(10, 10, 100, 50);
        info = new rb::Label(&window);
        info->setObjectName("info");
        info->setGeometry(300, 300, 200, 40);
        name1 = new rb::Button(&window);
        name1->setObjectName("name1");
        name1->setGeometry(10, 10, 100, 50); // covers the slot
        name0 = new rb::Button(&window);
        name0->setObjectName("name0");
        name0->setGeometry(200, 200, 100, 50);
        window.show();

        drag = new rb::DragSession(&window);
        for (rb::Button *b : {name0, name1}) {
            drag->addSource(b, rb::DragSession::SourceKind::Move);
            drag->onPress(b, [this](QWidget *source, Qt::MouseButton button, double x, double y) {
                log << QStringLiteral("press %1 %2 at %3,%4")
                           .arg(source->objectName(), button == Qt::LeftButton ? "left" : "right")
                           .arg(x)
                           .arg(y);
            });
        }
        for (QWidget *t : {static_cast<QWidget *>(slot), static_cast<QWidget *>(&window)}) {
            drag->onDragOver(t, [this, t](QWidget *source, State state, double x, double y) {
                const char *st = state == State::Enter ? "enter" : state == State::Leave ? "leave" : "over";
                log << QStringLiteral("%1 %2 %3 at %4,%5")
                           .arg(st, t == &window ? QStringLiteral("window") : t->objectName(), source->objectName())
                           .arg(x)
                           .arg(y);
            });
        }
    }
    QStringList take()
    {
        QStringList l = log;
        log.clear();
        return l;
    }
};
} // namespace

class TestDrag : public QObject
{
    Q_OBJECT
private slots:
    void aDragOverATargetAndOffIt()
    {
        Scene s;
        pressMouse(s.bar0, QPoint(150, 10));
        QVERIFY(s.drag->isDragging());
        QCOMPARE(s.drag->source(), s.bar0);
        QVERIFY(!s.bar0->isDown());
        QCOMPARE(s.drag->outline(), QRect(10, 10, 200, 30));
        QCOMPARE(s.take(), QStringList{"enter bar0 bar0"});

        moveHeld(s.chopper, QPoint(10, 10));
        QCOMPARE(s.drag->outline(), QRect(410 - 150, 60 - 10, 200, 30)); // held where it was pressed
        QCOMPARE(s.take(), (QStringList{"leave bar0 bar0", "enter chopper bar0"}));
        QCOMPARE(s.drag->current(), s.chopper);
        moveHeld(s.chopper, QPoint(20, 30));
        moveHeld(s.chopper, QPoint(30, 30));
        QCOMPARE(s.take(), (QStringList{"over chopper bar0", "over chopper bar0"}));
        moveHeld(&s.window, QPoint(300, 200)); // the bare window
        QCOMPARE(s.take(), QStringList{"leave chopper bar0"});
        QCOMPARE(s.drag->current(), nullptr);
        moveHeld(s.plain); // a control that does not take part
        QCOMPARE(s.take(), QStringList());

        releaseMouse(s.plain);
        QVERIFY(!s.drag->isDragging());
        QCOMPARE(s.drag->outline(), QRect());
        QCOMPARE(s.take(), QStringList());
        QCOMPARE(s.clicks, 0);
    }

    void aDropLandsOnTheControlUnderThePointer()
    {
        Scene s;
        pressMouse(s.bar0);
        moveHeld(s.bar1, QPoint(5, 5));
        releaseMouse(s.bar1, QPoint(30, 6));
        QCOMPARE(s.take(), (QStringList{"enter bar0 bar0", "leave bar0 bar0", "enter bar1 bar0",
                                        "drop bar1 bar0 at 450,90"}));
        QCOMPARE(s.clicks, 0);
        QVERIFY(!s.bar1->isDown());
        // The bars still click as usual afterwards: bar 1 is no source.
        click(s.bar1);
        QCOMPARE(s.clicks, 1);
    }

    void pressAndReleaseOnTheSourceDropsItOnItself()
    {
        Scene s;
        pressMouse(s.bar0);
        releaseMouse(s.bar0);
        QCOMPARE(s.take(), (QStringList{"enter bar0 bar0", "drop bar0 bar0 at 1485,210"}));
        QCOMPARE(s.clicks, 0);
        QVERIFY(!s.drag->isDragging());
        // The same with a whole click.
        click(s.bar0);
        QCOMPARE(s.take(), (QStringList{"enter bar0 bar0", "drop bar0 bar0 at 1485,210"}));
        QCOMPARE(s.clicks, 0);
    }

    void theDragGoesOnWhenTheSourceIsHidden()
    {
        Scene s;
        s.drag->onDragOver(s.chopper, [&s](QWidget *source, State, double, double) {
            source->hide();
            s.log << QStringLiteral("chop");
        });
        pressMouse(s.bar0);
        moveHeld(s.chopper);
        QVERIFY(!s.bar0->isVisible());
        QVERIFY(s.drag->isDragging());
        moveHeld(s.bar1);
        releaseMouse(s.bar1);
        // Leaving the chopper is a drag-over of its own.
        QCOMPARE(s.take(), (QStringList{"enter bar0 bar0", "leave bar0 bar0", "chop", "chop", "enter bar1 bar0",
                                        "drop bar1 bar0 at 1485,210"}));
        // A hidden source cannot be pressed.
        QVERIFY(!s.drag->press(s.bar0, QPoint(20, 20)));
    }

    // Whatever a drag-over handler hides or disables, the release that
    // follows at once, with no further move, ends the drag: the outline
    // goes and the next press drags again.
    void theReleaseEndsTheDragWhateverWasHidden_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QStringList>("heard"); // the chopper's drag-overs go to the handler below
        QTest::newRow("source hidden") << "hide source"
                                       << QStringList{"enter bar0 bar0", "leave bar0 bar0",
                                                      "drop chopper bar0 at 1500,1500"};
        QTest::newRow("source disabled") << "disable source"
                                         << QStringList{"enter bar0 bar0", "leave bar0 bar0",
                                                        "drop chopper bar0 at 1500,1500"};
        QTest::newRow("target hidden") << "hide target"
                                       << QStringList{"enter bar0 bar0", "leave bar0 bar0"};
        QTest::newRow("window hidden") << "hide window"
                                       << QStringList{"enter bar0 bar0", "leave bar0 bar0"};
    }
    void theReleaseEndsTheDragWhateverWasHidden()
    {
        QFETCH(QString, what);
        QFETCH(QStringList, heard);
        Scene s;
        QWidget elsewhere; // another window, where the pointer is let go when this one is gone
        elsewhere.setGeometry(s.window.geometry());
        elsewhere.show();
        s.window.raise();
        bool spoil = true;
        s.drag->onDragOver(s.chopper, [&s, &spoil, what](QWidget *source, State state, double, double) {
            if (!spoil || state != State::Enter)
                return;
            if (what == "hide source")
                source->hide();
            else if (what == "disable source")
                source->setEnabled(false);
            else if (what == "hide target")
                s.chopper->hide();
            else
                s.window.hide();
        });
        pressMouse(s.bar0, QPoint(5, 5));
        moveHeld(s.chopper, QPoint(100, 100));
        QVERIFY(s.drag->isDragging());
        QWidget *outline = s.window.findChild<QWidget *>("dragOutline");
        QVERIFY(outline && outline->isVisibleTo(&s.window));

        releaseMouse(what == "hide window" ? &elsewhere : static_cast<QWidget *>(&s.window), QPoint(500, 150));
        QVERIFY(!s.drag->isDragging());
        QCOMPARE(s.drag->outline(), QRect());
        QVERIFY(!outline->isVisibleTo(&s.window));
        QCOMPARE(s.take(), heard);
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
        QCOMPARE(s.clicks, 0);

        // The window works as before: a new drag, and a click on a bar.
        s.window.show();
        s.bar0->show();
        s.bar0->setEnabled(true);
        s.chopper->show();
        spoil = false;
        pressMouse(s.bar0);
        QVERIFY(s.drag->isDragging());
        moveHeld(s.bar1);
        releaseMouse(s.bar1);
        QVERIFY(!s.drag->isDragging());
        QCOMPARE(s.take().last(), QStringLiteral("drop bar1 bar0 at 1485,210"));
        click(s.bar1);
        QCOMPARE(s.clicks, 1);
    }

    void onlySourcesDragAndOnlyWithTheLeftButton()
    {
        Scene s;
        QVERIFY(!s.drag->press(s.bar1, QPoint(20, 70)));
        QVERIFY(!s.drag->isDragging());
        QTest::mousePress(s.bar0, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(!s.drag->isDragging());
        QTest::mouseRelease(s.bar0, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        s.bar0->setEnabled(false);
        QVERIFY(!s.drag->press(s.bar0, QPoint(20, 20)));
    }

    void aLostReleaseEndsTheDrag()
    {
        Scene s;
        pressMouse(s.bar0);
        moveHeld(s.chopper);
        s.take();
        hover(s.bar1); // the pointer moves with no button held
        QVERIFY(!s.drag->isDragging());
        QCOMPARE(s.take(), QStringList{"drop bar1 bar0 at 1485,210"});
    }

    // A control that moves itself: any button starts its drag, the control
    // under the pointer (the dragged one left out) hears every move, the
    // bare window and shapes count as the window, and nothing is dropped.
    void aControlThatMovesItself_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("left button") << int(Qt::LeftButton);
        QTest::newRow("right button") << int(Qt::RightButton);
    }
    void aControlThatMovesItself()
    {
        QFETCH(int, button);
        const auto b = Qt::MouseButton(button);
        MovingScene s;
        pressMouse(s.name0, QPoint(10, 20), b);
        QVERIFY(s.drag->isDragging());
        QCOMPARE(s.drag->outline(), QRect());
        QCOMPARE(s.take(), QStringList{QStringLiteral("press name0 %1 at 150,300").arg(b == Qt::LeftButton ? "left" : "right")});
        moveHeld(s.name0, QPoint(12, 20), b); // over itself: the window below it
        moveHeld(&s.window, QPoint(220, 222), b);
        QCOMPARE(s.take(), (QStringList{"enter window name0 at 3180,3300", "over window name0 at 3300,3330"}));
        QCOMPARE(s.drag->current(), &s.window);
        moveHeld(s.frame, QPoint(400, 50), b); // a shape lets the pointer through
        QCOMPARE(s.take(), QStringList{"over window name0 at 6000,750"});
        moveHeld(s.info, QPoint(5, 5), b); // not told: nothing
        QCOMPARE(s.take(), QStringList());
        moveHeld(s.name1, QPoint(5, 5), b); // another name button lies over the slot
        QCOMPARE(s.take(), QStringList());
        s.name1->hide();
        moveHeld(&s.window, QPoint(20, 20), b);
        moveHeld(&s.window, QPoint(21, 20), b);
        QCOMPARE(s.take(), (QStringList{"enter slot name0 at 150,150", "over slot name0 at 165,150"}));
        moveHeld(&s.window, QPoint(700, 20), b); // off the window: nothing
        QCOMPARE(s.take(), QStringList());
        releaseMouse(s.slot, QPoint(5, 5), b);
        QVERIFY(!s.drag->isDragging());
        QCOMPARE(s.take(), QStringList());
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
        QVERIFY(!s.name0->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(s.name0->geometry(), QRect(200, 200, 100, 50)); // the handlers move it, not the session
    }

    void aMovingDragEndsWithAnyButtonUp()
    {
        MovingScene s;
        pressMouse(s.name0, QPoint(-1, -1), Qt::RightButton);
        QVERIFY(s.drag->isDragging());
        pressMouse(s.name1, QPoint(-1, -1), Qt::LeftButton); // a second button changes nothing
        QCOMPARE(s.drag->source(), s.name0);
        releaseMouse(&s.window, QPoint(300, 150), Qt::LeftButton);
        QVERIFY(!s.drag->isDragging());
        // A move with no button held ends a drag whose release was lost.
        pressMouse(s.name0);
        moveHeld(&s.window, QPoint(300, 150));
        hover(&s.window, QPoint(310, 150));
        QVERIFY(!s.drag->isDragging());
        QCOMPARE(s.take().size(), 3); // two presses and one move
    }

    void stepsCanBeDrivenDirectly()
    {
        Scene s;
        QVERIFY(s.drag->press(s.bar0, QPoint(20, 20)));
        QVERIFY(!s.drag->press(s.bar0, QPoint(20, 20))); // one drag at a time
        s.drag->moveTo(QPoint(450, 100));
        s.drag->moveTo(QPoint(451, 100));
        s.drag->cancel();
        QCOMPARE(s.take(), (QStringList{"enter bar0 bar0", "leave bar0 bar0", "enter chopper bar0",
                                        "over chopper bar0", "leave chopper bar0"}));
        QVERIFY(!s.drag->isDragging());
        s.drag->moveTo(QPoint(450, 100)); // no drag: nothing
        s.drag->release(QPoint(450, 100));
        QCOMPARE(s.take(), QStringList());
        QCOMPARE(s.drag->controlAt(QPoint(450, 100)), s.chopper);
        QCOMPARE(s.drag->controlAt(QPoint(300, 200)), nullptr);
        QCOMPARE(s.drag->controlAt(QPoint(-5, 900)), nullptr);
    }
};

REKENBORD_TEST_MAIN(TestDrag)
#include "tst_drag.moc"
