// The amount rules of the edit fields and labels, and the regional
// conventions they follow, without any window.
#include "engine/Errors.h"
#include "kit/amounts/AmountText.h"
#include "kit/amounts/Regional.h"
#include "support/TestMain.h"

#include <cmath>
#include <limits>

using namespace larkspan;
using namespace larkspan::amounts;

namespace {
// Puts other conventions in force for one test and restores the previous.
class ConventionsScope {
public:
    // The conventions in force are saved before the new ones go in. QCOMPARE leaves a test
    // function by returning early, and the destructor still puts the saved conventions back, so no
    // test's conventions leak into the next.
    explicit ConventionsScope(const RegionalConventions& conventions) : saved_(RegionalConventions::current())
    {
        RegionalConventions::setCurrent(conventions);
    }
    ~ConventionsScope() { RegionalConventions::setCurrent(saved_); }

private:
    // This copy holds the conventions that were in force when the scope began.
    RegionalConventions saved_;
};

// A null name selects the United States conventions directly. Any name, "C" included, goes through
// QLocale and fromLocale.
RegionalConventions conventionsOf(const char* localeName)
{
    return localeName ? RegionalConventions::fromLocale(QLocale(QLatin1String(localeName)))
                      : RegionalConventions::unitedStates();
}
} // namespace

// Each "_data" slot adds rows for the slot of the same name, and QtTest runs that slot once per
// row, taking the columns with QFETCH.
class TestAmountText : public QObject {
    Q_OBJECT
private slots:
    void readNumber_data();
    void readNumber();
    void readCount_data();
    void readCount();
    void fieldTexts_data();
    void fieldTexts();
    void currencyText_data();
    void currencyText();
    void currencyTextLargeIsScientific();
    void textToCurrency_data();
    void textToCurrency();
    void textToCurrencyErrors_data();
    void textToCurrencyErrors();
    void changeCurrencyStringToFloat();
    void ownCurrencyTextsReadBack_data();
    void ownCurrencyTextsReadBack();
    void largestCurrencyTextsReadBack();
    void stripCurrencySymbols_data();
    void stripCurrencySymbols();
    void parseDateTexts();
    void conventionsFromLocale_data();
    void conventionsFromLocale();
};

void TestAmountText::readNumber_data()
{
    // An empty locale becomes a null name in conventionsOf, which means United States conventions.
    QTest::addColumn<QString>("locale"); // empty: United States conventions
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    // Text that cannot be read gives 0 rather than an error, as the empty, lone-minus, letters and
    // two-point rows show.
    QTest::newRow("empty") << QString() << "" << 0.0;
    QTest::newRow("lone minus") << QString() << "-" << 0.0;
    QTest::newRow("not a number") << QString() << "abc" << 0.0;
    QTest::newRow("two decimal points") << QString() << "1.2.3" << 0.0;
    QTest::newRow("thousands separators") << QString() << "1,234.56" << 1234.56;
    QTest::newRow("with prefix") << QString() << "$1,234.56" << 1234.56;
    QTest::newRow("with suffix") << QString() << "8.7500%" << 8.75;
    QTest::newRow("negative written by code") << QString() << "-80.00" << -80.0;
    QTest::newRow("de_DE grouping") << "de_DE" << "1.234,56" << 1234.56;
    // Under de_DE the point is the thousands separator, so "12.5" reads as 125.
    QTest::newRow("de_DE point is no decimal") << "de_DE" << "12.5" << 125.0;
}

void TestAmountText::readNumber()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, expected);
    // The pointer from qPrintable lives only until the end of this full expression. That is
    // enough, because conventionsOf builds its QLocale from it before returning.
    const ConventionsScope scope(conventionsOf(locale.isEmpty() ? nullptr : qPrintable(locale)));
    QCOMPARE(amounts::readNumber(text), expected);
}

void TestAmountText::readCount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("digits") << "360" << 360;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("lone minus") << "-" << 0;
    // A count with a fraction reads as 0; it is not cut down to 12.
    QTest::newRow("fraction") << "12.5" << 0;
    QTest::newRow("grouped") << "1,200" << 1200;
}

