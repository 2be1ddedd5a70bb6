// Times "Plan Your Way Out of Debt" on its largest case: 21 debts over
// 1,200 months, the three orders and the baseline planned, the summaries
// written, and the month-by-month grid of one order filled with its texts
// (1,200 rows × 23 cells); then the page itself in the real main window,
// offscreen: its whole fill (plans, comparison, debts, the grid of 1,200
// rows and the chart) and entering it from the tallies.

#include "bench/BenchTable.h"
#include "bench/BenchTiming.h"
#include "bench/SilentDialogs.h"
#include "calculators/PayoffPlan.h"
#include "calculators/PayoffPlanText.h"
#include "kit/Application.h"
#include "kit/Dialogs.h"
#include "kit/EditField.h"
#include "kit/Pages.h"
#include "kit/StringGrid.h"
#include "shell/Main.h"

#include "reports/Reports.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <string>

using namespace larkspan;
using namespace larkspan::payoffplan;

namespace {

// Half a second of runs for each figure.
double microsecondsPerRun(const std::function<void()>& run)
{
    return bench::microsecondsPerRun(run, std::chrono::milliseconds(500));
}

// 13 loans and 8 cards whose own payments fall just short of their
// interest (the baseline never ends), with the monthly amount that makes
// the snowball plan last close to 100 years.
PlanInputs largestCase()
{
    PlanInputs in;
    in.start = {2025, 1};
    for (int k = 0; k < 21; ++k) {
        const Cents balance = 5'000'00 + 2'750'00 * k;
        const double rate = 3.0 + (k * 7) % 22; // 3 % to 24 %, in a mixed order
        const Cents interest = static_cast<Cents>(balance * rate / 1200.0);
        in.debts.push_back(Debt{"Debt " + std::to_string(k + 1), balance, rate, interest - 5'00 - k * 10});
    }
    // The smallest monthly amount whose snowball plan still ends within the
    // 100 years: found by halving (the months never grow with the amount).
    Cents low = paymentsSum(in.debts);
    Cents high = low * 4;
    while (high - low > 1) {
        in.monthlyAmount = (low + high) / 2;
        (plan(in, Order::Snowball).paidOff ? high : low) = in.monthlyAmount;
    }
    in.monthlyAmount = high;
    return in;
}

// The case's debts as the tallies' rows: 13 loans, then 8 cards.
PayoffPlanPage::DebtSources rowsOf(const PlanInputs& in)
{
    PayoffPlanPage::DebtSources rows;
    for (std::size_t k = 0; k < in.debts.size(); ++k) {
        const Debt& d = in.debts[k];
        const TallyRow row{d.creditor, static_cast<double>(d.balance) / 100, d.ratePercent,
                           static_cast<double>(d.payment) / 100};
        (k < 13 ? rows.loans : rows.cards).push_back(row);
    }
    return rows;
}

// The page in the main window: its fill after a change of input, and the
// entry from a tally (the debts read afresh, then the fill).
void benchThePage(const PlanInputs& in)
{
    TfrmMain window;
    window.show();
    PayoffPlanPage& page = *window.payoffPlanPage();
    page.setDebtSources([rows = rowsOf(in)] { return rows; });
    window.findChild<TEditField*>(QStringLiteral("edtPPMonthlyAmount"))->setValue(static_cast<double>(in.monthlyAmount) / 100);
    window.gotoCalculatorPage(pages::PayoffPlan);
    // The month-by-month tab on show, so that the grid's view follows every row.
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("nbkPayoffPlan"));
    tabs->setCurrentIndex(2);
    const auto* grid = window.findChild<TStringGrid*>(QStringLiteral("grdPPMonthly"));

    const double fill = microsecondsPerRun([&] { page.CalculatePayoffPlan(); });
    const double entry = microsecondsPerRun([&] {
        page.ReadDebts();
        page.CalculatePayoffPlan();
    });
    const std::string label = "the page filled (plans, results, chart, grid " + std::to_string(grid->rowCount() - 1) +
                              " x " + std::to_string(grid->colCount()) + ")";
    bench::row("payoff plan: " + label, fill, "us", "target: under 5,000 us");
    bench::row("payoff plan: the page entered, the tallies' rows read, then filled", entry, "us");

    // Its report, every month of the plan included, written to PDF once.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("plan.pdf"));
    QElapsedTimer timer;
    timer.start();
    const bool written = ExportReportPdf(window, file);
    bench::row("payoff plan: its report filled, laid out and written to PDF",
               static_cast<double>(timer.nsecsElapsed()) / 1e6, "ms",
               written ? std::to_string(QFileInfo(file).size()) + " bytes" : "NOT WRITTEN");
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    LarkspanApplication app(argc, argv);
    bench::SilentDialogs dialogs;
    Dialogs::install(&dialogs);

    const PlanInputs in = largestCase();
    const PlanSet set = planAll(in);
    char summary[160];
    std::snprintf(summary, sizeof summary, "21 debts, %.2f a month: snowball %d months, avalanche %d, baseline %s (%d months)",
                  static_cast<double>(in.monthlyAmount) / 100, set.snowball.months, set.avalanche.months,
                  set.baseline.paidOff ? "paid off" : "never", set.baseline.months);
    bench::note(summary);

    const double planTime = microsecondsPerRun([&] { (void)planAll(in); });
    const double summaryTime = microsecondsPerRun([&] { (void)summaries(set, in.start); });
    const double gridTime = microsecondsPerRun([&] { (void)gridRows(set.snowball, in.start); });
    const double chartTime = microsecondsPerRun([&] { (void)chartData(set, in.start, true); });
    const double allTime = microsecondsPerRun([&] {
        const PlanSet s = planAll(in);
        (void)summaries(s, in.start);
        (void)gridRows(s.snowball, in.start);
        (void)chartData(s, in.start, true);
    });

    PlanInputs never = in;
    never.monthlyAmount = paymentsSum(in.debts);
    const PlanSet neverSet = planAll(never);
    const double neverTime = microsecondsPerRun([&] { (void)planAll(never); });

    bench::row("payoff plan: three orders and the baseline planned", planTime, "us");
    bench::row("payoff plan: summaries written", summaryTime, "us");
    bench::row("payoff plan: grid texts of the snowball plan (" + std::to_string(set.snowball.months) + " rows x "
                   + std::to_string(in.debts.size() + 2) + " cells)",
               gridTime, "us");
    bench::row("payoff plan: chart data (four lines)", chartTime, "us");
    bench::row("payoff plan: all of it, plans, summaries, grid and chart", allTime, "us", "target: under 5,000 us");
    bench::row("payoff plan: a monthly amount that never pays off, planned", neverTime, "us",
               std::string("snowball: ") + (neverSet.snowball.paidOff ? "paid off" : "never") + " after "
                   + std::to_string(neverSet.snowball.months) + " months");

    benchThePage(in);
    Dialogs::install(nullptr);
    return 0;
}
