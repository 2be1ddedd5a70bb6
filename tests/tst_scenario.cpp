// The scenario a spread table cell stands for, worked out from the texts
// the table shows, for each compute choice, without a window.
#include "loantools/math/Scenario.h"

#include <QtTest>

using namespace larkspan;
using namespace larkspan::loanmath;

Q_DECLARE_METATYPE(larkspan::loanmath::ComputeChoice)

class TestScenario : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cellScenario_data()
    {
        QTest::addColumn<ComputeChoice>("choice");
        QTest::addColumn<QString>("rowHeading");
        QTest::addColumn<QString>("columnHeading");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("payment");
        QTest::addColumn<double>("term");

        // The calculator holds 60 payments at 8.75 %, monthly.
        // Payments: amount and rate from the headings, the payment computed
        // (50,000.00 at 8.75 % over 60 months is 1,031.8616...).
        QTest::newRow("payments") << ComputeChoice::Payments << "$50,000.00" << "8.75%" << "$1,031.86"
                                  << 50000.0 << 8.75 << 1031.8616 << 60.0;
        // Loan amounts: the cell is the amount, computed with its column's rate.
        QTest::newRow("loan amounts") << ComputeChoice::LoanAmounts << "$1,031.86" << "6.75%" << "$52,494.70"
                                      << 52494.70 << 6.75 << 1031.86 << 60.0;
        // Rates: the cell is the rate.
        QTest::newRow("rates") << ComputeChoice::Rates << "$50,000.00" << "$1,031.86" << "8.7542%"
                               << 50000.0 << 8.7542 << 1031.86 << 60.0;
        // Term: the cell's term rounded up to whole payments, the calculator's rate.
        QTest::newRow("term with a part payment") << ComputeChoice::Term << "$50,000.00" << "$1,331.86" << "44.02"
                                                  << 50000.0 << 8.75 << 1331.86 << 45.0;
        QTest::newRow("whole term") << ComputeChoice::Term << "$50,000.00" << "$1,031.86" << "60.00"
                                    << 50000.0 << 8.75 << 1031.86 << 60.0;
        // Texts the table writes in scientific form read as the figures shown.
        QTest::newRow("scientific term") << ComputeChoice::Term << "$100,000.00" << "$1.00" << " 1E5"
                                         << 100000.0 << 8.75 << 1.0 << 100000.0;
        QTest::newRow("scientific loan heading") << ComputeChoice::Rates << " $1.23456789E10" << "$1,031.86" << "0.0001%"
                                                 << 1.23456789e10 << 0.0001 << 1031.86 << 60.0;
    }
    void cellScenario()
    {
        QFETCH(ComputeChoice, choice);
        QFETCH(QString, rowHeading);
        QFETCH(QString, columnHeading);
        QFETCH(QString, cell);
        QFETCH(double, amount);
        QFETCH(double, rate);
        QFETCH(double, payment);
        QFETCH(double, term);

        const CellRequest request{choice, {rowHeading, columnHeading, cell}, {60, 8.75, 6, 12, QStringLiteral("Monthly 12")}};
        QVERIFY(!refusalForCell(choice, request.cell));
        const LoanScenario s = scenarioForCell(request);
        QCOMPARE(qRound64(s.amount * 100), qRound64(amount * 100));
        QCOMPARE(qRound64(s.rate * 10000), qRound64(rate * 10000));
        QCOMPARE(qRound64(s.payment * 10000), qRound64(payment * 10000));
        QCOMPARE(s.term, term);
        QCOMPARE(s.totalPaid, s.term * s.payment);
        QCOMPARE(s.totalInterest, s.totalPaid - s.amount);
        QCOMPARE(s.taxesInsurancePerPayment, 0.0);
    }

    void refusals_data()
    {
        QTest::addColumn<ComputeChoice>("choice");
        QTest::addColumn<QString>("rowHeading");
        QTest::addColumn<QString>("columnHeading");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("reason");
        QTest::newRow("negative amount") << ComputeChoice::Payments << "($1,000.00)" << "8.75%" << "$5.00" << "is a negative amount";
        QTest::newRow("zero amount") << ComputeChoice::LoanAmounts << "$0.00" << "8.75%" << "$5.00" << "is a negative amount";
        QTest::newRow("rates, negative payment") << ComputeChoice::Rates << "$5,000.00" << "($75.00)" << "1.5%" << "negative values";
        QTest::newRow("term not positive") << ComputeChoice::Term << "$5,000.00" << "$75.00" << "0.00" << "the term is 0";
        // A negative rate has no schedule: its interest would run backwards.
        QTest::newRow("payments, negative rate column") << ComputeChoice::Payments << "$50,000.00" << "-3.75%" << "$800.00"
                                                        << "interest rate are negative";
        QTest::newRow("loan amounts, negative rate column") << ComputeChoice::LoanAmounts << "$1,031.86" << "-0.25%" << "$60,000.00"
                                                            << "interest rate are negative";
        QTest::newRow("rates, negative rate") << ComputeChoice::Rates << "$50,000.00" << "$700.00" << "-2.1%"
                                              << "interest rate are negative";
    }
    void refusals()
    {
        QFETCH(ComputeChoice, choice);
        QFETCH(QString, rowHeading);
        QFETCH(QString, columnHeading);
        QFETCH(QString, cell);
        QFETCH(QString, reason);
        const std::optional<QString> refusal = refusalForCell(choice, {rowHeading, columnHeading, cell});
        QVERIFY(refusal);
        QVERIFY2(refusal->contains(reason), qPrintable(*refusal));
    }

    // Estimates add taxes and insurance per payment and over the term.
    void estimates()
    {
        CellRequest request{ComputeChoice::Rates, {QStringLiteral("$50,000.00"), QStringLiteral("$1,031.86"), QStringLiteral("8.75%")},
                            {60, 8.75, 6, 12, QStringLiteral("Monthly 12"), true, 2400}};
        const LoanScenario s = scenarioForCell(request);
        QCOMPARE(s.taxesInsurancePerPayment, 200.0);
        QCOMPARE(s.totalTaxesInsurance, 12000.0);
    }
};

QTEST_APPLESS_MAIN(TestScenario)
#include "tst_scenario.moc"