void TestAmountText::readCount()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(amounts::readCount(text), expected);
}

void TestAmountText::fieldTexts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("money grouped") << "money" << 1234.5 << "1,234.50";
    QTest::newRow("money negative") << "money" << -80.0 << "-80.00";
    QTest::newRow("money millions") << "money" << 1234567.891 << "1,234,567.89";
    // -0.001 rounds to zero and is written without a sign, and the rate row below follows the same
    // rule at four decimals.
    QTest::newRow("money tiny negative has no sign") << "money" << -0.001 << "0.00";
    QTest::newRow("rate") << "rate" << 8.75 << "8.7500";
    QTest::newRow("rate tiny negative has no sign") << "rate" << -0.00001 << "0.0000";
    QTest::newRow("count") << "count" << 360.0 << "360";
}

void TestAmountText::fieldTexts()
{
    QFETCH(QString, kind);
    QFETCH(double, value);
    QFETCH(QString, expected);
    const QString text = kind == QLatin1String("money") ? moneyFieldText(value)
                         : kind == QLatin1String("rate") ? rateFieldText(value)
                                                         : countFieldText(static_cast<int>(value));
    QCOMPARE(text, expected);
}

void TestAmountText::currencyText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");
    // Here precision counts significant digits and decimals counts the digits after the point.
    // Negatives are written in parentheses under United States conventions.
    QTest::newRow("positive") << QString() << 1234.5 << 15 << 2 << "$1,234.50";
    QTest::newRow("negative in parentheses") << QString() << -1234.5 << 15 << 2 << "($1,234.50)";
    QTest::newRow("zero") << QString() << 0.0 << 15 << 2 << "$0.00";
    QTest::newRow("negative rounding to zero has no sign") << QString() << -0.004 << 15 << 2 << "$0.00";
    // Ten significant digits keep 123456789.1, and the second decimal is then filled with a zero.
    QTest::newRow("precision 10 keeps ten digits") << QString() << 123456789.126 << 10 << 2 << "$123,456,789.10";
    QTest::newRow("no decimals rounds") << QString() << 1234.56 << 12 << 0 << "$1,235";
    QTest::newRow("decimals filled with zeros") << QString() << 7.0 << 12 << 2 << "$7.00";
    // Thirteen integer digits and two decimals make fifteen digits, which just fit precision 15.
    QTest::newRow("thirteen integer digits keep both decimals")
        << QString() << 9999999999999.99 << 15 << 2 << "$9,999,999,999,999.99";
    QTest::newRow("de_DE positive") << "de_DE" << 1234.5 << 15 << 2 << QString::fromUtf8("1.234,50 €");
    QTest::newRow("de_DE negative") << "de_DE" << -1234.5 << 15 << 2 << QString::fromUtf8("-1.234,50 €");
    // The C locale gives the United States form, parentheses and all.
    QTest::newRow("C locale uses United States") << "C" << -1234.5 << 15 << 2 << "($1,234.50)";
    // Rounded to the precision first: eleven digits are too many for ten.
    QTest::newRow("rounding up past the precision") << QString() << 9999999999.6 << 10 << 2 << "$1E10";
}

void TestAmountText::currencyText()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(int, precision);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    const ConventionsScope scope(conventionsOf(locale.isEmpty() ? nullptr : qPrintable(locale)));
    QCOMPARE(amounts::currencyText(value, precision, decimals), expected);
}

void TestAmountText::currencyTextLargeIsScientific()
{
    // More integer digits than the precision: scientific notation.
    const QString text = amounts::currencyText(1.5e16, 15, 2);
    // Only the "$1.5E" prefix and the "E16" ending are checked, not any middle digits. The
    // negative must be exactly the positive text in parentheses.
    QVERIFY2(text.startsWith(QLatin1String("$1.5E")) && text.endsWith(QLatin1String("E16")), qPrintable(text));
    QCOMPARE(amounts::currencyText(-1.5e16, 15, 2), QStringLiteral("(") + text + QStringLiteral(")"));
    // Arithmetic gone wrong is reported, never shown as "inf".
    QVERIFY_THROWS_EXCEPTION(ArithmeticError, amounts::currencyText(std::numeric_limits<double>::infinity(), 15, 2));
}

