// Start-up, the introduction panel, the main window's menu, window
// placement and the closing screen, tick by tick.

#include "app/MDIForm2.h"
#include "app/frminfo.h"
#include "common/rules/numbers.h"
#include "common/ui/pictures.h"
#include "exercises/splitting/frmsplits.h"
#include "support/drills.h"
#include "support/harness.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QWindow>
#include <QProgressBar>
#include <QScreen>

using namespace rbtest;

namespace {

// A window larger than any screen, to see where centreer puts it.
class BigForm : public rb::Form
{
public:
    explicit BigForm(Kind kind) : rb::Form(QStringLiteral("BigForm"), kind) { setClientSize(30000, 24000); }
};

QSize screenTw()
{
    const QRect s = QGuiApplication::primaryScreen()->geometry();
    return QSize(s.width() * 15, s.height() * 15);
}

frminfo *openClosingScreen(ProgramFixture &f)
{
    rb::Form &board = f.openFirstBoard();
    click(ctl(&board, "cmdstop"));
    return static_cast<frminfo *>(f.program().existing("frminfo"));
}

// Counts the times a window is made the active window.
class ActivationCount : public QObject
{
public:
    explicit ActivationCount(QWidget *window) { window->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::WindowActivate ? 1 : 0;
        return false;
    }
};

// A road to a window the child works in while the main window is disabled,
// and what the child types there (nothing where the focus is on a button).
struct KeyboardRoad
{
    const char *name;
    rb::Form *(*open)(ProgramFixture &f);
    const char *typed;
};

const KeyboardRoad kKeyboardRoads[] = {
    {"the first board", [](ProgramFixture &f) { return &f.openFirstBoard(); }, ""},
    {"the split table, practising",
     [](ProgramFixture &f) -> rb::Form * {
         auto *w = openExercise<frmsplits>(f, QStringLiteral("cmdsplits"));
         click(w->cmdoefen);
         click(w->cmdstartoef);
         click(w->optoef[5]);
         return w;
     },
     "4"},
    {"the drill menu above the chooser",
     [](ProgramFixture &f) -> rb::Form * {
         click(openChooser(f)->cmdplus);
         return f.program().existing(QStringLiteral("frmbasis"));
     },
     ""},
    {"the chooser, clicked beneath the menu",
     [](ProgramFixture &f) -> rb::Form * {
         frmSplash *chooser = openChooser(f);
         click(chooser->cmdplus);
         chooser->activateWindow(); // as a window manager does on a click
         return chooser;
     },
     ""},
    {"a drill after START",
     [](ProgramFixture &f) -> rb::Form * {
         drills::DrillWindow *w = openDrill(f, true, QStringLiteral("Cmd20"), QStringLiteral("train20"));
         click(w->cmdstart);
         return w;
     },
     "0"}, // no problem of TOT 20 has the answer 0
};

} // namespace

