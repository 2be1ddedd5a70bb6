// Times the reports: each report filled with sample texts, laid out and
// written to PDF, and a monthly schedule of 9999 rows laid out and written,
// with the peak memory of the process. Give a folder to keep the PDF files;
// without one they go to a temporary folder that is removed at the end.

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

namespace {

using namespace larkspan::reports;
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long peakMemoryKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss; // KiB on Linux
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

    std::printf("%-28s %8s %8s %8s %8s %6s\n", "report (schedules: 360 rows)", "fill ms", "layout", "pdf", "total",
                "pages");
    bool allWritten = true;
    for (const ReportInfo& info : reportTable()) {
        const QString file = folder.filePath(QString::fromLatin1(info.templateName) + QStringLiteral(".pdf"));
        const Timing t = run(info.id, 360, file);
        allWritten = allWritten && t.written;
        std::printf("%-28s %8.1f %8.1f %8.1f %8.1f %6zu\n", info.templateName, t.fill, t.layout, t.pdf,
                    t.fill + t.layout + t.pdf, t.pages);
    }

    const long before = peakMemoryKiB();
    const Timing big = run(ReportId::MonthlySchedule, 9999, folder.filePath(QStringLiteral("schedule-9999.pdf")));
    allWritten = allWritten && big.written;
    std::printf("\nmonthly schedule, 9999 rows: fill %.0f ms, layout %.0f ms, pdf %.0f ms, total %.2f s, %zu pages\n",
                big.fill, big.layout, big.pdf, (big.fill + big.layout + big.pdf) / 1000.0, big.pages);
    std::printf("peak memory: %.1f MiB before, %.1f MiB after\n", before / 1024.0, peakMemoryKiB() / 1024.0);
    if (!allWritten)
        std::printf("some PDF files could not be written\n");
    return allWritten ? 0 : 1;
}
