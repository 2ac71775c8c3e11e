// What assistive technology learns of the painted controls: role, name and
// state of each kind of control, the name change a new caption announces,
// and the first board read as a screen reader reads it.

#include "boards/frmkiesbasis.h"
#include "boards/frmkiesbasis2.h"
#include "common/ui/board.h"
#include "common/ui/controls.h"
#include "common/ui/optionbutton.h"
#include "common/ui/program.h"
#include "support/accessibility.h"
#include "support/harness.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

using namespace rbtest;

namespace {

// The controls of the table, each made in a frame that also holds a shape
// and a line.
QWidget *makeControl(const QString &kind, QWidget *frame)
{
    if (kind.startsWith(QLatin1String("label"))) {
        auto *l = new rb::Label(frame);
        l->setCaption(kind == QLatin1String("label on two lines") ? QStringLiteral("klik op\r\nSTART")
                                                                    : QStringLiteral(" dat is juist"));
        return l;
    }
    if (kind == QLatin1String("frame")) {
        auto *f = new rb::Frame(frame);
        f->setCaption(QStringLiteral("tientallen"));
        return f;
    }
    if (kind.startsWith(QLatin1String("picture"))) {
        auto *p = new rb::Picture(frame);
        p->setPicture(QStringLiteral("imglicht"), QStringLiteral("imglichtgroen"));
        if (kind == QLatin1String("picture with a name"))
            p->setAccessibleName(QStringLiteral("groen licht"));
        else
            p->setToolTip(QStringLiteral("Velmoran")); // a description, not a name
        return p;
    }
    auto *b = kind == QLatin1String("option button") ? new rb::OptionButton(frame) : new rb::Button(frame);
    if (kind == QLatin1String("button with a caption") || kind == QLatin1String("option button")) {
        b->setCaption(QStringLiteral("+ 1"));
    } else {
        b->setGraphical(true);
        b->setPicture(QPixmap(32, 32));
        b->setToolTip(QStringLiteral("STOP"));
        if (kind == QLatin1String("face button with a name"))
            b->setAccessibleName(QStringLiteral("getallen vergelijken "));
    }
    return b;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    void controls_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("change"); // "", "hide" or "disable"
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("invisible");
        QTest::addColumn<bool>("disabled");
        auto row = [](const char *tag, const char *kind, const char *change, QAccessible::Role role,
                      const QString &name, bool invisible = false, bool disabled = false) {
            QTest::newRow(tag) << QString::fromLatin1(kind) << QString::fromLatin1(change) << int(role) << name
                               << invisible << disabled;
        };
        const QString juist = QStringLiteral(" dat is juist");
        row("label", "label", "", QAccessible::StaticText, juist);
        row("label on two lines", "label on two lines", "", QAccessible::StaticText, QStringLiteral("klik op\nSTART"));
        row("hidden label", "label", "hide", QAccessible::StaticText, juist, true);
        row("disabled label", "label", "disable", QAccessible::StaticText, juist, false, true);
        row("frame", "frame", "", QAccessible::Grouping, QStringLiteral("tientallen"));
        row("hidden frame", "frame", "hide", QAccessible::Grouping, QStringLiteral("tientallen"), true);
        row("picture", "picture", "", QAccessible::Graphic, QString());
        row("picture with a name", "picture with a name", "", QAccessible::Graphic, QStringLiteral("groen licht"));
        row("hidden picture", "picture with a name", "hide", QAccessible::Graphic, QStringLiteral("groen licht"),
            true);
        row("button with a caption", "button with a caption", "", QAccessible::Button, QStringLiteral("+ 1"));
        row("face button", "face button", "", QAccessible::Button, QStringLiteral("STOP"));
        row("face button with a name", "face button with a name", "", QAccessible::Button,
            QStringLiteral("getallen vergelijken "));
        row("disabled face button", "face button", "disable", QAccessible::Button, QStringLiteral("STOP"),
            false, true);
        row("hidden face button", "face button", "hide", QAccessible::Button, QStringLiteral("STOP"), true);
        row("option button", "option button", "", QAccessible::RadioButton, QStringLiteral("+ 1"));
    }

