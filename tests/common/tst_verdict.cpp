// The verdict scale at the end of a series.

#include "common/rules/verdict.h"
#include "support/harness.h"

class TestVerdict : public QObject
{
    Q_OBJECT
private slots:
    void oordeel_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("r");
        QTest::addColumn<QString>("text");
        const QStringList scale{"dat is super",       "dat is uitstekend",        "dat is prima",
                                "dat is goed",        "dat gaat al aardig",       "je moet nog wat oefenen ",
                                "vraag best even hulp "};
        // Each row picks the scale text at index n - r, the number of wrong answers, capped at 6.
        // So N=15 with r=12 gives three wrong and "dat is goed", and seven or more wrong give the
        // last text. The trailing spaces belong to the expected texts.
        for (int n : {10, 14, 15})
            for (int r = 0; r <= n; ++r)
                QTest::addRow("N=%d r=%d", n, r) << n << r << scale[qMin(n - r, 6)];
    }
    void oordeel()
    {
        QFETCH(int, n);
        QFETCH(int, r);
        QFETCH(QString, text);
        // oordeel takes the count of right answers first and the total second.
        QCOMPARE(rb::oordeel(r, n), text);
    }
};

REKENBORD_TEST_MAIN(TestVerdict)
#include "tst_verdict.moc"
