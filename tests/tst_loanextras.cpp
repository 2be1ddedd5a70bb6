// The payoff schedule page's extras as data: the savings line of the extra
// payments and the loan chart's series (points and bar heights), with
// United States conventions.
#include "loantools/LoanExtras.h"

#include <QtTest>

using namespace larkspan;
using namespace larkspan::loanextras;

namespace {

// The sample loan: 50,000.00 repaid in 60 monthly payments at 8.75 %, starting in `startMonth` of
// 2009. With a January start, the last payment falls in Dec 2013.
TMortgage sampleLoan(int startMonth = 1)
{
    return TMortgage(60, 50000.0, 0.0875, 12, startMonth, 2009);
}

qint64 cents(double amount)
{
    return qRound64(amount * 100.0);
}

} // namespace

class TestLoanExtras : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void savingsLine();
    void seriesWithoutPrepayments();
    void seriesWithPrepayments();
    void yearsFollowTheCalendar_data();
    void yearsFollowTheCalendar();
    void chartDataFromTheSeries();
};

void TestLoanExtras::savingsLine()
{
    TMortgage m = sampleLoan();
    // With no prepayments the savings line is empty. A prepayment that saves nothing still gets a
    // line, as the last case shows.
    QVERIFY(loanextras::savingsLine(prepaymentSavings(m)).isEmpty());

    // 11,911.72 − 11,380.20 of interest; payment 59 instead of 60.
    m.SetPrepayment(1, 1000.0);
    QCOMPARE(loanextras::savingsLine(prepaymentSavings(m)),
             QStringLiteral("Extra payments save $531.52 in interest and 1 payment: paid off Nov 2013 instead of Dec 2013"));

    // Clears the earlier prepayment so that the cases don't add up.
    m.ClearPrepayments();
    m.SetPrepaymentFrom(1, 200.0);
    const PrepaymentSavings many = prepaymentSavings(m);
    // With more than one payment saved, the wording turns plural and carries the count.
    QVERIFY(many.paymentsSaved > 1);
    QVERIFY(loanextras::savingsLine(many).contains(QStringLiteral(" and %1 payments: ").arg(many.paymentsSaved)));

    m.ClearPrepayments();
    // An extra amount on the final payment saves no interest and no payment, so the line says the
    // payoff month is unchanged.
    m.SetPrepayment(60, 100.0);
    QCOMPARE(loanextras::savingsLine(prepaymentSavings(m)),
             QStringLiteral("Extra payments save $0.00 in interest: paid off Dec 2013, the same month as without them"));
}

void TestLoanExtras::seriesWithoutPrepayments()
{
    const TMortgage m = sampleLoan();
    // The balance line has the opening balance, dated the month before the first payment, then one
    // point per payment: 1 + 60 = 61.
    const LoanChartSeries s = chartSeries(m);
    QVERIFY(!s.hasPrepayments);
    // With no prepayments the comparison line stays empty, so chartData later draws a single line.
    QVERIFY(s.balanceWithout.empty());
    QCOMPARE(s.balance.size(), std::size_t(61));
    QCOMPARE(s.balance.front(), (BalancePoint{chart::monthIndex(2008, 12), 50000.0}));
    // The first month's interest is 364.58, and 1031.86 − 364.58 = 667.28 of principal, leaving
    // 49,332.72.
    QCOMPARE(s.balance[1], (BalancePoint{chart::monthIndex(2009, 1), 49332.72}));
    QCOMPARE(s.balance.back().monthIndex, chart::monthIndex(2013, 12));
    QCOMPARE(cents(s.balance.back().balance), qint64(12)); // the rounding remainder
    for (std::size_t k = 1; k < s.balance.size(); ++k)
        QCOMPARE(s.balance[k].balance, m.Payments[k - 1].Balance);
}

void TestLoanExtras::seriesWithPrepayments()
{
    TMortgage m = sampleLoan();
    m.SetPrepayment(1, 1000.0);
    const LoanChartSeries s = chartSeries(m);
    QVERIFY(s.hasPrepayments);
    // The loan ends one payment early, in Nov 2013, where the balance reaches zero.
    QCOMPARE(s.balance.size(), std::size_t(60)); // the start and payments 1..59
    // This is the same first payment as without extras, less the 1,000.00 prepaid: 49,332.72 −
    // 1,000.00.
    QCOMPARE(s.balance[1].balance, 48332.72);
    QCOMPARE(s.balance.back(), (BalancePoint{chart::monthIndex(2013, 11), 0.0}));
    // The comparison line is the full schedule without extras, matching the earlier test.
    QCOMPARE(s.balanceWithout.size(), std::size_t(61));
    QCOMPARE(s.balanceWithout[1].balance, 49332.72);
    // The bars hold what was paid, the prepayment inside the principal.
    qint64 principal = 0;
    qint64 interest = 0;
    for (const YearBar& y : s.years) {
        principal += y.principalCents;
        interest += y.interestCents;
    }
    // The principal in the bars adds up to the whole 50,000.00, and the interest to the 11,380.20
    // quoted in the savings line.
    QCOMPARE(principal, qint64(5000000));
    QCOMPARE(interest, qint64(1138020));
    // The first bar, 2009, covers twelve payments, so it equals the running total after payment 12
    // (row 11).
    QCOMPARE(s.years.front().principalCents, cents(m.Payments[11].TotalPrincipal));
    // The year 2013 holds only eleven payments because the payoff is in November.
    QCOMPARE(s.years.back().months, 11);
}

