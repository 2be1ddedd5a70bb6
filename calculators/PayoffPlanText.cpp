/*
 * Turns the plans from the payoff plan math into the texts and chart data the page shows, and
 * holds no widgets. summaries and chartData both walk the plans in the same order: snowball,
 * avalanche, the custom plan only when it was made, then the baseline. Each returns nothing for a
 * refused plan set, except that the chart still carries its labels. gridRows and summaries make
 * one CentsText and hand it to every cell writer, so one fast writer serves a whole grid. Months
 * are counted from 1, and month m falls in start.plus(m - 1).
 */
#include "calculators/PayoffPlanText.h"

#include "kit/amounts/AmountText.h"
#include "kit/amounts/Regional.h"

#include <cstdlib>
#include <string>

namespace larkspan::payoffplan {

namespace {

// Amounts up to 13 integer digits keep both decimals at precision 15; the
// fast writer covers exactly those.
constexpr Cents FastLimit = 1'000'000'000'000'000; // 10^13 currency units

// Used for the slow writer and for chart values; 123456 cents give 1234.56.
double toUnits(Cents cents)
{
    return static_cast<double>(cents) / 100.0;
}

QString monthsText(int months)
{
    return QString::number(months);
}

} // namespace

// Custom leaves the switch for the shared return, so any value that matches no case also reads "My
// own order".
QString orderCaption(Order order)
{
    switch (order) {
    case Order::Snowball:
        return QStringLiteral("Snowball — smallest balance first");
    case Order::Avalanche:
        return QStringLiteral("Avalanche — highest rate first");
    case Order::Custom:
        break;
    }
    return QStringLiteral("My own order");
}

QString orderName(Order order)
{
    switch (order) {
    case Order::Snowball:
        return QStringLiteral("Snowball");
    case Order::Avalanche:
        return QStringLiteral("Avalanche");
    case Order::Custom:
        break;
    }
    return QStringLiteral("My own order");
}

QString baselineName()
{
    return QStringLiteral("Own payments only");
}

QString refusalText(Refusal refusal, const PlanInputs& inputs)
{
    switch (refusal) {
    case Refusal::None:
        return {};
    case Refusal::NoDebts:
        return QStringLiteral("There are no debts to plan. Enter your loans and credit cards, with their "
                              "balances, on the loan and credit card pages.");
    case Refusal::BelowPayments:
        // The least amount is recomputed here as the sum of the debts' own payments, in the same
        // currency text as the other amounts.
        return QStringLiteral("The monthly amount must be at least %1, the sum of your debts' monthly payments.")
            .arg(amounts::currencyText(toUnits(paymentsSum(inputs.debts)), 15, 2));
    case Refusal::AmountTooLarge:
        return QStringLiteral("Amounts can be at most %1 and cannot be negative.")
            .arg(amounts::currencyText(toUnits(MaxCents), 15, 2));
    case Refusal::RateOutOfRange:
        // The rate limit is written with no decimals.
        return QStringLiteral("Interest rates must lie between 0% and %1%.").arg(MaxRatePercent, 0, 'f', 0);
    case Refusal::InvalidCustomOrder:
        return QStringLiteral("Give each debt its own place in your order.");
    }
    return {};
}

QString neverText()
{
    return QStringLiteral("This monthly amount never pays the debts off: they would still be owed after 100 years.");
}

QString monthYearText(MonthYear month)
{
    return chart::monthYearText(chart::monthIndex(month.year, month.month));
}

// Amounts at or beyond ±FastLimit go to the slow writer. The rest are split into whole units and
// two cent digits. For example, -123456 gives magnitude 123456, units "1234" and cent digits '5'
// and '6', which are written with the negative flag set.
QString CentsText::operator()(Cents cents) const
{
    if (cents <= -FastLimit || cents >= FastLimit)
        return amounts::currencyText(toUnits(cents), 15, 2);
    // Here cents lies strictly inside ±FastLimit, so negating it cannot overflow.
    const Cents magnitude = cents < 0 ? -cents : cents;
    const std::string units = std::to_string(magnitude / 100);
    // The tens digit of the cents is 123456 % 100 = 56, then / 10 = 5; the units digit is 123456 %
    // 10 = 6.
    const char centDigits[2] = {static_cast<char>('0' + magnitude % 100 / 10), static_cast<char>('0' + magnitude % 10)};
    return write_(cents < 0, units, std::string_view(centDigits, 2));
}

SummaryTexts summaryTexts(const QString& name, const Plan& plan, const Plan& baselinePlan, MonthYear start,
                          const CentsText& amount)
{
    SummaryTexts t;
    t.name = name;
    // A plan that never ends gets "Never" for both the date and the month count, and its amount
    // and savings fields stay empty.
    if (!plan.paidOff) {
        t.debtFree = t.months = QStringLiteral("Never");
        return t;
    }
    t.debtFree = monthYearText(debtFreeMonth(plan, start));
    t.months = monthsText(plan.months);
    t.interest = amount(plan.totalInterest);
    t.paid = amount(plan.totalPaid);
    // The plans are compared by address, so the baseline column, passed as both arguments, never
    // gets savings against itself.
    if (&plan != &baselinePlan) {
        const Savings s = savingsAgainst(plan, baselinePlan);
        if (s.comparable) {
            t.interestSaved = amount(s.interest);
            t.monthsSaved = monthsText(s.months);
        }
    }
    return t;
}

std::vector<SummaryTexts> summaries(const PlanSet& plans, MonthYear start)
{
    std::vector<SummaryTexts> columns;
    // A refused set yields no columns at all, not empty ones.
    if (plans.refusal != Refusal::None)
        return columns;
    const CentsText amount;
    columns.push_back(summaryTexts(orderName(Order::Snowball), plans.snowball, plans.baseline, start, amount));
    columns.push_back(summaryTexts(orderName(Order::Avalanche), plans.avalanche, plans.baseline, start, amount));
    if (plans.customMade)
        columns.push_back(summaryTexts(orderName(Order::Custom), plans.custom, plans.baseline, start, amount));
    columns.push_back(summaryTexts(baselineName(), plans.baseline, plans.baseline, start, amount));
    return columns;
}

QString planHeadline(const PlanSet& plans, Order order, MonthYear start)
{
    // Custom asks for a plan only when one was made; otherwise forOrder would be handed an order
    // with no plan behind it.
    if (plans.refusal != Refusal::None || (order == Order::Custom && !plans.customMade))
        return {};
    const Plan& chosen = plans.forOrder(order);
    if (!chosen.paidOff)
        return neverText();
    const CentsText amount;
    const auto months = [](int n) {
        // Singular for one month: "1 month", but "2 months".
        return n == 1 ? QStringLiteral("1 month") : QStringLiteral("%1 months").arg(n);
    };
    const QString debtFree = QStringLiteral("Debt-free in %1, after %2, paying %3 of interest")
                                 .arg(monthYearText(debtFreeMonth(chosen, start)), months(chosen.months),
                                      amount(chosen.totalInterest));
    const Savings saved = savingsAgainst(chosen, plans.baseline);
    // When the savings are not comparable, the sentence ends with its own clause instead of naming
    // amounts saved.
    if (!saved.comparable)
        return debtFree + QStringLiteral(". Paying only each debt's own payment would never pay them all off.");
    return debtFree + QStringLiteral(": %1 less interest and %2 sooner than paying only each debt's own payment.")
                          .arg(amount(saved.interest), months(saved.months));
}

QString payoffMonthText(const Plan& plan, int debt, MonthYear start)
{
    // at() checks the debt index. A payoff month of 0 or less means the debt is never paid; month
    // 1 reads as the start month itself.
    const int month = plan.payoffMonth.at(static_cast<std::size_t>(debt));
    return month > 0 ? monthYearText(start.plus(month - 1)) : QStringLiteral("Never");
}

QStringList gridHeadings(const std::vector<Debt>& debts)
{
    QStringList headings{QStringLiteral("Month")};
    for (std::size_t i = 0; i < debts.size(); ++i) {
        const QString name = QString::fromStdString(debts[i].creditor).trimmed();
        headings << (name.isEmpty() ? QStringLiteral("Debt %1").arg(i + 1) : name);
    }
    headings << QStringLiteral("Total Owed");
    return headings;
}

QStringList gridRow(const Plan& plan, int month, MonthYear start, const CentsText& amount)
{
    QStringList row;
    const int debts = plan.debtCount();
    row.reserve(debts + 2);
    row << monthYearText(start.plus(month - 1));
    for (int i = 0; i < debts; ++i) {
        const int paidOff = plan.payoffMonth[static_cast<std::size_t>(i)];
        // The cell is blank only in months after the payoff month. A debt paid off in month 5
        // shows payments in rows 1 to 5, and rows from 6 on are blank.
        row << (paidOff > 0 && paidOff < month ? QString() : amount(plan.payment(month, i)));
    }
    row << amount(plan.owedAfter(month));
    return row;
}

std::vector<QStringList> gridRows(const Plan& plan, MonthYear start)
{
    const CentsText amount;
    std::vector<QStringList> rows;
    // A plan of 0 months yields no rows.
    rows.reserve(static_cast<std::size_t>(plan.months));
    for (int month = 1; month <= plan.months; ++month)
        rows.push_back(gridRow(plan, month, start, amount));
    return rows;
}

chart::ChartData chartData(const PlanSet& plans, MonthYear start, bool withBaseline)
{
    chart::ChartData data;
    // The label and the empty text are set before the refusal check, so a refused set still gives
    // a chart that can say it has nothing to show.
    data.valueLabel = [](double value) { return amounts::currencyText(value, 15, 0); };
    data.emptyText = QStringLiteral("No plan to show.");
    if (plans.refusal != Refusal::None)
        return data;
    // The x axis is a month index. owed[m] sits at first - 1 + m, so with a start index of 500,
    // owed[0] plots at 499 and owed[1] at 500.
    const int first = chart::monthIndex(start.year, start.month);
    const auto lineOf = [first](const QString& name, const Plan& plan, int colour, bool dashed) {
        chart::Line line;
        line.name = name;
        line.colour = colour;
        line.dashed = dashed;
        line.points.reserve(plan.owed.size());
        // owed[0] stands at the month before the first payment.
        for (std::size_t m = 0; m < plan.owed.size(); ++m)
            line.points.emplace_back(first - 1 + static_cast<double>(m), toUnits(plan.owed[m]));
        return line;
    };
    // Each line has a fixed colour slot (0 to 3), so a line keeps its colour whether or not the
    // custom plan is shown.
    data.lines.push_back(lineOf(orderName(Order::Snowball), plans.snowball, 0, false));
    data.lines.push_back(lineOf(orderName(Order::Avalanche), plans.avalanche, 1, false));
    if (plans.customMade)
        data.lines.push_back(lineOf(orderName(Order::Custom), plans.custom, 2, false));
    if (withBaseline)
        data.lines.push_back(lineOf(baselineName(), plans.baseline, 3, true));
    return data;
}

} // namespace larkspan::payoffplan
