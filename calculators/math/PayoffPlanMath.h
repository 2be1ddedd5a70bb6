#pragma once
// The arithmetic of "Plan Your Way Out of Debt": a household puts one fixed
// monthly amount toward all its debts; each debt gets its own payment, the
// rest goes to the debts in a chosen order, and a debt paid off frees its
// payment for the next (the roll-over). No widgets and no Qt: the page
// gathers the debts, this module plans, PayoffPlanText writes the texts.
//
// Money is held in integer cents, so every figure is exact to the cent and
// "total paid = starting balances + total interest" holds exactly.
//
// The month, for every debt with a balance b > 0 at its start:
//   1. interest = b × rate / 12, rate as a fraction a year, rounded to the
//      cent, halves away from zero; owed = b + interest. Rates count to
//      four decimals of a percent (the precision of the rate fields), so the
//      product is formed exactly in integers.
//   2. own payment = min(the debt's payment, owed): never more than it owes.
//   3. extra = the monthly amount less all own payments; it goes to the
//      debts in the plan's order, each taking at most what it still owes,
//      until it is used up (a debt paid off by part of it passes the rest
//      on). Debts already paid off take nothing, so their payments roll over.
//   4. balance = owed − own payment − extra share, never below 0.
// The plan ends in the month the last balance reaches 0. It is "never" when
// it cannot end within 100 years (1,200 months): the total owed falls by at
// most the monthly amount a month (interest is never negative), so once it
// exceeds the monthly amount times the months left, the plan stops there
// and says so. That test is exact, never hangs and keeps every figure far
// from overflow.
//
// The baseline pays each debt only its own payment (no extra, no
// roll-over). A debt whose own payment does not exceed its month's interest
// (and does not clear it) can never shrink again, because its balance and
// hence its interest only grow: its payoff month is "never" from then on.
// The baseline's months run on (such a debt growing) until the same exact
// stop as a plan's, with the sum of the payments as the most paid a month;
// the other debts are followed to their payoff months.
//
// Orders (fixed when the plan starts; the balances and rates they compare
// are the starting ones):
//   Snowball:  smallest starting balance first;
//   Avalanche: highest rate first;
//   Custom:    the user's ranking.
// Ties keep the order in which the debts were given (the tallies' rows:
// the loans 1..13, then the cards 1..8).
//
// What the rule guarantees, for every accepted input:
//   - no balance and no payment is ever negative;
//   - total paid + total still owed = starting balances + total interest,
//     to the cent (so total paid = balances + interest once paid off);
//   - a larger monthly amount never makes the debt-free month later (the
//     order is fixed at the start and the rounded interest never falls as
//     a balance grows, so every balance stays at most as large, month by
//     month);
//   - no order ends later than the baseline (each debt gets at least its
//     own payment).
// It does not guarantee that avalanche costs no more interest than
// snowball: each debt's interest is rounded on its own, and where the
// orders differ by little the roundings decide. Two debts of 100.00, at 1 %
// paying 10.00 and at 2 % paying 50.00, with 65.00 a month: snowball pays
// 0.46 of interest, avalanche 0.47.
//
// Worked example (the test table holds it, figures by hand): a store card
// of 250.00 at 12 % paying 100.00 and a car loan of 600.00 at 6 % paying
// 100.00, 300.00 a month from January 2025. Both orders put the card first.
//   Month 1: card 250.00 + 2.50 interest, pays 100.00 + 100.00 extra → 52.50;
//            car 600.00 + 3.00, pays 100.00 → 503.00; owed 555.50.
//   Month 2: card 52.50 + 0.53 (0.525 rounded up) = 53.03, paid off by its
//            own payment; car 503.00 + 2.52 (2.515) = 505.52 takes 100.00 +
//            the 146.97 left → 258.55.
//   Month 3: car 258.55 + 1.29 = 259.84, paid off. Debt-free March 2025 in
//            3 months; interest 9.84, paid 859.84.
//   Baseline: card paid off in month 3 (interest 4.57), car in month 7
//            (interest 10.74): July 2025, interest 15.31, paid 865.31. The
//            plan saves 5.47 in interest and 4 months.

#include <cstdint>
#include <string>
#include <vector>

namespace larkspan::payoffplan {

using Cents = std::int64_t;

// 100 years of months: the longest plan.
inline constexpr int MonthLimit = 1200;
// The largest amount a balance, payment or monthly amount may hold
// (9,999,999,999,999.99), and the highest rate in percent; both keep
// 100 years of growth inside 64-bit cents.
inline constexpr Cents MaxCents = 999'999'999'999'999;
inline constexpr double MaxRatePercent = 1000.0;

// A money amount in cents, rounded half away from zero. The value must be
// finite (ArithmeticError otherwise).
Cents toCents(double amount);

struct MonthYear {
    int year = 0;
    int month = 1; // 1..12