void TestLoanExtras::yearsFollowTheCalendar_data()
{
    QTest::addColumn<int>("startMonth");
    QTest::addColumn<QList<int>>("months"); // payments per calendar year
    QTest::newRow("January start") << 1 << QList<int>{12, 12, 12, 12, 12};
    // A May start gives May to December 2009 (8), four full years (48), then January to April 2014
    // (4), which makes 60.
    QTest::newRow("May start") << 5 << QList<int>{8, 12, 12, 12, 12, 4};
    QTest::newRow("December start") << 12 << QList<int>{1, 12, 12, 12, 12, 11};
}

void TestLoanExtras::yearsFollowTheCalendar()
{
    QFETCH(int, startMonth);
    QFETCH(QList<int>, months);
    const TMortgage m = sampleLoan(startMonth);
    const LoanChartSeries s = chartSeries(m);
    QCOMPARE(int(s.years.size()), int(months.size()));
    // Counts the payment rows already taken by earlier bars.
    int row = 0;
    for (std::size_t i = 0; i < s.years.size(); ++i) {
        const YearBar& y = s.years[i];
        QCOMPARE(y.months, months[qsizetype(i)]);
        QCOMPARE(y.year, 2009 + int(i));
        // The first bar starts at the loan's first month; every later one starts in January.
        QCOMPARE(y.firstMonth, chart::monthIndex(y.year, i == 0 ? startMonth : 1));
        // Each year's sums, from the rows' running totals.
        const double principalBefore = row == 0 ? 0.0 : m.Payments[std::size_t(row - 1)].TotalPrincipal;
        const double interestBefore = row == 0 ? 0.0 : m.Payments[std::size_t(row - 1)].TotalInterest;
        row += y.months;
        QCOMPARE(y.principalCents, cents(m.Payments[std::size_t(row - 1)].TotalPrincipal) - cents(principalBefore));
        QCOMPARE(y.interestCents, cents(m.Payments[std::size_t(row - 1)].TotalInterest) - cents(interestBefore));
    }
}

void TestLoanExtras::chartDataFromTheSeries()
{
    TMortgage m = sampleLoan(5);
    QCOMPARE(chartData(chartSeries(m)).lines.size(), std::size_t(1));
    m.SetPrepayment(1, 1000.0);
    const LoanChartSeries s = chartSeries(m);
    const chart::ChartData data = chartData(s);
    // With prepayments there are two lines: the first is the balance with extras, and the second,
    // dashed, is the one without.
    QCOMPARE(data.lines.size(), std::size_t(2));
    QCOMPARE(data.lines[0].name, QStringLiteral("Balance with extra payments"));
    QVERIFY(data.lines[1].dashed);
    QCOMPARE(data.lines[0].points.size(), s.balance.size());
    // Points are plotted at month indices: the first payment here falls in May 2009.
    QCOMPARE(data.lines[0].points[1], QPointF(chart::monthIndex(2009, 5), 48332.72));
    QCOMPARE(data.bars.names.size(), 2);
    QCOMPARE(data.bars.bars.size(), s.years.size());
    // May to December 2009: eight months wide, principal below interest.
    const chart::Bar& first = data.bars.bars.front();
    // A bar runs from its first month up to the start of the next year. Here it runs from May 2009
    // to January 2010, eight months.
    QCOMPARE(first.from, double(chart::monthIndex(2009, 5)));
    QCOMPARE(first.to, double(chart::monthIndex(2010, 1)));
    QCOMPARE(first.stack, (std::vector<double>{s.years[0].principal(), s.years[0].interest()}));
    // Axis values are shown as whole dollars with thousands separators.
    QCOMPARE(data.valueLabel(50000), QStringLiteral("$50,000"));
    // A default-constructed mortgage yields no balance line at all.
    QVERIFY(chartData(chartSeries(TMortgage())).lines.empty());
}

// Runs the tests with a core application only, with no widgets.
QTEST_GUILESS_MAIN(TestLoanExtras)
#include "tst_loanextras.moc"
