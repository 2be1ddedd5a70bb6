// The payoff schedule of one loan, its prepayments and its row texts.
#include "engine/Errors.h"
#include "engine/Rw_mortgage.h"
#include <QtTest>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

using namespace larkspan;

namespace {

// Rounds an amount to whole cents so that tests compare integers rather than doubles, e.g.
// 1031.8616 becomes 103186.
qint64 cents(double value)
{
    return qRound64(value * 100.0);
}

// The program's sample loan: 50,000.00 at 8.75 % over 60 monthly payments.
TMortgage sampleLoan(std::int32_t startMonth = 1, std::int32_t startYear = 2009)
{
    // Arguments as the tests use them: number of payments, amount borrowed, annual rate, periods
    // per year, then start month and start year.
    return TMortgage(60, 50000.0, 0.0875, 12, startMonth, startYear);
}

// Stands in for the page: records the messages and repaint requests.
class PageRecorder : public TMortgageObserver {
public:
    // Each text the schedule reports through information(), in arrival order; the tests expect
    // either none or exactly one.
    std::vector<std::string> messages;
    // Counts repaint requests; every prepayment call checked here, accepted, rejected or throwing,
    // requests exactly one.
    int repaints = 0;

    // Must run before the call under test, or nothing is recorded.
    void attach(TMortgage& schedule) { schedule.setObserver(this); }
    void information(const std::string& text) override { messages.push_back(text); }
    void repaintExtraPanel() override { ++repaints; }
};

// Turns a 1-based payment number into the 0-based row index; row() throws std::out_of_range when
// the index is past the end, as the empty schedule shows.
const TPayment& payment(const TMortgage& schedule, int number)
{
    return schedule.row(number - 1);
}

} // namespace

// Most checks come in pairs, where the _data slot fills a table and the slot of the same name runs
// once per row.
class TestMortgage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void periodicPayment_data();
    void periodicPayment();

    void sampleLoanSchedule();
    void calendar_data();
    void calendar();
    void zeroRateLeavesRoundingRemainder();
    void interestNearHalfCentIsNotRoundedTwice();
    void degenerateSchedules();
    void periodsPerYearZeroIsDivisionByZero();

    void prepaymentOnFirstPayment();
    void prepaymentRange_data();
    void prepaymentRange();
    void prepaymentOutsideScheduleChangesNothing_data();
    void prepaymentOutsideScheduleChangesNothing();
    void prepaymentFromClearsStalePrepayments_data();
    void prepaymentFromClearsStalePrepayments();
    void prepaymentFromOutsideScheduleThrows();
    void clearAndCreateDropPrepayments();
    void assignThenRecalculateMatchesSetPrepayment_data();
    void assignThenRecalculateMatchesSetPrepayment();
    void assignPrepaymentOutsideScheduleThrows();
    void arithmeticErrorStillRequestsRepaint();

    void rowTexts_data();
    void rowTexts();
};

void TestMortgage::periodicPayment_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("rate");
    // Compared in ten-thousandths so four decimals must match exactly: 1000 at rate 0 over 3 gives
    // 333.3333, and one period at 1 % gives 1010.0000.
    QTest::addColumn<qint64>("expected"); // ten-thousandths
    QTest::newRow("sample loan") << 60 << 50000.0 << 0.0875 / 12.0 << qint64(10318616);
    QTest::newRow("count 0") << 0 << 50000.0 << 0.01 << qint64(0);
    QTest::newRow("rate 0 divides evenly") << 3 << 1000.0 << 0.0 << qint64(3333333);
    QTest::newRow("one period repays amount plus interest") << 1 << 1000.0 << 0.01 << qint64(10100000);
}

void TestMortgage::periodicPayment()
{
    QFETCH(int, count);
    QFETCH(double, amount);
    QFETCH(double, rate);
    QFETCH(qint64, expected);
    // The rate passed in is per period, so the sample row divides 8.75 % by 12 before the call.
    QCOMPARE(qRound64(Rw_mortgage::PeriodicPayment(count, amount, rate) * 10000.0), expected);
}

