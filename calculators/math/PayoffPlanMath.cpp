/*
 * Plans the repayment of a set of debts in integer cents, month by month, for three extra-payment
 * orders and a baseline of own payments only. check() validates the inputs, and plan() and
 * baseline() refuse anything check() rejects. Each simulation copies the debts into a Ledger,
 * mutates only that copy, and appends each month's figures to the Plan through closeMonth. planAll
 * runs check once, then the snowball, avalanche and, when a custom order is given, custom plans,
 * and finally the baseline.
 */
#include "calculators/math/PayoffPlanMath.h"

#include "engine/Errors.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace larkspan::payoffplan {

namespace {

// Rates in ten-thousandths of a percent: the rate fields' four decimals.
using RateUnits = std::int64_t;
// 18.99 % becomes 189,900 units, so rates equal to four decimals compare equal.
constexpr RateUnits RateUnitsPerPercent = 10'000;
// interest = balance × units / (12 months × 100 % × 10,000 units).
constexpr std::int64_t InterestDivisor = 12 * 100 * RateUnitsPerPercent;

RateUnits rateUnits(double ratePercent)
{
    return static_cast<RateUnits>(std::llround(ratePercent * static_cast<double>(RateUnitsPerPercent)));
}

// A month's interest on `balance` (≥ 0) in cents, halves away from zero.
// The product fits 64 bits for any balance below about 9.2 × 10^11 cents at
// the highest rate; beyond that a 128-bit product keeps it exact.
Cents monthInterest(Cents balance, RateUnits units)
{
    // For 250.00 at 12 %: 25,000 × 120,000 = 3,000,000,000. Adding 6,000,000 and dividing by
    // 12,000,000 gives 250 cents. Adding half the divisor before the truncating division rounds
    // halves up, which is away from zero for a balance ≥ 0: 52.50 gives 0.525, rounded to 0.53.
    std::int64_t product = 0;
    if (!__builtin_mul_overflow(balance, units, &product))
        return (product + InterestDivisor / 2) / InterestDivisor;
    // __builtin_mul_overflow reports true when the 64-bit product overflowed; only then is the
    // wider product used.
    __extension__ using Wide = __int128;
    const Wide wide = static_cast<Wide>(balance) * units;
    return static_cast<Cents>((wide + InterestDivisor / 2) / InterestDivisor);
}

bool isPermutation(const std::vector<int>& order, std::size_t count)
{
    // A wrong length, an index out of range or a repeated index each fail.
    if (order.size() != count)
        return false;
    std::vector<bool> seen(count, false);
    for (const int index : order) {
        if (index < 0 || static_cast<std::size_t>(index) >= count || seen[static_cast<std::size_t>(index)])
            return false;
        seen[static_cast<std::size_t>(index)] = true;
    }
    return true;
}

// The figures a month needs, per debt, prepared once.
struct Ledger {
    std::vector<Cents> balance;
    std::vector<RateUnits> rate;
    std::vector<Cents> ownPayment;

