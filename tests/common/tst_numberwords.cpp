// The Dutch number words and the routine that writes them into a word label.

#include "common/rules/numberwords.h"
#include "support/harness.h"

namespace {

// Every word as a child reads it, 0 to 100.
const QStringList kWords{
    "nul", "een", "twee", "drie", "vier", "vijf", "zes", "zeven", "acht", "negen",
    "tien", "elf", "twaalf", "dertien", "veertien", "vijftien", "zestien", "zeventien", "achttien", "negentien",
    "twintig", "eenentwintig", "tweeëntwintig", "drieëntwintig", "vierentwintig", "vijfentwintig",
    "zesentwintig", "zevenentwintig", "achtentwintig", "negenentwintig",
    "dertig", "eenendertig", "tweeëndertig", "drieëndertig", "vierendertig", "vijfendertig",
    "zesendertig", "zevenendertig", "achtendertig", "negenendertig",
    "veertig", "eenenveertig", "tweeënveertig", "drieënveertig", "vierenveertig", "vijfenveertig",
    "zesenveertig", "zevenenveertig", "achtenveertig", "negenenveertig",
    "vijftig", "eenenvijftig", "tweeënvijftig", "drieënvijftig", "vierenvijftig", "vijfenvijftig",
    "zesenvijftig", "zevenenvijftig", "achtenvijftig", "negenenvijftig",
    "zestig", "eenenzestig", "tweeënzestig", "drieënzestig", "vierenzestig", "vijfenzestig",
    "zesenzestig", "zevenenzestig", "achtenzestig", "negenenzestig",
    "zeventig", "eenenzeventig", "tweeënzeventig", "drieënzeventig", "vierenzeventig", "vijfenzeventig",
    "zesenzeventig", "zevenenzeventig", "achtenzeventig", "negenenzeventig",
    "tachtig", "eenentachtig", "tweeëntachtig", "drieëntachtig", "vierentachtig", "vijfentachtig",
    "zesentachtig", "zevenentachtig", "achtentachtig", "negenentachtig",
    "negentig", "eenennegentig", "tweeënnegentig", "drieënnegentig", "vierennegentig", "vijfennegentig",
    "zesennegentig", "zevenennegentig", "achtennegentig", "negenennegentig",
    "honderd"};

} // namespace

class TestNumberWords : public QObject
{
    Q_OBJECT
private slots:
    // The table size is checked first so that kWords[n] stays in range for every n from 0 to 100.
    void everyWord_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("word");
        QCOMPARE(kWords.size(), 101);
        for (int n = 0; n <= 100; ++n)
            QTest::addRow("%d", n) << n << kWords[n];
    }
    // Each number from 0 to 100 must give the table word both from the int and from its digits
    // typed as text.
    void everyWord()
    {
        QFETCH(int, n);
        QFETCH(QString, word);
        QCOMPARE(rb::getalwoord(n), word);

        // The same word comes from the digits in a number box.
        QCOMPARE(rb::woordVanTekst(QString::number(n)), std::optional<QString>(word));

        // One word in lower case; the diaeresis (U+00EB) exactly where the
        // units are 2 or 3 from 22 to 93.
        QVERIFY(!word.contains(QLatin1Char(' ')) && !word.contains(QLatin1Char('-')));
        QCOMPARE(word, word.toLower());
        // For example, 42 has units 2, so "tweeënveertig" carries one ë, while 12 ("twaalf") and
        // 20 ("twintig") carry none. The n < 100 condition leaves "honderd" out.
        const bool diaeresis = n > 20 && n < 100 && (n % 10 == 2 || n % 10 == 3);
        QCOMPARE(word.contains(QChar(0x00EB)), diaeresis);
        QCOMPARE(word.count(QChar(0x00EB)), diaeresis ? 1 : 0);
    }

    // Outside 0 to 100 the result is an empty string, including at both 16-bit ends.
    void outsideTheTableThereIsNoWord()
    {
        for (int n : {-32768, -1, 101, 1000, 32767})
            QCOMPARE(rb::getalwoord(n), QString());
    }

    // Fractions ("12,5"), values out of range ("101", "-1"), words, exponents, hex, misplaced
    // signs, several periods and a non-ASCII digit all give no word.
    void textsThatAreNoWholeNumberHaveNoWord_data()
    {
        QTest::addColumn<QString>("text");
        for (const char *t : {"", " ", "abc", "twee", "101", "-1", "100,5", "12,5", "0,1", "1e2", "0x10",
                              "99999999999999999999", "1e999", "53.0.0", "--5", "+", "5-", "٥"})
            QTest::newRow(t) << QString::fromUtf8(t);
    }
    void textsThatAreNoWholeNumberHaveNoWord()
    {
        QFETCH(QString, text);
        QCOMPARE(rb::woordVanTekst(text), std::nullopt);
    }

    // Surrounding blanks, leading zeros, a whole value written with a comma, a plus sign and minus
    // zero still map to the word for their value.
    void numbersWrittenOtherwiseStillReadAsTheirValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("word");
        QTest::newRow("blanks") << " 53 " << "drieënvijftig";
        QTest::newRow("leading zero") << "053" << "drieënvijftig";
        QTest::newRow("whole with a comma") << "60,0" << "zestig";
        QTest::newRow("plus sign") << "+7" << "zeven";
        QTest::newRow("minus zero") << "-0" << "nul";
    }
    void numbersWrittenOtherwiseStillReadAsTheirValue()
    {
        QFETCH(QString, text);
        QFETCH(QString, word);
        QCOMPARE(rb::woordVanTekst(text), std::optional<QString>(word));
    }
};

REKENBORD_TEST_MAIN(TestNumberWords)
#include "tst_numberwords.moc"
