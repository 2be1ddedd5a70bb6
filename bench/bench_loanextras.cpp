// Times the payoff schedule page's extras on a 9999-payment schedule with a
// prepayment on every payment: the savings of the extra payments with the
// chart's series, the savings line and chart data, the CSV of the monthly
// grid, its clipboard text, and one paint of the chart into an image.
// Prints milliseconds per run; run by hand.

#include "bench/BenchTiming.h"
#include "loantools/LoanExtras.h"
#include "loantools/math/ScheduleMath.h"
#include "kit/tabletext/TableText.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <functional>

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
    QGuiApplication app(argc, argv);

    // 1,000,000.00 at 1 % over 9999 months with 0.01 extra on every
    // payment: nearly every row is still listed.
    TMortgage schedule(9999, 1000000.0, 0.01, 12, 1, 2025);
    for (std::int32_t n = 1; n <= schedule.NumberOfPayments; ++n)
        schedule.AssignPrepayment(n, 0.01);
    schedule.Recalculate();

    const loanextras::LoanExtras extras = loanextras::loanExtras(schedule);
    const tabletext::Table grid = monthlyGrid(schedule);
    std::printf("9999-payment schedule: %d rows listed (%d without the extra payments); %zu chart points, %zu bars\n",
                extras.savings.with.number, extras.savings.without.number, extras.series.balance.size(),
                extras.series.years.size());
    std::printf("%s\n\n", qPrintable(loanextras::savingsLine(extras.savings)));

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

    std::printf("%-62s %8.2f ms   (target: under 20 ms)\n",
                "savings (both schedules), savings line, chart series and data", extrasTime);
    std::printf("%-62s %8.2f ms   (target: under 100 ms)\n", "CSV of the monthly grid (texts to UTF-8 bytes)", csvTime);
    std::printf("%-62s %8.2f ms\n", "clipboard text of the whole monthly grid", clipboardTime);
    std::printf("%-62s %8.2f ms\n", "(the monthly grid's texts themselves, as the page writes them)", gridTime);
    std::printf("%-62s %8.2f ms\n", "one paint of the chart into a 1200 x 700 image", paintTime);
    return 0;
}
