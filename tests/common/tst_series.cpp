// The exercise series: the counter of exercises done, and NIEUW of the
// ten-box series windows, driven as a child does it.

#include "common/ui/series.h"
#include "support/harness.h"

using namespace rbtest;

class TestSeries : public QObject
{
    Q_OBJECT
private slots:
    // The counter starts one below 32767. The first call raises it to 32767 and writes that on the
    // label; the second call leaves it there instead of wrapping.
    void telgemaaktStopsAtTheTopOf16Bits()
    {
        rb::Label label;
        int counter = 32766;
        rb::telgemaakt(counter, &label);
        QCOMPARE(label.caption(), QStringLiteral("32767"));
        rb::telgemaakt(counter, &label);
        QCOMPARE(counter, 32767);
    }

    // After a check, NIEUW gives every answer box the window's own text,
    // colour and ink back, hides the rewards, writes "nog eens ?", puts the
    // count at zero and offers STOP and START again.
    void nieuwGivesTheBoxesTheirOwnLookBack_data()
    {
        // Each row names the board button that opens a series window, that window's object name,
        // and the text, background and ink its answer boxes must get back. Only the number
        // sequences boxes get "?" back; the others get an empty text.
        QTest::addColumn<QString>("boardButton");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("back");
        QTest::addColumn<QColor>("fore");
        QTest::newRow("number rows") << "cmdgetalrij"
                                     << "frmgetalrij" << "" << QColor(0xEB, 0xE8, 0x70) << QColor(0x2C, 0x36, 0xBC);
        QTest::newRow("smaller and larger") << "cmdgrootklein"
                                            << "frmgrootklein" << "" << QColor(0xE7, 0x66, 0x27)
                                            << QColor(0xFF, 0xFF, 0x22);
        QTest::newRow("number sequences") << "cmdgetalreeks"
                                          << "frmgetalreeks"
                                          << "?" << QColor(0x72, 0x38, 0x38) << QColor(0xFF, 0xFF, 0x0F);
        QTest::newRow("hundred field block") << "cmd100veldrijen"
                                             << "Frm100veldrijen" << "" << QColor(255, 255, 255) << QColor(0, 0, 0);
        QTest::newRow("previous and next ten") << "cmdtienbepaal"
                                               << "frm100veldtiental" << "" << QColor(255, 255, 255)
                                               << QColor(0, 0, 179);
    }
    void nieuwGivesTheBoxesTheirOwnLookBack()
    {
        QFETCH(QString, boardButton);
        QFETCH(QString, window);
        QFETCH(QString, text);
        QFETCH(QColor, back);
        QFETCH(QColor, fore);
        ProgramFixture f;
        // Scripting the random source fixes the exercise that each run gets.
        f.script({}, 0.5);
        // qobject_cast gives null when the opened window is not an rb::Series, and the QVERIFY
        // then reports it.
        auto *w = qobject_cast<rb::Series *>(openExercise(f, boardButton, window));
        QVERIFY(w);
        // One letter per button in the order STOP, START, NIEUW, CONTROLE, with "-" for a hidden
        // button, as the expected strings show.
        const auto buttons = [w] {
            return visibleLetters({{w->cmdstop, 'X'}, {w->cmdstart, 'S'}, {w->cmdnieuw, 'N'}, {w->cmdcontrole, 'C'}});
        };
        // START comes first; then every visible answer box gets "7" and hidden boxes are skipped.
        click(w->cmdstart);
        for (rb::TextBox *box : w->txtinvul)
            if (box->isVisible())
                type(box, "7");
        click(w->cmdcontrole);
        QCOMPARE(buttons(), QStringLiteral("--N-"));
        QVERIFY(!w->lblbeloning->caption().isEmpty());
        // The check must have recoloured the first box, or the restore below would prove nothing.
        QVERIFY(w->txtinvul[0]->backColor() != back); // judged

        click(w->cmdnieuw);
        // All the boxes are checked, hidden ones too, so NIEUW must reset every box and not only
        // the ones that were used.
        for (rb::TextBox *box : w->txtinvul) {
            QCOMPARE(box->text(), text);
            QCOMPARE(box->backColor(), back);
            QCOMPARE(box->foreColor(), fore);
        }
        QCOMPARE(shown(w->imgbloem) + shown(w->imgvlinder), 0);
        QCOMPARE(w->lblbeloning->caption(), QStringLiteral("nog eens ?"));
        QCOMPARE(w->lblteller->caption(), QStringLiteral("0"));
        // Back to the buttons before START: only STOP and START show.
        QCOMPARE(buttons(), QStringLiteral("XS--"));
    }
};

REKENBORD_TEST_MAIN(TestSeries)
#include "tst_series.moc"