    // The simulation lowers these balances, so the caller's debts stay untouched.
    explicit Ledger(const std::vector<Debt>& debts)
    {
        for (const Debt& d : debts) {
            balance.push_back(d.balance);
            rate.push_back(rateUnits(d.ratePercent));
            ownPayment.push_back(d.payment);
        }
    }
};

Plan emptyPlan(const std::vector<Debt>& debts)
{
    Plan p;
    // Every payoff month starts at 0 (never) until a month clears that debt.
    p.payoffMonth.assign(debts.size(), 0);
    p.startOwed = std::accumulate(debts.begin(), debts.end(), Cents{0},
                                  [](Cents sum, const Debt& d) { return sum + d.balance; });
    p.owed.push_back(p.startOwed);
    return p;
}

// Records month m's payments and balances and the payoffs it brought.
void closeMonth(Plan& p, const Ledger& ledger, const std::vector<Cents>& paid, int month)
{
    Cents owed = 0;
    for (std::size_t i = 0; i < paid.size(); ++i) {
        p.payments.push_back(paid[i]);
        p.balances.push_back(ledger.balance[i]);
        owed += ledger.balance[i];
        // A cleared debt is paid 0 in later months, so only the month of its last payment is
        // recorded.
        if (paid[i] > 0 && ledger.balance[i] == 0)
            p.payoffMonth[i] = month;
    }
    p.owed.push_back(owed);
    p.months = month;
}

void reserve(Plan& p, std::size_t debts, int expectedMonths)
{
    // Only capacity: the vectors still grow if the guess is short.
    const std::size_t months = static_cast<std::size_t>(std::clamp(expectedMonths, 1, MonthLimit));
    p.payments.reserve(months * debts);
    p.balances.reserve(months * debts);
    p.owed.reserve(months + 1);
}

// A first guess at the months, for reserving: the debt over the amount.
int expectedMonths(Cents owed, Cents monthly)
{
    // 85,000 owed at 30,000 a month gives 2 + 2 = 4. A monthly amount of 0 gives 1.
    return monthly > 0 ? static_cast<int>(std::min<Cents>(owed / monthly + 2, MonthLimit)) : 1;
}

} // namespace

Cents toCents(double amount)
{
    checkedFinite(amount, "amount in cents");
    const double cents = std::round(amount * 100.0); // halves away from zero
    // The bound stays under the 64-bit limit of about 9.22 × 10^18, so the cast cannot overflow.
    if (std::fabs(cents) > 9.0e18)
        throw ArithmeticError(ArithmeticError::Kind::Overflow, "amount too large for cents");
    return static_cast<Cents>(cents);
}

MonthYear MonthYear::plus(int months) const
{
    // Months counted from year 0. y is a floor division, so negative indexes borrow a year: index
    // −1 gives year −1, month 12. January 2025 plus 2: index 24,302, which is March 2025.
    const long long index = static_cast<long long>(year) * 12 + (month - 1) + months;
    const long long y = index >= 0 ? index / 12 : -((-index + 11) / 12);
    return MonthYear{static_cast<int>(y), static_cast<int>(index - y * 12) + 1};
}

std::vector<Debt> debtsFromTallies(const std::vector<TallyRow>& loans, const std::vector<TallyRow>& cards)
{
    std::vector<Debt> debts;
    // The balance is rounded before the test, so 0.004 and negative balances are dropped.
    for (const auto* rows : {&loans, &cards})
        for (const TallyRow& row : *rows) {
            const Cents balance = toCents(row.balance);
            if (balance > 0)
                debts.push_back(Debt{row.creditor, balance, row.ratePercent, toCents(row.payment)});
        }
    return debts;
}

Cents paymentsSum(const std::vector<Debt>& debts)
{
    Cents sum = 0;
    for (const Debt& d : debts)
        sum += d.payment;
    return sum;
}

Refusal check(const PlanInputs& inputs, Order order)
{
    // The first failing test decides the refusal reported.
    if (inputs.debts.empty())
        return Refusal::NoDebts;
    const auto outOfRange = [](Cents c) { return c < 0 || c > MaxCents; };
    if (outOfRange(inputs.monthlyAmount))
        return Refusal::AmountTooLarge;
    for (const Debt& d : inputs.debts) {
        if (d.balance <= 0)
            return Refusal::NoDebts; // a zero balance is no debt: the tallies drop it
        if (outOfRange(d.balance) || outOfRange(d.payment))
            return Refusal::AmountTooLarge;
        // Written as a negated range test so that a NaN rate, for which both comparisons are
        // false, is refused too.
        if (!(d.ratePercent >= 0.0 && d.ratePercent <= MaxRatePercent))
            return Refusal::RateOutOfRange;
    }
    // At most 21 debts of at most MaxCents each: the sum fits easily.
    if (inputs.monthlyAmount < paymentsSum(inputs.debts))
        return Refusal::BelowPayments;
    // The custom order is only checked when it is the order asked for.
    if (order == Order::Custom && !isPermutation(inputs.customOrder, inputs.debts.size()))
        return Refusal::InvalidCustomOrder;
    return Refusal::None;
}