class TestShell : public QObject
{
    Q_OBJECT
private slots:
    void startState()
    {
        ProgramFixture f;
        auto *main = f.program().mainWindowAs<MDIForm2>();
        QVERIFY(main);
        QCOMPARE(main->windowTitle(), QStringLiteral(" Alle kinderen moeten alle kansen krijgen."));
        QVERIFY(main->windowState() & Qt::WindowMaximized);
        QVERIFY(main->isEnabled());
        QCOMPARE(main->aftrek->title(), QStringLiteral("OPENEN "));
        QCOMPARE(main->aftrek2->text(), QStringLiteral("&Basis"));
        QCOMPARE(main->aftrek2->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(main->innerArea()->palette().color(QPalette::Window), QColor(234, 226, 138));
        QVERIFY(!main->windowIcon().isNull());

        QCOMPARE(visibleForms(f.program()), QStringList{"frmmecenaat1"});
        QVERIFY(!f.program().existing("frminfo")); // the closing screen is not loaded
        rb::Form *intro = f.program().existing("frmmecenaat1");
        QCOMPARE(intro->parentWidget(), main->innerArea());
        QCOMPARE(intro->size(), QSize(744, 448));
        QCOMPARE(intro->focusWidget(), ctl(intro, "cmdkombinnen"));
        QCOMPARE(ctl<rb::Button>(intro, "cmdkombinnen")->caption(), QStringLiteral("Klik hier en start !"));
        QCOMPARE(ctl<rb::Label>(intro, "Label11")->caption(),
                 QStringLiteral("Educatieve software voor de  basisschool."));
        QVERIFY(ctl(intro, "Frame1(1)")->isVisible());
        // Centred against the screen, counted from the inner area.
        QCOMPARE(intro->leftTw(), qRound((screenTw().width() - 11160) / 2.0 / 15) * 15.0);
        QCOMPARE(intro->topTw(), qRound((screenTw().height() - 6720) / 2.0 / 15) * 15.0);
    }

    void enterOrSpaceOnTheIntroductionOpensTheBoard_data()
    {
        QTest::addColumn<int>("keyCode");
        QTest::newRow("enter") << int(Qt::Key_Return);
        QTest::newRow("space") << int(Qt::Key_Space);
    }
    void enterOrSpaceOnTheIntroductionOpensTheBoard()
    {
        QFETCH(int, keyCode);
        ProgramFixture f;
        rb::Form *intro = f.program().existing("frmmecenaat1");
        key(intro->focusWidget(), Qt::Key(keyCode));
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        QVERIFY(!f.program().mainEnabled());
        QVERIFY(!intro->isEnabled() || !intro->isVisible());
    }

    void menuItemOpensTheBoardOnceTheMainWindowIsEnabled()
    {
        ProgramFixture f;
        auto *main = f.program().mainWindowAs<MDIForm2>();
        main->aftrek2->trigger();
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        QVERIFY(!main->isEnabled());
        // While disabled, the shortcut does nothing.
        rb::Form *board = f.program().existing("frmkiesbasis");
        click(ctl(board, "cmdbord2"));
        QTest::keyClick(main, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis2"});
    }

    void centreerPlacesLargeWindowsAtNegativePositions_data()
    {
        QTest::addColumn<bool>("child");
        QTest::newRow("top-level") << false;
        QTest::newRow("child of the main window") << true;
    }
    void centreerPlacesLargeWindowsAtNegativePositions()
    {
        QFETCH(bool, child);
        ProgramFixture f;
        BigForm big(child ? rb::Form::Kind::Child : rb::Form::Kind::TopLevel);
        big.centreer();
        const double left = big.leftTw(), top = big.topTw();
        QCOMPARE(left, (screenTw().width() - big.widthTw()) / 2.0);
        QCOMPARE(top, (screenTw().height() - big.heightTw()) / 2.0);
        QVERIFY(big.widthTw() >= 30000 && big.heightTw() >= 24000); // the frame counts
        QVERIFY(left < 0 && top < 0);
        // Before its first showing a window is centred on the frame it will
        // get: once shown and framed, it is centred on the same place.
        big.showForm();
        big.centreer();
        QCOMPARE(big.leftTw(), left);
        QCOMPARE(big.topTw(), top);
    }

    void stopShowsTheClosingScreen()
    {
        ProgramFixture f;
        frminfo *info = openClosingScreen(f);
        QVERIFY(info);
        QCOMPARE(visibleForms(f.program()), QStringList{"frminfo"});
        QVERIFY(f.program().mainEnabled());
        QCOMPARE(info->parentWidget(), f.program().mainWindow()->innerArea());
        QCOMPARE(info->teller, 0);
        QVERIFY(info->Timer1->isEnabled());
        QCOMPARE(info->Timer1->interval(), 75);
        QCOMPARE(info->ProgressBar1->minimum(), 0);
        QCOMPARE(info->ProgressBar1->maximum(), 150);
        QCOMPARE(info->ProgressBar1->value(), 0);
        QCOMPARE(info->ProgressBar1->parentWidget(), info->StatusBar1);
        QCOMPARE(info->ProgressBar1->geometry(), info->StatusBar1->partRect(1));
        QVERIFY(info->ProgressBar1->isVisible());
        QCOMPARE(info->StatusBar1->panelText(1), QStringLiteral("Velmoran,educatieve software voor de basisschool"));
        QVERIFY(!info->lblgeld->caption().isEmpty());
        QCOMPARE(info->lblmemo->caption(), QStringLiteral("Voor jou gemaakt door "));
        QCOMPARE(info->lblmening->caption(), QStringLiteral("software om te trainen"));
        QCOMPARE(info->lblinstituut->caption(), QStringLiteral("Velmoran"));
    }

    void closingScreenTickByTick()
    {
        ProgramFixture f;
        frminfo *info = openClosingScreen(f);
        info->Timer1->setEnabled(false); // the test makes the ticks
        const QString text = QStringLiteral("Velmoran,educatieve software voor de basisschool");
        const int blank = QFontMetrics(info->font()).horizontalAdvance(QLatin1Char(' ')) * 15;
        const int n = int(rb::num::roundHalfEven(2000.0 / blank));
        QVERIFY(n > 10);
        const QString padded = QString(n, QLatin1Char(' ')) + text;

        QString expected = padded;
        for (int tick = 1; tick <= 150; ++tick) {
            expected = expected.isEmpty() ? padded : expected.mid(1);
            info->Timer1->tick();
            QCOMPARE(info->StatusBar1->panelText(1), expected);
            QCOMPARE(info->ProgressBar1->value(), tick);
            QCOMPARE(info->teller, tick);
            QVERIFY(!f.ended());
            if (tick == 1)
                QCOMPARE(expected, QString(n - 1, QLatin1Char(' ')) + text);
        }
        QVERIFY(padded.size() < 149); // the text wrapped round within the count
        info->Timer1->tick();
        QCOMPARE(f.endCount(), 1);
        QVERIFY(!info->isVisible());
        QVERIFY(!info->Timer1->isEnabled());
        QCOMPARE(info->ProgressBar1->parentWidget(), info);
        QVERIFY(!info->ProgressBar1->isVisibleTo(info));
        QCOMPARE(info->ProgressBar1->value(), 150);
        QVERIFY(f.program().hasEnded());
    }

    void menuDuringTheCountStillEndsTheProgram()
    {
        ProgramFixture f;
        frminfo *info = openClosingScreen(f);
        info->Timer1->setEnabled(false);
        for (int i = 0; i < 40; ++i)
            info->Timer1->tick();
        auto *main = f.program().mainWindowAs<MDIForm2>();
        main->aftrek2->trigger();
        QVERIFY(f.program().existing("frmkiesbasis")->isVisible());
        QVERIFY(!main->isEnabled());
        for (int i = 40; i < 151; ++i)
            info->Timer1->tick();
        QCOMPARE(f.endCount(), 1);
        QVERIFY(!f.program().existing("frmkiesbasis")->isVisible());
    }

    void realTimerEndsTheProgramAfterAboutElevenSeconds()
    {
        ProgramFixture f;
        frminfo *info = openClosingScreen(f);
        QTRY_VERIFY_WITH_TIMEOUT(info->teller >= 3, 2000);
        QVERIFY(!f.ended());
    }

    void everyPictureAWindowNamesExists()
    {
        ProgramFixture f;
        for (const QString &name : rb::Program::formNames())
            QVERIFY2(f.program().form(name), qPrintable(name));
        QCOMPARE(rb::missingPictures(), QStringList());
    }

    // A hidden window gives back its native window and drawing buffer, and
    // comes back on its next show as it was left: its place, its texts, the
    // control that had the focus.
    void aHiddenWindowGivesBackItsBufferAndKeepsItsState()
    {
        ProgramFixture f;
        rb::Form *w = openExercise(f, QStringLiteral("cmdtienvergelijk"), QStringLiteral("frmtienenvergelijk"));
        QVERIFY(w);
        auto *info = ctl<rb::Label>(w, QStringLiteral("lblinfor"));
        info->setCaption(QStringLiteral(" kept "));
        w->move(w->pos() + QPoint(7, 5));
        const QPoint at = w->pos();
        auto *stop = ctl<QWidget>(w, QStringLiteral("Command1"));
        stop->setFocus();
        w->hideForm();
        QTRY_VERIFY(!w->windowHandle());
        w->showForm();
        QVERIFY(w->windowHandle());
        QCOMPARE(w->pos(), at);
        QCOMPARE(info->caption(), QStringLiteral(" kept "));
        QCOMPARE(w->focusWidget(), stop);
    }

    void closingTheMainWindowEndsTheProgram()
    {
        ProgramFixture f;
        f.program().mainWindow()->close();
        QCOMPARE(f.endCount(), 1);
    }

    // Every board, menu, chooser, drill and exercise is owned by the main
    // window, so that a window manager keeps it above the main window, also
    // after a hidden window gave back its native window; the introduction and
    // the closing screen live inside the main window.
    void everyWindowIsOwnedByTheMainWindow()
    {
        ProgramFixture f;
        QWindow *main = f.program().mainWindow()->windowHandle();
        QVERIFY(main);
        for (const QString &name : rb::Program::formNames()) {
            if (name == QLatin1String("frminfo"))
                continue; // starts the end of the program
            rb::Form *form = f.program().form(name);
            QVERIFY2(form, qPrintable(name));
            if (name == QLatin1String("frmmecenaat1")) {
                QCOMPARE(form->kind(), rb::Form::Kind::Child);
                QVERIFY(f.program().mainWindow()->isAncestorOf(form));
                continue;
            }
            QCOMPARE(form->kind(), rb::Form::Kind::TopLevel);
            QVERIFY2(!form->parentWidget(), qPrintable(name)); // a disabled main window leaves it usable
            for (int showing = 1; showing <= 2; ++showing) {
                form->showForm();
                QVERIFY2(form->windowHandle(), qPrintable(name));
                QVERIFY2(form->windowHandle()->transientParent() == main,
                         qPrintable(QStringLiteral("%1, showing %2").arg(name).arg(showing)));
                form->hideForm();
                QTRY_VERIFY2(!form->windowHandle(), qPrintable(name)); // the native window is given back
            }
        }
        auto *closing = f.program().form(QStringLiteral("frminfo"));
        QCOMPARE(closing->kind(), rb::Form::Kind::Child);
        QVERIFY(f.program().mainWindow()->isAncestorOf(closing));
    }

    // Windows of a fixed design size offer no minimise and no maximise: a
    // minimised exercise would leave the child before the disabled main
    // window. The frame names its boxes, so that a window manager does not
    // offer them all.
    void noWindowOffersMinimiseOrMaximise()
    {
        ProgramFixture f;
        for (const QString &name : rb::Program::formNames()) {
            rb::Form *form = f.program().form(name);
            if (form->kind() != rb::Form::Kind::TopLevel)
                continue;
            const Qt::WindowFlags flags = form->windowFlags();
            QVERIFY2(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)), qPrintable(name));
            QVERIFY2(flags & (Qt::CustomizeWindowHint | Qt::FramelessWindowHint), qPrintable(name));
            QVERIFY2(form->minimumSize() == form->maximumSize(), qPrintable(name));
        }
    }

