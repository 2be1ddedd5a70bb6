// Times saving and opening a calculation file whose payoff schedule has 9999
// rows, in the real main window: the schedule is built from a real scenario
// (10,000,000.00 at 1 % over 9999 payments, from the loan calculator's
// table) with a prepayment of 0.01 on every payment, so that opening, which
// rebuilds the schedule from the scenario and the file's prepayments, gives
// every row back. After each open the rows are compared with those saved.
// Then start-up's reading of a full settings file.

#include "bench/BenchTable.h"
#include "bench/BenchWindow.h"
#include "bench/SilentDialogs.h"
#include "persistence/CalcFiles.h"
#include "persistence/IniSetup.h"
#include "kit/AppState.h"
#include "kit/Application.h"
#include "kit/StringGrid.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <vector>

using namespace larkspan;

namespace {

// The median of `runs` timed runs, in milliseconds.
double medianMilliseconds(int runs, const std::function<void()>& run)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        run();
        times.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The rows the schedule lists (those after payoff have no payment number).
QVector<QStringList> scheduleRows(const TStringGrid& grid)
{
    QVector<QStringList> rows;
    for (int r = 1; r < grid.rowCount() && !grid.cell(0, r).isEmpty(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.colCount(); ++c)
            cells << grid.cell(c, r);
        rows << cells;
    }
    return rows;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    LarkspanApplication app(argc, argv);
    bench::SilentDialogs dialogs;
    dialogs.echo = true;
    dialogs.yes = true; // replace the file saved before
    Dialogs::install(&dialogs);
    int status = 0;
    {
        TfrmMain window;
        window.show();
        bench::openSchedule(window, 10000000, 1, 9999);
        bench::prepayEveryPayment(window, 0.01);
        const auto* grid = window.findChild<TStringGrid*>(QStringLiteral("grdMonthlyAmortization"));
        const QVector<QStringList> saved = scheduleRows(*grid);
        const qsizetype prepaid = std::count_if(saved.begin(), saved.end(),
                                                [](const QStringList& row) { return row.value(6) == QLatin1String("$0.01"); });

        const QString path = dir.filePath(QStringLiteral("schedule-9999.lkp"));
        dialogs.fileAnswer = path;
        const double save = medianMilliseconds(9, [&] { SaveCalculationFile(window); });
        int opens = 0;
        int rowsBack = 0;
        bool allBack = true;
        const double open = medianMilliseconds(9, [&] {
            OpenCalculationFile(window);
            ++opens;
            const QVector<QStringList> back = scheduleRows(*grid);
            rowsBack = static_cast<int>(back.size());
            allBack = allBack && back == saved;
        });
        // The same with no file open: the close step that Open runs first
        // (which rebuilds the schedule on show) then has nothing to do.
        bool allBackFresh = true;
        const double openFresh = medianMilliseconds(9, [&] {
            window.state().CurrentFileName.clear();
            OpenCalculationFile(window);
            allBackFresh = allBackFresh && scheduleRows(*grid) == saved;
        });
        allBack = allBack && allBackFresh;
        bench::note("calculation file: " + std::to_string(saved.size()) + " schedule rows listed, " + std::to_string(prepaid)
                    + " with a prepayment of $0.01, " + std::to_string(QFileInfo(path).size()) + " bytes");
        bench::row("save the 9999-payment schedule (median of 9)", save, "ms", "target: under 50 ms");
        bench::row("open it again, schedule rebuilt (median of 9)", open, "ms", "target: under 50 ms");
        bench::row("  the same with no file open (no close step first)", openFresh, "ms", "target: under 50 ms");
        bench::row("rows back after each open (" + std::to_string(opens + 9) + " opens)", rowsBack, "rows",
                   allBack ? "every row as saved" : "ROWS DIFFER FROM THE SAVED ONES");
        if (!allBack || saved.isEmpty())
            status = 1;

        WriteIniFile(window);
        const double read = medianMilliseconds(9, [&] { ReadIniFile(window); });
        bench::row("read the full settings file (" + std::to_string(QFileInfo(settingsFilePath(window.state())).size())
                       + " bytes, median of 9)",
                   read, "ms");
        window.state().CurrentFileName.clear();
    }
    Dialogs::install(nullptr);
    return status;
}