void TestMortgage::sampleLoanSchedule()
{
    const TMortgage schedule = sampleLoan();
    QCOMPARE(cents(schedule.Payment), qint64(103186));
    QCOMPARE(schedule.NumberOfPayments, 60);
    QCOMPARE(schedule.Payments.size(), std::size_t(60));

    const TPayment& first = payment(schedule, 1);
    QCOMPARE(first.Number, 1);
    QCOMPARE(first.Month, 1);
    QCOMPARE(first.Year, 2009);
    // First row: interest is 50,000 × 0.0875 / 12 = 364.58, principal is 1031.86 − 364.58 =
    // 667.28, and the balance is 50,000 − 667.28 = 49,332.72.
    QCOMPARE(cents(first.Principal), qint64(66728));
    QCOMPARE(cents(first.Interest), qint64(36458));
    QCOMPARE(cents(first.Balance), qint64(4933272));
    QCOMPARE(first.Prepayment, 0.0);

    const TPayment& last = payment(schedule, 60);
    QCOMPARE(last.Number, 60);
    // Sixty monthly payments starting in January 2009 end in December 2013.
    QCOMPARE(last.Month, 12);
    QCOMPARE(last.Year, 2013);
    QCOMPARE(cents(last.Principal), qint64(102439));
    QCOMPARE(cents(last.Interest), qint64(747));
    QCOMPARE(cents(last.TotalInterest), qint64(1191172));
    // The last payment is not adjusted: a rounding remainder stays.
    QCOMPARE(cents(last.Balance), qint64(12));
    // CurrentMonth and CurrentYear are left at the date of the last row.
    QCOMPARE(schedule.CurrentMonth, 12);
    QCOMPARE(schedule.CurrentYear, 2013);

    // No cent goes missing: on every row the principal repaid so far and the
    // balance left add up to the amount borrowed.
    for (const TPayment& p : schedule.Payments)
        QCOMPARE(cents(p.TotalPrincipal + p.Balance), qint64(5000000));
}

void TestMortgage::calendar_data()
{
    // Months wrap from 12 to 1. A May start reaches December on payment 8 (5 + 7) and January 2010
    // on payment 9.
    QTest::addColumn<int>("startMonth");
    QTest::addColumn<int>("startYear");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::newRow("January start, first") << 1 << 2009 << 1 << 1 << 2009;
    QTest::newRow("January start, twelfth") << 1 << 2009 << 12 << 12 << 2009;
    QTest::newRow("January start, thirteenth") << 1 << 2009 << 13 << 1 << 2010;
    QTest::newRow("May start, eighth") << 5 << 2009 << 8 << 12 << 2009;
    QTest::newRow("May start, ninth") << 5 << 2009 << 9 << 1 << 2010;
    QTest::newRow("December start, first") << 12 << 2009 << 1 << 12 << 2009;
    QTest::newRow("December start, second") << 12 << 2009 << 2 << 1 << 2010;
    // With a start year of 0 or −5, the year stays unchanged on every checked row, even after the
    // month has wrapped.
    QTest::newRow("year 0, first") << 1 << 0 << 1 << 1 << 0;
    QTest::newRow("year 0, after a roll-over") << 1 << 0 << 13 << 1 << 0;
    QTest::newRow("year 0, last") << 1 << 0 << 60 << 12 << 0;
    QTest::newRow("negative year kept") << 6 << -5 << 40 << 9 << -5;
}

void TestMortgage::calendar()
{
    QFETCH(int, startMonth);
    QFETCH(int, startYear);
    QFETCH(int, number);
    QFETCH(int, month);
    QFETCH(int, year);
    // Each data row builds its own sample loan with the start date under test.
    const TMortgage schedule = sampleLoan(startMonth, startYear);
    QCOMPARE(payment(schedule, number).Month, month);
    QCOMPARE(payment(schedule, number).Year, year);
}

void TestMortgage::zeroRateLeavesRoundingRemainder()
{
    // With no interest, the payment is 1000 / 3. Each principal rounds to 333.33, so three
    // payments repay 999.99 and leave the 0.01 checked below.
    const TMortgage schedule(3, 1000.0, 0.0, 12, 1, 2020);
    QCOMPARE(cents(schedule.Payment), qint64(33333));
    for (const TPayment& p : schedule.Payments)
        QCOMPARE(p.Interest, 0.0);
    QCOMPARE(cents(payment(schedule, 3).Balance), qint64(1));
}