std::vector<int> extraOrder(const PlanInputs& inputs, Order order)
{
    std::vector<int> indexes(inputs.debts.size());
    std::iota(indexes.begin(), indexes.end(), 0);
    const auto& d = inputs.debts;
    switch (order) {
    case Order::Snowball:
        std::stable_sort(indexes.begin(), indexes.end(),
                         [&](int a, int b) { return d[a].balance < d[b].balance; });
        break;
    case Order::Avalanche:
        std::stable_sort(indexes.begin(), indexes.end(), [&](int a, int b) {
            // Descending by rate units; rates equal to four decimals tie and keep their given
            // order.
            return rateUnits(d[a].ratePercent) > rateUnits(d[b].ratePercent);
        });
        break;
    case Order::Custom:
        // Copied as given; plan() has already run check, which proved it a permutation.
        indexes = inputs.customOrder;
        break;
    }
    return indexes;
}

Cents Plan::payment(int month, int debt) const
{
    // Row-major: month m, debt i sits at (m − 1) × debts + i. at() throws std::out_of_range
    // outside the recorded months.
    return payments.at(static_cast<std::size_t>(month - 1) * payoffMonth.size() + static_cast<std::size_t>(debt));
}

Cents Plan::balance(int month, int debt) const
{
    return balances.at(static_cast<std::size_t>(month - 1) * payoffMonth.size() + static_cast<std::size_t>(debt));
}

Plan plan(const PlanInputs& inputs, Order order)
{
    if (check(inputs, order) != Refusal::None)
        throw std::invalid_argument("payoff plan inputs refused");
    Ledger ledger(inputs.debts);
    Plan p = emptyPlan(inputs.debts);
    p.order = extraOrder(inputs, order);
    const std::size_t n = inputs.debts.size();
    const Cents monthly = inputs.monthlyAmount;
    reserve(p, n, expectedMonths(p.startOwed, monthly));

    std::vector<Cents> paid(n);
    Cents owed = p.startOwed;
    for (int month = 1; owed > 0; ++month) {
        // Exact stop: the owed total cannot fall by more than `monthly` a month.
        if (owed > static_cast<Cents>(MonthLimit - (month - 1)) * monthly)
            return p;
        Cents available = monthly;
        for (std::size_t i = 0; i < n; ++i) {
            paid[i] = 0;
            // A cleared debt pays nothing, so its own payment stays in `available` and rolls over
            // to the extra.
            if (ledger.balance[i] == 0)
                continue;
            const Cents interest = monthInterest(ledger.balance[i], ledger.rate[i]);
            ledger.balance[i] += interest;
            p.totalInterest += interest;
            paid[i] = std::min(ledger.ownPayment[i], ledger.balance[i]);
            ledger.balance[i] -= paid[i];
            // Each own payment is capped at what is owed and their sum is at most the monthly
            // amount, so available never goes below 0.
            available -= paid[i];
        }
        for (const int k : p.order) {
            if (available == 0)
                break;
            const std::size_t i = static_cast<std::size_t>(k);
            const Cents extra = std::min(available, ledger.balance[i]);
            paid[i] += extra;
            ledger.balance[i] -= extra;
            available -= extra;
        }
        // Anything left over happens only in the month every debt clears, and it is not counted as
        // paid.
        p.totalPaid += monthly - available;
        closeMonth(p, ledger, paid, month);
        owed = p.owed.back();
    }
    p.paidOff = true;
    return p;
}

