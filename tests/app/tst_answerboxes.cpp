// Bad input in every answer box of the program: every text box a child can
// type into, found through the registry and the windows' own controls, gets
// empty, signed, huge, exponent, decimal, blank, lettered and non-ASCII
// answers, and every way the window has of checking them (Enter, then each
// of its buttons). See support/answerboxes.h for what is expected.

#include "support/answerboxes.h"
#include "support/harness.h"

using namespace rbtest;

class TestAnswerBoxes : public QObject
{
    Q_OBJECT
private slots:
    void badInputInEveryAnswerBox()
    {
        ChildSession session(11);
        QList<WindowBoxes> report;
        const QList<AnswerBox> boxes = findAnswerBoxes(session, &report);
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
        QStringList found;
        for (const AnswerBox &box : boxes) {
            windows.insert(box.window);
            found << box.window + QLatin1Char(' ') + box.box;
            faults += tryAwkwardTexts(session, box, badAnswers());
        }
        qInfo("%d answer boxes in %d windows, %d texts each", int(boxes.size()), int(windows.size()),
              int(badAnswers().size()));
        qInfo().noquote() << "boxes:" << found.join(QStringLiteral(", "));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY2(unreached.isEmpty(),
                 qPrintable(QLatin1String("boxes the sweep never typed into (give their window opening steps in "
                                          "support/answerboxes.cpp, or list them there as display boxes): ")
                            + unreached.join(QLatin1String(", "))));
    }
};

REKENBORD_TEST_MAIN(TestAnswerBoxes)
#include "tst_answerboxes.moc"
