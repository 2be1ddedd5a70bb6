// The payoff plan's texts: captions, messages, summaries, the grid rows and
// the chart data, with United States conventions unless a test says other.
#include "calculators/PayoffPlanText.h"
#include "kit/amounts/AmountText.h"
#include "kit/amounts/Regional.h"

#include <QtTest>

using namespace larkspan;
using namespace larkspan::payoffplan;

namespace {

PlanInputs workedExample()
{
    PlanInputs in;
    in.debts = {Debt{"Store card", 250'00, 12.0, 100'00}, Debt{"Car loan", 600'00, 6.0, 100'00}};
    in.monthlyAmount = 300'00;
    in.start = {2025, 1};
    return in;
}

// Conventions with the symbol behind, '.' grouping and ',' decimals.
RegionalConventions euroConventions()
{
    RegionalConventions r;
    r.currencySymbol = QStringLiteral("€");
    // Going by the result checked below ("-1.234,56 €"), n stands for the number and ¤ for the
    // symbol, so the symbol follows the number after a space.
    r.positivePattern = QStringLiteral("n ¤");
    r.negativePattern = QStringLiteral("-n ¤");
    r.decimalSeparator = QLatin1Char(',');
    r.thousandsSeparator = QLatin1Char('.');
    return r;
}

} // namespace

class TestPayoffPlanText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs cleanup after every test function, so a test that switches to other conventions
    // cannot leak them into the next one.
    void cleanup() { RegionalConventions::setCurrent(RegionalConventions::unitedStates()); }

    void captionsAndMessages();
    void centsTextMatchesCurrencyText_data();
    void centsTextMatchesCurrencyText();
    void summariesOfTheWorkedExample();
    void summariesOfAPlanThatNeverEnds();
    void headlines();
    void gridOfTheWorkedExample();
    void chartOfTheWorkedExample();
};

void TestPayoffPlanText::captionsAndMessages()
{
    QCOMPARE(orderCaption(Order::Snowball), QStringLiteral("Snowball — smallest balance first"));
    QCOMPARE(orderCaption(Order::Avalanche), QStringLiteral("Avalanche — highest rate first"));
    QCOMPARE(orderCaption(Order::Custom), QStringLiteral("My own order"));
    PlanInputs in = workedExample();
    // The two own payments of 100.00 sum to 200.00, so 199.99 is one cent short. check gives the
    // refusal, and the text quotes that sum in the current currency format.
    in.monthlyAmount = 199'99;
    QCOMPARE(refusalText(check(in, Order::Snowball), in),
             QStringLiteral("The monthly amount must be at least $200.00, the sum of your debts' monthly payments."));
    QCOMPARE(refusalText(Refusal::RateOutOfRange, in), QStringLiteral("Interest rates must lie between 0% and 1000%."));
    QCOMPARE(refusalText(Refusal::AmountTooLarge, in),
             QStringLiteral("Amounts can be at most $9,999,999,999,999.99 and cannot be negative."));
    QVERIFY(refusalText(Refusal::None, in).isEmpty());
    // These two refusals are only required to have some text, not a fixed wording.
    for (const Refusal r : {Refusal::NoDebts, Refusal::InvalidCustomOrder})
        QVERIFY(!refusalText(r, in).isEmpty());
}

void TestPayoffPlanText::centsTextMatchesCurrencyText_data()
{
    QTest::addColumn<bool>("euro");
    for (const bool euro : {false, true})
        QTest::newRow(euro ? "symbol behind, comma decimals" : "United States") << euro;
}

// On the euro row the conventions are switched before the writer is made and before any
// comparison, so CentsText and currencyText work under the same conventions.
void TestPayoffPlanText::centsTextMatchesCurrencyText()
{
    QFETCH(bool, euro);
    if (euro)
        RegionalConventions::setCurrent(euroConventions());
    const CentsText text;
    // The values run from zero and single cents through grouping boundaries to figures past
    // fifteen digits. There, dividing by 100 as a double no longer keeps every cent, and CentsText
    // must still agree with what currencyText gives.
    const Cents values[] = {0,      1,       -1,        5,          99,           100,         123456,
                            -123456, 100000000, 99999999999, -1234567890123, 999999999999999, -999999999999999,
                            1000000000000000, 123456789012345678};
    for (const Cents c : values)
        QCOMPARE(text(c), amounts::currencyText(static_cast<double>(c) / 100.0, 15, 2));
    if (euro)
        QCOMPARE(text(-123456), QStringLiteral("-1.234,56 €"));
    else
        QCOMPARE(text(-123456), QStringLiteral("($1,234.56)"));
}

