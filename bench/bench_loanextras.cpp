// Times the payoff schedule page's extras on a 9999-payment schedule with a
// prepayment on every payment: the savings of the extra payments with the
// chart's series, the savings line and chart data, the CSV of the monthly
// grid, its clipboard text, and one paint of the chart into an image; then
// the same through the page's controls: the views' update of the savings
// line and the chart, and the grid's CSV and clipboard texts read from its
// cells. Milliseconds per run.

#include "bench/BenchTable.h"
#include "bench/BenchTiming.h"
#include "loantools/LoanExtras.h"
#include "loantools/ScheduleViews.h"
#include "loantools/math/ScheduleMath.h"
#include "kit/StringGrid.h"
#include "kit/TableExport.h"
#include "kit/tabletext/TableText.h"

#include <QApplication>
#include <QPushButton>
#include <QImage>
#include <QPainter>

#include <functional>
#include <string>

using namespace larkspan;

namespace {

// Half a second of runs for each figure, in milliseconds.
double millisecondsPerRun(const std::function<void()>& run)
{
    return bench::microsecondsPerRun(run, std::chrono::milliseconds(500)) / 1000.0;
}

tabletext::Table monthlyGrid(const TMortgage& m)
{
    const schedule::AmountCellWriter amount;
    tabletext::Table rows;
    for (const TPayment& p : m.Payments)
        if (const auto row = schedule::monthlyRow(p, amount))
            rows << *row;
    return rows;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // 1,000,000.00 at 1 % over 9999 months with 0.01 extra on every
    // payment: nearly every row is still listed.
    TMortgage schedule(9999, 1000000.0, 0.01, 12, 1, 2025);
    for (std::int32_t n = 1; n <= schedule.NumberOfPayments; ++n)
        schedule.AssignPrepayment(n, 0.01);
    schedule.Recalculate();

    const loanextras::LoanExtras extras = loanextras::loanExtras(schedule);
    const tabletext::Table grid = monthlyGrid(schedule);
    bench::note("9999-payment schedule: " + std::to_string(extras.savings.with.number) + " rows listed ("
                + std::to_string(extras.savings.without.number) + " without the extra payments); "
                + std::to_string(extras.series.balance.size()) + " chart points, "
                + std::to_string(extras.series.years.size()) + " bars");
    bench::note(loanextras::savingsLine(extras.savings).toStdString());

    const double extrasTime = millisecondsPerRun([&] {
        const loanextras::LoanExtras e = loanextras::loanExtras(schedule);
        (void)loanextras::savingsLine(e.savings);
        (void)loanextras::chartData(e.series);
    });
    const double gridTime = millisecondsPerRun([&] { (void)monthlyGrid(schedule); });
    const double csvTime = millisecondsPerRun([&] {
        (void)tabletext::csvBytes(tabletext::csvText(schedule::monthlyHeadings(), grid, tabletext::NumberForm{}));
    });
    const double clipboardTime =
        millisecondsPerRun([&] { (void)tabletext::clipboardText(schedule::monthlyHeadings(), grid, {}); });
    const chart::ChartData data = loanextras::chartData(extras.series);
    QImage image(1200, 700, QImage::Format_RGB32);
    const double paintTime = millisecondsPerRun([&] {
        QPainter painter(&image);
        chart::paint(painter, image.rect(), data, chart::Palette::light());
    });

    bench::row("extras: savings of both schedules, savings line, chart series and data", extrasTime, "ms",
               "target: under 20 ms");
    bench::row("extras: CSV of the monthly grid (texts to UTF-8 bytes)", csvTime, "ms", "target: under 100 ms");
    bench::row("extras: clipboard text of the whole monthly grid", clipboardTime, "ms");
    bench::row("extras: the monthly grid's texts, as the page writes them", gridTime, "ms");
    bench::row("extras: one paint of the chart into a 1200 x 700 image", paintTime, "ms");

    // The page's controls: the grids, the view switch and the extras.
    QWidget page;
    auto* monthly = new TStringGrid(QStringLiteral("grdMonthlyAmortization"), schedule::MonthlyColumns, 1, 0, 1, &page);
    auto* annual = new TStringGrid(QStringLiteral("grdAnnualAmortization"), schedule::AnnualColumns, 1, 0, 1, &page);
    monthly->setWholeRowSelection(true);
    monthly->setRowCount(static_cast<int>(grid.size()) + 1);
    monthly->cells().setRow(0, schedule::monthlyHeadings());
    for (int r = 0; r < static_cast<int>(grid.size()); ++r)
        monthly->cells().setRow(r + 1, grid[r]);
    ScheduleViews views(&page, monthly, annual, new QPushButton(&page));
    const double viewsTime = millisecondsPerRun([&] { views.showSchedule(schedule); });
    const double gridCsvTime = millisecondsPerRun([&] { (void)tabletext::csvBytes(gridCsv(*monthly)); });
    const double gridClipboardTime = millisecondsPerRun([&] { (void)monthly->clipboardText(); });
    monthly->selectAll();
    const double selectionTime = millisecondsPerRun([&] { (void)monthly->clipboardText(); });
    bench::row("extras: the savings line and the chart shown (ScheduleViews)", viewsTime, "ms", "target: under 20 ms");
    bench::row("extras: CSV of the monthly grid read from its cells", gridCsvTime, "ms", "target: under 100 ms");
    bench::row("extras: Copy with nothing selected, the whole grid", gridClipboardTime, "ms");
    bench::row("extras: Copy of every row selected", selectionTime, "ms");
    return 0;
}