    // The month `months` later (earlier when negative).
    MonthYear plus(int months) const;
    bool operator==(const MonthYear&) const = default;
};

// One debt as the tallies give it.
struct Debt {
    std::string creditor;   // for the page's texts; the plan ignores it
    Cents balance = 0;      // current balance, above 0
    double ratePercent = 0; // annual rate in percent: 18.99 means 18.99 %
    Cents payment = 0;      // its own monthly (or minimum) payment
};

// A row of the loan or card tally, as read from its fields.
struct TallyRow {
    std::string creditor;
    double balance = 0;
    double ratePercent = 0;
    double payment = 0;
};

// The debts of the plan: the loan rows, then the card rows, in row order,
// keeping those whose balance is above 0 to the cent.
std::vector<Debt> debtsFromTallies(const std::vector<TallyRow>& loans, const std::vector<TallyRow>& cards);

enum class Order { Snowball, Avalanche, Custom };

struct PlanInputs {
    std::vector<Debt> debts;
    Cents monthlyAmount = 0;
    MonthYear start; // the month of the first payment
    // For Order::Custom: the debt indexes (into `debts`) in the user's
    // order, each exactly once.
    std::vector<int> customOrder;
};

// Why a plan is refused; None when it can be made.
enum class Refusal {
    None,
    NoDebts,            // no debt with a balance above 0
    BelowPayments,      // the monthly amount is less than the payments' sum
    AmountTooLarge,     // an amount above MaxCents or below 0
    RateOutOfRange,     // a rate below 0 or above MaxRatePercent
    InvalidCustomOrder, // the custom order is not each debt exactly once
};

Refusal check(const PlanInputs& inputs, Order order);
// The sum of the debts' own payments: the least monthly amount accepted.
Cents paymentsSum(const std::vector<Debt>& debts);

// The debt indexes in the order the extra goes to them.
std::vector<int> extraOrder(const PlanInputs& inputs, Order order);

// The months of one plan, month by month. Month m (1-based) is the m-th
// payment month; row m − 1 of the grids belongs to it.
struct Plan {
    bool paidOff = false;  // false: the plan cannot end within 100 years
    int months = 0;        // months simulated; when paid off, the months to
                           // debt-free (0 when there was nothing to pay)
    Cents startOwed = 0;   // the sum of the starting balances
    Cents totalInterest = 0;
    Cents totalPaid = 0;
    std::vector<int> order;        // the extra's order (empty for the baseline)
    std::vector<int> payoffMonth;  // per debt: the month it is paid off; 0: not
                                   // within the months followed (never)
    std::vector<Cents> payments;   // months × debts: payments[(m − 1) × debts + i]
    std::vector<Cents> balances;   // months × debts: the balance after month m
    std::vector<Cents> owed;       // months + 1 entries: owed[0] the start,
                                   // owed[m] the total left after month m

    int debtCount() const { return static_cast<int>(payoffMonth.size()); }
    Cents payment(int month, int debt) const;  // month 1..months
    Cents balance(int month, int debt) const;
    Cents owedAfter(int month) const { return owed.at(static_cast<std::size_t>(month)); }
    Cents owedAtEnd() const { return owed.empty() ? 0 : owed.back(); }
};

// One order's plan. Throws std::invalid_argument when check() refuses.
Plan plan(const PlanInputs& inputs, Order order);
// Each debt's own payment only. Throws std::invalid_argument when check()
// refuses for reasons other than the order.
Plan baseline(const PlanInputs& inputs);

// How a plan compares with the baseline; `comparable` only when both are
// paid off.
struct Savings {
    bool comparable = false;
    Cents interest = 0; // baseline interest − plan interest
    int months = 0;     // baseline months − plan months
};
Savings savingsAgainst(const Plan& plan, const Plan& baselinePlan);

// The month the plan is debt-free (its last payment); meaningful only when
// paid off with at least one month.
MonthYear debtFreeMonth(const Plan& plan, MonthYear start);

// All three orders and the baseline, as the page shows them side by side.
// When `refusal` is not None nothing else is filled. The custom plan is
// made only when the inputs hold a custom order (otherwise it stays empty
// and customMade is false).
struct PlanSet {
    Refusal refusal = Refusal::None;
    Plan snowball;
    Plan avalanche;
    Plan custom;
    bool customMade = false;
    Plan baseline;

    const Plan& forOrder(Order order) const;
};
PlanSet planAll(const PlanInputs& inputs);

} // namespace larkspan::payoffplan
