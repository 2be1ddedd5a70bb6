// The payoff schedules page's extras through the real window: the line that
// says what the extra payments save (against the two schedules summed from
// the grid), its place in the printed page header, the chart of the loan
// with its data, and the three views with the buttons that switch among
// them and the report each view prints.

#include "support/Fixtures.h"
#include "support/Printing.h"
#include "support/Schedules.h"
#include "support/TestMain.h"

#include "kit/ChartView.h"
#include "kit/StringGrid.h"
#include "kit/amounts/AmountText.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

using namespace larkspan;

namespace {

const QString ViewAnnual = QStringLiteral("View Annual Amortization Schedule");
const QString ViewMonthly = QStringLiteral("View Monthly Amortization Schedule");
const QString ViewChart = QStringLiteral("View Chart");

// An amount as the grid writes it ("$1,234.56", "($5.00)") in cents.
qint64 cents(QString text)
{
    const bool negative = text.contains(QLatin1Char('('));
    text.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    return negative ? -text.toLongLong() : text.toLongLong();
}

// The sum of a grid column's amounts in cents.
qint64 columnCents(const TStringGrid* grid, int column)
{
    qint64 sum = 0;
    for (int r = 1; r < grid->rowCount(); ++r)
        sum += cents(grid->cell(column, r));
    return sum;
}

constexpr int InterestColumn = 3;
constexpr int PrincipalColumn = 2;

} // namespace

class TestScheduleExtras : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        test::dialogs().clear();
        fx_ = std::make_unique<test::MainWindowFixture>();
    }
    void cleanup() { fx_.reset(); }

    void savingsLineAndChartOfOnePrepayment();
    void savingsLineInThePrintedHeader();
    void viewsSwitchAndPrint_data();
    void viewsSwitchAndPrint();

private:
    test::MainWindowFixture& fx() { return *fx_; }
    TStringGrid* grid(const char* name) { return fx().field<TStringGrid>(QLatin1String(name)); }
    QLabel* savingsLine() { return fx().field<QLabel>(QStringLiteral("lblAmortizationSavings")); }

    std::unique_ptr<test::MainWindowFixture> fx_;
};

// 1,000.00 on payment 1 of the sample loan pays it off at payment 59
// instead of 60: one payment saved, and the interest of the two schedules
// as the monthly grid lists them, summed here row by row.
void TestScheduleExtras::savingsLineAndChartOfOnePrepayment()
{
    test::openSampleSchedule(fx(), QStringLiteral("Jan"));
    TStringGrid* monthly = grid("grdMonthlyAmortization");
    auto* chart = fx().field<TChartView>(QStringLiteral("pnlAmortizationChart"));
    QVERIFY(savingsLine()->isHidden());
    QVERIFY(savingsLine()->text().isEmpty());
    QCOMPARE(chart->chart().lines.size(), std::size_t(1));
    QCOMPARE(monthly->rowCount(), 61);
    QCOMPARE(monthly->cell(1, 60), QStringLiteral("Dec 2013"));
    const qint64 interestWithout = columnCents(monthly, InterestColumn);

    // The chart shows while the prepayment is applied: every prepayment
    // action shows the monthly grid again.
    fx().click(QStringLiteral("btnAmortizationChart"));
    test::applyExtra(fx(), QStringLiteral("rbSinglePayment"), 1, 0, 1000);
    QVERIFY(monthly->isVisible());
    QVERIFY(!chart->isVisible());
    QCOMPARE(monthly->rowCount(), 60);
    QCOMPARE(monthly->cell(1, 59), QStringLiteral("Nov 2013"));
    const qint64 interestWith = columnCents(monthly, InterestColumn);
    const qint64 saved = interestWithout - interestWith;
    QVERIFY(saved > 0);
    QCOMPARE(saved, qint64(53152)); // pinned once worked out as above
    QVERIFY(savingsLine()->isVisible());
    QCOMPARE(savingsLine()->text(),
             QStringLiteral("Extra payments save %1 in interest and 1 payment: paid off Nov 2013 instead of Dec 2013")
                 .arg(amounts::currencyText(saved / 100.0, 15, 2)));

    // The chart: the balance with and without the prepayment, from the
    // amount borrowed to the last payment, and per year the principal and
    // interest the grid lists.
    const chart::ChartData& data = chart->chart();
    QCOMPARE(data.lines.size(), std::size_t(2));
    QCOMPARE(data.lines[0].points.size(), std::size_t(60));
    QCOMPARE(data.lines[1].points.size(), std::size_t(61));
    QCOMPARE(data.lines[0].points.front().y(), 50000.0);
    QCOMPARE(data.lines[0].points[1].y(), 48332.72);
    QCOMPARE(data.lines[0].points[1].x(), double(chart::monthIndex(2009, 1)));
    QCOMPARE(data.bars.bars.size(), std::size_t(5));
    qint64 principal = 0;
    qint64 interest = 0;
    for (const chart::Bar& bar : data.bars.bars) {
        principal += qRound64(bar.stack.at(0) * 100);
        interest += qRound64(bar.stack.at(1) * 100);
    }
    QCOMPARE(principal, columnCents(monthly, PrincipalColumn));
    QCOMPARE(interest, interestWith);

    // Without prepayments the line goes again, and the second balance too.
    fx().click(QStringLiteral("btnRemoveExtra"));
    QVERIFY(savingsLine()->isHidden());
    QVERIFY(savingsLine()->text().isEmpty());
    QCOMPARE(chart->chart().lines.size(), std::size_t(1));
}