void TestAmountText::textToCurrency_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    // The first span of number characters is read. Letters around it are ignored, a second sign or
    // a blank ends it, and a separator after the decimal point ends it too. "12 250.00" reads 12,
    // and the result is rounded to four decimals: 12.345678 becomes 12.3457.
    QTest::newRow("letters around") << "abc 12.5 xyz" << 12.5;
    QTest::newRow("grouped") << "1,234.50" << 1234.5;
    QTest::newRow("leading minus") << "-3.25" << -3.25;
    QTest::newRow("second sign ends the span") << "3-2" << 3.0;
    QTest::newRow("no separator after the decimal one") << "1.5,000" << 1.5;
    QTest::newRow("four decimals") << "12.345678" << 12.3457;
    QTest::newRow("prepayment list line") << "12 250.00" << 12.0;
    QTest::newRow("scientific amount keeps its exponent") << "1.5E3" << 1500.0;
    // Scaling to four decimals once made the largest amounts infinite.
    QTest::newRow("largest amounts stay finite") << "1E305" << 1e305;
}

void TestAmountText::textToCurrency()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    // QCOMPARE on doubles compares fuzzily, so tiny rounding differences do not fail a row.
    QCOMPARE(TextToCurrency(text), expected);
}

void TestAmountText::textToCurrencyErrors_data()
{
    QTest::addColumn<QString>("text");
    // Each row must raise ConversionError whose message is the input followed by " is not a valid
    // currency value!".
    QTest::newRow("nothing of an amount") << "abc";
    QTest::newRow("empty") << "";
    QTest::newRow("currency symbol in the span") << "$12.50";
    QTest::newRow("sign alone") << "x - y";
}

void TestAmountText::textToCurrencyErrors()
{
    QFETCH(QString, text);
    try {
        TextToCurrency(text);
        // This line is reached only when TextToCurrency returns without throwing.
        QFAIL("no conversion error");
    } catch (const ConversionError& e) {
        QCOMPARE(QString::fromStdString(e.what()), text + QStringLiteral(" is not a valid currency value!"));
    }
}

void TestAmountText::changeCurrencyStringToFloat()
{
    // Unlike TextToCurrency, ChangeCurrencyStringToFloat accepts a leading "$", a minus after it,
    // parentheses and an exponent.
    QCOMPARE(ChangeCurrencyStringToFloat(QStringLiteral("$12,345.67")), 12345.67);
    QCOMPARE(ChangeCurrencyStringToFloat(QStringLiteral("$-80.00")), -80.0);
    // The program's own negative and scientific texts read as they show.
    QCOMPARE(ChangeCurrencyStringToFloat(QStringLiteral("($5.00)")), -5.0);
    QCOMPARE(ChangeCurrencyStringToFloat(QStringLiteral("$1.5E16")), 1.5e16);
    QVERIFY_THROWS_EXCEPTION(ConversionError, ChangeCurrencyStringToFloat(QStringLiteral("$abc")));
    QVERIFY_THROWS_EXCEPTION(ConversionError, ChangeCurrencyStringToFloat(QStringLiteral("$")));
}

// Whatever currencyText writes, in any form, reads back as the amount shown.
void TestAmountText::ownCurrencyTextsReadBack_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("precision");
    // Three locales, seven values and two precisions make 42 rows. The empty locale is labelled
    // "US" in the row name.
    for (const char* locale : {"", "de_DE", "fr_FR"})
        for (const double value : {0.0, 1234.5, -1234.5, 1e16, -2.5e20, 9999999999.6, 123456789.126})
            for (const int precision : {10, 15})
                QTest::addRow("%s %g P%d", *locale ? locale : "US", value, precision) << QString::fromLatin1(locale) << value << precision;
}