void TestPayoffPlanText::summariesOfTheWorkedExample()
{
    // With no custom order there are three columns, and the baseline is the last. The saved
    // figures are baseline minus snowball: 15.31 − 9.84 = 5.47 of interest and 7 − 3 = 4 months.
    const std::vector<SummaryTexts> columns = summaries(planAll(workedExample()), {2025, 1});
    QCOMPARE(columns.size(), std::size_t(3));
    const SummaryTexts& snowball = columns[0];
    QCOMPARE(snowball.name, QStringLiteral("Snowball"));
    QCOMPARE(snowball.debtFree, QStringLiteral("Mar 2025"));
    QCOMPARE(snowball.months, QStringLiteral("3"));
    QCOMPARE(snowball.interest, QStringLiteral("$9.84"));
    QCOMPARE(snowball.paid, QStringLiteral("$859.84"));
    QCOMPARE(snowball.interestSaved, QStringLiteral("$5.47"));
    QCOMPARE(snowball.monthsSaved, QStringLiteral("4"));
    const SummaryTexts& base = columns[2];
    QCOMPARE(base.name, QStringLiteral("Own payments only"));
    QCOMPARE(base.debtFree, QStringLiteral("Jul 2025"));
    QCOMPARE(base.interest, QStringLiteral("$15.31"));
    QCOMPARE(base.paid, QStringLiteral("$865.31"));
    // The baseline has nothing to be compared against, so its savings cells stay empty.
    QVERIFY(base.interestSaved.isEmpty());
    const PlanSet set = planAll(workedExample());
    // Debt index 0 is the store card, cleared in month 2 of a January start, which gives Feb. The
    // baseline clears the car loan, index 1, in month 7, which gives Jul.
    QCOMPARE(payoffMonthText(set.snowball, 0, {2025, 1}), QStringLiteral("Feb 2025"));
    QCOMPARE(payoffMonthText(set.baseline, 1, {2025, 1}), QStringLiteral("Jul 2025"));
}