// The savings line prints on every page of both schedules, between the
// loan's figures and the rule under them, and not at all without
// prepayments.
void TestScheduleExtras::savingsLineInThePrintedHeader()
{
    if (test::pdf::toolsMissing())
        QSKIP("poppler tools are not installed");
    QTemporaryDir folder;
    test::openSchedule(fx(), QStringLiteral("Jan"), QStringLiteral("50000"), QStringLiteral("8.75"),
                       QStringLiteral("120"));
    QString file = test::printToPdf(fx(), folder, QStringLiteral("plain.pdf"));
    QVERIFY(!test::pdf::text(file).contains(QStringLiteral("Extra payments save")));

    test::applyExtra(fx(), QStringLiteral("rbSinglePayment"), 1, 0, 1000);
    const QString line = savingsLine()->text();
    QVERIFY(line.startsWith(QStringLiteral("Extra payments save ")));
    for (const bool annual : {false, true}) {
        if (annual)
            fx().click(QStringLiteral("btnAnnualMonthly"));
        file = test::printToPdf(fx(), folder, annual ? QStringLiteral("annual.pdf") : QStringLiteral("monthly.pdf"));
        QCOMPARE(test::dialogs().previews.last(), annual ? QStringLiteral("frxAmortAnnual") : QStringLiteral("frxAmortMonthly"));
        const int pages = test::pdf::pageCount(file);
        QVERIFY(pages >= 1);
        QVERIFY(annual || pages >= 2);
        for (int page = 1; page <= pages; ++page) {
            const QString text = test::pdf::text(file, page, page).simplified();
            QVERIFY2(text.contains(line), qPrintable(QStringLiteral("page %1: %2").arg(page).arg(text)));
            // Under the figures, above the table (its heading row opens the
            // first page's part).
            const qsizetype at = text.indexOf(line);
            QVERIFY(text.indexOf(QStringLiteral("Payment Amount:")) < at);
            if (page == 1)
                QVERIFY(text.indexOf(annual ? QStringLiteral("Total Annual Principal") : QStringLiteral("Total Principal")) > at);
        }
    }
}

