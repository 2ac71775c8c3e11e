// The verdict of CONTROLE in the two fill-in windows, called directly: which
// of the three blanks are right and what the counters add. The windows
// themselves are driven in tst_frmvoorna and tst_frmvoorna100.

#include "exercises/numberorder/fillin.h"
#include "support/harness.h"

namespace {
// "+" for a blank whose box is in sight, "-" for one whose box went at an
// earlier check.
std::array<BlankAnswer, 3> answers(const QStringList &texts, const QList<int> &numbers, const QString &inSight)
{
    std::array<BlankAnswer, 3> a;
    for (int i = 0; i < 3; ++i)
        a[i] = {texts[i], numbers[i], inSight[i] == QLatin1Char('+')};
    return a;
}
} // namespace

class TestFillIn : public QObject
{
    Q_OBJECT
private slots:
    void checkRule_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QString>("inSight");
        QTest::addColumn<QString>("right"); // "R" right, "-" not, per blank
        QTest::addColumn<int>("rightCount");
        QTest::addColumn<int>("wrongCount");
        const QList<int> line{42, 45, 48};
        QTest::newRow("three right") << QStringList{"42", "45", "48"} << line << "+++" << "RRR" << 3 << 0;
        QTest::newRow("three wrong") << QStringList{"41", "0", "99"} << line << "+++" << "---" << 0 << 3;
        QTest::newRow("zero, letters, blanks") << QStringList{"0", "abc", " 48 "} << line << "+++" << "--R" << 1 << 2;
        QTest::newRow("decimal forms") << QStringList{"42,0", "-3", "48,5"} << line << "+++" << "R--" << 1 << 2;
        QTest::newRow("thousands point") << QStringList{"1.042", "45", "48"} << QList<int>{1042, 45, 48} << "+++"
                                         << "RRR" << 3 << 0;
        QTest::newRow("huge") << QStringList{"99999999999", "45", "48"} << line << "+++" << "-RR" << 2 << 1;
        // A blank solved earlier reads "0": it counts nowhere, unless its
        // number is 0, which is right once more.
        QTest::newRow("solved earlier") << QStringList{"0", "45", "1"} << line << "-++" << "-R-" << 1 << 1;
        QTest::newRow("solved 0 again") << QStringList{"0", "0", "2"} << QList<int>{0, 1, 2} << "-++" << "R-R" << 2 << 1;
    }
    void checkRule()
    {
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, numbers);
        QFETCH(QString, inSight);
        QFETCH(QString, right);
        QFETCH(int, rightCount);
        QFETCH(int, wrongCount);
        const BlankCheck check = checkBlanks(answers(texts, numbers, inSight));
        QString seen;
        for (bool r : check.right)
            seen += r ? QLatin1Char('R') : QLatin1Char('-');
        QCOMPARE(seen, right);
        QCOMPARE(check.rightCount, rightCount);
        QCOMPARE(check.wrongCount, wrongCount);
    }
};

REKENBORD_TEST_MAIN(TestFillIn)
#include "tst_fillin.moc"
