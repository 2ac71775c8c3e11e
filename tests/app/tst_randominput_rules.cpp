// The random child's machinery itself: events reach what a child would
// reach and nothing else, every rule of the whole program catches a fault
// planted to break it, modal windows and drags do not stall a run, a crash
// in a run of its own is shrunk to the few events that cause it, and the
// answer-box check tells a sound answer box from a faulty one.

#include "app/frminfo.h"
#include "common/rules/numbers.h"
#include "common/ui/design.h"
#include "common/ui/series.h"
#include "support/answerboxes.h"
#include "support/childprocess.h"
#include "support/harness.h"

#include <QDrag>
#include <QMessageBox>
#include <QMimeData>

// Three answer boxes that exist only in this test: one with the digits-only
// warning, one (opened by START) with the empty-as-zero rule, and one that
// shows whatever the text reads as, infinities included.
class frmtestcijfers : public rb::Form
{
    Q_OBJECT
public:
    // The name handed to rb::Form is the one the tests below find the window by:
    // s.program().form("frmtestcijfers") and the "frmtestcijfers/txtAntwoord" entry that
    // findAnswerBoxes is expected to list.
    frmtestcijfers() : rb::Form(QStringLiteral("frmtestcijfers"))
    {
        setClientSize(4000, 3000);
        txtAntwoord = rb::designBox(this, "txtAntwoord", {600, 600, 1200, 400}, {});
        lbluitslag = rb::designLabel(this, "lbluitslag", {600, 1200, 2400, 400}, {});
        cmdstop = rb::designButton(this, "cmdstop", {600, 2000, 1200, 600}, {});
        // Enter is this box's only check. Text that is empty or holds any character outside '0' to
        // '9' gets the warning and an emptied box, so no result appears. For example, "-3" or the
        // Arabic-Indic digit U+0663 gets the warning, while "12" shows "juist".
        connect(txtAntwoord, &QLineEdit::returnPressed, this, [this] {
            const QString t = txtAntwoord->text();
            if (t.isEmpty() || !std::all_of(t.begin(), t.end(), [](QChar c) { return c >= '0' && c <= '9'; })) {
                QMessageBox::information(this, QStringLiteral("Let eens op !!"),
                                         QStringLiteral("Je mag alleen cijfers invoegen"));
                txtAntwoord->clear();
                return;
            }
            // The answer is compared as text, not as a number, so "012" shows "fout" even though
            // it reads as twelve.
            lbluitslag->setCaption(t == QLatin1String("12") ? QStringLiteral("juist") : QStringLiteral("fout"));
        });
        connect(cmdstop, &rb::Button::clicked, this, [this] { rb::terugnaarbord(this, {}); });
    }
    rb::TextBox *txtAntwoord;
    rb::Label *lbluitslag;
    rb::Button *cmdstop;
};
// Registers the window alongside the program's own. That is how findAnswerBoxes comes across this
// box, which no route through the shell opens.
REKENBORD_FORM(frmtestcijfers);

class frmtestnul : public rb::Form
{
    Q_OBJECT
public:
    frmtestnul() : rb::Form(QStringLiteral("frmtestnul"))
    {
        setClientSize(4000, 3000);
        // An indexed box: index 0 of a group named txtinvul, which the answer-box list names
        // "txtinvul(0)".
        txtinvul = rb::designBox(this, {"txtinvul", 0}, {600, 600, 1200, 400}, {});
        // The box starts disabled, and only cmdstart enables it. A sweep that types into it
        // therefore has to click START first.
        txtinvul->setEnabled(false);
        lblscore = rb::designLabel(this, "lblscore", {600, 1200, 2400, 400}, {});
        cmdstart = rb::designButton(this, "cmdstart", {600, 2000, 1200, 600}, {});
        cmdcontrole = rb::designButton(this, "cmdcontrole", {2000, 2000, 1200, 600}, {});
        connect(cmdstart, &rb::Button::clicked, this, [this] { txtinvul->setEnabled(true); });
        connect(cmdcontrole, &rb::Button::clicked, this, [this] {
            // The text is passed through rb::num::emptyAsZero and written back before it is read,
            // so an empty box is not left empty after a check.
            txtinvul->setText(rb::num::emptyAsZero(txtinvul->text()));
            ++score;
            // score goes up on every check, right or wrong. It is shown only when the text reads
            // as the integer 9; otherwise 0 is shown. Unreadable text gives an empty optional,
            // which never equals 9. For example, "9" on the second check shows 2, and "abc" shows
            // 0.
            lblscore->setCaption(QString::number(rb::num::readInt(txtinvul->text()) == std::optional<int>(9) ? score : 0));
        });
    }
    rb::TextBox *txtinvul;
    rb::Label *lblscore;
    rb::Button *cmdstart, *cmdcontrole;
    int score = 0;
};
REKENBORD_FORM(frmtestnul);

