/*
 * Turns one payoff schedule into widget-free extras for its page. loanExtras builds the schedule
 * without prepayments once and hands both schedules to prepaymentSavings and seriesOf. seriesOf
 * walks the payments up to the last listed one, keyed by month indices counted on from the first
 * payment's month, to make the balance line(s) and the per-year sums. chartData turns those series
 * into chart lines and stacked bars, and savingsLine turns the savings into one sentence.
 */
#include "loantools/LoanExtras.h"

#include "kit/amounts/AmountText.h"

#include <cmath>

namespace larkspan::loanextras {

namespace {

std::int64_t cents(double amount)
{
    // Sums are kept in whole cents, so per-year totals add exactly; llround rounds half away from
    // zero, e.g. 12.34 becomes 1234.
    return std::llround(amount * 100.0);
}

QString monthText(const LastPayment& payment)
{
    return chart::monthYearText(chart::monthIndex(payment.year, payment.month));
}

// The month index of the schedule's first payment.
int firstMonthIndex(const TMortgage& schedule)
{
    const TPayment& first = schedule.Payments.front();
    return chart::monthIndex(first.Year, first.Month);
}

// The balance from the amount borrowed through the last listed payment.
std::vector<BalancePoint> balanceLine(const TMortgage& schedule)
{
    std::vector<BalancePoint> points;
    // Only payments up to the last listed one are drawn; a schedule with none listed gives an
    // empty line.
    const int listed = lastPayment(schedule).number;
    if (listed == 0)
        return points;
    const int first = firstMonthIndex(schedule);
    points.reserve(static_cast<std::size_t>(listed) + 1);
    // The first point sits one month before the first payment and carries the amount borrowed, so
    // the line starts from the full loan.
    points.push_back({first - 1, schedule.Amount});
    for (int k = 0; k < listed; ++k)
        points.push_back({first + k, schedule.Payments[static_cast<std::size_t>(k)].Balance});
    return points;
}

std::vector<YearBar> yearBars(const TMortgage& schedule)
{
    std::vector<YearBar> years;
    const int listed = lastPayment(schedule).number;
    if (listed == 0)
        return years;
    const int first = firstMonthIndex(schedule);
    for (int k = 0; k < listed; ++k) {
        const int index = first + k;
        // Floor division, so months before index 0 fall in the right year: index 25 gives year 2,
        // index -1 and index -12 give -1, and index -13 gives -2.
        const int year = index >= 0 ? index / 12 : -((-index + 11) / 12);
        // Payments are visited in order, so a year change only ever starts a new bar and never
        // reopens an earlier one.
        if (years.empty() || years.back().year != year)
            years.push_back(YearBar{year, index, 0, 0, 0});
        const TPayment& p = schedule.Payments[static_cast<std::size_t>(k)];
        YearBar& bar = years.back();
        ++bar.months;
        bar.principalCents += cents(p.Principal);
        bar.interestCents += cents(p.Interest);
    }
    return years;
}

LoanChartSeries seriesOf(const TMortgage& schedule, const TMortgage& plain, bool hasPrepayments)
{
    LoanChartSeries s;
    s.hasPrepayments = hasPrepayments;
    s.balance = balanceLine(schedule);
    if (hasPrepayments)
        s.balanceWithout = balanceLine(plain);
    s.years = yearBars(schedule);
    return s;
}

} // namespace

QString savingsLine(const PrepaymentSavings& savings)
{
    if (!savings.hasPrepayments)
        return {};
    const QString interest = amounts::currencyText(savings.interestSaved(), 15, 2);
    const QString with = monthText(savings.with);
    // Prepayments that cut interest but not the payoff month get their own wording, with no
    // payment count.
    if (savings.paymentsSaved == 0)
        return QStringLiteral("Extra payments save %1 in interest: paid off %2, the same month as without them")
            .arg(interest, with);
    const QString payments = savings.paymentsSaved == 1 ? QStringLiteral("1 payment")
                                                        : QStringLiteral("%1 payments").arg(savings.paymentsSaved);
    return QStringLiteral("Extra payments save %1 in interest and %2: paid off %3 instead of %4")
        .arg(interest, payments, with, monthText(savings.without));
}

LoanChartSeries chartSeries(const TMortgage& schedule)
{
    // Builds the savings too and keeps only the series.
    return loanExtras(schedule).series;
}

LoanExtras loanExtras(const TMortgage& schedule)
{
    // The plain schedule is built once and shared by the savings and the series.
    const TMortgage plain = withoutPrepayments(schedule);
    LoanExtras extras;
    extras.savings = prepaymentSavings(schedule, plain);
    extras.series = seriesOf(schedule, plain, extras.savings.hasPrepayments);
    return extras;
}

chart::ChartData chartData(const LoanChartSeries& series)
{
    chart::ChartData data;
    data.valueLabel = [](double value) { return amounts::currencyText(value, 15, 0); };
    data.emptyText = QStringLiteral("No schedule to show.");
    const auto lineOf = [](const QString& name, const std::vector<BalancePoint>& points, int colour, bool dashed) {
        chart::Line line;
        line.name = name;
        line.colour = colour;
        line.dashed = dashed;
        line.points.reserve(points.size());
        for (const BalancePoint& p : points)
            line.points.emplace_back(p.monthIndex, p.balance);
        return line;
    };
    // With no balance points the chart has no lines and no bars, so its empty text shows.
    if (series.balance.empty())
        return data;
    if (series.hasPrepayments) {
        data.lines.push_back(lineOf(QStringLiteral("Balance with extra payments"), series.balance, 0, false));
        data.lines.push_back(lineOf(QStringLiteral("Balance without extra payments"), series.balanceWithout, 1, true));
    } else {
        data.lines.push_back(lineOf(QStringLiteral("Balance"), series.balance, 0, false));
    }
    data.bars.names = QStringList{QStringLiteral("Principal paid in the year"), QStringLiteral("Interest paid in the year")};
    // Bar colours follow the two line colours, 0 and 1.
    data.bars.firstColour = 2;
    for (const YearBar& y : series.years) {
        // A bar spans the months of its year that have payments.
        data.bars.bars.push_back(chart::Bar{static_cast<double>(y.firstMonth), static_cast<double>(y.firstMonth + y.months),
                                            {y.principal(), y.interest()}});
    }
    return data;
}

} // namespace larkspan::loanextras
