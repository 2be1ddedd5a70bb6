// Grids to clipboard text and CSV: number texts made plain, quoting, the
// selection, UTF-8, saving, and both read back.
#include "kit/tabletext/TableText.h"

#include <QtTest>

#include <QTemporaryDir>

using namespace larkspan::tabletext;

namespace {

// Tests that use this form treat the comma as the decimal mark and the point as the group mark, so
// "1.234,50 €" becomes "1234.50".
NumberForm euroForm()
{
    return NumberForm{QStringLiteral("€"), QLatin1Char(','), QLatin1Char('.')};
}

// The group mark here is an ordinary space, yet the row at 85 groups with no-break spaces and
// still parses, so both kinds of blank are accepted as that mark.
NumberForm blankGroupedForm()
{
    return NumberForm{QStringLiteral("€"), QLatin1Char(','), QLatin1Char(' ')};
}

const QStringList Headings = {QStringLiteral("Creditor"), QStringLiteral("Month"), QStringLiteral("Balance"),
                              QStringLiteral("Rate")};

// Each row tests a different case: a comma and quotes that need CSV quoting, accented text, a
// formula-like text, and a number-like name beside an empty cell.
const Table Body = {
    {QStringLiteral("Smith, \"Ace\" Loans"), QStringLiteral("Jan 2009"), QStringLiteral("$1,234.50"), QStringLiteral("7.125%")},
    {QStringLiteral("Café Crédit"), QStringLiteral("Feb 2009"), QStringLiteral("($80.00)"), QStringLiteral("0.000%")},
    {QStringLiteral("=SUM(A1:A9)"), QStringLiteral("Mar 2009"), QStringLiteral("$0.00"), QStringLiteral("18.99%")},
    {QStringLiteral("1,234"), QStringLiteral("Jan - Dec 2009"), QString(), QStringLiteral("8.7500")},
};

} // namespace

// Needed so that QTest::addColumn and QFETCH can carry NumberForm values in the data table.
Q_DECLARE_METATYPE(NumberForm)

class TestTableText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void plainNumber_data();
    void plainNumber();
    void csvOfATable();
    void csvReadsBack();
    void csvBytesAreUtf8WithAMark();
    void parseCsvQuotedLineBreaks();
    void clipboardWholeTableAndSelection();
    void clipboardQuotesTabsAndReadsBack();
    void saveFile();
};

void TestTableText::plainNumber_data()
{
    QTest::addColumn<NumberForm>("form");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // empty: stays text
    // The default form is the one whose rows use "$", comma groups and a point decimal.
    const NumberForm us;
    QTest::newRow("currency") << us << "$1,234.50" << "1234.50";
    QTest::newRow("parentheses") << us << "($1,234.50)" << "-1234.50";
    QTest::newRow("minus before the symbol") << us << "-$80.00" << "-80.00";
    QTest::newRow("minus after the symbol") << us << "$-80.00" << "-80.00";
    QTest::newRow("minus sign") << us << QString(QChar(0x2212)) + "$5.00" << "-5.00";
    // A zero in parentheses yields "0.00", not "-0.00".
    QTest::newRow("zero in parentheses has no sign") << us << "($0.00)" << "0.00";
    QTest::newRow("percent") << us << "7.125%" << "7.125";
    QTest::newRow("rate field") << us << "8.7500" << "8.7500";
    QTest::newRow("grouped count") << us << "1,234,567" << "1234567";
    QTest::newRow("plain count") << us << "60" << "60";
    QTest::newRow("padded") << us << "  $12.00 " << "12.00";
    QTest::newRow("scientific") << us << "$1.5E16" << "1.5E16";
    QTest::newRow("month") << us << "Jan 2009" << "";
    QTest::newRow("period") << us << "Jan - Dec 2009" << "";
    QTest::newRow("empty") << us << "" << "";
    QTest::newRow("symbol alone") << us << "$" << "";
    // Group marks are accepted only between groups of exactly three digits, so this row and the
    // next two stay text.
    QTest::newRow("groups of two") << us << "12,34" << "";
    QTest::newRow("group of four") << us << "1,2345" << "";
    QTest::newRow("leading group of four") << us << "1234,567" << "";
    QTest::newRow("two signs") << us << "(-5)" << "";
    QTest::newRow("unclosed parenthesis") << us << "(12" << "";
    QTest::newRow("name") << us << "Visa, Inc." << "";
    QTest::newRow("euro") << euroForm() << "1.234,50 €" << "1234.50";
    QTest::newRow("euro negative") << euroForm() << "-1.234,50 €" << "-1234.50";
    QTest::newRow("euro trailing minus") << euroForm() << "1.234,50- €" << "-1234.50";
    // With a point as the group mark, ".50" is a group of two and is rejected, not read as
    // decimals.
    QTest::newRow("euro text with a point") << euroForm() << "1234.50" << "";
    QTest::newRow("no-break space groups") << blankGroupedForm() << QString("1") + QChar(0x00A0) + "234,50" + QChar(0x00A0) + "€"
                                           << "1234.50";
}

void TestTableText::plainNumber()
{
    QFETCH(NumberForm, form);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const std::optional<QString> number = larkspan::tabletext::plainNumber(text, form);
    // The first check compares the text; the second separates "no number" from a number whose text
    // happens to be empty.
    QCOMPARE(number.value_or(QString()), expected);
    QCOMPARE(number.has_value(), !expected.isEmpty());
}

