/*
 * Compares a schedule with the same loan rebuilt without prepayments. withoutPrepayments rebuilds
 * the plain loan from the schedule's stored parameters and start. prepaymentSavings then sums each
 * schedule's interest in whole cents and finds each payoff row through lastPayment, from which it
 * derives the interest and payments saved.
 */
#include "engine/PrepaymentSavings.h"

#include <cmath>

namespace larkspan {

namespace {

// The schedule's amounts are cents held in doubles; llround recovers them.
std::int64_t cents(double amount)
{
    // Multiplying by 100 can leave a residue, such as 10.000000000000002 for 0.10; llround turns
    // it into 10.
    return std::llround(amount * 100.0);
}

std::int64_t interestCents(const TMortgage& schedule)
{
    std::int64_t sum = 0;
    for (const TPayment& p : schedule.Payments)
        sum += cents(p.Interest);
    return sum;
}

bool sameFigures(const TMortgage& a, const TMortgage& b)
{
    // Schedules of different lengths count as differing, without comparing their rows.
    if (a.Payments.size() != b.Payments.size())
        return false;
    for (std::size_t i = 0; i < a.Payments.size(); ++i) {
        const TPayment& x = a.Payments[i];
        const TPayment& y = b.Payments[i];
        if (cents(x.Principal) != cents(y.Principal) || cents(x.Interest) != cents(y.Interest)
            || cents(x.Balance) != cents(y.Balance))
            return false;
    }
    return true;
}

} // namespace

LastPayment lastPayment(const TMortgage& schedule)
{
    const TPayment* last = nullptr;
    for (const TPayment& p : schedule.Payments) {
        // Rows after payoff have zero principal and balance. If the first row already is one, last
        // stays null and the result is LastPayment{} with number 0.
        if (cents(p.Principal) == 0 && cents(p.Balance) == 0)
            break;
        last = &p;
    }
    return last ? LastPayment{last->Number, last->Month, last->Year} : LastPayment{};
}

TMortgage withoutPrepayments(const TMortgage& schedule)
{
    // A fresh schedule has no prepayments.
    return TMortgage(schedule.NumberOfPayments, schedule.Amount, schedule.AnnualRate, schedule.PeriodsPerYear,
                     schedule.StartMonth(), schedule.StartYear());
}

PrepaymentSavings prepaymentSavings(const TMortgage& schedule)
{
    return prepaymentSavings(schedule, withoutPrepayments(schedule));
}

PrepaymentSavings prepaymentSavings(const TMortgage& schedule, const TMortgage& plain)
{
    PrepaymentSavings s;
    bool anyPrepayment = false;
    for (const TPayment& p : schedule.Payments)
        anyPrepayment = anyPrepayment || cents(p.Prepayment) != 0;
    s.hasPrepayments = anyPrepayment || !sameFigures(schedule, plain);
    s.interestWithCents = interestCents(schedule);
    s.interestWithoutCents = interestCents(plain);
    s.interestSavedCents = s.interestWithoutCents - s.interestWithCents;
    s.with = lastPayment(schedule);
    s.without = lastPayment(plain);
    // For example, a plain payoff at 360 and a prepaid payoff at 300 give 60.
    s.paymentsSaved = s.without.number - s.with.number;
    return s;
}

} // namespace larkspan