Plan baseline(const PlanInputs& inputs)
{
    // Checked as snowball, so a bad custom order does not stop the baseline.
    const Refusal refusal = check(inputs, Order::Snowball);
    if (refusal != Refusal::None)
        throw std::invalid_argument("payoff plan inputs refused");
    Ledger ledger(inputs.debts);
    Plan p = emptyPlan(inputs.debts);
    const std::size_t n = inputs.debts.size();
    const Cents monthly = paymentsSum(inputs.debts); // the most paid in a month
    reserve(p, n, expectedMonths(p.startOwed, monthly));

    // The months are recorded until the baseline is done or provably cannot
    // end within the limit (the same exact test as the plan's). After that
    // only the debts that still shrink are followed, for their payoff months.
    std::vector<bool> never(n, false);
    std::vector<Cents> paid(n);
    bool recording = true;
    Cents owed = p.startOwed;
    for (int month = 1; month <= MonthLimit && owed > 0; ++month) {
        if (recording && owed > static_cast<Cents>(MonthLimit - (month - 1)) * monthly)
            recording = false;
        // Rebuilt from the debts that can still shrink. Once recording stops, the loop ends when
        // only never debts remain.
        owed = 0;
        for (std::size_t i = 0; i < n; ++i) {
            paid[i] = 0;
            // While recording, never debts are still simulated so that their growth shows in the
            // grids.
            if (ledger.balance[i] == 0 || (!recording && never[i]))
                continue;
            const Cents interest = monthInterest(ledger.balance[i], ledger.rate[i]);
            const Cents due = ledger.balance[i] + interest;
            // A payment that does not beat the interest (and does not clear
            // the debt) leaves a balance at least as large, whose interest is
            // then at least as large: the debt can never be paid off.
            if (ledger.ownPayment[i] <= interest && ledger.ownPayment[i] < due)
                never[i] = true;
            paid[i] = std::min(ledger.ownPayment[i], due);
            ledger.balance[i] = due - paid[i];
            // Set here as well as in closeMonth, because after recording stops closeMonth is no
            // longer called.
            if (ledger.balance[i] == 0)
                p.payoffMonth[i] = month;
            if (recording) {
                p.totalInterest += interest;
                p.totalPaid += paid[i];
            }
            if (!never[i])
                owed += ledger.balance[i];
        }
        if (recording) {
            closeMonth(p, ledger, paid, month);
            owed = p.owed.back();
        }
    }
    // True only if every month was recorded and nothing was left owing. The stop test or the month
    // limit leaves it false.
    p.paidOff = recording && p.owedAtEnd() == 0;
    return p;
}

Savings savingsAgainst(const Plan& planned, const Plan& baselinePlan)
{
    if (!planned.paidOff || !baselinePlan.paidOff)
        return {};
    // For the worked example: 15.31 − 9.84 = 5.47 and 7 − 3 = 4.
    return Savings{true, baselinePlan.totalInterest - planned.totalInterest, baselinePlan.months - planned.months};
}

MonthYear debtFreeMonth(const Plan& planned, MonthYear start)
{
    // Three months from January 2025 gives March 2025. The max keeps a plan of 0 months at the
    // start month.
    return start.plus(std::max(planned.months, 1) - 1);
}

const Plan& PlanSet::forOrder(Order order) const
{
    switch (order) {
    case Order::Snowball:
        return snowball;
    case Order::Avalanche:
        return avalanche;
    case Order::Custom:
        break;
    }
    // Order::Custom, and any value outside the enum, give the custom plan.
    return custom;
}

PlanSet planAll(const PlanInputs& inputs)
{
    PlanSet set;
    const bool withCustom = !inputs.customOrder.empty();
    // With a custom order present it is validated here, so an invalid one refuses the whole set.
    set.refusal = check(inputs, withCustom ? Order::Custom : Order::Snowball);
    if (set.refusal != Refusal::None)
        return set;
    set.snowball = plan(inputs, Order::Snowball);
    set.avalanche = plan(inputs, Order::Avalanche);
    if (withCustom) {
        set.custom = plan(inputs, Order::Custom);
        set.customMade = true;
    }
    set.baseline = baseline(inputs);
    return set;
}

} // namespace larkspan::payoffplan