    void controls()
    {
        QFETCH(QString, kind);
        QFETCH(QString, change);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(bool, invisible);
        QFETCH(bool, disabled);

        ProgramFixture f; // the program installs the interfaces, as it does in main()
        QWidget window;
        window.resize(400, 300);
        auto *frame = new rb::Frame(&window);
        frame->setGeometry(0, 0, 400, 300);
        new rb::Shape(frame);
        auto *line = new rb::Line(frame);
        line->setPoints(0, 0, 600, 600);
        QWidget *control = makeControl(kind, frame);
        control->setGeometry(10, 20, 100, 40);
        window.show();
        if (change == QLatin1String("hide"))
            control->hide();
        else if (change == QLatin1String("disable"))
            control->setEnabled(false);

        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
        QVERIFY(iface);
        QCOMPARE(int(iface->role()), role);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QCOMPARE(bool(iface->state().invisible), invisible);
        QCOMPARE(bool(iface->state().disabled), disabled);
        if (!invisible)
            QCOMPARE(iface->rect(), QRect(control->mapToGlobal(QPoint(0, 0)), control->size()));

        // In the tree: the frame's only child, the shape and the line left out.
        QAccessibleInterface *group = QAccessible::queryAccessibleInterface(frame);
        QCOMPARE(group->childCount(), 1);
        QCOMPARE(group->child(0), iface);
        QCOMPARE(group->indexOfChild(iface), 0);
        QCOMPARE(iface->parent(), group);
    }

    // The toolkit's own label tells what the painted label tells.
    void labelAnswersAsTheToolkitLabel()
    {
        ProgramFixture f;
        QWidget window;
        auto *painted = new rb::Label(&window);
        painted->setCaption(QStringLiteral(" dat is juist"));
        auto *toolkit = new QLabel(QStringLiteral(" dat is juist"), &window);
        window.show();
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(painted);
        QAccessibleInterface *b = QAccessible::queryAccessibleInterface(toolkit);
        QCOMPARE(a->role(), b->role());
        QCOMPARE(a->text(QAccessible::Name), b->text(QAccessible::Name));
    }