void TestMortgage::interestNearHalfCentIsNotRoundedTwice()
{
    // The balance after payment 17 is 11,179.20. Its interest in cents,
    // 11,179.20 × (0.0875 / 12) × 100, lies about 3e-13 below 8,151.5 when
    // the two doubles are multiplied exactly (checked with rational
    // arithmetic, Python's fractions module); a product rounded to double
    // precision first lands on 8,151.5 and would give 81.52.
    const TMortgage schedule(120, 12345.67, 0.0875, 12, 1, 2009);
    // Pins the balance so that the next row really computes interest on 11,179.20.
    QCOMPARE(cents(payment(schedule, 17).Balance), qint64(1117920));
    // The exact product lies below the half cent, so the interest rounds down to 81.51.
    QCOMPARE(cents(payment(schedule, 18).Interest), qint64(8151));
}

void TestMortgage::degenerateSchedules()
{
    const TMortgage empty;
    QCOMPARE(empty.NumberOfPayments, 0);
    QCOMPARE(empty.Payment, 0.0);
    QVERIFY(empty.Payments.empty());
    // A default-constructed schedule has no rows, so even index 0 is out of range.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, empty.row(0));

    const TMortgage noPayments(0, 50000.0, 0.0875, 12, 1, 2009);
    QCOMPARE(noPayments.Payment, 0.0);
    QVERIFY(noPayments.Payments.empty());

    // A negative term is stored as zero payments and builds no rows.
    const TMortgage negativeTerm(-5, 50000.0, 0.0875, 12, 1, 2009);
    QCOMPARE(negativeTerm.NumberOfPayments, 0);
    QVERIFY(negativeTerm.Payments.empty());

    // Borrowing nothing still builds all 12 rows, each holding only zeros; the check on the last
    // row's number below proves the rows exist.
    const TMortgage nothingBorrowed(12, 0.0, 0.0875, 12, 1, 2009);
    QCOMPARE(nothingBorrowed.Payment, 0.0);
    for (const TPayment& p : nothingBorrowed.Payments) {
        QCOMPARE(p.Principal, 0.0);
        QCOMPARE(p.Interest, 0.0);
        QCOMPARE(p.TotalPrincipal, 0.0);
        QCOMPARE(p.TotalInterest, 0.0);
        QCOMPARE(p.Balance, 0.0);
    }
    QCOMPARE(nothingBorrowed.Payments.back().Number, 12);
}

void TestMortgage::periodsPerYearZeroIsDivisionByZero()
{
    try {
        // Constructing the temporary must throw; QFAIL is reached only when it does not.
        TMortgage(12, 1000.0, 0.1, 0, 1, 2020);
        QFAIL("no error raised");
    } catch (const ArithmeticError& error) {
        // A zero periods-per-year must raise the DivisionByZero kind, not produce an infinite or
        // NaN rate.
        QCOMPARE(error.kind(), ArithmeticError::Kind::DivisionByZero);
    }
}

void TestMortgage::prepaymentOnFirstPayment()
{
    TMortgage schedule = sampleLoan();
    PageRecorder page;
    page.attach(schedule);

    // Payment 1 lies inside the schedule, so the call returns true, sends no message and asks for
    // one repaint.
    QVERIFY(schedule.SetPrepayment(1, 1000.0));
    QVERIFY(page.messages.empty());
    QCOMPARE(page.repaints, 1);

    const TPayment& first = payment(schedule, 1);
    QCOMPARE(cents(first.Prepayment), qint64(100000));
    // The 1000 prepayment is added to the regular principal: 667.28 + 1000 = 1667.28, leaving
    // 50,000 − 1667.28 = 48,332.72.
    QCOMPARE(cents(first.Principal), qint64(166728));
    QCOMPARE(cents(first.Balance), qint64(4833272));

    // Payment 59 is capped at what is left and clears the loan.
    const TPayment& payoff = payment(schedule, 59);
    // The capped payment is 528.47 + 3.85 = 532.32, well below the regular 1031.86.
    QCOMPARE(cents(payoff.Principal), qint64(52847));
    QCOMPARE(cents(payoff.Interest), qint64(385));
    QCOMPARE(payoff.Balance, 0.0);

    const TPayment& after = payment(schedule, 60);
    QCOMPARE(after.Principal, 0.0);
    QCOMPARE(after.Interest, 0.0);
    QCOMPARE(after.Balance, 0.0);
    // The rows after payoff carry the totals unchanged. Total interest falls from 11,911.72
    // without the prepayment to 11,380.20.
    QCOMPARE(cents(after.TotalInterest), qint64(1138020));
    QCOMPARE(after.TotalPrincipal, payoff.TotalPrincipal);

    // The recomputation starts from the original month and year again.
    QCOMPARE(payment(schedule, 13).Month, 1);
    QCOMPARE(payment(schedule, 13).Year, 2010);
    // The current date still follows the last row, December 2013, even though the loan was cleared
    // on payment 59.
    QCOMPARE(schedule.CurrentMonth, 12);
    QCOMPARE(schedule.CurrentYear, 2013);
}