void TestAmountText::ownCurrencyTextsReadBack()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(int, precision);
    const ConventionsScope scope(conventionsOf(locale.isEmpty() ? nullptr : qPrintable(locale)));
    const QString text = amounts::currencyText(value, precision, 2);
    const std::optional<double> back = amounts::readCurrencyText(text);
    QVERIFY2(back, qPrintable(text));
    // Equal to the text's own figure: rounded to the precision and cents.
    const double shown = QString::number(value, 'g', precision).toDouble();
    QVERIFY2(std::fabs(*back - shown) <= std::max(0.005, std::fabs(shown) * 1e-14), qPrintable(text));
    // Both readers must give exactly the same number for the same text.
    QCOMPARE(amounts::ChangeCurrencyStringToFloat(text), *back);
}

// The largest amounts can round past the largest double in their text
// ("$1.797693135E308"); they still read back, and write the same text again.
void TestAmountText::largestCurrencyTextsReadBack()
{
    // For plus and minus the largest double at three precisions, the text must read back finite
    // and write out the same text again.
    for (const double value : {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()})
        for (const int precision : {10, 12, 15}) {
            const QString text = amounts::currencyText(value, precision, 2);
            const std::optional<double> back = amounts::readCurrencyText(text);
            QVERIFY2(back && std::isfinite(*back), qPrintable(text));
            QCOMPARE(amounts::currencyText(*back, precision, 2), text);
        }
    // An exponent beyond the double range gives no value at all.
    QVERIFY(!amounts::readCurrencyText(QStringLiteral("$1E400")));
}

void TestAmountText::stripCurrencySymbols_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // A sign survives only when it comes from parentheses: "$-80.00" loses its minus. Under de_DE
    // the decimal comma stays and the grouping point goes.
    QTest::newRow("parentheses negative") << QString() << "($1,234.56)" << "-1234.56";
    QTest::newRow("positive") << QString() << "$1,234.56" << "1234.56";
    QTest::newRow("percent") << QString() << "12.5%" << "12.5";
    QTest::newRow("minus sign is dropped") << QString() << "$-80.00" << "80.00";
    QTest::newRow("letters and blanks") << QString() << "USD 1,000.00" << "1000.00";
    QTest::newRow("de_DE keeps the decimal comma") << "de_DE" << QString::fromUtf8("1.234,56 €") << "1234,56";
    // The program's own scientific texts keep their exponent.
    QTest::newRow("scientific term cell") << QString() << " 1E5" << "1E5";
    QTest::newRow("scientific amount") << QString() << " $1.23456789E10" << "1.23456789E10";
    QTest::newRow("scientific negative") << QString() << "($1.5E20)" << "-1.5E20";
}

void TestAmountText::stripCurrencySymbols()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const ConventionsScope scope(conventionsOf(locale.isEmpty() ? nullptr : qPrintable(locale)));
    QCOMPARE(StripCurrencySymbols(text), expected);
}

void TestAmountText::parseDateTexts()
{
    // The year and the month are taken from either side of the blank in "Jan 2000".
    QCOMPARE(ParseYear(QStringLiteral("Jan 2000")), QStringLiteral("2000"));
    QCOMPARE(ParseMonth(QStringLiteral("Jan 2000")), QStringLiteral("Jan"));
}

void TestAmountText::conventionsFromLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("thousands");
    QTest::addColumn<QString>("negative");
    // In these patterns ¤ marks the currency symbol and n the number. The de_DE pattern matches
    // the "-1.234,50 €" form tested above.
    QTest::newRow("en_US") << "en_US" << "." << "," << QString::fromUtf8("(¤n)");
    QTest::newRow("C") << "C" << "." << "," << QString::fromUtf8("(¤n)");
    QTest::newRow("de_DE") << "de_DE" << "," << "." << QString::fromUtf8("-n ¤");
}

void TestAmountText::conventionsFromLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, decimal);
    QFETCH(QString, thousands);
    QFETCH(QString, negative);
    const RegionalConventions r = RegionalConventions::fromLocale(QLocale(locale));
    // The separators are single characters, compared as one-character strings.
    QCOMPARE(QString(r.decimalSeparator), decimal);
    QCOMPARE(QString(r.thousandsSeparator), thousands);
    QCOMPARE(r.negativePattern, negative);
}

// The macro defines main. It prepares the environment, creates the application, installs the
// recording dialogs and then runs the slots. The moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
LARKSPAN_TEST_MAIN(TestAmountText)
#include "tst_amounttext.moc"