class frmtestfout : public rb::Form
{
    Q_OBJECT
public:
    frmtestfout() : rb::Form(QStringLiteral("frmtestfout"))
    {
        setClientSize(4000, 3000);
        txtuitkomst = rb::designBox(this, "txtuitkomst", {600, 600, 1200, 400}, {});
        lbluitkomst = rb::designLabel(this, "lbluitkomst", {600, 1200, 2400, 400}, {});
        cmdcontrole = rb::designButton(this, "cmdcontrole", {600, 2000, 1200, 600}, {});
        connect(cmdcontrole, &rb::Button::clicked, this,
                [this] { lbluitkomst->setCaption(QString::number(txtuitkomst->text().toDouble() + 1)); });
    }
    rb::TextBox *txtuitkomst;
    rb::Label *lbluitkomst;
    rb::Button *cmdcontrole;
};
REKENBORD_FORM(frmtestfout);

using namespace rbtest;

namespace {

// Returns null while the window has not been made yet, or when it has no descendant with that
// object name; findChild searches the whole tree, not just direct children.
QWidget *control(rb::Program &p, const QString &form, const QString &name)
{
    rb::Form *f = p.existing(form);
    return f ? f->findChild<QWidget *>(name) : nullptr;
}

// The planted crash for the run in a process of its own: the second board's
// cmdmaalkluk (a button that does nothing yet) ends the process.
class PlantedCrash : public QObject
{
public:
    // On each Show of the window named frmkiesbasis, its cmdstop gets an extra clicked handler
    // that aborts the process. The "planted" property keeps a board shown again from getting a
    // second handler. Returning false lets every event through unchanged.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // STOP on the first board: the one button every run comes back to.
        if (e->type() == QEvent::Show && o->objectName() == QLatin1String("frmkiesbasis")) {
            auto *b = o->findChild<QAbstractButton *>(QStringLiteral("cmdstop"));
            if (b && !b->property("planted").toBool()) {
                b->setProperty("planted", true);
                connect(b, &QAbstractButton::clicked, [] { std::abort(); });
            }
        }
        return false;
    }
};

} // namespace

