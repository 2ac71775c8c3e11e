// The counter of the exercise series.

#include "common/ui/series.h"
#include "support/harness.h"

class TestSeries : public QObject
{
    Q_OBJECT
private slots:
    void telgemaaktStopsAtTheTopOf16Bits()
    {
        rb::Label label;
        int counter = 32766;
        rb::telgemaakt(counter, &label);
        QCOMPARE(label.caption(), QStringLiteral("32767"));
        rb::telgemaakt(counter, &label);
        QCOMPARE(counter, 32767);
    }
};

REKENBORD_TEST_MAIN(TestSeries)
#include "tst_series.moc"
