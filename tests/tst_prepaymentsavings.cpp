// What a schedule's prepayments save against the same loan without them.
#include "engine/PrepaymentSavings.h"

#include <QtTest>

#include <functional>

using namespace larkspan;

namespace {

using Build = std::function<TMortgage()>;

// The program's sample loan: 50,000.00 at 8.75 % over 60 payments from
// January 2009.
TMortgage sampleLoan()
{
    return TMortgage(60, 50000.0, 0.0875, 12, 1, 2009);
}

} // namespace

Q_DECLARE_METATYPE(Build)

class TestPrepaymentSavings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void savings_data();
    void savings();
    void lastPaymentOfAnEmptySchedule();
};

void TestPrepaymentSavings::savings_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<bool>("has");
    QTest::addColumn<qint64>("interestWith");
    QTest::addColumn<qint64>("interestWithout");
    QTest::addColumn<int>("lastWith");
    QTest::addColumn<int>("monthWith");
    QTest::addColumn<int>("lastWithout");
    QTest::addColumn<int>("monthWithout");

    // The schedule's own documented figures: total interest 11,911.72 over
    // 60 payments (Dec 2013, 0.12 left); with 1,000.00 on payment 1 it is
    // 11,380.20 and payment 59 (Nov 2013) clears the loan.
    QTest::newRow("sample loan, 1,000.00 on payment 1") << Build([] {
        TMortgage m = sampleLoan();
        m.SetPrepayment(1, 1000.0);
        return m;
    }) << true << qint64(11380'20) << qint64(11911'72) << 59 << 11 << 60 << 12;
    QTest::newRow("sample loan without prepayments") << Build(sampleLoan) << false << qint64(11911'72)
                                                     << qint64(11911'72) << 60 << 12 << 60 << 12;
    // By hand: 1,000.00 at 12 % over 3 payments of 340.02. Without: interest
    // 10.00, 6.70, 3.37 = 20.07. With 500.00 on payment 1: 830.02 repaid,
    // 169.98 left, which payment 2 clears after 1.70 interest: 11.70.
    QTest::newRow("small loan, 500.00 on payment 1") << Build([] {
        TMortgage m(3, 1000.0, 0.12, 12, 5, 2024);
        m.SetPrepayment(1, 500.0);
        return m;
    }) << true << qint64(11'70) << qint64(20'07) << 2 << 6 << 3 << 7;
    // A prepayment on the last payment clears the 0.12 remainder: nothing
    // saved, but there is a prepayment to speak of.
    QTest::newRow("prepayment on the last payment") << Build([] {
        TMortgage m = sampleLoan();
        m.SetPrepayment(60, 100.0);
        return m;
    }) << true << qint64(11911'72) << qint64(11911'72) << 60 << 12 << 60 << 12;
    // More than the loan on every payment: payment 1 clears it, and the
    // stale prepayments are all cleared, yet the figures differ.
    QTest::newRow("everything repaid at once") << Build([] {
        TMortgage m = sampleLoan();
        m.SetPrepaymentFrom(1, 60000.0);
        return m;
    }) << true << qint64(364'58) << qint64(11911'72) << 1 << 1 << 60 << 12;
}

void TestPrepaymentSavings::savings()
{
    QFETCH(Build, build);
    QFETCH(bool, has);
    QFETCH(qint64, interestWith);
    QFETCH(qint64, interestWithout);
    QFETCH(int, lastWith);
    QFETCH(int, monthWith);
    QFETCH(int, lastWithout);
    QFETCH(int, monthWithout);

    const TMortgage schedule = build();
    const PrepaymentSavings s = prepaymentSavings(schedule);
    QCOMPARE(s.hasPrepayments, has);
    QCOMPARE(qint64(s.interestWithCents), interestWith);
    QCOMPARE(qint64(s.interestWithoutCents), interestWithout);
    QCOMPARE(qint64(s.interestSavedCents), interestWithout - interestWith);
    QCOMPARE(s.with.number, lastWith);
    QCOMPARE(s.with.month, monthWith);
    QCOMPARE(s.without.number, lastWithout);
    QCOMPARE(s.without.month, monthWithout);
    QCOMPARE(s.paymentsSaved, lastWithout - lastWith);
    // The totals agree with the schedules' own running totals.
    QCOMPARE(qRound64(schedule.Payments.back().TotalInterest * 100), interestWith);
    QCOMPARE(qRound64(withoutPrepayments(schedule).Payments.back().TotalInterest * 100), interestWithout);
}

void TestPrepaymentSavings::lastPaymentOfAnEmptySchedule()
{
    const TMortgage empty;
    const PrepaymentSavings s = prepaymentSavings(empty);
    QVERIFY(!s.hasPrepayments);
    QCOMPARE(s.with, LastPayment{});
    QCOMPARE(s.paymentsSaved, 0);
    // A schedule starting in year 0 carries year 0 throughout.
    const TMortgage yearZero(14, 1000.0, 0.06, 12, 12, 0);
    QCOMPARE(lastPayment(yearZero), (LastPayment{14, 1, 0}));
}

QTEST_GUILESS_MAIN(TestPrepaymentSavings)
#include "tst_prepaymentsavings.moc"
