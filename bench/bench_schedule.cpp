// Times the payoff schedule: building it, and applying a prepayment to every
// payment either one SetPrepayment at a time (each recomputes the whole
// schedule) or by assigning them all and recomputing once, for three
// schedule lengths.

#include "bench/BenchTable.h"
#include "bench/BenchTiming.h"
#include "engine/Rw_mortgage.h"

#include <string>

namespace {

using larkspan::bench::microsecondsPerRun;

constexpr double LoanAmount = 50000.0;
constexpr double AnnualRate = 0.0875;
constexpr double ExtraPerPayment = 5.0;

larkspan::TMortgage build(std::int32_t payments)
{
    return larkspan::TMortgage(payments, LoanAmount, AnnualRate, 12, 1, 2009);
}

} // namespace

int main()
{
    bool allSame = true;
    for (const std::int32_t payments : {60, 360, 9999}) {
        const std::string n = std::to_string(payments);
        const double buildTime = microsecondsPerRun([payments] { (void)build(payments); });

        larkspan::TMortgage stepByStep;
        const double quadraticTime = microsecondsPerRun([&] {
            stepByStep = build(payments);
            for (std::int32_t number = 1; number <= payments; ++number)
                stepByStep.SetPrepayment(number, ExtraPerPayment);
        });

        larkspan::TMortgage linear;
        const double linearTime = microsecondsPerRun([&] {
            linear = build(payments);
            for (std::int32_t number = 1; number <= payments; ++number)
                linear.AssignPrepayment(number, ExtraPerPayment);
            linear.Recalculate();
        });

        const bool same = linear.Payments == stepByStep.Payments;
        allSame = allSame && same;
        larkspan::bench::row("schedule of " + n + " payments built", buildTime, "us");
        larkspan::bench::row("  prepayment on each, one SetPrepayment at a time", quadraticTime, "us");
        larkspan::bench::row("  prepayment on each, all assigned, recalculated once", linearTime, "us",
                             same ? "same rows" : "ROWS DIFFER");
    }
    return allSame ? 0 : 1;
}
