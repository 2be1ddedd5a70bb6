#pragma once
// Extras of the payoff schedules page, free of widgets: the line that says
// what the extra payments save, and the loan's picture as data (the balance
// month by month with and without the extra payments, and per calendar
// year the principal and interest paid) ready for the chart painter.

#include "engine/PrepaymentSavings.h"
#include "engine/Rw_mortgage.h"
#include "kit/chart/Chart.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace larkspan::loanextras {

// "Extra payments save $4,512.30 in interest and 14 payments: paid off
// Mar 2031 instead of May 2032" (one payment: "1 payment"; none: "…in
// interest: paid off Dec 2013, the same month as without them"). Amounts
// in currency text with precision 15 and 2 decimals, months as the monthly
// grid writes them. Empty when the schedule has no prepayments: the page
// then hides the line.
QString savingsLine(const PrepaymentSavings& savings);

// The balance after a payment, at the month of that payment.
struct BalancePoint {
    int monthIndex = 0; // chart::monthIndex(year, month)
    double balance = 0;

    bool operator==(const BalancePoint&) const = default;
};

// One calendar year of the schedule's listed payments.
struct YearBar {
    int year = 0;
    int firstMonth = 0;  // month index of its first payment
    int months = 0;      // payments in the year
    std::int64_t principalCents = 0; // prepayments included
    std::int64_t interestCents = 0;

    double principal() const { return static_cast<double>(principalCents) / 100.0; }
    double interest() const { return static_cast<double>(interestCents) / 100.0; }
    bool operator==(const YearBar&) const = default;
};

struct LoanChartSeries {
    bool hasPrepayments = false;
    // From the month before the first payment (the amount borrowed) to the
    // last listed payment. The months run on from the first payment's
    // month, so a schedule that carries year 0 still has a time line.
    std::vector<BalancePoint> balance;
    std::vector<BalancePoint> balanceWithout; // empty without prepayments
    std::vector<YearBar> years;
};

// The series of `schedule`, the comparison built from the same loan.
LoanChartSeries chartSeries(const TMortgage& schedule);

// Everything the page shows from one schedule, with the comparison
// schedule built once.
struct LoanExtras {
    PrepaymentSavings savings;
    LoanChartSeries series;
};
LoanExtras loanExtras(const TMortgage& schedule);

// The chart: the balance line(s) and the yearly stacked bars of principal
// (below) and interest, with currency and "Mar 2031" axis labels.
chart::ChartData chartData(const LoanChartSeries& series);

} // namespace larkspan::loanextras