class TestRandomInputRules : public QObject
{
    Q_OBJECT
private slots:
    // Walks the shell's whole road: main window, first board, second board, its STOP, the first
    // board's STOP, the closing screen, then the timer ticks up to the end of the program.
    void aWholeRoadToTheEndKeepsEveryRule()
    {
        ChildSession s(7);
        rb::Program *p = &s.program();
        QVERIFY(!s.step(clickOn(control(*p, "frmmecenaat1", "cmdkombinnen"))));
        QVERIFY(!s.step(clickOn(control(*p, "frmkiesbasis", "cmdbord2"))));
        QVERIFY(!s.step(clickOn(control(*p, "frmkiesbasis2", "cmdstop"))));
        QVERIFY(!s.step(clickOn(control(*p, "frmkiesbasis", "cmdstop"))));
        QCOMPARE(visibleForms(*p), QStringList{"frminfo"});
        // The test makes the ticks (the timer stays on, so that they count).
        auto *info = static_cast<frminfo *>(p->existing("frminfo"));
        // A one-hour interval keeps the real timer from firing during the test, while the timer
        // stays active so the ticks the test sends are counted.
        info->Timer1->setInterval(3600000);
        // Brings teller up to exactly 150, whatever it already is. For example, if teller is 3,
        // 147 ticks are sent. No ending is expected yet.
        QVERIFY(!s.step(ChildEvent::tick("frminfo", "Timer1", 150 - info->teller)));
        QCOMPARE(s.endings(), 0);
        QVERIFY(!s.step(ChildEvent::tick("frminfo", "Timer1", 1)));
        // Ended on the 151st tick; a fresh program has started.
        QCOMPARE(s.endings(), 1);
        // After the ending the session has started a fresh program, so only the starting window is
        // visible and the main window is enabled again.
        QCOMPARE(visibleForms(s.program()), QStringList{"frmmecenaat1"});
        QVERIFY(s.program().mainEnabled());
    }

    void keysGoToTheActiveWindow()
    {
        ChildSession s(7);
        // Enter on the starting window opens the first board, just as the cmdkombinnen click does
        // in the other tests.
        QVERIFY(!s.step(ChildEvent::press(Qt::Key_Return)));
        QCOMPARE(visibleForms(s.program()), QStringList{"frmkiesbasis"});
        // The menu's shortcut does nothing while the main window is disabled.
        QVERIFY(!s.step(ChildEvent::press(Qt::Key_S, Qt::ControlModifier)));
        QCOMPARE(visibleForms(s.program()), QStringList{"frmkiesbasis"});
        QVERIFY(!s.step(ChildEvent::press(Qt::Key_Space))); // STOP has the focus
        QCOMPARE(visibleForms(s.program()), QStringList{"frminfo"});
        // Keeps the closing screen's real timer from ending the program in the middle of the test.
        static_cast<frminfo *>(s.program().existing("frminfo"))->Timer1->setInterval(3600000);
        // The board has gone: the main window takes the keys, and its
        // shortcut works again.
        QVERIFY(!s.step(ChildEvent::press(Qt::Key_S, Qt::ControlModifier)));
        // Ctrl+S brings the first board back next to the closing screen, and with it the main
        // window is disabled again.
        QCOMPARE(visibleForms(s.program()), QStringList({"frminfo", "frmkiesbasis"}));
        QVERIFY(!s.program().mainEnabled());
    }

    void clicksReachOnlyWhatAChildCanReach()
    {
        ChildSession s(7);
        rb::Program &p = s.program();
        QVERIFY(!s.step(clickOn(control(p, "frmmecenaat1", "cmdkombinnen"))));
        // The main window is disabled: its menu does not open.
        auto *bar = p.mainWindow()->findChild<QMenuBar *>();
        // The menu's first title, mapped into main-window coordinates, because ChildEvent::click
        // takes a point inside the named window.
        const QRect menu = bar->actionGeometry(bar->actions().constFirst());
        QVERIFY(!s.step(ChildEvent::click("MDIForm2", bar->mapTo(p.mainWindow(), menu.center()))));
        QVERIFY(!QApplication::activePopupWidget());
        // A disabled button takes no click; a shape lets the pointer through
        // to the board.
        auto *button = control(p, "frmkiesbasis", "cmdbord2");
        // Disabled only for this one click and enabled again straight after, so the later steps
        // can still use the button.
        button->setEnabled(false);
        QVERIFY(!s.step(clickOn(button)));
        QCOMPARE(visibleForms(p), QStringList{"frmkiesbasis"});
        button->setEnabled(true);
        QWidget *shape = control(p, "frmkiesbasis", "Shape2");
        // A pointer move at (3, 3) inside Shape2, given in the board window's coordinates. The
        // board's lblbord caption is then read back.
        QVERIFY(!s.step(ChildEvent::move("frmkiesbasis", shape->mapTo(shape->window(), QPoint(3, 3)))));
        QVERIFY(ctl<rb::Label>(p.existing("frmkiesbasis"), "lblbord")->caption().contains("tweede leerjaar"));
        // In the closing state the menu opens and its item shows the board.
        QVERIFY(!s.step(clickOn(control(p, "frmkiesbasis", "cmdstop"))));
        // Stops the closing screen's timer, so the program stays in the closing state while the
        // menu is tried.
        static_cast<frminfo *>(p.existing("frminfo"))->Timer1->setInterval(3600000);
        QVERIFY(!s.step(ChildEvent::click("MDIForm2", bar->mapTo(p.mainWindow(), menu.center()))));
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(popup);
        const QPoint item = popup->actionGeometry(popup->actions().constFirst()).center();
        // The popup is a window of its own, so the click is addressed to it by the name ChildInput
        // gives it.
        QVERIFY(!s.step(ChildEvent::click(ChildInput::windowName(popup), item)));
        QCOMPARE(visibleForms(p), QStringList({"frminfo", "frmkiesbasis"}));
    }

