// The way into the drills and back: the second board's drill entry, the
// plus/min chooser, the addition menu with its hover descriptions and frame
// colours, a drill and its STOP, the menu's end button.

#include "exercises/drills/drill.h"
#include "exercises/drills/frmSplash.h"
#include "exercises/drills/frmbasis.h"
#include "support/drills.h"

using namespace rbtest;
using drills::DrillWindow;

namespace {

const QColor kDarkRed(192, 0, 0), kDarkGreen(0, 64, 0);

frmbasis *openMenu(ProgramFixture &f)
{
    frmSplash *chooser = openChooser(f);
    click(chooser->cmdplus);
    return qobject_cast<frmbasis *>(f.program().existing("frmbasis"));
}

QString panel(frmbasis *m) { return m->txtinfo->text(); }

} // namespace

class TestDrillRoad : public QObject
{
    Q_OBJECT
private slots:
    void chooserFromTheSecondBoard()
    {
        ProgramFixture f;
        frmSplash *chooser = openChooser(f);
        QVERIFY(chooser);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmSplash"});
        QVERIFY(!f.program().mainEnabled());
        QVERIFY(!chooser->hasTitleBar());
        QCOMPARE(chooser->size(), rb::twSize(8085, 4695));
        QCOMPARE(chooser->lblProductName->caption(), QStringLiteral("kies hier"));
        QCOMPARE(chooser->cmdplus->caption(), QStringLiteral("plus"));
        QCOMPARE(chooser->cmdmin->caption(), QStringLiteral("min"));
        QCOMPARE(chooser->focusWidget(), chooser->cmdplus);
        // The board's buttons wait disabled.
        rb::Form *board = f.program().existing("frmkiesbasis2");
        QVERIFY(!ctl(board, "cmdtrainer")->isEnabled());

        // "plus": the menu beside the chooser.
        click(chooser->cmdplus);
        QCOMPARE(visibleForms(f.program()), QStringList({"frmSplash", "frmbasis"}));
        auto *menu = qobject_cast<frmbasis *>(f.program().existing("frmbasis"));
        QCOMPARE(menu->caption(), QStringLiteral("KIES OM DE OPTELLING TE OEFENEN"));
        QCOMPARE(menu->focusWidget(), menu->Cmdeinde);
        QVERIFY(!f.program().mainEnabled());
        // The end button: back to the chooser.
        click(menu->Cmdeinde);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmSplash"});
        // The chooser's STOP: back to the board, its buttons on again.
        click(chooser->Command1);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis2"});
        QVERIFY(ctl(board, "cmdtrainer")->isEnabled());
        QVERIFY(!f.program().mainEnabled());
        // The chooser comes back where it was.
        const QPoint where = chooser->pos();
        click(ctl(board, "cmdtrainer"));
        QVERIFY(chooser->isVisible());
        QCOMPARE(chooser->pos(), where);
    }

    // Each of the fourteen buttons shows its own drill and hides the menu;
    // "min" shows the subtraction menu beside the chooser.
    void everyButtonOpensItsDrill()
    {
        ProgramFixture f;
        frmbasis *menu = openMenu(f);
        const QList<std::pair<const char *, const char *>> buttons{
            {"Cmd20", "train20"},   {"Cmd30", "train30"},   {"Cmd40", "train40"},       {"Cmd50", "train50"},
            {"Cmd60", "train60"},   {"Cmd70", "train70"},   {"Cmd80", "train80"},       {"Cmd90", "train90"},
            {"Cmd100", "train100"}, {"cmdsom10", "frmsom10"}, {"cmdtene", "frmtene"}, {"cmdtientien", "tientien"},
            {"Cmdeenbij", "teleen"}, {"cmdtienbij", "teltien"}};
        frmSplash *chooser = qobject_cast<frmSplash *>(f.program().existing("frmSplash"));
        for (const auto &[button, drill] : buttons) {
            click(chooser->cmdplus);
            QVERIFY(menu->isVisible());
            click(menu->button(button));
            QVERIFY2(!menu->isVisible(), button);
            rb::Form *w = f.program().existing(drill);
            QVERIFY2(w && w->isVisible(), drill);
            QVERIFY(menu->isEnabled());
        }
        QCOMPARE(menu->frameTE->backColor(), kDarkGreen);
        QCOMPARE(menu->frameT->backColor(), kDarkGreen);
        click(chooser->cmdmin);
        QVERIFY(f.program().existing("frmminbasis")->isVisible());
        QVERIFY(chooser->isVisible());
        QVERIFY(!f.program().mainEnabled());
    }

