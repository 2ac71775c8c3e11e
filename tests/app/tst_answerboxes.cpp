// Bad input in every answer box of the program: every text box a child can
// type into, found through the registry and the windows' own controls, gets
// empty, signed, huge, exponent, decimal, blank, lettered and non-ASCII
// answers, and every way the window has of checking them (Enter, then each
// of its buttons); the boxes of a large group (the cells of a hundred
// field) share the texts out. See support/answerboxes.h for what is expected.

#include "support/answerboxes.h"
#include "support/harness.h"

using namespace rbtest;

class TestAnswerBoxes : public QObject
{
    Q_OBJECT
private slots:
    void badInputInEveryAnswerBox()
    {
        QList<WindowBoxes> report;
        // CI runs the sweep in shares, side by side (tests/CMakeLists.txt).
        const QStringList share = sweepShare();
        if (!share.isEmpty())
            qInfo().noquote() << "windows of this share:" << share.join(QStringLiteral(", "));
        QList<AnswerBox> boxes;
        {
            ChildSession session(11);
            boxes = findAnswerBoxes(session, &report, share);
        }
        QStringList unreached;
        for (const WindowBoxes &w : std::as_const(report)) {
            qInfo("%s: typed into %s%s", qPrintable(w.window),
                  w.reached.isEmpty() ? "nothing" : qPrintable(w.reached.join(QLatin1String(", "))),
                  w.unreached.isEmpty() ? ""
                                        : qPrintable(QLatin1String("; could not reach ")
                                                     + w.unreached.join(QLatin1String(", "))));
            for (const QString &box : w.unreached)
                unreached << w.window + QLatin1Char('/') + box;
        }
        if (boxes.isEmpty())
            QSKIP("No window has a text box a child can type into yet; every box is checked here as soon as "
                  "a registered window has one.");
        QStringList faults;
        QSet<QString> windows;
        int typings = 0;
        for (const AnswerBox &box : boxes) {
            windows.insert(box.window);
            const QStringList texts = textsFor(box, boxes, badAnswers());
            typings += int(texts.size());
            QElapsedTimer took;
            took.start();
            // Every box in a fresh program: what the texts did to one box
            // (a drill's game played out, a series ended) does not close
            // the next one.
            ChildSession session(11);
            faults += tryAwkwardTexts(session, box, texts);
            qInfo("%s %s: %d texts in %lld ms", qPrintable(box.window), qPrintable(box.box), int(texts.size()),
                  took.elapsed());
        }
        qInfo("%d answer boxes in %d windows, %d texts typed (up to %d per box)", int(boxes.size()),
              int(windows.size()), typings, int(badAnswers().size()));
        QStringList names = windows.values();
        names.sort();
        qInfo("windows: %s", qPrintable(names.join(QStringLiteral(", "))));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY2(unreached.isEmpty(),
                 qPrintable(QLatin1String("boxes the sweep never typed into (give their window opening steps in "
                                          "support/answerboxes.cpp, or list them there as display boxes): ")
                            + unreached.join(QLatin1String(", "))));
    }
};

int main(int argc, char *argv[])
{
    // One share of the sweep may take longer than QtTest's five minutes on a
    // busy machine; the test's own watchdog still stops a step that hangs.
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "570000");
    QApplication app(argc, argv);
    rbtest::prepareApplication();
    TestAnswerBoxes tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_answerboxes.moc"