void TestMortgage::prepaymentRange_data()
{
    // The range is inclusive at both ends. When to is below from, only payment from receives the
    // amount.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QList<int>>("prepaid");
    QTest::newRow("three payments") << 10 << 12 << QList<int>{10, 11, 12};
    QTest::newRow("one payment") << 30 << 30 << QList<int>{30};
    QTest::newRow("reversed range sets the first number only") << 12 << 10 << QList<int>{12};
    QTest::newRow("ten payments") << 40 << 49 << QList<int>{40, 41, 42, 43, 44, 45, 46, 47, 48, 49};
}

void TestMortgage::prepaymentRange()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QList<int>, prepaid);

    TMortgage schedule = sampleLoan();
    // Read before the prepayment, on the untouched sample schedule, at the last payment that will
    // be prepaid.
    const double balanceBefore = payment(schedule, prepaid.last()).Balance;
    PageRecorder page;
    page.attach(schedule);

    QVERIFY(schedule.SetPrepaymentRange(from, to, 100.0));
    QVERIFY(page.messages.empty());
    QCOMPARE(page.repaints, 1);

    QList<int> actual;
    for (const TPayment& p : schedule.Payments) {
        if (p.Prepayment != 0.0) {
            QCOMPARE(p.Prepayment, 100.0);
            actual.append(p.Number);
        }
    }
    QCOMPARE(actual, prepaid);
    // The extra principal (less the interest it saves) shows in the balance.
    const double reduction = balanceBefore - payment(schedule, prepaid.last()).Balance;
    // Each 100 of extra principal also saves later interest, so the balance drops by at least the
    // prepaid sum and by less than 5 % more than it, e.g. between 1000 and 1050 for ten payments.
    QVERIFY2(reduction >= 100.0 * prepaid.size() && reduction < 105.0 * prepaid.size(),
             qPrintable(QString::number(reduction)));
}

void TestMortgage::prepaymentOutsideScheduleChangesNothing_data()
{
    // Kind 0 calls SetPrepayment with from alone; kind 1 calls SetPrepaymentRange with from and
    // to.
    QTest::addColumn<int>("kind"); // 0 single, 1 range
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("single, payment 0") << 0 << 0 << 0;
    // The schedule has 60 payments, so 61 is the first number outside it.
    QTest::newRow("single, one past the last") << 0 << 61 << 0;
    QTest::newRow("range starting at 0") << 1 << 0 << 5;
    QTest::newRow("range starting past the last") << 1 << 61 << 65;
    // The rows up to the last one are not touched either: the figures and
    // the prepayments they were computed from stay in agreement.
    QTest::newRow("range running past the last") << 1 << 55 << 61;
}

void TestMortgage::prepaymentOutsideScheduleChangesNothing()
{
    QFETCH(int, kind);
    QFETCH(int, from);
    QFETCH(int, to);

    TMortgage schedule = sampleLoan();
    // An existing prepayment on payment 3 must survive the rejected call, together with the
    // figures computed from it.
    QVERIFY(schedule.SetPrepayment(3, 50.0));
    const std::vector<TPayment> before = schedule.Payments;
    const double paymentBefore = schedule.Payment;
    PageRecorder page;
    page.attach(schedule);

    const bool applied = kind == 0 ? schedule.SetPrepayment(from, 500.0) : schedule.SetPrepaymentRange(from, to, 500.0);

    QVERIFY(!applied);
    // A rejected number yields exactly one message, ExtraPaymentsMessage, and the call returns
    // false.
    QCOMPARE(page.messages, std::vector<std::string>{std::string(Rw_mortgage::ExtraPaymentsMessage)});
    // A repaint is requested even though nothing changed.
    QCOMPARE(page.repaints, 1);
    QVERIFY(schedule.Payments == before);
    QCOMPARE(schedule.Payment, paymentBefore);
}

void TestMortgage::prepaymentFromClearsStalePrepayments_data()
{
    QTest::addColumn<double>("extra");
    // 200 never outruns the balance before payoff; 5000 does, so some rows lose their prepayment.
    QTest::newRow("200 on every payment") << 200.0;
    QTest::newRow("5,000 on every payment") << 5000.0;
}

