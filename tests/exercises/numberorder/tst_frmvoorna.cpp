// The number line, driven as a child does it: a start typed or pasted,
// three blanks, the answers typed, CONTROLE, retries, STOP and reopening.

#include "exercises/numberorder/frmvoorna.h"
#include "support/harness.h"

using namespace rbtest;
using rb::rnd::forRange;

namespace {
frmvoorna *open(ProgramFixture &f) { return openExercise<frmvoorna>(f, "cmdgetalvoorna"); }

// What the eleven cells show, "_" for an empty one.
QString cells(frmvoorna *w)
{
    // The string lists the cells in the order of lblcijfer, so every expected string below
    // compares cell by cell from the left.
    QStringList l;
    for (rb::Label *c : w->lblcijfer)
        l << (c->caption().isEmpty() ? QStringLiteral("_") : c->caption());
    return l.join(QLatin1Char(' '));
}
QList<int> openBoxes(frmvoorna *w)
{
    QList<int> l;
    // Each visible box contributes its own index(), so the result names blank positions, such as
    // {2, 5, 8}, and not places in the list.
    for (rb::TextBox *t : w->txtcijfer)
        if (t->isVisible())
            l << t->index();
    return l;
}
QString buttons(frmvoorna *w)
{
    // Each widget shows its letter when visible and '-' otherwise, so "S---X" means only START and
    // STOP are in sight.
    return visibleLetters({{w->cmdstart, 'S'}, {w->cmdcontroleer, 'C'}, {w->lblcontrole, 'c'},
                           {w->imgpijlcontrole, '>'}, {w->cmdstop, 'X'}});
}
QString counters(frmvoorna *w)
{
    // Made, right and wrong joined by slashes: "3/1/2" reads as three answers checked, one right
    // and two wrong.
    return w->lblgemaakt->caption() + "/" + w->lbljuist->caption() + "/" + w->lblfout->caption();
}
// The draws of three blanks.
QList<double> blanks(int a, int b, int c) { return {forRange(a, 10, 0), forRange(b, 10, 0), forRange(c, 10, 0)}; }
// Types into a box as a child does: a click in it, then the keys.
void typeInto(rb::TextBox *box, const QString &text)
{
    // Focus comes first, so the box is the focus widget when the keys arrive, as it would be after
    // a click in it.
    box->setFocus();
    type(box, text);
}
// A start number with the blanks 2, 5, 8.
void startWith(ProgramFixture &f, frmvoorna *w, const QString &startText)
{
    w->txtstart->setText(startText);
    // The draws are queued before the click because START takes them at once; blanks(2, 5, 8)
    // empties cells 2, 5 and 8.
    f.script(blanks(2, 5, 8));
    click(w->cmdstart);
}
} // namespace

// Every slot builds its own ProgramFixture and window, so no counters, draws or focus carry over
// between tests.
class TestFrmvoorna : public QObject
{
    Q_OBJECT
private slots:
    void opensFromTheBoard()
    {
        ProgramFixture f;
        frmvoorna *w = open(f);
        QVERIFY(w);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmvoorna"});
        // The board behind stays disabled for as long as the exercise is open.
        QVERIFY(!f.program().mainEnabled());
        QCOMPARE(w->caption(), QStringLiteral("Getallen aanvullen op een getallenlijn"));
        QCOMPARE(w->size(), QSize(921, 526));
        // Before any START all eleven cells show "0", not blanks.
        QCOMPARE(cells(w), QStringLiteral("0 0 0 0 0 0 0 0 0 0 0"));
        QCOMPARE(w->lblcijfer[0]->font().pixelSize(), 48); // 36 points
        QCOMPARE(openBoxes(w), QList<int>());
        // At rest only START and STOP are in sight; the check and its arrow appear only after
        // typing.
        QCOMPARE(buttons(w), QStringLiteral("S---X"));
        QCOMPARE(counters(w), QStringLiteral("0/0/0"));
        QCOMPARE(w->lblkies->caption(), QStringLiteral("Typ in het vakje een getal tussen 0 en 90 "));
        QCOMPARE(w->cmdstart->toolTip(), QStringLiteral("alle splitsingen "));
        QCOMPARE(w->cmdcontroleer->toolTip(), QStringLiteral("controleer"));
        QCOMPARE(w->focusWidget(), w->txtstart);
        QCOMPARE(w->lblcijfer[3]->geometry(), QRect(261, 112, 73, 57));
        QCOMPARE(w->txtcijfer[10]->geometry(), QRect(832, 176, 73, 63));
    }