    // What a move over each part of the menu writes into the panel.
    void hoverDescriptions_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        const char *tot = " Tientallen en eenheden plus tientallen en eenheden tot ";
        for (const char *n : {"20", "30", "40", "50", "60", "70", "80", "90", "100"})
            QTest::newRow(n) << QStringLiteral("Cmd") + n << QString::fromLatin1(tot) + n;
        QTest::newRow("cmdsom10") << "cmdsom10" << "Eenheden aanvullen tot 10 ";
        QTest::newRow("cmdtene") << "cmdtene" << " Tientallen plus eenheden ";
        QTest::newRow("cmdtientien") << "cmdtientien" << " Tientallen plus tientallen ";
        QTest::newRow("Cmdeenbij") << "Cmdeenbij" << " Tientallen eenheden plus eenheden";
        QTest::newRow("cmdtienbij") << "cmdtienbij" << "Tientallen eenheden plus tientallen";
        QTest::newRow("Cmdeinde") << "Cmdeinde" << " Tot de volgende keer. ";
        QTest::newRow("frameTE") << "frameTE" << " Het eerste getal bestaat uit tientallen en eenheden";
        QTest::newRow("frameT") << "frameT" << " Het eerste getal bestaat uit tientallen of uit tientallen en eenheden";
        QTest::newRow("paw 0") << "imgvoet(0)" << frmbasis::dankwoord();
        QTest::newRow("paw 8") << "imgvoet(8)" << frmbasis::dankwoord();
        QTest::newRow("paw 10") << "imgvoet(10)" << frmbasis::dankwoord();
        QTest::newRow("paw 18") << "imgvoet(18)" << frmbasis::dankwoord();
    }
    void hoverDescriptions()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        ProgramFixture f;
        frmbasis *menu = openMenu(f);
        QWidget *c = ctl(menu, control);
        QVERIFY(c);
        hover(c, qobject_cast<rb::Frame *>(c) ? QPoint(c->width() - 6, c->height() - 6) : QPoint(-1, -1));
        QCOMPARE(panel(menu), text);
        // The title and the panel itself change nothing.
        hover(menu->Lblinfo);
        hover(menu->txtinfo);
        QCOMPARE(panel(menu), text);
        // The window and its shapes clear the panel.
        hover(ctl(menu, "shpvelm"), QPoint(10, 10));
        QCOMPARE(panel(menu), QString());
        hover(c, qobject_cast<rb::Frame *>(c) ? QPoint(c->width() - 6, c->height() - 6) : QPoint(-1, -1));
        hover(menu, QPoint(3, menu->height() - 3));
        QCOMPARE(panel(menu), QString());
    }

    // A drill from the menu and back: frame colours, the panel's text kept.
    void drillAndBack()
    {
        ProgramFixture f;
        frmbasis *menu = openMenu(f);
        QCOMPARE(menu->frameTE->backColor(), kDarkRed);
        hover(menu->button("Cmd40"));
        click(menu->button("Cmd40"));
        auto *w = qobject_cast<DrillWindow *>(f.program().existing("train40"));
        QVERIFY(w && w->isVisible());
        QCOMPARE(visibleForms(f.program()), QStringList({"frmSplash", "train40"}));
        QCOMPARE(menu->frameTE->backColor(), kDarkGreen);
        QCOMPARE(menu->frameT->backColor(), kDarkRed);
        QVERIFY(menu->isEnabled());
        // STOP is offered only after a game.
        QVERIFY(!w->cmdstop->isVisible());
        f.script({0.5, 0.5, 0.5});
        click(w->cmdstart);
        for (int i = 0; i < 61; ++i)
            w->Tmrchrono->tick();
        click(w->cmdstop);
        QCOMPARE(visibleForms(f.program()), QStringList({"frmSplash", "frmbasis"}));
        QVERIFY(menu->isEnabled());
        QCOMPARE(panel(menu), QStringLiteral(" Tientallen en eenheden plus tientallen en eenheden tot 40"));
        QCOMPARE(menu->frameTE->backColor(), kDarkGreen);
        // The chooser's "plus" while a drill is open shows the menu again; its
        // button shows the one drill window again.
        click(menu->button("Cmd20"));
        auto *w20 = f.program().existing("train20");
        frmSplash *chooser = qobject_cast<frmSplash *>(f.program().existing("frmSplash"));
        click(chooser->cmdplus);
        QVERIFY(menu->isVisible() && w20->isVisible());
        click(menu->button("Cmd20"));
        QCOMPARE(f.program().existing("train20"), w20);
        QVERIFY(!menu->isVisible());
    }

    // The chooser's STOP leaves an open menu and drill on the screen, also
    // through the closing screen.
    void chooserStopLeavesTheDrillOpen()
    {
        ProgramFixture f;
        frmbasis *menu = openMenu(f);
        click(menu->button("Cmd20"));
        frmSplash *chooser = qobject_cast<frmSplash *>(f.program().existing("frmSplash"));
        click(chooser->Command1);
        QCOMPARE(visibleForms(f.program()), QStringList({"frmkiesbasis2", "train20"}));
        click(ctl(f.program().existing("frmkiesbasis2"), "cmdstop"));
        click(ctl(f.program().existing("frmkiesbasis"), "cmdstop"));
        QVERIFY(f.program().mainEnabled());
        QVERIFY(f.program().existing("train20")->isVisible());
        QVERIFY(f.program().existing("frminfo")->isVisible());
    }
};

REKENBORD_TEST_MAIN(TestDrillRoad)
#include "tst_drillroad.moc"