void TestPayoffPlanText::summariesOfAPlanThatNeverEnds()
{
    PlanInputs in;
    in.debts = {Debt{"Card", 10'000'00, 24.0, 150'00}};
    // 150.00 is exactly the card's own payment, but a month's interest on 10,000.00 at 24 % is
    // 200.00, so no order ever ends.
    in.monthlyAmount = 150'00;
    in.start = {2025, 1};
    // Giving a custom order adds its column, so four columns come back, each of them "Never".
    in.customOrder = {0};
    const std::vector<SummaryTexts> columns = summaries(planAll(in), in.start);
    QCOMPARE(columns.size(), std::size_t(4));
    for (const SummaryTexts& c : columns) {
        QCOMPARE(c.debtFree, QStringLiteral("Never"));
        QCOMPARE(c.months, QStringLiteral("Never"));
        QVERIFY(c.interest.isEmpty() && c.interestSaved.isEmpty());
    }
    QVERIFY(neverText().contains(QStringLiteral("never pays the debts off")));
}

void TestPayoffPlanText::headlines()
{
    PlanInputs in = workedExample();
    QCOMPARE(planHeadline(planAll(in), Order::Snowball, in.start),
             QStringLiteral("Debt-free in Mar 2025, after 3 months, paying $9.84 of interest: $5.47 less interest and "
                            "4 months sooner than paying only each debt's own payment."));
    // No custom order given: nothing to say about it.
    QVERIFY(planHeadline(planAll(in), Order::Custom, in.start).isEmpty());
    // The car loan's payment of 2.00 no longer covers its interest: only the
    // plan's extra pays it off. By hand, 110.00 a month, card first: the
    // card takes 2.50, 1.45 and 0.38 of interest and is paid off in March;
    // the car 3.00, 3.01, 3.01, 2.67, 2.13, 1.59, 1.05 and 0.50, paid off in
    // August with 101.29. Interest 4.33 + 16.96.
    in.debts[1] = Debt{"Car loan", 600'00, 6.0, 2'00};
    in.monthlyAmount = 110'00;
    QCOMPARE(planHeadline(planAll(in), Order::Avalanche, in.start),
             QStringLiteral("Debt-free in Aug 2025, after 8 months, paying $21.29 of interest. Paying only each "
                            "debt's own payment would never pay them all off."));
    // 1.00 is below the 102.00 of own payments, so the plans are refused and the headline is
    // empty.
    in.monthlyAmount = 1'00;
    QVERIFY(planHeadline(planAll(in), Order::Snowball, in.start).isEmpty()); // refused
    // No start is set here, so the default start is used. The headline for a plan that never ends
    // is only the never text, with no month in it.
    PlanInputs never;
    never.debts = {Debt{"Card", 10'000'00, 24.0, 150'00}};
    never.monthlyAmount = 150'00;
    QCOMPARE(planHeadline(planAll(never), Order::Snowball, never.start), neverText());
}

void TestPayoffPlanText::gridOfTheWorkedExample()
{
    const PlanInputs in = workedExample();
    PlanInputs unnamed = in;
    // A debt with no creditor name is headed by its one-based position, so the second debt becomes
    // "Debt 2".
    unnamed.debts[1].creditor.clear();
    QCOMPARE(gridHeadings(in.debts),
             (QStringList{QStringLiteral("Month"), QStringLiteral("Store card"), QStringLiteral("Car loan"),
                          QStringLiteral("Total Owed")}));
    QCOMPARE(gridHeadings(unnamed.debts).at(2), QStringLiteral("Debt 2"));
    // There is one row per month of the plan. The cells repeat the hand-figured payments and
    // totals of the worked example.
    const std::vector<QStringList> rows = gridRows(plan(in, Order::Snowball), in.start);
    QCOMPARE(rows.size(), std::size_t(3));
    QCOMPARE(rows[0], (QStringList{"Jan 2025", "$200.00", "$100.00", "$555.50"}));
    QCOMPARE(rows[1], (QStringList{"Feb 2025", "$53.03", "$246.97", "$258.55"}));
    // The card, paid off in February, has no cell in March.
    QCOMPARE(rows[2], (QStringList{"Mar 2025", "", "$259.84", "$0.00"}));
}

void TestPayoffPlanText::chartOfTheWorkedExample()
{
    PlanInputs in = workedExample();
    // A custom order makes the set hold a custom plan, which adds a fourth line to the chart.
    in.customOrder = {1, 0};
    const PlanSet set = planAll(in);
    // The last argument adds the baseline line. Passing false, as at the end of the test, leaves
    // three lines.
    const chart::ChartData data = chartData(set, in.start, true);
    QCOMPARE(data.lines.size(), std::size_t(4));
    QCOMPARE(data.lines[3].name, QStringLiteral("Own payments only"));
    QVERIFY(data.lines[3].dashed && !data.lines[0].dashed);
    const auto& snowball = data.lines[0].points;
    // Four points: the starting total, plus one point for each of the 3 months. The values are in
    // currency units, so the 850'00 cents become 850.0.
    QCOMPARE(snowball.size(), std::size_t(4));
    // From December 2024, before the first payment, to March 2025.
    QCOMPARE(snowball.front(), QPointF(chart::monthIndex(2024, 12), 850.0));
    QCOMPARE(snowball[1], QPointF(chart::monthIndex(2025, 1), 555.5));
    QCOMPARE(snowball.back(), QPointF(chart::monthIndex(2025, 3), 0.0));
    // The baseline's 7 months plus its starting point give eight points.
    QCOMPARE(data.lines[3].points.size(), std::size_t(8));
    // Axis labels are whole currency amounts, with no cents.
    QCOMPARE(data.valueLabel(40000), QStringLiteral("$40,000"));
    QCOMPARE(chartData(set, in.start, false).lines.size(), std::size_t(3));
}

QTEST_GUILESS_MAIN(TestPayoffPlanText)
#include "tst_payoffplantext.moc"