    // A new caption is what assistive technology reads at once, and it is
    // announced, so that a verdict is read out when it appears; the same
    // caption again is not announced.
    void newCaptionIsAnnounced()
    {
        ProgramFixture f;
        QWidget window;
        auto *label = new rb::Label(&window);
        auto *frame = new rb::Frame(&window);
        window.show();
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(label);
        QCOMPARE(read->text(QAccessible::Name), QString());

        static QList<QPair<QObject *, QString>> heard;
        heard.clear();
        const auto previous = QAccessible::installUpdateHandler([](QAccessibleEvent *e) {
            if (e->type() == QAccessible::NameChanged)
                heard.append({e->object(), e->accessibleInterface()->text(QAccessible::Name)});
        });
        label->setCaption(QStringLiteral(" dat is juist"));
        label->setCaption(QStringLiteral(" dat is juist"));
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral(" dat is juist"));
        label->setCaption(QStringLiteral("fout\r\nprobeer opnieuw"));
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral("fout\nprobeer opnieuw"));
        frame->setCaption(QStringLiteral("tientallen"));
        frame->setCaption(QStringLiteral("tientallen"));
        QAccessible::installUpdateHandler(previous);

        // The toolkit hands events on only while a screen reader listens.
        if (!QAccessible::isActive())
            QSKIP("no assistive technology on this platform: announcements are not passed on");
        const QList<QPair<QObject *, QString>> expected{{label, QStringLiteral(" dat is juist")},
                                                        {label, QStringLiteral("fout\nprobeer opnieuw")},
                                                        {frame, QStringLiteral("tientallen")}};
        QCOMPARE(heard, expected);
    }

    // The first board read through its accessible tree: every text the child
    // sees, every button named, no shapes or lines.
    void firstBoardReadsAsShown()
    {
        ProgramFixture f;
        rb::Form &board = f.openFirstBoard();
        hover(ctl(&board, QStringLiteral("cmdsplits"))); // fills the description panel
        QVERIFY(board.isVisible());

        const QList<Heard> tree = accessibleTree(&board);
        QHash<QObject *, Heard> byObject;
        for (const Heard &h : tree) {
            QVERIFY2(h.linked, qPrintable(h.object->objectName()));
            QVERIFY2(!qobject_cast<rb::Shape *>(h.object) && !qobject_cast<rb::Line *>(h.object),
                     qPrintable(h.object->objectName()));
            byObject.insert(h.object, h);
        }

        int texts = 0;
        for (rb::Label *l : board.findChildren<rb::Label *>()) {
            if (!l->isVisible() || l->caption().isEmpty())
                continue;
            QVERIFY2(byObject.contains(l), qPrintable(l->objectName()));
            QCOMPARE(byObject[l].role, QAccessible::StaticText);
            QCOMPARE(byObject[l].name, rb::Label::displayText(l->caption()));
            QVERIFY(!byObject[l].state.invisible);
            ++texts;
        }
        QVERIFY(texts > 0);
        const QString description = rb::Label::displayText(ctl<rb::Label>(&board, "lblbord")->caption());
        QVERIFY(description.contains(QStringLiteral(" splitsing memoriseren")));

        int buttons = 0;
        for (rb::Button *b : board.findChildren<rb::Button *>()) {
            QVERIFY2(byObject.contains(b), qPrintable(b->objectName()));
            QCOMPARE(bool(byObject[b].state.invisible), !b->isVisible());
            if (!b->isVisible())
                continue;
            QVERIFY2(!byObject[b].name.trimmed().isEmpty(), qPrintable(b->objectName()));
            ++buttons;
        }
        QCOMPARE(buttons, 37); // STOP and the 36 exercise buttons
        QCOMPARE(byObject[ctl(&board, "cmdstop")].name, QStringLiteral("STOP"));
        QCOMPARE(byObject[ctl(&board, "cmdsplits")].name, QStringLiteral("LEER EN OEFEN DE SPLITSING VAN DE GETALLEN"));
        QCOMPARE(byObject[ctl(&board, "cmdweek")].name, QStringLiteral("Dagen van de week"));
        QCOMPARE(byObject[ctl(&board, "cmdgelijkplus")].name, QStringLiteral("Getalbeelden, gelijk maken door +"));
        QVERIFY(QAccessible::queryAccessibleInterface(ctl(&board, "cmdsplits"))
                    ->text(QAccessible::Description)
                    .contains(QStringLiteral(" splitsing memoriseren")));

        // STOP pressed through assistive technology leaves the board as a click does.
        QAccessibleInterface *stop = QAccessible::queryAccessibleInterface(ctl(&board, "cmdstop"));
        stop->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!board.isVisible());
    }

    // Every picture-only button of every window, shown or not yet, has a
    // name to read: a screen reader, and the teacher's STOP of the
    // random-input test, find a STOP sign by it.
    void everyPictureButtonHasAName()
    {
        ProgramFixture f;
        QStringList nameless;
        for (const QString &name : rb::Program::formNames()) {
            rb::Form *form = f.program().form(name);
            QVERIFY2(form, qPrintable(name));
            for (rb::Button *b : form->findChildren<rb::Button *>()) {
                if (!b->isGraphical() || b->picture().isNull() || !b->caption().trimmed().isEmpty())
                    continue;
                QAccessibleInterface *ai = QAccessible::queryAccessibleInterface(b);
                if (!ai || ai->text(QAccessible::Name).trimmed().isEmpty())
                    nameless << name + QLatin1Char('/') + b->objectName();
            }
        }
        for (const QString &b : std::as_const(nameless))
            qWarning().noquote() << "no name:" << b;
        QCOMPARE(nameless.size(), 0);
    }

    // A screen reader tells the text boxes of a window apart: every box has
    // a name of its own in its window, and the name leaves what the box
    // shows alone.
    void everyTextBoxHasANameOfItsOwn()
    {
        ProgramFixture f;
        QStringList faults;
        int boxes = 0;
        for (const QString &name : rb::Program::formNames()) {
            rb::Form *form = f.program().form(name);
            QList<QWidget *> list;
            for (QLineEdit *t : form->findChildren<QLineEdit *>())
                list << t;
            for (QTextEdit *t : form->findChildren<QTextEdit *>())
                list << t;
            QHash<QString, QString> seen;
            for (QWidget *box : std::as_const(list)) {
                ++boxes;
                QAccessibleInterface *ai = QAccessible::queryAccessibleInterface(box);
                const QString heard = ai ? ai->text(QAccessible::Name) : QString();
                const QString where = name + QLatin1Char('/') + box->objectName();
                if (heard.trimmed().isEmpty())
                    faults << where + QStringLiteral(": no name");
                else if (seen.contains(heard))
                    faults << where + QStringLiteral(": \"") + heard + QStringLiteral("\" as ") + seen[heard];
                seen.insert(heard, box->objectName());
                if (auto *line = qobject_cast<QLineEdit *>(box); line && ai)
                    QCOMPARE(ai->text(QAccessible::Value), line->text());
            }
        }
        for (const QString &fault : std::as_const(faults))
            qWarning().noquote() << fault;
        QVERIFY(boxes > 400);
        QCOMPARE(faults.size(), 0);
    }

    // Board buttons are read by the caption of the window they open, told
    // apart by the first line of their description where two windows share
    // a caption; no two buttons of a board sound the same.
    void boardButtonsAreNamedByTheirWindows_data()
    {
        QTest::addColumn<QString>("board");
        QTest::newRow("first board") << QStringLiteral("frmkiesbasis");
        QTest::newRow("second board") << QStringLiteral("frmkiesbasis2");
    }

    void boardButtonsAreNamedByTheirWindows()
    {
        QFETCH(QString, board);
        ProgramFixture f;
        auto *b = static_cast<rb::Board *>(f.program().form(board));
        QHash<QString, QString> seen;
        int buttons = 0;
        const auto &targets = board == QLatin1String("frmkiesbasis") ? frmkiesbasis::buttonTargets()
                                                                     : frmkiesbasis2::buttonTargets();
        for (const auto &[button, target] : targets) {
            rb::Form *window = f.program().form(target);
            QVERIFY2(window, qPrintable(target));
            QAccessibleInterface *ai = QAccessible::queryAccessibleInterface(b->button(button));
            const QString heard = ai->text(QAccessible::Name);
            QString caption = window->caption().trimmed();
            if (caption.isEmpty()) // a window without a title bar
                caption = window->accessibleName();
            QVERIFY2(heard.startsWith(caption), qPrintable(button + QStringLiteral(": ") + heard));
            QVERIFY2(!seen.contains(heard), qPrintable(button + QStringLiteral(" sounds as ") + seen[heard]));
            seen.insert(heard, button);
            QCOMPARE(ai->text(QAccessible::Description), b->button(button)->accessibleDescription());
            ++buttons;
        }
        QCOMPARE(buttons, board == QLatin1String("frmkiesbasis") ? 36 : 12);
    }

    // Windows without a title bar (the plus/min chooser, the drills) are
    // announced by a name of their own when they come up.
    void windowsWithoutATitleBarHaveANameOfTheirOwn()
    {
        ProgramFixture f;
        QHash<QString, QString> seen;
        for (const QString &name : rb::Program::formNames()) {
            rb::Form *form = f.program().form(name);
            if (form->hasTitleBar() || form->kind() != rb::Form::Kind::TopLevel)
                continue;
            const QString heard = QAccessible::queryAccessibleInterface(form)->text(QAccessible::Name);
            QVERIFY2(!heard.trimmed().isEmpty(), qPrintable(name));
            QVERIFY2(!seen.contains(heard), qPrintable(name + QStringLiteral(" sounds as ") + seen[heard]));
            seen.insert(heard, name);
            QVERIFY2(form->caption().isEmpty(), qPrintable(name)); // no caption was added
        }
        QVERIFY(seen.size() >= 29); // the chooser and the 28 drills
    }
};

REKENBORD_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