    // The disabled main window cannot be closed (close box, Alt+F4) nor
    // minimised while a board or an exercise is in use; once enabled again
    // (the closing screen), closing it ends the program.
    void theDisabledMainWindowStaysAsItIs()
    {
        ProgramFixture f;
        rb::Form *w = openExercise(f, QStringLiteral("cmdsplits"), QStringLiteral("frmsplits"));
        QVERIFY(w && w->isVisible());
        QMainWindow *main = f.program().mainWindow();
        QVERIFY(!main->isEnabled());

        QCloseEvent close;
        QApplication::sendEvent(main, &close);
        QVERIFY(!close.isAccepted());
        QVERIFY(!f.ended());
        QVERIFY(w->isVisible());
        QVERIFY(main->isVisible());

        const Qt::WindowStates before = main->windowState();
        main->setWindowState(before | Qt::WindowMinimized);
        QTRY_COMPARE(main->windowState(), before);
        QVERIFY(w->isVisible());

        click(ctl(w, "cmdstop"));
        rb::Form *board = f.program().existing(QStringLiteral("frmkiesbasis"));
        QVERIFY(board && board->isVisible());
        QVERIFY(!main->isEnabled());
        QApplication::sendEvent(main, &close);
        QVERIFY(!f.ended());

        click(ctl(board, "cmdstop")); // the closing screen enables the main window
        QVERIFY(main->isEnabled());
        QCloseEvent again;
        QApplication::sendEvent(main, &again);
        QVERIFY(again.isAccepted());
        QCOMPARE(f.endCount(), 1);
    }

