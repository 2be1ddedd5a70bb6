#pragma once
// What a schedule's prepayments save against the same loan without them:
// the interest, the number of payments, and the payment that pays the loan
// off with and without them. Both schedules' figures are cent amounts, so
// the comparison sums whole cents and is exact to the cent.

#include "engine/Rw_mortgage.h"

#include <cstdint>

namespace larkspan {

// The payment that pays a schedule off: the last row before the first row
// whose principal and balance are both 0.00 (the rows after payoff, which
// the monthly grid does not list), or the last row when the balance never
// reaches 0 (a rounding remainder may stay after it). Number 0 for a
// schedule without listed rows.
struct LastPayment {
    std::int32_t number = 0;
    std::int32_t month = 0;
    std::int32_t year = 0;

    bool operator==(const LastPayment&) const = default;
};

struct PrepaymentSavings {
    // True when the schedule carries a prepayment on any row or its figures
    // differ from the loan without prepayments (a prepayment that cleared
    // the balance is applied although the row no longer shows it). Only
    // then is there anything to say.
    bool hasPrepayments = false;
    std::int64_t interestWithCents = 0;    // total interest of the schedule
    std::int64_t interestWithoutCents = 0; // the same loan without prepayments
    std::int64_t interestSavedCents = 0;   // without − with
    std::int32_t paymentsSaved = 0;        // without.number − with.number
    LastPayment with;
    LastPayment without;

    double interestSaved() const { return static_cast<double>(interestSavedCents) / 100.0; }
    bool operator==(const PrepaymentSavings&) const = default;
};

// The listed rows' last payment of `schedule`.
LastPayment lastPayment(const TMortgage& schedule);

// The same loan, term and start as `schedule`, without any prepayment.
TMortgage withoutPrepayments(const TMortgage& schedule);

// Compares `schedule` with withoutPrepayments(schedule). The rows are
// summed as printed: each interest in whole cents.
PrepaymentSavings prepaymentSavings(const TMortgage& schedule);
// The same with the comparison schedule already built.
PrepaymentSavings prepaymentSavings(const TMortgage& schedule, const TMortgage& plain);

} // namespace larkspan