// Each row: the buttons clicked from the monthly view, then the view on
// show, the two buttons' captions, and the report the print command gives.
void TestScheduleExtras::viewsSwitchAndPrint_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("prepaid");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("annualMonthlyCaption");
    QTest::addColumn<QString>("chartCaption");
    QTest::addColumn<QString>("report");
    const QString chart = QStringLiteral("btnAmortizationChart");
    const QString toggle = QStringLiteral("btnAnnualMonthly");
    QTest::newRow("monthly at first") << QStringList{} << false << "grdMonthlyAmortization" << ViewAnnual << ViewChart
                                      << "frxAmortMonthly";
    QTest::newRow("annual") << QStringList{toggle} << false << "grdAnnualAmortization" << ViewMonthly << ViewChart
                            << "frxAmortAnnual";
    QTest::newRow("chart from monthly") << QStringList{chart} << false << "pnlAmortizationChart" << ViewAnnual
                                        << ViewMonthly << "frxAmortChart";
    QTest::newRow("chart with prepayments") << QStringList{chart} << true << "pnlAmortizationChart" << ViewAnnual
                                            << ViewMonthly << "frxAmortChart";
    QTest::newRow("chart from annual") << QStringList{toggle, chart} << false << "pnlAmortizationChart" << ViewMonthly
                                       << ViewAnnual << "frxAmortChart";
    QTest::newRow("back from the chart") << QStringList{toggle, chart, chart} << false << "grdAnnualAmortization"
                                         << ViewMonthly << ViewChart << "frxAmortAnnual";
    QTest::newRow("the other grid from the chart") << QStringList{chart, toggle} << false << "grdAnnualAmortization"
                                                   << ViewMonthly << ViewChart << "frxAmortAnnual";
    QTest::newRow("monthly again from the chart") << QStringList{toggle, chart, toggle} << false
                                                  << "grdMonthlyAmortization" << ViewAnnual << ViewChart
                                                  << "frxAmortMonthly";
    // Removing the extra payments refills both grids and keeps the view on
    // show, so that the print is the schedule the user sees.
    QTest::newRow("remove extra in the annual view")
        << QStringList{toggle, QStringLiteral("btnAddExtra"), QStringLiteral("btnRemoveExtra")} << true
        << "grdAnnualAmortization" << ViewMonthly << ViewChart << "frxAmortAnnual";
}

void TestScheduleExtras::viewsSwitchAndPrint()
{
    QFETCH(QStringList, clicks);
    QFETCH(bool, prepaid);
    QFETCH(QString, shown);
    QFETCH(QString, annualMonthlyCaption);
    QFETCH(QString, chartCaption);
    QFETCH(QString, report);
    test::openSampleSchedule(fx(), QStringLiteral("Jan"));
    if (prepaid) {
        test::applyExtra(fx(), QStringLiteral("rbSinglePayment"), 1, 0, 1000);
        fx().click(QStringLiteral("btnCancel"));
    }
    for (const QString& c : clicks)
        fx().click(c);
    for (const char* view : {"grdMonthlyAmortization", "grdAnnualAmortization", "pnlAmortizationChart"})
        QCOMPARE(fx().field<QWidget>(QLatin1String(view))->isVisible(), shown == QLatin1String(view));
    QCOMPARE(fx().field<QPushButton>(QStringLiteral("btnAnnualMonthly"))->text(), annualMonthlyCaption);
    QCOMPARE(fx().field<QPushButton>(QStringLiteral("btnAmortizationChart"))->text(), chartCaption);

    QTemporaryDir folder;
    const QString file = test::printToPdf(fx(), folder);
    QCOMPARE(test::dialogs().previews, QStringList{report});
    if (test::pdf::toolsMissing())
        QSKIP("poppler tools are not installed");
    const QString text = test::pdf::text(file).simplified();
    if (report != QLatin1String("frxAmortChart"))
        return;
    // The title, the loan's figures, the savings line when there is one,
    // and the chart's own texts: its legend and its axes.
    QCOMPARE(test::pdf::pageCount(file), 1);
    for (const QString& t : {QStringLiteral("Loan Amortization Chart"), QStringLiteral("Loan Amount: $50,000.00"),
                             QStringLiteral("Interest Rate: 8.75%"), QStringLiteral("Number of Payments: 60"),
                             QStringLiteral("Payment Amount: $1,031.86"), QStringLiteral("$50,000"),
                             QStringLiteral("Jan 2010"), QStringLiteral("Principal paid in the year")})
        QVERIFY2(text.contains(t), qPrintable(t + QStringLiteral(" missing from ") + text));
    QCOMPARE(text.contains(QStringLiteral("Balance without extra payments")), prepaid);
    QCOMPARE(text.contains(QStringLiteral("Extra payments save")), prepaid);
    QVERIFY(!prepaid || text.contains(savingsLine()->text()));
}

LARKSPAN_TEST_MAIN(TestScheduleExtras)
#include "tst_scheduleextras.moc"
