// Timings of the loan tools in the real main window, offscreen:
//  - leaving edtLoan to a rebuilt 15 x 9 spread table;
//  - a double-click on a table cell to both schedule grids filled, for a
//    9999-payment scenario with a prepayment on every payment;
//  - that scenario's prepayment list applied to a schedule with the
//    one-pass build and with the line-by-line one.
// Milliseconds, as rows of the bench table.

#include "bench/BenchTable.h"
#include "bench/BenchWindow.h"
#include "bench/SilentDialogs.h"
#include "loantools/math/ScheduleMath.h"
#include "kit/AppState.h"
#include "kit/Application.h"
#include "kit/StringGrid.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QStandardPaths>

using namespace larkspan;

namespace {

template <class F>
double millisecondsPerRun(int runs, F&& f)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < runs; ++i)
        f();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6 / runs;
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

    TfrmMain window;
    window.show();
    bench::click(window, "btnCompareConsolidationLoans");
    const auto field = [&](const char* name) { return bench::field(window, name); };
    window.findChild<TRadioGroup*>(QStringLiteral("rgCalculate"))->setItemIndex(0);

    // Leaving edtLoan: the sample loan's table.
    field("edtLoan")->setValue(50000);
    field("edtInterest")->setValue(8.75);
    field("edtTerm")->setValue(60);
    const double table = millisecondsPerRun(500, [&] { Q_EMIT field("edtLoan")->exited(); });
    bench::row("leave edtLoan: 15 x 9 spread table rebuilt", table, "ms",
               "centre cell " + window.findChild<TStringGrid*>(QStringLiteral("grdMG"))->cell(5, 8).toStdString());

    // 9999 payments; a large loan at a low rate keeps nearly every payment
    // listed although each carries a prepayment.
    bench::openSchedule(window, 10000000, 1, 9999);
    bench::prepayEveryPayment(window, 0.01);
    AmortizationPage* schedules = window.amortizationPage();
    LoanCalculatorPage* calculator = window.loanCalculatorPage();
    const auto* monthly = window.findChild<TStringGrid*>(QStringLiteral("grdMonthlyAmortization"));
    const auto* annual = window.findChild<TStringGrid*>(QStringLiteral("grdAnnualAmortization"));

    const double click = millisecondsPerRun(5, [&] { calculator->grdMGDblClick(); });
    const int rows = monthly->rowCount() - 1;
    const int years = annual->rowCount() - 1;
    const QString lastPrepayment = monthly->cell(6, rows - 1);
    bench::note(std::to_string(window.state().Schedule->NumberOfPayments) + " payments: " + std::to_string(rows)
                + " monthly rows, " + std::to_string(years) + " annual rows, prepayment " + lastPrepayment.toStdString()
                + " on each");
    bench::row("double-click a table cell: both schedule grids filled", click, "ms");
    bench::row("  of which the prepayment list", millisecondsPerRun(3, [&] { schedules->CreatePrepaymentList(); }), "ms");
    bench::row("  of which the monthly grid", millisecondsPerRun(3, [&] { schedules->FillGrdMonthlyAmortization(); }), "ms");
    bench::row("  of which the annual grid", millisecondsPerRun(3, [&] { schedules->FillGrdAnnualAmortization(); }), "ms");

    // The same prepayment list applied to a fresh schedule both ways.
    const AppState& s = window.state();
    const QString list = window.findChild<QPlainTextEdit*>(QStringLiteral("memPrepayments"))->toPlainText();
    const auto fresh = [&] { return TMortgage(s.ScheduleTerm, s.ScenarioAmount, s.ScenarioRate / 100.0, 12, s.StoredMonth, s.StoredYear); };
    TMortgage onePass = fresh();
    TMortgage lineByLine = fresh();
    const double linear = millisecondsPerRun(1, [&] { schedule::applyPrepaymentList(onePass, list, nullptr); });
    // "--linear-only" skips the slow comparison (for profiling).
    const bool comparePerLine = !app.arguments().contains(QStringLiteral("--linear-only"));
    const double perLine = comparePerLine
        ? millisecondsPerRun(1, [&] { schedule::applyPrepaymentListLineByLine(lineByLine, list, nullptr); })
        : 0.0;
    const bool same = !comparePerLine || onePass.Payments == lineByLine.Payments;
    const std::string lines = std::to_string(s.ScheduleTerm);
    bench::row("prepayment list of " + lines + " lines applied, one-pass build", linear, "ms");
    if (comparePerLine)
        bench::row("prepayment list of " + lines + " lines applied, line by line", perLine, "ms",
                   same ? "same rows as one-pass" : "ROWS DIFFER");
    Dialogs::install(nullptr);
    return same ? 0 : 1;
}
