// The payoff plan's arithmetic: the worked example cent for cent, the
// orders, the baseline, refusals, plans that never end, and properties on
// seeded random debt sets.
#include "calculators/math/PayoffPlanMath.h"
#include "calculators/math/PayoffPlanRanking.h"

#include <QtTest>

#include <algorithm>
#include <numeric>
#include <random>

using namespace larkspan::payoffplan;

namespace {

Debt debt(const char* creditor, Cents balance, double ratePercent, Cents payment)
{
    return Debt{creditor, balance, ratePercent, payment};
}

PlanInputs inputsOf(std::vector<Debt> debts, Cents monthly, MonthYear start = {2025, 1})
{
    PlanInputs in;
    in.debts = std::move(debts);
    in.monthlyAmount = monthly;
    in.start = start;
    return in;
}

// The worked example of the module's comment, figured by hand.
PlanInputs workedExample()
{
    return inputsOf({debt("Store card", 250'00, 12.0, 100'00), debt("Car loan", 600'00, 6.0, 100'00)}, 300'00);
}

// Months until debt-free, with "never" as later than any month.
int monthsOrNever(const Plan& p)
{
    return p.paidOff ? p.months : MonthLimit + 1;
}

// Random debt sets: 1 to 8 debts (every tenth set 21), balances up to
// 20,000.00, rates 0 to 30 % with two decimals (one in ten exactly 0),
// payments up to 6 % of the balance (some 0, some below the interest), and
// a monthly amount up to 1,000.00 above the payments.
class DebtSets {
public:
    explicit DebtSets(unsigned seed) : random_(seed) {}

    PlanInputs next()
    {
        const int count = (++made_ % 10 == 0) ? 21 : uniform(1, 8);
        std::vector<Debt> debts;
        for (int i = 0; i < count; ++i) {
            const Cents balance = uniform(1, 2'000'000);
            const double rate = uniform(0, 9) == 0 ? 0.0 : uniform(0, 3000) / 100.0;
            const Cents payment = balance * uniform(0, 600) / 10'000;
            debts.push_back(Debt{"", balance, rate, payment});
        }
        PlanInputs in = inputsOf(std::move(debts), 0);
        in.monthlyAmount = paymentsSum(in.debts) + uniform(0, 100'000);
        return in;
    }

    Cents uniform(Cents low, Cents high) { return std::uniform_int_distribution<Cents>(low, high)(random_); }

private:
    std::mt19937_64 random_;
    int made_ = 0;
};

} // namespace

Q_DECLARE_METATYPE(PlanInputs)

class TestPayoffPlanMath : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void workedExampleMonths_data();
    void workedExampleMonths();
    void workedExampleTotals();
    void workedExampleBaseline();
    void ordersThatDiffer();
    void customOrderAndTies();
    void rateZero();
    void refusals_data();
    void refusals();
    void neverPaysOff_data();
    void neverPaysOff();
    void debtsFromTalliesKeepRowOrder();
    void ownOrderFollowsTheTallyRows();
    void centsAndMonths();

    void balancesAndTotalsOnRandomSets();
    void moreMoneyNeverFinishesLater();
    void avalancheCanCostACentMore();
    void avalancheSavesOnTypicalDebtSets();
};

void TestPayoffPlanMath::workedExampleMonths_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<Cents>("card"); // paid to the store card
    QTest::addColumn<Cents>("car");  // paid to the car loan
    QTest::addColumn<Cents>("owed"); // total left after the month
    // Card: 250.00 + 2.50 interest, 100.00 own + 100.00 extra; car: 600.00
    // + 3.00, 100.00 own.
    QTest::newRow("month 1") << 1 << Cents(200'00) << Cents(100'00) << Cents(555'50);
    // Card: 52.50 + 0.525 → 0.53 = 53.03, cleared by its own payment; car:
    // 503.00 + 2.515 → 2.52 = 505.52, 100.00 own + the 146.97 left.
    QTest::newRow("month 2") << 2 << Cents(53'03) << Cents(246'97) << Cents(258'55);
    // Car: 258.55 + 1.29275 → 1.29 = 259.84, cleared.
    QTest::newRow("month 3") << 3 << Cents(0) << Cents(259'84) << Cents(0);
}

void TestPayoffPlanMath::workedExampleMonths()
{
    QFETCH(int, month);
    QFETCH(Cents, card);
    QFETCH(Cents, car);
    QFETCH(Cents, owed);
    // Both orders put the card first (smaller balance, higher rate).
    for (const Order order : {Order::Snowball, Order::Avalanche}) {
        const Plan p = plan(workedExample(), order);
        QCOMPARE(p.payment(month, 0), card);
        QCOMPARE(p.payment(month, 1), car);
        QCOMPARE(p.owedAfter(month), owed);
    }
}

void TestPayoffPlanMath::workedExampleTotals()
{
    const PlanSet set = planAll(workedExample());
    QCOMPARE(set.refusal, Refusal::None);
    const Plan& p = set.snowball;
    QVERIFY(p.paidOff);
    QCOMPARE(p.months, 3);
    QCOMPARE(debtFreeMonth(p, workedExample().start), (MonthYear{2025, 3}));
    QCOMPARE(p.totalInterest, Cents(9'84)); // 2.50 + 0.53 card, 3.00 + 2.52 + 1.29 car
    QCOMPARE(p.totalPaid, Cents(859'84));
    QCOMPARE(p.payoffMonth, (std::vector<int>{2, 3}));
    QCOMPARE(p.owed.front(), Cents(850'00));
    const Savings s = savingsAgainst(p, set.baseline);
    QVERIFY(s.comparable);
    QCOMPARE(s.interest, Cents(5'47));
    QCOMPARE(s.months, 4);
    QVERIFY(!set.customMade);
}

void TestPayoffPlanMath::workedExampleBaseline()
{
    const Plan b = baseline(workedExample());
    // Card 152.50, 54.03 (1.525 → 1.53), then 54.57 paid (0.5403 → 0.54):
    // interest 4.57. Car 503.00, 405.52, 307.55, 209.09, 110.14, 10.69, then
    // 10.74 paid: interest 10.74.
    const std::vector<Cents> card = {152'50, 54'03, 0, 0, 0, 0, 0};
    const std::vector<Cents> car = {503'00, 405'52, 307'55, 209'09, 110'14, 10'69, 0};
    QVERIFY(b.paidOff);
    QCOMPARE(b.months, 7);
    for (int m = 1; m <= 7; ++m) {
        QCOMPARE(b.balance(m, 0), card[static_cast<std::size_t>(m - 1)]);
        QCOMPARE(b.balance(m, 1), car[static_cast<std::size_t>(m - 1)]);
    }
    QCOMPARE(b.payment(3, 0), Cents(54'57));
    QCOMPARE(b.payment(7, 1), Cents(10'74));
    QCOMPARE(b.payoffMonth, (std::vector<int>{3, 7}));
    QCOMPARE(b.totalInterest, Cents(15'31));
    QCOMPARE(b.totalPaid, Cents(865'31));
    QCOMPARE(debtFreeMonth(b, {2025, 1}), (MonthYear{2025, 7}));
}

void TestPayoffPlanMath::ordersThatDiffer()
{
    // A cheap small loan and an expensive large card: snowball pays the
    // loan first, avalanche the card.
    const PlanInputs in = inputsOf({debt("Loan", 500'00, 5.0, 50'00), debt("Card", 2000'00, 20.0, 60'00)}, 300'00);
    const Plan snow = plan(in, Order::Snowball);
    const Plan aval = plan(in, Order::Avalanche);
    QCOMPARE(snow.order, (std::vector<int>{0, 1}));
    QCOMPARE(aval.order, (std::vector<int>{1, 0}));
    // Month 1 by hand: loan interest 2.0833 → 2.08, card 33.333 → 33.33;
    // the 190.00 left over goes to the loan or to the card.
    QCOMPARE(snow.payment(1, 0), Cents(240'00));
    QCOMPARE(snow.payment(1, 1), Cents(60'00));
    QCOMPARE(snow.balance(1, 0), Cents(262'08));
    QCOMPARE(aval.payment(1, 0), Cents(50'00));
    QCOMPARE(aval.payment(1, 1), Cents(250'00));
    QCOMPARE(aval.balance(1, 1), Cents(1783'33));
    QVERIFY(snow.paidOff && aval.paidOff);
    QVERIFY(aval.totalInterest < snow.totalInterest);
    QVERIFY(snow.payoffMonth[0] < aval.payoffMonth[0]); // the loan goes first under snowball
    QVERIFY(aval.payoffMonth[1] < snow.payoffMonth[1]);
}

void TestPayoffPlanMath::customOrderAndTies()
{
    // Equal balances and equal rates: both orders keep the given order.
    PlanInputs in = inputsOf({debt("A", 1000'00, 9.0, 10'00), debt("B", 1000'00, 9.0, 10'00),
                              debt("C", 400'00, 9.0, 10'00)},
                             200'00);
    QCOMPARE(extraOrder(in, Order::Snowball), (std::vector<int>{2, 0, 1}));
    QCOMPARE(extraOrder(in, Order::Avalanche), (std::vector<int>{0, 1, 2}));
    in.customOrder = {1, 2, 0};
    const PlanSet set = planAll(in);
    QVERIFY(set.customMade);
    QCOMPARE(set.custom.order, (std::vector<int>{1, 2, 0}));
    // B takes the first extra: 200.00 − 30.00 of own payments.
    QCOMPARE(set.custom.payment(1, 1), Cents(180'00));
    QCOMPARE(&set.forOrder(Order::Custom), &set.custom);
}

void TestPayoffPlanMath::rateZero()
{
    const PlanInputs in = inputsOf({debt("Family loan", 300'00, 0.0, 100'00), debt("Card", 100'00, 0.0, 0)}, 150'00);
    const PlanSet set = planAll(in);
    QCOMPARE(set.snowball.totalInterest, Cents(0));
    // Card first: 150.00 − 100.00 own → 50.00 to the card, twice; then the loan.
    QCOMPARE(set.snowball.payoffMonth, (std::vector<int>{3, 2}));
    QCOMPARE(set.snowball.totalPaid, Cents(400'00));
    // The baseline pays nothing to the card, whose balance never moves.
    QVERIFY(!set.baseline.paidOff);
    QCOMPARE(set.baseline.payoffMonth, (std::vector<int>{3, 0}));
    QVERIFY(!savingsAgainst(set.snowball, set.baseline).comparable);
}

void TestPayoffPlanMath::refusals_data()
{
    QTest::addColumn<PlanInputs>("in");
    QTest::addColumn<int>("refusal");
    const std::vector<Debt> two = {debt("A", 1000'00, 10.0, 100'00), debt("B", 500'00, 5.0, 99'99)};
    QTest::newRow("no debts") << inputsOf({}, 100'00) << int(Refusal::NoDebts);
    QTest::newRow("a zero balance") << inputsOf({debt("A", 0, 5.0, 10'00)}, 100'00) << int(Refusal::NoDebts);
    QTest::newRow("a cent below the payments") << inputsOf(two, 199'98) << int(Refusal::BelowPayments);
    QTest::newRow("exactly the payments") << inputsOf(two, 199'99) << int(Refusal::None);
    QTest::newRow("negative amount") << inputsOf(two, -1) << int(Refusal::AmountTooLarge);
    QTest::newRow("amount too large") << inputsOf(two, MaxCents + 1) << int(Refusal::AmountTooLarge);
    QTest::newRow("negative rate") << inputsOf({debt("A", 10'00, -0.5, 1'00)}, 10'00) << int(Refusal::RateOutOfRange);
    QTest::newRow("rate above the limit") << inputsOf({debt("A", 10'00, 1000.01, 1'00)}, 10'00)
                                          << int(Refusal::RateOutOfRange);
    PlanInputs duplicate = inputsOf(two, 300'00);
    duplicate.customOrder = {0, 0};
    QTest::newRow("custom order names a debt twice") << duplicate << int(Refusal::InvalidCustomOrder);
    PlanInputs missing = inputsOf(two, 300'00);
    missing.customOrder = {1};
    QTest::newRow("custom order leaves a debt out") << missing << int(Refusal::InvalidCustomOrder);
}

void TestPayoffPlanMath::refusals()
{
    QFETCH(PlanInputs, in);
    QFETCH(int, refusal);
    const PlanSet set = planAll(in);
    QCOMPARE(int(set.refusal), refusal);
    if (set.refusal != Refusal::None) {
        QVERIFY(set.snowball.owed.empty());
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, plan(in, Order::Custom));
    }
}

void TestPayoffPlanMath::neverPaysOff_data()
{
    QTest::addColumn<Cents>("monthly");
    QTest::addColumn<int>("atMost"); // the months simulated at most
    // 10,000.00 at 24 %: 200.00 interest in the first month.
    QTest::newRow("amount below the interest: stops early") << Cents(150'00) << 250;
    QTest::newRow("amount equal to the interest: stops once too late") << Cents(200'00) << 1151;
}

void TestPayoffPlanMath::neverPaysOff()
{
    QFETCH(Cents, monthly);
    QFETCH(int, atMost);
    const PlanInputs in = inputsOf({debt("Card", 10'000'00, 24.0, 150'00)}, monthly);
    const PlanSet set = planAll(in);
    for (const Plan* p : {&set.snowball, &set.avalanche, &set.baseline}) {
        // The baseline pays at most the own payments in a month.
        const Cents most = p == &set.baseline ? paymentsSum(in.debts) : monthly;
        QVERIFY(!p->paidOff);
        QVERIFY(p->months <= atMost);
        QCOMPARE(p->payoffMonth, std::vector<int>{0});
        // What was paid and what is left account for every cent.
        QCOMPARE(p->totalPaid + p->owedAtEnd(), p->startOwed + p->totalInterest);
        // The plan stops only once the total left exceeds what the months
        // left could pay.
        QVERIFY(p->owedAtEnd() > Cents(MonthLimit - p->months) * most || p->months == MonthLimit);
    }
    QVERIFY(!savingsAgainst(set.snowball, set.baseline).comparable);
}

void TestPayoffPlanMath::debtsFromTalliesKeepRowOrder()
{
    const std::vector<TallyRow> loans = {{"Car", 5000.0, 6.5, 150.0}, {"Paid off", 0.004, 3.0, 0.0},
                                         {"House", 120000.125, 4.25, 900.0}};
    const std::vector<TallyRow> cards = {{"Visa", 1234.565, 19.99, 35.5}, {"Empty", 0.0, 21.0, 25.0}};
    const std::vector<Debt> debts = debtsFromTallies(loans, cards);
    QCOMPARE(debts.size(), std::size_t(3));
    QCOMPARE(debts[0].creditor, std::string("Car"));
    QCOMPARE(debts[1].creditor, std::string("House"));
    QCOMPARE(debts[1].balance, Cents(120000'13)); // halves away from zero
    QCOMPARE(debts[2].creditor, std::string("Visa"));
    QCOMPARE(debts[2].payment, Cents(35'50));
}

// The user's own order is kept as tally rows: it survives a debt paid off
// or added, and the order it gives is always each debt once.
void TestPayoffPlanMath::ownOrderFollowsTheTallyRows()
{
    const std::vector<TallyRow> loans = {{"Car", 5000.0, 6.5, 150.0}, {"Paid off", 0.0, 3.0, 0.0},
                                         {"House", 120000.0, 4.25, 900.0}};
    const std::vector<TallyRow> cards = {{"Visa", 1234.56, 19.99, 35.5}};
    const KeyedDebts keyed = keyedDebts(loans, cards);
    QCOMPARE(keyed.keys, (QStringList{"L1", "L3", "C1"}));
    QCOMPARE(keyed.debts.size(), std::size_t(3));

    const struct {
        const char* ranking;
        std::vector<int> order;
    } rows[] = {
        {"", {0, 1, 2}},                        // nothing saved: the tallies' order
        {"C1 L3 L1", {2, 1, 0}},
        {"C1", {2, 0, 1}},                      // the others follow in row order
        {"L2 C1 C1 x L9 L1", {2, 0, 1}},        // gone, repeated and unknown keys pass over
        {"  L3   C1 ", {1, 2, 0}},
    };
    for (const auto& row : rows)
        QCOMPARE(rankedOrder(keyed.keys, QString::fromLatin1(row.ranking)), row.order);
    QCOMPARE(rankingText(keyed.keys, {2, 0, 1}), QStringLiteral("C1 L1 L3"));

    QCOMPARE(movedInOrder({2, 0, 1}, 1, -1), (std::vector<int>{0, 2, 1}));
    QCOMPARE(movedInOrder({2, 0, 1}, 1, +1), (std::vector<int>{2, 1, 0}));
    QCOMPARE(movedInOrder({2, 0, 1}, 0, -1), (std::vector<int>{2, 0, 1})); // already first
    QCOMPARE(movedInOrder({2, 0, 1}, 2, +1), (std::vector<int>{2, 0, 1})); // already last
    QCOMPARE(movedInOrder({2, 0, 1}, 5, -1), (std::vector<int>{2, 0, 1}));
}

void TestPayoffPlanMath::centsAndMonths()
{
    QCOMPARE(toCents(0.125), Cents(13));
    QCOMPARE(toCents(-0.125), Cents(-13));
    QCOMPARE(toCents(1031.86), Cents(1031'86));
    QCOMPARE((MonthYear{2025, 11}.plus(2)), (MonthYear{2026, 1}));
    QCOMPARE((MonthYear{2025, 1}.plus(-1)), (MonthYear{2024, 12}));
    QCOMPARE((MonthYear{2025, 6}.plus(1199)), (MonthYear{2125, 5}));
}

void TestPayoffPlanMath::balancesAndTotalsOnRandomSets()
{
    DebtSets sets(20250101);
    int paidOff = 0;
    int never = 0;
    for (int trial = 0; trial < 300; ++trial) {
        PlanInputs in = sets.next();
        in.customOrder.resize(in.debts.size());
        std::iota(in.customOrder.rbegin(), in.customOrder.rend(), 0); // last row first
        const PlanSet set = planAll(in);
        QCOMPARE(set.refusal, Refusal::None);
        for (const Plan* p : {&set.snowball, &set.avalanche, &set.custom, &set.baseline}) {
            QVERIFY(std::all_of(p->balances.begin(), p->balances.end(), [](Cents c) { return c >= 0; }));
            QVERIFY(std::all_of(p->payments.begin(), p->payments.end(), [](Cents c) { return c >= 0; }));
            QCOMPARE(p->totalPaid + p->owedAtEnd(), p->startOwed + p->totalInterest);
            if (p->paidOff)
                QCOMPARE(p->owedAtEnd(), Cents(0));
            (p->paidOff ? paidOff : never) += 1;
        }
        for (const Plan* p : {&set.snowball, &set.avalanche, &set.custom}) {
            // The whole amount goes out every month but the last.
            for (int m = 1; m < p->months; ++m) {
                Cents month = 0;
                for (int i = 0; i < p->debtCount(); ++i)
                    month += p->payment(m, i);
                QCOMPARE(month, in.monthlyAmount);
            }
            // Each debt gets at least its own payment, so no order ends
            // later than the baseline.
            QVERIFY(monthsOrNever(*p) <= monthsOrNever(set.baseline));
        }
    }
    // The sets hold plans of both kinds.
    QVERIFY(paidOff > 600);
    QVERIFY(never > 20);
}

void TestPayoffPlanMath::moreMoneyNeverFinishesLater()
{
    // Holds for every input: with the order fixed at the start and interest
    // rounding that never decreases with the balance, a larger amount leaves
    // every balance at most as large, month after month.
    DebtSets sets(77);
    for (int trial = 0; trial < 300; ++trial) {
        PlanInputs in = sets.next();
        const PlanSet less = planAll(in);
        in.monthlyAmount += sets.uniform(1, 50'000);
        const PlanSet more = planAll(in);
        for (const Order order : {Order::Snowball, Order::Avalanche}) {
            const Plan& a = less.forOrder(order);
            const Plan& b = more.forOrder(order);
            QVERIFY2(monthsOrNever(b) <= monthsOrNever(a), qPrintable(QStringLiteral("trial %1").arg(trial)));
            for (int m = 1; m <= std::min(a.months, b.months); ++m)
                QVERIFY(b.owedAfter(m) <= a.owedAfter(m));
        }
    }
}

void TestPayoffPlanMath::avalancheCanCostACentMore()
{
    // Two debts of 100.00, at 1 % paying 10.00 and at 2 % paying 50.00, and
    // 65.00 a month. Snowball (equal balances: row order) pays 0.08 + 0.17,
    // 0.07 + 0.08, 0.06: 0.46. Avalanche clears the 2 % debt in month 2 and
    // leaves 90.08 on the 1 % debt, whose 0.0751 of interest rounds up where
    // snowball's 85.08 gave 0.0709 → 0.07: 0.08 + 0.17, 0.08 + 0.08, 0.06 =
    // 0.47. Unrounded, avalanche would be the cheaper one.
    const PlanInputs in = inputsOf({debt("A", 100'00, 1.0, 10'00), debt("B", 100'00, 2.0, 50'00)}, 65'00);
    const Plan snow = plan(in, Order::Snowball);
    const Plan aval = plan(in, Order::Avalanche);
    QCOMPARE(snow.totalInterest, Cents(46));
    QCOMPARE(aval.totalInterest, Cents(47));
    QCOMPARE(snow.months, 4);
    QCOMPARE(aval.months, 4);
}

void TestPayoffPlanMath::avalancheSavesOnTypicalDebtSets()
{
    // Without rounding, avalanche did not cost more than snowball in any of
    // millions of random sets. Each debt's interest is rounded to the cent on its own, though, and where the two
    // orders' gain is no larger than those roundings (equal or nearly equal
    // rates, an extra of a few cents, tiny balances, plans of a few months)
    // avalanche can cost a few cents more (above). No simple bound on the
    // inputs rules that out entirely: on sets like these (2 to 8 debts of
    // at least 1,000.00, rates at least a point apart, payments up to 6 % of
    // the balance, at least 50.00 a month above the payments) it happened
    // twice in eight million random sets, by one cent. These seeded sets
    // check the typical case.
    DebtSets sets(4242);
    int compared = 0;
    while (compared < 300) {
        PlanInputs in;
        const int count = static_cast<int>(sets.uniform(2, 8));
        bool apart = true;
        for (int i = 0; i < count && apart; ++i) {
            const Cents balance = sets.uniform(1000'00, 20'000'00);
            const double rate = sets.uniform(0, 3000) / 100.0;
            for (const Debt& d : in.debts)
                apart = apart && std::fabs(d.ratePercent - rate) >= 1.0;
            in.debts.push_back(Debt{"", balance, rate, balance * sets.uniform(0, 600) / 10'000});
        }
        if (!apart)
            continue;
        in.monthlyAmount = paymentsSum(in.debts) + sets.uniform(50'00, 1000'00);
        const Plan snow = plan(in, Order::Snowball);
        const Plan aval = plan(in, Order::Avalanche);
        if (!snow.paidOff || !aval.paidOff)
            continue;
        ++compared;
        QVERIFY2(aval.totalInterest <= snow.totalInterest,
                 qPrintable(QStringLiteral("avalanche %1, snowball %2").arg(aval.totalInterest).arg(snow.totalInterest)));
    }
}

QTEST_GUILESS_MAIN(TestPayoffPlanMath)
#include "tst_payoffplanmath.moc"