void TestMortgage::prepaymentFromClearsStalePrepayments()
{
    QFETCH(double, extra);

    TMortgage schedule = sampleLoan();
    PageRecorder page;
    page.attach(schedule);
    // The return value is not checked here, and in-range numbers must raise no message.
    schedule.SetPrepaymentFrom(1, extra);
    QVERIFY(page.messages.empty());

    const auto& rows = schedule.Payments;
    // The first row whose balance is exactly zero is the payoff row; the next check proves such a
    // row exists.
    const auto payoff = std::find_if(rows.begin(), rows.end(), [](const TPayment& p) { return p.Balance == 0.0; });
    QVERIFY(payoff != rows.end());
    // Even 5000 on every payment cannot clear the loan on payment 1, so a previous row exists to
    // compare against.
    QVERIFY(payoff != rows.begin());

    // The payment that clears the loan is capped at the balance left and
    // shows no prepayment.
    QCOMPARE(payoff->Prepayment, 0.0);
    // The payoff principal equals the balance left after the previous row.
    QCOMPARE(payoff->Principal, std::prev(payoff)->Balance);
    for (auto it = std::next(payoff); it != rows.end(); ++it) {
        QCOMPARE(it->Prepayment, 0.0);
        QCOMPARE(it->Principal, 0.0);
    }

    // Before payoff: the rows that can still take the amount keep it; the
    // rows whose balance fell below it lose it, with their figures intact.
    for (auto it = rows.begin(); it != payoff; ++it) {
        // A row keeps the prepayment only if its balance after the row is at least the amount.
        const bool keeps = it->Balance >= extra;
        QCOMPARE(it->Prepayment, keeps ? extra : 0.0);
        // Every row before payoff still carries the extra in its principal, to within half a cent,
        // whether or not its Prepayment field kept it.
        QVERIFY(it->Principal > schedule.Payment - it->Interest + extra - 0.005);
    }
    // Only the 5000 case must show a row that dropped its amount before payoff.
    if (extra > 1000.0)
        QVERIFY(std::any_of(rows.begin(), payoff, [](const TPayment& p) { return p.Prepayment == 0.0; }));
}

void TestMortgage::prepaymentFromOutsideScheduleThrows()
{
    TMortgage schedule = sampleLoan();
    PageRecorder page;
    page.attach(schedule);
    const std::vector<TPayment> before = schedule.Payments;

    // Unlike SetPrepayment, an out-of-range start throws std::out_of_range, leaves the rows as
    // they were and sends no message.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, schedule.SetPrepaymentFrom(0, 100.0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, schedule.SetPrepaymentFrom(61, 100.0));
    QVERIFY(schedule.Payments == before);
    QVERIFY(page.messages.empty());

    TMortgage empty;
    // An empty schedule has no valid start, so even payment 1 throws.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, empty.SetPrepaymentFrom(1, 100.0));
}

void TestMortgage::clearAndCreateDropPrepayments()
{
    // Reference schedule built with the same parameters and no prepayments.
    const TMortgage fresh = sampleLoan(5, 2010);

    TMortgage schedule = sampleLoan(5, 2010);
    schedule.SetPrepayment(7, 2500.0);
    schedule.SetPrepaymentRange(20, 24, 300.0);
    // Confirms that the prepayments really changed the rows, so the equality after clearing is
    // meaningful.
    QVERIFY(!(schedule.Payments == fresh.Payments));
    schedule.ClearPrepayments();
    QVERIFY(schedule.Payments == fresh.Payments);
    QCOMPARE(schedule.CurrentMonth, fresh.CurrentMonth);
    QCOMPARE(schedule.CurrentYear, fresh.CurrentYear);

    schedule.SetPrepaymentFrom(10, 150.0);
    // Create with the original parameters discards the prepayment from payment 10 as well.
    schedule.Create(60, 50000.0, 0.0875, 12, 5, 2010);
    QVERIFY(schedule.Payments == fresh.Payments);
}

using Prepayments = QList<QPair<int, double>>;