void TestTableText::csvOfATable()
{
    // Only the first column is marked Text, so "1,234" in it stays text while Balance and Rate are
    // made plain.
    const QString csv = csvText(Headings, Body, NumberForm{}, {ColumnKind::Text});
    const QStringList lines = csv.split(QStringLiteral("\r\n"));
    // Each record ends in CR LF, so splitting four rows plus the header gives five lines and an
    // empty sixth.
    QCOMPARE(lines.size(), 6); // header, four rows, and the empty rest after the last CR LF
    QCOMPARE(lines[0], QStringLiteral("Creditor,Month,Balance,Rate"));
    // The name holds a comma and quotes, so it is quoted and each inner quote doubled; "$1,234.50"
    // loses its symbol and grouping.
    QCOMPARE(lines[1], QStringLiteral("\"Smith, \"\"Ace\"\" Loans\",Jan 2009,1234.50,7.125"));
    QCOMPARE(lines[2], QStringLiteral("Café Crédit,Feb 2009,-80.00,0.000"));
    // A text that a spreadsheet would run as a formula is made harmless.
    QCOMPARE(lines[3], QStringLiteral("'=SUM(A1:A9),Mar 2009,0.00,18.99"));
    // The name column is text, even where it reads as a number.
    QCOMPARE(lines[4], QStringLiteral("\"1,234\",Jan - Dec 2009,,8.7500"));
    QVERIFY(lines[5].isEmpty());
}

void TestTableText::csvReadsBack()
{
    const Table back = parseCsv(csvText(Headings, Body, NumberForm{}, {ColumnKind::Text}));
    // The header comes back as a row of its own, hence one more row than Body.
    QCOMPARE(back.size(), Body.size() + 1);
    QCOMPARE(back[0], Headings);
    QCOMPARE(back[1][0], Body[0][0]);
    QCOMPARE(back[2][0], QStringLiteral("Café Crédit"));
    // "($80.00)" was written as "-80.00", so it reads back as a negative number.
    QCOMPARE(back[2][2].toDouble(), -80.0);
    QCOMPARE(back[4][0], QStringLiteral("1,234"));
    QCOMPARE(back[4][2], QString());
}

void TestTableText::csvBytesAreUtf8WithAMark()
{
    const QByteArray bytes = csvBytes(csvText(Headings, Body, NumberForm{}));
    // The UTF-8 byte order mark must lead the bytes.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(bytes.contains("Caf\xC3\xA9 Cr\xC3\xA9" "dit"));
    // Decoding and parsing must give the plain headings, so the mark must not stick to "Creditor".
    QCOMPARE(parseCsv(QString::fromUtf8(bytes)).at(0), Headings);
}

void TestTableText::parseCsvQuotedLineBreaks()
{
    // A quoted CR LF stays inside the cell, four quotes make one quote character, a bare LF ends a
    // record, trailing commas give empty cells, and the final CR LF adds no row.
    const Table t = parseCsv(QStringLiteral("a,\"line one\r\nline two\",\"\"\"\"\nlast,,\r\n"));
    QCOMPARE(t.size(), 2);
    QCOMPARE(t[0], (QStringList{"a", "line one\r\nline two", "\""}));
    QCOMPARE(t[1], (QStringList{"last", "", ""}));
    QCOMPARE(parseCsv(QString()).size(), 0);
}

void TestTableText::clipboardWholeTableAndSelection()
{
    // An empty selection copies the whole table, headings included, with the original texts such
    // as "($80.00)".
    const QString whole = clipboardText(Headings, Body, {});
    QVERIFY(whole.startsWith(QStringLiteral("Creditor\tMonth\tBalance\tRate\n")));
    QVERIFY(whole.contains(QStringLiteral("\nCafé Crédit\tFeb 2009\t($80.00)\t0.000%\n")));
    // Header plus four rows, each ending in LF, gives five.
    QCOMPARE(whole.count(QLatin1Char('\n')), 5);
    // Rows 1 and 3, columns 0 and 2; the unselected corner is empty; a cell
    // outside the table is ignored.
    const QString part = clipboardText(Headings, Body, {{1, 0}, {1, 2}, {3, 2}, {9, 9}});
    // Row 3 column 2 is selected but its cell is empty, and row 3 column 0 is unselected, so the
    // second line is just a tab.
    QCOMPARE(part, QStringLiteral("Café Crédit\t($80.00)\n\t\n"));
}

void TestTableText::clipboardQuotesTabsAndReadsBack()
{
    const Table table = {{QStringLiteral("a\tb"), QStringLiteral("\"quoted\""), QStringLiteral("two\nlines")},
                         {QStringLiteral("plain"), QString(), QStringLiteral("$1,234.50")}};
    const QString text = tabSeparated(table);
    // The tab inside "a\tb" is quoted, so the text before the first tab is the opening quote and
    // "a".
    QCOMPARE(text.section(QLatin1Char('\t'), 0, 0), QStringLiteral("\"a"));
    // Tabs, quotes, a line break and an empty cell must all survive the round trip.
    QCOMPARE(parseTabSeparated(text), table);
}

void TestTableText::saveFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("table.csv"));
    const QByteArray bytes = csvBytes(csvText(Headings, Body, NumberForm{}));
    // An empty string from saveFile means success.
    QCOMPARE(larkspan::tabletext::saveFile(name, bytes), QString());
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
    // A missing folder is not created; the call returns a non-empty error message.
    QVERIFY(!larkspan::tabletext::saveFile(dir.filePath(QStringLiteral("missing/table.csv")), bytes).isEmpty());
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestTableText)
#include "tst_tabletext.moc"