    void anActionsEventsArriveInOrderWhenItActivatesAWindow()
    {
        ChildSession s(7);
        rb::Program &p = s.program();
        QVERIFY(!s.step(clickOn(control(p, "frmmecenaat1", "cmdkombinnen"))));
        QVERIFY(!s.step(clickOn(control(p, "frmkiesbasis", "cmdstop"))));
        static_cast<frminfo *>(p.existing("frminfo"))->Timer1->setInterval(3600000);
        // The board has gone; the main window is not the active one yet.
        struct Order : QObject
        {
            // Records only events sent to window-type objects, so each press and release is
            // counted once and not again as it reaches a widget.
            QList<int> seen;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (o->isWindowType()
                    && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease
                        || e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease))
                    seen << e->type();
                return false;
            }
        } order;
        qApp->installEventFilter(&order);
        // The click makes the main window the active one. The key that follows must not overtake
        // the click's release while that activation is handled.
        QVERIFY(!s.step(ChildEvent::click("MDIForm2", {400, 400})));
        QVERIFY(!s.step(ChildEvent::press(Qt::Key_Space)));
        qApp->removeEventFilter(&order);
        QCOMPARE(order.seen, QList<int>({QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::KeyPress,
                                         QEvent::KeyRelease}));
    }

    // Each row pairs a fault planted in the second board's STOP with the name of the rule that
    // Broken.rule has to carry.
    void everyRuleCatchesItsFault_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("rule");
        QTest::newRow("board gone, main window disabled") << "strand" << "stranded";
        QTest::newRow("main window enabled over a board") << "enable" << "main-disabled";
        QTest::newRow("main window enabled by another STOP") << "stop2" << "main-enabled";
        QTest::newRow("end without the closing screen") << "end" << "end";
        QTest::newRow("a window made twice") << "twice" << "one-instance";
        QTest::newRow("a window destroyed") << "destroy" << "one-instance";
        QTest::newRow("an exception from a handler") << "throw" << "exception";
    }
    void everyRuleCatchesItsFault()
    {
        QFETCH(QString, fault);
        QFETCH(QString, rule);
        ChildSession s(7);
        rb::Program &p = s.program();
        QVERIFY(!s.step(clickOn(control(p, "frmmecenaat1", "cmdkombinnen"))));
        QVERIFY(!s.step(clickOn(control(p, "frmkiesbasis", "cmdbord2"))));
        auto *stop2 = qobject_cast<QAbstractButton *>(control(p, "frmkiesbasis2", "cmdstop"));
        QPointer<QWidget> stray;
        // The session is the context object, so the planted handler is disconnected when the
        // session goes. fault and p are captured by reference and are still alive when the click
        // runs.
        connect(stop2, &QAbstractButton::clicked, &s, [&] {
            if (fault == "strand")
                p.existing("frmkiesbasis")->hideForm();
            else if (fault == "enable")
                p.setMainEnabled(true);
            else if (fault == "stop2") {
                p.showForm("frminfo");
                p.setMainEnabled(true);
                p.existing("frmkiesbasis")->hideForm();
            } else if (fault == "end")
                p.end();
            else if (fault == "twice") {
                // A plain widget with the same object name as an existing window counts as that
                // window being made a second time.
                stray = new QWidget;
                stray->setObjectName("frmkiesbasis2");
                stray->show();
            } else if (fault == "destroy")
                p.existing("frmkiesbasis2")->deleteLater();
            else if (fault == "throw")
                throw std::runtime_error("planted");
        });
        // The step clicks the second board's STOP; its handler plants the fault, and the step
        // reports the first rule broken.
        const Broken broken = s.step(clickOn(stop2));
        // stray is a QPointer, so it is null when no widget was made; the delete then has no
        // effect.
        delete stray;
        QCOMPARE(broken.rule, rule);
        QVERIFY(!broken.message.isEmpty());
    }

    void modalMessageBoxesAreAnswered()
    {
        ChildSession s(7);
        rb::Program &p = s.program();
        QVERIFY(!s.step(clickOn(control(p, "frmmecenaat1", "cmdkombinnen"))));
        rb::Form *board = p.existing("frmkiesbasis");
        auto *button = qobject_cast<QAbstractButton *>(control(p, "frmkiesbasis", "cmdgetalvoorna"));
        int answered = 0;
        // A modal box opened from the button's handler: the session has to answer it, and it keeps
        // the title and text for takeDialogs.
        connect(button, &QAbstractButton::clicked, board, [&] {
            QMessageBox::information(board, "Let eens op !!", "Je mag alleen cijfers invoegen");
            ++answered;
        });
        QVERIFY(!s.step(clickOn(button)));
        QVERIFY(!s.step(ChildEvent::press(Qt::Key_Return))); // the focus stayed on the button? either way
        QVERIFY(answered >= 1);
        const QList<ChildInput::Dialog> dialogs = s.input().takeDialogs();
        QVERIFY(!dialogs.isEmpty());
        QCOMPARE(dialogs.first().title, QStringLiteral("Let eens op !!"));
        QCOMPARE(dialogs.first().text, QStringLiteral("Je mag alleen cijfers invoegen"));
        // Every dialog was answered: none is still waiting once the steps return.
        QVERIFY(!QApplication::activeModalWidget());
    }

    void popupMenusDoNotStallTheRun()
    {
        ChildSession s(7);
        // form() makes the test window, unlike existing(), which only finds one. Disabling the
        // main window afterwards matches the rule for a window on the screen.
        rb::Form *w = s.program().form("frmtestcijfers");
        w->showForm();
        s.program().setMainEnabled(false);
        auto *box = ctl<QLineEdit>(w, "txtAntwoord");
        auto *label = ctl<rb::Label>(w, "lbluitslag");
        const QPoint inBox = box->mapTo(w, box->rect().center());
        QVERIFY(!s.step(ChildEvent::click("frmtestcijfers", inBox)));
        QVERIFY(!s.step(ChildEvent::type("12")));
        // The box's own menu stays open until the child clicks elsewhere.
        QVERIFY(!s.step(ChildEvent::click("frmtestcijfers", inBox, Qt::RightButton)));
        QVERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        // A click near the window's corner, outside the box, closes the box's own menu.
        QVERIFY(!s.step(ChildEvent::click("frmtestcijfers", {2, 2})));
        QVERIFY(!QApplication::activePopupWidget());
        // A menu run in an event loop of its own is closed when no more input
        // is coming.
        bool ran = false;
        // QMenu::exec runs an event loop of its own and returns only when the menu closes. ran
        // becomes true only if the run closes that menu itself.
        connect(label, &rb::Label::clicked, w, [&] {
            QMenu menu;
            menu.addAction("een");
            menu.exec(label->mapToGlobal(QPoint(0, 0)));
            ran = true;
        });
        QVERIFY(!s.step(ChildEvent::click("frmtestcijfers", label->mapTo(w, QPoint(3, 3)))));
        QVERIFY(ran);
        // The box still holds "12" after both menus, so Enter gives "juist".
        QVERIFY(!s.step(ChildEvent::click("frmtestcijfers", inBox)));
        QVERIFY(!s.step(ChildEvent::press(Qt::Key_Return)));
        QCOMPARE(label->caption(), QStringLiteral("juist"));
    }

    void dragsRunInsideTheToolkitsDragLoop()
    {
        ChildSession s(7);
        rb::Program &p = s.program();
        QVERIFY(!s.step(clickOn(control(p, "frmmecenaat1", "cmdkombinnen"))));
        rb::Form *board = p.existing("frmkiesbasis");
        auto *source = qobject_cast<rb::ControlWidget *>(control(p, "frmkiesbasis", "lbltwee"));
        bool finished = false;
        // QDrag::exec blocks in the toolkit's drag loop until the drag ends. The drag's remaining
        // moves and its release have to be delivered from inside that loop for finished to become
        // true.
        connect(source, &rb::ControlWidget::mouseDown, board, [&] {
            auto *drag = new QDrag(source);
            drag->setMimeData(new QMimeData);
            drag->exec(Qt::MoveAction);
            finished = true;
        });
        const QPoint from = source->mapTo(board, QPoint(2, 2));
        // Drags from (2, 2) inside lbltwee by (200, -150), in 5 steps.
        QVERIFY(!s.step(ChildEvent::drag("frmkiesbasis", from, from + QPoint(200, -150), 5)));
        QVERIFY(finished);
    }

    void shrinkKeepsWhatTheFailureNeeds()
    {
        QList<ChildEvent> events;
        // Three hundred waits, each with its own length, so every event in the list can be told
        // apart.
        for (int i = 0; i < 300; ++i)
            events << ChildEvent::wait(i);
        int tries = 0;
        // The failure needs exactly three events: the waits 17, 250 and 251.
        auto fails = [&](const QList<ChildEvent> &list) {
            ++tries;
            return list.contains(ChildEvent::wait(17)) && list.contains(ChildEvent::wait(250))
                && list.contains(ChildEvent::wait(251));
        };
        const QList<ChildEvent> shortest = shrink(events, fails);
        QCOMPARE(shortest, QList<ChildEvent>({ChildEvent::wait(17), ChildEvent::wait(250), ChildEvent::wait(251)}));
        // Fewer tries than events, so the shrink has removed events in groups rather than one by
        // one.
        QVERIFY(tries < 300);
    }

    void eventsSurviveTheirWrittenForm()
    {
        const QList<ChildEvent> events{ChildEvent::click("frmkiesbasis", {3, 4}, Qt::RightButton),
                                       ChildEvent::doubleClick("MDIForm2", {5, 6}),
                                       ChildEvent::drag("aftrek", {1, 2}, {-30, 400}, 6),
                                       ChildEvent::press(Qt::Key_S, Qt::ControlModifier, 3),
                                       ChildEvent::type(QString::fromUtf8("-0\t1e999 \u0663\U0001F642")),
                                       ChildEvent::tick("frminfo", "Timer1", 151),
                                       ChildEvent::wait(40)};
        for (const ChildEvent &e : events)
            QCOMPARE(ChildEvent::fromLine(e.toLine()).value_or(ChildEvent()).toLine(), e.toLine());
        // The C++ form writes the tab and every byte of each non-ASCII character's UTF-8 encoding
        // as octal escapes, so the printed replay line stays plain ASCII.
        QCOMPARE(events[4].toCpp(),
                 QStringLiteral("ChildEvent::type(QString::fromUtf8(\"-0\\0111e999 \\331\\243\\360\\237\\231\\202\"))"));
    }

    void answerBoxCheckTellsSoundBoxesFromFaultyOnes()
    {
        ChildSession s(5);
        QStringList found;
        for (const AnswerBox &b : findAnswerBoxes(s))
            if (b.window.startsWith(QLatin1String("frmtest"))) // the program's own boxes have their own test
                found << b.window + "/" + b.box;
        // Only the three test windows are kept. The nul window's box appears with its index.
        QCOMPARE(found, QStringList({"frmtestcijfers/txtAntwoord", "frmtestfout/txtuitkomst", "frmtestnul/txtinvul(0)"}));
        QCOMPARE(tryAwkwardTexts(s, {"frmtestcijfers", "txtAntwoord"}, badAnswers()).join("\n"), QString());
        // The nul window's box must survive every awkward text without a fault, even though
        // cmdstart has to open it first.
        QCOMPARE(tryAwkwardTexts(s, {"frmtestnul", "txtinvul(0)"}, badAnswers()), QStringList());
        const QString faults =
            tryAwkwardTexts(s, {"frmtestfout", "txtuitkomst"}, badAnswers()).join(QLatin1Char('\n'));
        QVERIFY2(faults.contains("\"99999999999999999999\": cmdcontrole: lbluitkomst shows \"1e+20\""), qPrintable(faults));
        QVERIFY2(faults.contains("\"1e999\": cmdcontrole: lbluitkomst shows \"inf\""), qPrintable(faults));
        // An ordinary digit gives no fault: "7" shows "8".
        QVERIFY2(!faults.contains("\"7\""), qPrintable(faults));
    }

    void aCrashIsShrunkToTheEventsThatCauseIt()
    {
        // The first seed whose child reaches the board's STOP; which seeds
        // do depends on the windows the program has.
        qputenv("REKENBORD_PLANT_CRASH", "1");
        // 0 means no seed in the list reached the planted crash.
        quint64 seed = 0;
        ChildOutcome out;
        for (quint64 s : {3, 4, 5, 6, 7, 8, 9, 10}) {
            out = runRandomChild(s, 4000, 300000);
            if (out.kind == QLatin1String("crash")) {
                seed = s;
                break;
            }
        }
        // The variable is set only around the runs in child processes, where main's set-up reads
        // it. Between the search and the shrink it is cleared.
        qunsetenv("REKENBORD_PLANT_CRASH");
        QVERIFY2(seed != 0, "no child reached the board's STOP");
        qputenv("REKENBORD_PLANT_CRASH", "1");
        const QList<ChildEvent> shortest = shrinkInChildren(seed, out, 120);
        // Replaying just the shrunk events in a new child must crash again, which shows the short
        // list alone causes the crash.
        const ChildOutcome again = replayInChild(seed, shortest, 60000);
        qunsetenv("REKENBORD_PLANT_CRASH");
        const QString report = failureReport(seed, out, shortest);
        // The shrunk list holds at most four events.
        QVERIFY2(shortest.size() <= 4, qPrintable(report));
        QCOMPARE(again.kind, QStringLiteral("crash"));
        QVERIFY(report.contains(QStringLiteral("seed %1").arg(seed)));
        QVERIFY(report.contains(shortest.last().toCpp()));
    }
};

int main(int argc, char *argv[])
{
    PlantedCrash plant;
    // Set before childRunMain, so that a process started as a child run installs the planted crash
    // when the variable is set. plant lives in main's frame and so outlasts the run.
    rbtest::setChildRunSetUp([&plant] {
        if (qEnvironmentVariableIsSet("REKENBORD_PLANT_CRASH"))
            qApp->installEventFilter(&plant);
    });
    // Has a value only in a process started as a child run. That process returns here without
    // running the test functions.
    if (const std::optional<int> child = rbtest::childRunMain(argc, argv))
        return *child;
    QApplication app(argc, argv);
    rbtest::prepareApplication();
    TestRandomInputRules tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_randominput_rules.moc"