    // A click on the disabled main window (or Alt+Tab, a taskbar) makes the
    // window manager activate it: it hands the keyboard straight back to the
    // window on top, to the control that had the focus, and what the child
    // types goes on where it was.
    void theDisabledMainWindowHandsTheKeyboardBack_data()
    {
        QTest::addColumn<int>("road");
        for (int i = 0; i < int(std::size(kKeyboardRoads)); ++i)
            QTest::newRow(kKeyboardRoads[i].name) << i;
    }
    void theDisabledMainWindowHandsTheKeyboardBack()
    {
        QFETCH(int, road);
        const KeyboardRoad &r = kKeyboardRoads[road];
        ProgramFixture f;
        rb::Form *top = r.open(f);
        QVERIFY(top && top->isVisible());
        QMainWindow *main = f.program().mainWindow();
        QVERIFY(!main->isEnabled());
        QTRY_VERIFY(top->isActiveWindow());
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && top->isAncestorOf(focus));
        const QString typed = QString::fromLatin1(r.typed);
        auto *box = qobject_cast<QLineEdit *>(focus);
        QCOMPARE(bool(box), !typed.isEmpty());
        QTest::keyClicks(nullptr, typed); // to whatever has the keyboard

        ActivationCount mainActivated(main);
        main->activateWindow();
        QTRY_VERIFY(mainActivated.count > 0);
        QTRY_VERIFY(top->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), focus);
        QVERIFY(top->isVisible());
        if (box) {
            QCOMPARE(box->text(), typed);
            QCOMPARE(box->cursorPosition(), typed.size());
            QTest::keyClicks(nullptr, QStringLiteral("0"));
            QCOMPARE(box->text(), typed + QStringLiteral("0"));
        }
    }

    // A message box waiting for the child's OK gets the keyboard back, not
    // the window beneath it.
    void aMessageBoxGetsTheKeyboardBack()
    {
        ProgramFixture f;
        drills::DrillWindow *drill = openDrill(f, true, QStringLiteral("Cmd20"), QStringLiteral("train20"));
        click(drill->cmdstart);
        QTRY_VERIFY(drill->isActiveWindow());
        QMainWindow *main = f.program().mainWindow();
        bool handedBack = false;
        MessageBoxes boxes([&] {
            QWidget *box = QApplication::activeModalWidget();
            if (handedBack || !box)
                return;
            handedBack = true;
            main->activateWindow();
            QTRY_VERIFY(main->isActiveWindow() || box->isActiveWindow());
            QTRY_VERIFY(box->isActiveWindow());
        });
        QTest::keyClicks(nullptr, QStringLiteral("a"));
        QVERIFY(handedBack);
        QCOMPARE(boxes.seen.size(), 1);
        // Where the keyboard goes once the box is answered is the window
        // manager's choice; the drill's answer box keeps the focus within it.
        QVERIFY(drill->isVisible());
        QCOMPARE(drill->focusWidget(), drill->txtAntwoord);
    }

    // A minimised exercise comes straight back with the keyboard, also where
    // the window manager gave it to the main window meanwhile.
    void aMinimisedExerciseComesBackWithTheKeyboard()
    {
        ProgramFixture f;
        auto *w = openExercise<frmsplits>(f, QStringLiteral("cmdsplits"));
        click(w->cmdoefen);
        click(w->cmdstartoef);
        click(w->optoef[5]);
        QTRY_VERIFY(w->isActiveWindow());
        QTest::keyClicks(nullptr, QStringLiteral("4"));
        w->setWindowState(w->windowState() | Qt::WindowMinimized);
        f.program().mainWindow()->activateWindow();
        QTRY_VERIFY(!w->isMinimized());
        QTRY_VERIFY(w->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), w->txtantwoord[0]);
        QTest::keyClicks(nullptr, QStringLiteral("2"));
        QCOMPARE(w->txtantwoord[0]->text(), QStringLiteral("42"));
    }

    // The enabled main window (the introduction) keeps the keyboard.
    void theEnabledMainWindowKeepsTheKeyboard()
    {
        ProgramFixture f;
        QMainWindow *main = f.program().mainWindow();
        QVERIFY(main->isEnabled());
        main->activateWindow();
        QTRY_VERIFY(main->isActiveWindow());
        QTest::qWait(50);
        QVERIFY(main->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), ctl(f.program().existing("frmmecenaat1"), "cmdkombinnen"));
    }
};

REKENBORD_TEST_MAIN(TestShell)
#include "tst_shell.moc"
