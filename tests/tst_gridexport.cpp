// The grids of the payoff schedules and the payoff plan through CSV and back:
// every amount comes back as the number the grid showed, every text as it
// was, with United States conventions.
#include "calculators/PayoffPlanText.h"
#include "loantools/math/ScheduleMath.h"
#include "kit/tabletext/TableText.h"

#include <QtTest>

using namespace larkspan;
using namespace larkspan::tabletext;

namespace {

// The monthly grid's rows as the page writes them.
Table monthlyGrid(const TMortgage& m)
{
    // A payment for which monthlyRow returns nothing adds no row to the grid.
    const schedule::AmountCellWriter amount;
    Table rows;
    for (const TPayment& p : m.Payments)
        if (const auto row = schedule::monthlyRow(p, amount))
            rows << *row;
    return rows;
}

// Reads plain CSV text as whole cents, rounded: "667.28" gives 66728. Text that does not parse
// gives -999999999, so it fails a comparison instead of passing as zero.
qint64 cents(const QString& plain)
{
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok ? qRound64(value * 100) : -999999999;
}

} // namespace

class TestGridExport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void monthlyScheduleOf9999Payments();
    void annualSchedule();
    void payoffPlanWithAwkwardNames();
};

void TestGridExport::monthlyScheduleOf9999Payments()
{
    // One grid row is expected per payment, 9999 in all.
    TMortgage m(9999, 250000.0, 0.05, 12, 3, 2024);
    m.SetPrepayment(9990, -5.0); // a negative prepayment, as a hand-edited file may hold
    const Table grid = monthlyGrid(m);
    QCOMPARE(grid.size(), 9999);
    // The round trip encodes the CSV text to bytes, decodes them as UTF-8 and parses them back.
    // back gains one heading row, so back[r + 1] is grid[r].
    const Table back = parseCsv(QString::fromUtf8(csvBytes(csvText(schedule::monthlyHeadings(), grid, NumberForm{}))));
    QCOMPARE(back.size(), grid.size() + 1);
    QCOMPARE(back[0], schedule::monthlyHeadings());
    // The grid shows a negative in brackets with a currency sign. The CSV holds the plain number
    // "-5.00" for the same payment, since back is one row ahead.
    QCOMPARE(grid[9989][6], QStringLiteral("($5.00)"));
    QCOMPARE(back[9990][6], QStringLiteral("-5.00"));
    for (qsizetype r = 0; r < grid.size(); ++r) {
        // The schedule's own texts of the row: "    667.28".
        const auto texts = m.Payments[std::size_t(r)].GetTexts();
        const QStringList& row = back[r + 1];
        QCOMPARE(row[0], QString::fromStdString(texts[0]));
        QCOMPARE(row[1], grid[r][1]); // "Mar 2024" stays text
        // CSV columns 2 to 7 match the schedule's texts 3 to 8 with their padding trimmed.
        for (int c = 0; c < 6; ++c)
            if (row[2 + c] != QString::fromStdString(texts[std::size_t(3 + c)]).trimmed())
                QFAIL(qPrintable(QStringLiteral("row %1 column %2: %3").arg(r).arg(2 + c).arg(row[2 + c])));
    }
}

void TestGridExport::annualSchedule()
{
    // Sixty payments from May 2009 span six calendar years, from May–Dec 2009 to Jan–Apr 2014.
    // With the heading row that makes 7 rows.
    TMortgage m(60, 50000.0, 0.0875, 12, 5, 2009);
    const Table monthly = monthlyGrid(m);
    std::vector<schedule::MonthlyCells> cells;
    for (const QStringList& row : monthly)
        cells.push_back({row[1], row[2], row[3]});
    Table annual;
    for (const QStringList& row : schedule::annualRows(cells))
        annual << row;
    const Table back = parseCsv(csvText(schedule::annualHeadings(), annual, NumberForm{}));
    QCOMPARE(back.size(), 7);
    QCOMPARE(back[1][1], QStringLiteral("May - Dec 2009"));
    QCOMPARE(back[6][1], QStringLiteral("Jan - Apr 2014"));
    qint64 principal = 0;
    for (int r = 1; r < back.size(); ++r) {
        principal += cents(back[r][2]);
        // In every year, column 4 equals columns 2 plus 3 to the cent. The yearly principals add
        // up to the final payment's total principal.
        QCOMPARE(cents(back[r][4]), cents(back[r][2]) + cents(back[r][3]));
    }
    QCOMPARE(principal, qRound64(m.Payments.back().TotalPrincipal * 100));
}

void TestGridExport::payoffPlanWithAwkwardNames()
{
    using namespace larkspan::payoffplan;
    PlanInputs in;
    // Amounts are in cents, so 2500'00 is 2500.00. The names bring a comma with quotes, a leading
    // minus and accented letters into the headings.
    in.debts = {Debt{"Smith, \"Ace\" Loans", 2500'00, 18.0, 50'00}, Debt{"-Visa", 900'00, 0.0, 25'00},
                Debt{"Café Crédit", 120000'00, 6.0, 700'00}};
    in.monthlyAmount = 800'00;
    in.start = {2025, 1};
    const Plan p = plan(in, Order::Snowball);
    Table grid;
    for (const QStringList& row : gridRows(p, in.start))
        grid << row;
    const QStringList headings = gridHeadings(in.debts);
    const Table back = parseCsv(QString::fromUtf8(csvBytes(csvText(headings, grid, NumberForm{}))));
    QCOMPARE(back.size(), p.months + 1);
    QCOMPARE(back[0][1], QStringLiteral("Smith, \"Ace\" Loans"));
    // A leading minus gets an apostrophe in front, so a spreadsheet reads the heading as text.
    QCOMPARE(back[0][2], QStringLiteral("'-Visa")); // not a formula
    QCOMPARE(back[0][3], QStringLiteral("Café Crédit"));
    for (int m = 1; m <= p.months; ++m) {
        QCOMPARE(back[m][0], grid[m - 1][0]);
        for (int i = 0; i < 3; ++i) {
            const QString cell = back[m][1 + i];
            // Empty payment cells are skipped; every filled cell must equal the plan's payment for
            // that month and debt.
            if (!cell.isEmpty())
                QCOMPARE(cents(cell), qint64(p.payment(m, i)));
        }
        QCOMPARE(cents(back[m][4]), qint64(p.owedAfter(m)));
    }
}

// No widgets are needed, so QTEST_GUILESS_MAIN runs the tests with a QCoreApplication.
QTEST_GUILESS_MAIN(TestGridExport)
#include "tst_gridexport.moc"
