// Times the reports: each report filled with sample texts, laid out and
// written to PDF, and a monthly schedule of 9999 rows laid out and written,
// with the peak memory of the process. Give a folder to keep the PDF files;
// without one they go to a temporary folder that is removed at the end.

#include "bench/BenchTable.h"
#include "reports/engine/ReportLayout.h"
#include "reports/engine/ReportPainter.h"
#include "reports/templates/ReportTemplates.h"
#include "support/ReportSamples.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

using namespace larkspan;
using namespace larkspan::reports;
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double peakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // KiB on Linux
}

struct Timing {
    double fill = 0;
    double layout = 0;
    double pdf = 0;
    std::size_t pages = 0;
    bool written = false;
};

Timing run(ReportId id, int scheduleRows, const QString& fileName)
{
    Timing t;
    auto start = Clock::now();
    const ReportTemplate report = samples::filledTemplate(id);
    const CrossTableData cells = samples::sampleCells(id, scheduleRows);
    t.fill = millisecondsSince(start);
    start = Clock::now();
    const LaidOutReport laidOut = layOut(report, cells);
    t.layout = millisecondsSince(start);
    t.pages = laidOut.pages.size();
    start = Clock::now();
    t.written = writePdf(laidOut, fileName);
    t.pdf = millisecondsSince(start);
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir temporary;
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path());
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }

    // The first report also pays for loading the fonts; time it apart.
    (void)run(ReportId::NetWorth, 0, folder.filePath(QStringLiteral("warm-up.pdf")));

    bool allWritten = true;
    const auto report = [&](const std::string& what, const Timing& t) {
        char split[96];
        std::snprintf(split, sizeof split, "fill %.1f, lay out %.1f, PDF %.1f ms, %zu pages", t.fill, t.layout, t.pdf,
                      t.pages);
        bench::row(what, t.fill + t.layout + t.pdf, "ms", split);
        allWritten = allWritten && t.written;
    };
    for (const ReportInfo& info : reportTable()) {
        const QString file = folder.filePath(QString::fromLatin1(info.templateName) + QStringLiteral(".pdf"));
        report(std::string("report ") + info.templateName + " (schedules: 360 rows)", run(info.id, 360, file));
    }

    const double before = peakMemoryMiB();
    report("report of the monthly schedule, 9999 rows",
           run(ReportId::MonthlySchedule, 9999, folder.filePath(QStringLiteral("schedule-9999.pdf"))));
    char memory[64];
    std::snprintf(memory, sizeof memory, "%.1f MiB before the 9999-row report", before);
    bench::row("peak memory of the reports bench", peakMemoryMiB(), "MiB", memory);
    if (!allWritten)
        std::fprintf(stderr, "some PDF files could not be written\n");
    return allWritten ? 0 : 1;
}