    void startTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("inBox");   // what the start box shows after START
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<int>("start");
        const QList<double> b = blanks(2, 5, 8);
        // Start draws go before the blank draws because START settles the start number first and
        // then draws the blanks.
        const auto drawn = [&b](QList<double> starts) { return starts + b; };
        // An empty start box is read as 0 and then shows "0".
        QTest::newRow("empty") << "" << false << "0" << b << 0;
        QTest::newRow("2,5 typed key by key") << "2,5" << false << "2,5" << b << 2;
        // 2,5 gives 2 and 3,5 gives 4, so a half goes to the even neighbour.
        QTest::newRow("3,5") << "3,5" << false << "3,5" << b << 4;
        QTest::newRow("90") << "90" << false << "90" << b << 90;
        // A start above 90 is replaced by a draw, here 37. A typed 90 is accepted, as the row
        // before shows.
        QTest::newRow("90,4 is above 90") << "90,4" << false << "90,4" << drawn({forRange(37, 100, 1)}) << 37;
        // A drawn start of 90 or more is drawn again: 95 and 90 are refused and 12 is kept.
        QTest::newRow("91, drawn again at 90 and above")
            << "91" << false << "91" << drawn({forRange(95, 100, 1), forRange(90, 100, 1), forRange(12, 100, 1)})
            << 12;
        QTest::newRow("100000") << "100000" << false << "100000" << drawn({forRange(89, 100, 1)}) << 89;
        QTest::newRow("-5 pasted") << "-5" << true << "-5" << b << -5;
        // Typed key by key the minus sign is dropped, while the same text pasted keeps it.
        QTest::newRow("-5 typed loses its sign") << "-5" << false << "5" << b << 5;
        // -40000 pasted leads to a draw, here 1, while -32768 pasted in the next row is kept as
        // the start.
        QTest::newRow("-40000 pasted") << "-40000" << true << "-40000" << drawn({forRange(1, 100, 1)}) << 1;
        QTest::newRow("-32768 pasted") << "-32768" << true << "-32768" << b << -32768;
        // Text that does not read as a number empties the box, and the start becomes 0.
        QTest::newRow("7a empties the box") << "7a" << false << "0" << b << 0;
        QTest::newRow("a lone comma") << "," << false << "0" << b << 0;
    }
    void startTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, pasted);
        QFETCH(QString, inBox);
        QFETCH(QList<double>, draws);
        QFETCH(int, start);
        ProgramFixture f;
        frmvoorna *w = open(f);
        // Inserting the whole text skips the key-by-key filtering that type() goes through.
        if (pasted)
            w->txtstart->insert(text);
        else
            type(w->txtstart, text);
        f.script(draws);
        click(w->cmdstart);
        QCOMPARE(w->txtstart->text(), inBox);
        QCOMPARE(w->start, start);
        QStringList expected;
        for (int i = 0; i <= 10; ++i)
            expected << (i == 2 || i == 5 || i == 8 ? QStringLiteral("_") : QString::number(start + i));
        QCOMPARE(cells(w), expected.join(' '));
        // After START the cells use a smaller font than at opening, 40 pixels against 48.
        QCOMPARE(w->lblcijfer[0]->font().pixelSize(), 40); // 30 points
    }

    void blanksAreDrawnUntilTheyIncrease()
    {
        ProgramFixture f;
        frmvoorna *w = open(f);
        type(w->txtstart, "40");
        // The blanks are drawn again until they strictly increase: (5, 3, 7) falls, (4, 4, 9)
        // falls on the tie, and (0, 4, 9) is kept.
        f.script(blanks(5, 3, 7) + blanks(4, 4, 9) + blanks(0, 4, 9));
        click(w->cmdstart);
        QCOMPARE(QList<int>({w->a, w->b, w->c}), QList<int>({0, 4, 9}));
        QCOMPARE(cells(w), QStringLiteral("_ 41 42 43 _ 45 46 47 48 _ 50"));
        QCOMPARE(openBoxes(w), QList<int>({0, 4, 9}));
        // Focus goes to the first open box, here box 0.
        QCOMPARE(w->focusWidget(), w->txtcijfer[0]);
        // While the answers are being typed, every button is hidden.
        QCOMPARE(buttons(w), QStringLiteral("-----"));
    }

    void onlyTheThirdBoxOffersTheCheck()
    {
        ProgramFixture f;
        frmvoorna *w = open(f);
        startWith(f, w, "10");
        typeInto(w->txtcijfer[2], "12");
        typeInto(w->txtcijfer[5], "15");
        // Typing in the first two blanks offers nothing. Only the box of the last blank, here 8,
        // brings up the check.
        QCOMPARE(buttons(w), QStringLiteral("-----"));
        typeInto(w->txtcijfer[8], "x"); // removed at once, yet it offers the check
        QCOMPARE(w->txtcijfer[8]->text(), QString());
        // START and STOP stay hidden until the check is done.
        QCOMPARE(buttons(w), QStringLiteral("-Cc>-"));
        // Letters and lone signs leave no trace in any box.
        typeInto(w->txtcijfer[5], "a");
        QCOMPARE(w->txtcijfer[5]->text(), QString());
        typeInto(w->txtcijfer[2], "-");
        QCOMPARE(w->txtcijfer[2]->text(), QString());
    }

    void aCheckWithMixedAnswers_data()
    {
        QTest::addColumn<QStringList>("answers"); // typed into the blanks 2, 5, 8 of the start 40
        QTest::addColumn<QString>("counts");
        QTest::addColumn<QString>("cellsAfter");
        QTest::addColumn<QList<int>>("stillOpen");
        QTest::newRow("three right") << QStringList{"42", "45", "48"} << "3/3/0"
                                     << "40 41 42 43 44 45 46 47 48 49 50" << QList<int>{};
        QTest::newRow("three wrong") << QStringList{"41", "0", "99"} << "3/0/3"
                                     << "40 41 _ 43 44 _ 46 47 _ 49 50" << QList<int>{2, 5, 8};
        // An empty box and "abc" count wrong, while " 48 " with spaces counts right and fills cell
        // 8.
        QTest::newRow("empty, letters, blanks") << QStringList{"", "abc", " 48 "} << "3/1/2"
                                                << "40 41 _ 43 44 _ 46 47 48 49 50" << QList<int>{2, 5};
        // "42,0" counts right for 42; "-3" and "48,5" count wrong.
        QTest::newRow("decimal forms") << QStringList{"42,0", "-3", "48,5"} << "3/1/2"
                                       << "40 41 42 43 44 _ 46 47 _ 49 50" << QList<int>{5, 8};
    }
    void aCheckWithMixedAnswers()
    {
        QFETCH(QStringList, answers);
        QFETCH(QString, counts);
        QFETCH(QString, cellsAfter);
        QFETCH(QList<int>, stillOpen);
        ProgramFixture f;
        frmvoorna *w = open(f);
        startWith(f, w, "40");
        const int blank[3] = {2, 5, 8};
        for (int k = 0; k < 3; ++k)
            if (!answers[k].isEmpty())
                w->txtcijfer[blank[k]]->insert(answers[k]); // pasted whole
        QCOMPARE(buttons(w), QStringLiteral("-Cc>-"));
        click(w->cmdcontroleer);
        QCOMPARE(counters(w), counts);
        QCOMPARE(cells(w), cellsAfter);
        QCOMPARE(openBoxes(w), stillOpen);
        // After a check every box is emptied, including the open ones, and so is the start box.
        for (rb::TextBox *t : w->txtcijfer)
            QCOMPARE(t->text(), QString());
        QCOMPARE(w->txtstart->text(), QString());
        QCOMPARE(w->focusWidget(), w->txtstart);
        QCOMPARE(buttons(w), QStringLiteral("S---X"));
    }

    void retriesCountAsWritten()
    {
        ProgramFixture f;
        frmvoorna *w = open(f);
        startWith(f, w, "40");
        typeInto(w->txtcijfer[2], "42");
        typeInto(w->txtcijfer[8], "1");
        click(w->cmdcontroleer);
        // 42 is right, while the empty blank 5 and the "1" in blank 8 are wrong.
        QCOMPARE(counters(w), QStringLiteral("3/1/2"));
        QCOMPARE(openBoxes(w), QList<int>({5, 8}));
        // Box 5 again: no CONTROLE yet; box 8 offers it.
        typeInto(w->txtcijfer[5], "45");
        // Typing in an earlier blank after a check leaves START and STOP in sight and offers no
        // check.
        QCOMPARE(buttons(w), QStringLiteral("S---X"));
        typeInto(w->txtcijfer[8], "48");
        // Now all five are in sight at once: START, the check, its label, its arrow and STOP.
        QCOMPARE(buttons(w), QStringLiteral("SCc>X"));
        click(w->cmdcontroleer);
        // Blank 2, already right, reads "0" and counts nowhere.
        QCOMPARE(counters(w), QStringLiteral("5/3/2"));
        QCOMPARE(cells(w), QStringLiteral("40 41 42 43 44 45 46 47 48 49 50"));
        QCOMPARE(openBoxes(w), QList<int>());
    }

    void anEmptyBlankZeroIsRightEveryTime()
    {
        ProgramFixture f;
        frmvoorna *w = open(f);
        f.script(blanks(0, 1, 2));
        click(w->cmdstart);
        // With no start typed, START writes "0" into the start box.
        QCOMPARE(w->txtstart->text(), QStringLiteral("0"));
        typeInto(w->txtcijfer[2], "5");
        click(w->cmdcontroleer);
        // Blank 0 is right with an empty box, because an empty box reads as 0. Blank 1 (empty) and
        // blank 2 ("5") are wrong.
        QCOMPARE(counters(w), QStringLiteral("3/1/2"));
        QCOMPARE(cells(w), QStringLiteral("0 _ _ 3 4 5 6 7 8 9 10"));
        // The retry reads the solved blank 0 as "0" again: right once more.
        typeInto(w->txtcijfer[2], "2");
        click(w->cmdcontroleer);
        // All three blanks count again, so made goes from 3 to 6: blanks 0 and 2 are right, and
        // blank 1 is wrong.
        QCOMPARE(counters(w), QStringLiteral("6/3/3"));
        QCOMPARE(cells(w), QStringLiteral("0 _ 2 3 4 5 6 7 8 9 10"));
        QCOMPARE(openBoxes(w), QList<int>{1});
    }

    void startClearsEveryOldAnswer()
    {
        ProgramFixture f;
        frmvoorna *w = open(f);
        startWith(f, w, "40");
        typeInto(w->txtcijfer[8], "1");
        click(w->cmdcontroleer);
        // The empty blanks 2 and 5 and the "1" in blank 8 are all wrong, so all three stay open.
        QCOMPARE(openBoxes(w), QList<int>({2, 5, 8}));
        typeInto(w->txtcijfer[2], "7");
        typeInto(w->txtcijfer[8], "9");
        QCOMPARE(buttons(w), QStringLiteral("SCc>X"));
        typeInto(w->txtstart, "20");
        f.script(blanks(1, 3, 6));
        click(w->cmdstart);
        // START replaces the old blanks with the new draw and empties the boxes that had been
        // typed in.
        QCOMPARE(openBoxes(w), QList<int>({1, 3, 6}));
        for (rb::TextBox *t : w->txtcijfer)
            QCOMPARE(t->text(), QString());
        QCOMPARE(cells(w), QStringLiteral("20 _ 22 _ 24 25 _ 27 28 29 30"));
        // START leaves the check that the typing offered in sight.
        QCOMPARE(buttons(w), QStringLiteral("-Cc>-"));
        click(w->cmdcontroleer);
        // The second check finds three empty boxes, all wrong: made 3 + 3 = 6, wrong 3 + 3 = 6.
        QCOMPARE(counters(w), QStringLiteral("6/0/6"));
        QCOMPARE(buttons(w), QStringLiteral("S---X"));
    }

    void stopAndOpenAgain()
    {
        ProgramFixture f;
        frmvoorna *w = open(f);
        startWith(f, w, "40");
        typeInto(w->txtcijfer[8], "48");
        click(w->cmdcontroleer);
        QCOMPARE(counters(w), QStringLiteral("3/1/2"));
        typeInto(w->txtstart, "12");
        click(w->cmdstop);
        // STOP leaves only the chooser in sight. The board stays disabled, and the chooser is
        // enabled.
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        QVERIFY(!f.program().mainEnabled());
        QVERIFY(f.program().existing("frmkiesbasis")->isEnabled());
        click(ctl(f.program().existing("frmkiesbasis"), "cmdgetalvoorna"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frmvoorna"});
        // Reopening resets the counters.
        QCOMPARE(counters(w), QStringLiteral("0/0/0"));
        // Unlike the first opening, the cells are empty rather than "0", and they keep the
        // 40-pixel font.
        QCOMPARE(cells(w), QStringLiteral("_ _ _ _ _ _ _ _ _ _ _"));
        QCOMPARE(w->lblcijfer[5]->font().pixelSize(), 40); // 30 points
        QCOMPARE(openBoxes(w), QList<int>());
        // The "12" typed before STOP is gone.
        QCOMPARE(w->txtstart->text(), QString());
        QCOMPARE(buttons(w), QStringLiteral("S---X"));
        QCOMPARE(w->focusWidget(), w->txtstart);
    }
};

REKENBORD_TEST_MAIN(TestFrmvoorna)
#include "tst_frmvoorna.moc"
