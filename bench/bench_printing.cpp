// Times printing from the real main window, offscreen: for every page with
// a report, the print button from the click to the PDF file (the preview is
// replaced by writing the report to PDF), split into filling and laying
// out, and writing; then the monthly schedule of 360 and of 9999 payments,
// also from the loan inputs and the table's double-click to the PDF, with
// the peak memory of the process. Give a folder to keep the PDF
// files; without one they go to a temporary folder removed at the end.

#include "bench/BenchTable.h"
#include "bench/BenchWindow.h"
#include "bench/SilentDialogs.h"
#include "kit/Application.h"
#include "kit/PrintableDocument.h"

#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>

using namespace larkspan;

namespace {

double peakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // KiB on Linux
}

// Answers every box at once; a print preview writes its report to a PDF
// file and notes how long the report took to prepare and to write.
class PdfDialogs final : public bench::SilentDialogs {
public:
    QDir folder;
    QElapsedTimer clock; // started at the click
    double prepared = 0;
    double written = 0;
    int pages = 0;
    bool ok = false;

    void printPreview(PrintableDocument& document, QPrinter&) override
    {
        prepared = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        pages = document.pageCount();
        ok = document.writePdf(folder.filePath(document.name() + QStringLiteral(".pdf")));
        written = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    LarkspanApplication app(argc, argv);
    QTemporaryDir temporary;
    PdfDialogs dialogs;
    dialogs.folder = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path());
    if (!dialogs.folder.exists() && !QDir().mkpath(dialogs.folder.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(dialogs.folder.path()));
        return 1;
    }
    Dialogs::install(&dialogs);

    TfrmMain window;
    window.show();
    const auto click = [&](const char* name) { bench::click(window, name); };
    bool allWritten = true;
    const auto print = [&](const std::string& what) {
        dialogs.ok = false;
        dialogs.clock.start();
        click("btnPrint");
        const double total = static_cast<double>(dialogs.clock.nsecsElapsed()) / 1e6;
        allWritten = allWritten && dialogs.ok;
        char split[96];
        std::snprintf(split, sizeof split, "fill and lay out %.1f ms, PDF %.1f ms, %d pages", dialogs.prepared,
                      dialogs.written - dialogs.prepared, dialogs.pages);
        bench::row("print " + what + ": click to PDF", total, "ms", split);
    };

    // The first report also pays for loading the fonts; run one apart.
    click("btnTallyYourLoanDebt");
    click("btnPrint");

    const char* const pages[] = {"btnDiscoverYourNetWorth", "btnSolutions", "btnTallyYourLoanDebt",
                                 "btnTallyYourCreditCardDebt", "btnConsiderConsolidation",
                                 "btnCompareConsolidationLoans", "btnPayoffOrSave", "btnExploreASavingsPlan",
                                 "btnCreateABudget"};
    for (const char* page : pages) {
        click(page);
        click("mnuResetSamples");
        print(std::string(page + 3) + " (sample values)");
    }

    // The monthly and annual schedules of a 30-year loan, then 9999 payments.
    QElapsedTimer built;
    built.start();
    bench::openSchedule(window, 100000, 8.75, 360);
    const double build360 = static_cast<double>(built.nsecsElapsed()) / 1e6;
    print("monthly schedule, 360 payments");
    const double print360 = dialogs.written;
    click("btnAnnualMonthly");
    print("annual schedule, 30 years");

    built.start();
    bench::openSchedule(window, 10000000, 1, 9999);
    const double build9999 = static_cast<double>(built.nsecsElapsed()) / 1e6;
    const double before = peakMemoryMiB();
    print("monthly schedule, 9999 payments");
    bench::row("loan inputs left, cell double-clicked, 360-payment schedule printed to PDF", build360 + print360, "ms");
    bench::row("loan inputs left, cell double-clicked, 9999-payment schedule printed to PDF", build9999 + dialogs.written,
               "ms");
    char memory[64];
    std::snprintf(memory, sizeof memory, "%.1f MiB before the 9999-payment report", before);
    bench::row("peak memory of the printing bench", peakMemoryMiB(), "MiB", memory);
    Dialogs::install(nullptr);
    if (!allWritten)
        std::fprintf(stderr, "some PDF files could not be written\n");
    return allWritten ? 0 : 1;
}