void TestMortgage::assignThenRecalculateMatchesSetPrepayment_data()
{
    QTest::addColumn<Prepayments>("prepayments");
    QTest::newRow("one") << Prepayments{{1, 1000.0}};
    // Payment 30 is set twice and the later 400 must win; payment 12 is set to zero.
    QTest::newRow("several, out of order, one overwritten")
        << Prepayments{{30, 250.0}, {2, 75.5}, {59, 10.0}, {30, 400.0}, {12, 0.0}};
    Prepayments everyPayment;
    // Every third payment gets nothing and the others get 150, which pays the loan off before
    // payment 60.
    for (int number = 1; number <= 60; ++number)
        everyPayment.append({number, number % 3 == 0 ? 0.0 : 150.0});
    QTest::newRow("every payment, paid off early") << everyPayment;
}

void TestMortgage::assignThenRecalculateMatchesSetPrepayment()
{
    QFETCH(Prepayments, prepayments);

    TMortgage stepByStep = sampleLoan(7, 2011);
    TMortgage linear = sampleLoan(7, 2011);
    for (const auto& [number, amount] : prepayments) {
        // Each number lies within 1 to 60, so SetPrepayment succeeds even for payments after
        // payoff.
        QVERIFY(stepByStep.SetPrepayment(number, amount));
        // AssignPrepayment only records the amount. The single Recalculate below must reach the
        // same rows, payment and date as recomputing after every call.
        linear.AssignPrepayment(number, amount);
    }
    linear.Recalculate();

    QVERIFY(linear.Payments == stepByStep.Payments);
    QCOMPARE(linear.Payment, stepByStep.Payment);
    QCOMPARE(linear.CurrentMonth, stepByStep.CurrentMonth);
    QCOMPARE(linear.CurrentYear, stepByStep.CurrentYear);
}

void TestMortgage::assignPrepaymentOutsideScheduleThrows()
{
    TMortgage schedule = sampleLoan();
    const std::vector<TPayment> before = schedule.Payments;
    // AssignPrepayment throws for numbers outside 1 to 60, and the rows stay unchanged.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, schedule.AssignPrepayment(0, 100.0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, schedule.AssignPrepayment(61, 100.0));
    QVERIFY(schedule.Payments == before);
}

void TestMortgage::arithmeticErrorStillRequestsRepaint()
{
    TMortgage schedule = sampleLoan();
    PageRecorder page;
    page.attach(schedule);
    // A huge negative prepayment makes the balance grow with its interest
    // until it overflows a few rows later.
    QVERIFY_THROWS_EXCEPTION(ArithmeticError, schedule.SetPrepayment(1, -1.7e308));
    // The overflow propagates as an ArithmeticError, not as a message, yet one repaint is still
    // requested.
    QVERIFY(page.messages.empty());
    QCOMPARE(page.repaints, 1);
}

void TestMortgage::rowTexts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // The balance text is right-aligned in 12 characters with two decimals and no thousands
    // separator.
    QTest::newRow("cents") << 667.28 << "      667.28";
    QTest::newRow("zero") << 0.0 << "        0.00";
    QTest::newRow("no thousands separator") << 49332.72 << "    49332.72";
    QTest::newRow("negative") << -12.5 << "      -12.50";
    // A tiny negative value that rounds to zero prints as 0.00 without a sign.
    QTest::newRow("negative residue shows as zero") << -0.001 << "        0.00";
    // A value wider than the field is printed in full, 16 characters here, not cut.
    QTest::newRow("wider than the field") << 1234567890123.456 << "1234567890123.46";
}

void TestMortgage::rowTexts()
{
    QFETCH(double, value);
    QFETCH(QString, text);

    // Only the number, date and balance are set. The remaining amounts keep their defaults, which
    // texts 3 to 7 show as 0.00.
    TPayment row;
    row.Number = 7;
    row.Month = 11;
    row.Year = 2009;
    row.Balance = value;
    const auto texts = row.GetTexts();
    // Number, month and year are plain integers without padding; text 8 is the balance.
    QCOMPARE(QString::fromStdString(texts[0]), QStringLiteral("7"));
    QCOMPARE(QString::fromStdString(texts[1]), QStringLiteral("11"));
    QCOMPARE(QString::fromStdString(texts[2]), QStringLiteral("2009"));
    for (std::size_t i = 3; i < 8; ++i)
        QCOMPARE(QString::fromStdString(texts[i]), QStringLiteral("        0.00"));
    QCOMPARE(QString::fromStdString(texts[8]), text);
}

// No QApplication is created; the schedule needs no GUI.
QTEST_APPLESS_MAIN(TestMortgage)
#include "tst_mortgage.moc"
