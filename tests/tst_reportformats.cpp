// The value formats that reports write with, under United States
// conventions unless a case says otherwise.

#include "engine/Errors.h"
#include "kit/amounts/Regional.h"
#include "kit/amounts/ValueFormats.h"

#include <QtTest>

#include <limits>

using namespace larkspan;

// Registering ValueFormat and ReportValue as metatypes lets QTest::addColumn and QFETCH carry them
// as columns of the data-driven test.
Q_DECLARE_METATYPE(larkspan::ValueFormat)
Q_DECLARE_METATYPE(larkspan::ReportValue)

class TestReportFormats : public QObject {
    Q_OBJECT
private slots:
    void formats_data();
    void formats();
    void labelsNameEveryFormat();
    void regionalConventions();
    void notANumberNeverPrints();
};

// Each row pairs a format with an input and the exact string it must produce. The rows cover plain
// numbers, texts read as numbers, empty and unreadable input, and dates.
void TestReportFormats::formats_data()
{
    QTest::addColumn<ValueFormat>("format");
    QTest::addColumn<ReportValue>("value");
    QTest::addColumn<QString>("expected");
    // The number and text lambdas build the two kinds of ReportValue, so each row shows what kind
    // its input is; text decodes its argument as UTF-8.
    const auto number = [](double v) { return ReportValue(v); };
    const auto text = [](const char* t) { return ReportValue(QString::fromUtf8(t)); };

    QTest::newRow("G12 % keeps 7.5") << ValueFormat::G12Percent << number(7.5) << "7.5%";
    QTest::newRow("G12 % of 18 has no decimals") << ValueFormat::G12Percent << number(18) << "18%";
    // An empty text given to a percent format prints as 0% and not as an empty string.
    QTest::newRow("G12 % of an empty field is 0%") << ValueFormat::G12Percent << text("") << "0%";
    QTest::newRow("G15 % of 8.75") << ValueFormat::G15Percent << number(8.75) << "8.75%";
    // G3 keeps three significant digits and drops trailing zeros: 7.126 becomes 7.13, 10.26
    // becomes 10.3, and 5 stays 5.
    QTest::newRow("G3 % rounds 7.126") << ValueFormat::G3Percent << number(7.126) << "7.13%";
    QTest::newRow("G3 % rounds 10.26") << ValueFormat::G3Percent << number(10.26) << "10.3%";
    QTest::newRow("G3 % of 5") << ValueFormat::G3Percent << number(5) << "5%";
    QTest::newRow("C12 of 12.5") << ValueFormat::C12 << number(12.5) << "$12.50";
    // A negative amount loses its minus sign and is wrapped in parentheses; the thousands are
    // grouped with commas.
    QTest::newRow("C12 negative in parentheses") << ValueFormat::C12 << number(-1234.5) << "($1,234.50)";
    QTest::newRow("C15 large") << ValueFormat::C15 << number(1234567890.12) << "$1,234,567,890.12";
    // C10 keeps ten significant digits. 123456789.126 has nine digits before the point, so only
    // one decimal survives (123,456,789.1), and the cents are padded to .10.
    QTest::newRow("C10 keeps ten digits") << ValueFormat::C10 << number(123456789.126) << "$123,456,789.10";
    // A text that already holds a grouped amount is read as that number. A text that cannot be
    // read counts as zero.
    QTest::newRow("C12 of a field text") << ValueFormat::C12 << text("1,234.56") << "$1,234.56";
    QTest::newRow("C12 of an unreadable text is zero") << ValueFormat::C12 << text("abc") << "$0.00";
    QTest::newRow("T keeps a leading blank") << ValueFormat::Text << text(" Bank") << " Bank";
    QTest::newRow("T keeps an empty text") << ValueFormat::Text << text("") << "";
    QTest::newRow("L unchanged") << ValueFormat::Label << text("($80.00)") << "($80.00)";
    // Dates use the short month/day/year form with no leading zeros. An invalid QDate prints as
    // nothing.
    QTest::newRow("D short date") << ValueFormat::Date << ReportValue(QDate(2024, 1, 15)) << "1/15/2024";
    QTest::newRow("D of no date") << ValueFormat::Date << ReportValue(QDate()) << "";
}

// Runs once for each row of formats_data.
void TestReportFormats::formats()
{
    QFETCH(ValueFormat, format);
    QFETCH(ReportValue, value);
    QFETCH(QString, expected);
    QCOMPARE(formatValue(format, value), expected);
}

// Checks that the nine labels and valueFormatTable have the same size, and that each label maps to
// a format whose label is that same label again. C11 stands for a label that no format has.
void TestReportFormats::labelsNameEveryFormat()
{
    const QStringList labels{"C12", "C15", "C10", "G12 %", "G15 %", "G3 %", "D", "T", "L"};
    // The cast gives both sides of QCOMPARE the same type.
    QCOMPARE(static_cast<qsizetype>(valueFormatTable().size()), labels.size());
    for (const QString& label : labels) {
        const auto format = formatByLabel(label);
        QVERIFY2(format, qPrintable(label));
        QCOMPARE(formatLabel(*format), label);
    }
    QVERIFY(!formatByLabel(u"C11"));
}

// Switches the process-wide conventions to German, formats three values, and restores the saved
// conventions before any check. A failing check therefore cannot leave the later tests under
// German rules.
void TestReportFormats::regionalConventions()
{
    const RegionalConventions saved = RegionalConventions::current();
    RegionalConventions::setCurrent(RegionalConventions::fromLocale(QLocale(QLocale::German, QLocale::Germany)));
    // Passing a double or a QDate directly relies on ReportValue converting from those types
    // implicitly.
    const QString amount = formatValue(ValueFormat::C12, -1234.5);
    const QString rate = formatValue(ValueFormat::G3Percent, 7.126);
    const QString date = formatValue(ValueFormat::Date, QDate(2024, 1, 15));
    RegionalConventions::setCurrent(saved);
    // Only pieces of the amount are checked: dot grouping, a decimal comma, the euro sign and a
    // minus. Where the symbol and the sign go is left to the locale.
    QVERIFY2(amount.contains(QStringLiteral("1.234,50")) && amount.contains(QStringLiteral("€")), qPrintable(amount));
    QVERIFY(amount.contains(QLatin1Char('-')));
    QCOMPARE(rate, QStringLiteral("7,13%"));
    // The date is compared with QLocale's own short form, not with a fixed string.
    QCOMPARE(date, QLocale(QLocale::German, QLocale::Germany).toString(QDate(2024, 1, 15), QLocale::ShortFormat));
}

// NaN given to a currency format and infinity given to a percent format must both throw
// ArithmeticError instead of returning text.
void TestReportFormats::notANumberNeverPrints()
{
    QVERIFY_THROWS_EXCEPTION(ArithmeticError,
                             formatValue(ValueFormat::C12, std::numeric_limits<double>::quiet_NaN()));
    QVERIFY_THROWS_EXCEPTION(ArithmeticError,
                             formatValue(ValueFormat::G3Percent, std::numeric_limits<double>::infinity()));
}

// No widgets are built, so a core application is enough.
QTEST_GUILESS_MAIN(TestReportFormats)
#include "tst_reportformats.moc"
