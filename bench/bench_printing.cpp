// Times printing from the real main window, offscreen: for every page with
// a report, the print button from the click to the PDF file (the preview is
// replaced by writing the report to PDF), split into filling and laying
// out, and writing; then the monthly schedule of 360 and of 9999 payments,
// also from the loan inputs and the table's double-click to the PDF, with
// the peak memory of the process. Give a folder to keep the PDF
// files; without one they go to a temporary folder removed at the end.

#include "loantools/LoanCalculator.h"
#include "kit/Application.h"
#include "kit/Dialogs.h"
#include "kit/EditField.h"
#include "kit/PrintableDocument.h"
#include "kit/RadioGroup.h"
#include "shell/Main.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>

using namespace larkspan;

namespace {

long peakMemoryKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss; // KiB on Linux
}

// Answers every box at once; a print preview writes its report to a PDF
// file and notes how long the report took to prepare and to write.
class PdfDialogs final : public Dialogs {
public:
    QDir folder;
    QElapsedTimer clock; // started at the click
    double prepared = 0;
    double written = 0;
    int pages = 0;
    bool ok = false;

    void information(const QString&) override {}
    bool askYesNo(const QString&) override { return false; }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    void showHelp(int) override {}
    void closeHelp() override {}
    bool openUrl(const QUrl&) override { return true; }
    void printPreview(PrintableDocument& document, QPrinter&) override
    {
        prepared = clock.nsecsElapsed() / 1e6;
        pages = document.pageCount();
        ok = document.writePdf(folder.filePath(document.name() + QStringLiteral(".pdf")));
        written = clock.nsecsElapsed() / 1e6;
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
    const auto click = [&](const char* name) {
        if (auto* b = window.findChild<QAbstractButton*>(QLatin1String(name)))
            b->click();
        else if (auto* a = window.findChild<QAction*>(QLatin1String(name)))
            a->trigger();
    };
    bool allWritten = true;
    const auto print = [&](const char* what) {
        dialogs.ok = false;
        dialogs.clock.start();
        click("btnPrint");
        const double total = dialogs.clock.nsecsElapsed() / 1e6;
        allWritten = allWritten && dialogs.ok;
        std::printf("%-34s %8.1f %8.1f %8.1f %6d\n", what, dialogs.prepared, dialogs.written - dialogs.prepared, total,
                    dialogs.pages);
    };

    // The first report also pays for loading the fonts; run one apart.
    click("btnTallyYourLoanDebt");
    click("btnPrint");

    std::printf("%-34s %8s %8s %8s %6s\n", "click to PDF, sample values", "fill+lay", "pdf", "total ms", "pages");
    const char* const pages[] = {"btnDiscoverYourNetWorth", "btnSolutions", "btnTallyYourLoanDebt",
                                 "btnTallyYourCreditCardDebt", "btnConsiderConsolidation",
                                 "btnCompareConsolidationLoans", "btnPayoffOrSave", "btnExploreASavingsPlan",
                                 "btnCreateABudget"};
    for (const char* page : pages) {
        click(page);
        click("mnuResetSamples");
        print(page + 3);
    }

    // The monthly and annual schedules of a 30-year loan, then 9999 payments.
    const auto field = [&](const char* name) { return window.findChild<TEditField*>(QLatin1String(name)); };
    const auto openSchedule = [&](double amount, double rate, int term) {
        click("btnCompareConsolidationLoans");
        window.findChild<TRadioGroup*>(QStringLiteral("rgCalculate"))->setItemIndex(0);
        field("edtLoan")->setValue(amount);
        field("edtInterest")->setValue(rate);
        field("edtTerm")->setValue(term);
        Q_EMIT field("edtLoan")->exited();
        window.loanCalculatorPage()->grdMGMouseUp(5, 8);
        window.loanCalculatorPage()->grdMGDblClick();
    };
    QElapsedTimer built;
    built.start();
    openSchedule(100000, 8.75, 360);
    const double build360 = built.nsecsElapsed() / 1e6;
    print("schedule, monthly, 360 payments");
    const double print360 = dialogs.written;
    click("btnAnnualMonthly");
    print("schedule, annual, 30 years");

    built.start();
    openSchedule(10000000, 1, 9999);
    const double build9999 = built.nsecsElapsed() / 1e6;
    const long before = peakMemoryKiB();
    print("schedule, monthly, 9999 payments");
    std::printf("inputs left, table cell double-clicked, schedule built and printed to PDF: 360 payments %.1f ms, 9999 payments %.1f ms\n",
                build360 + print360, build9999 + dialogs.written);
    std::printf("peak memory: %.1f MiB before the 9999-payment report, %.1f MiB after\n", before / 1024.0,
                peakMemoryKiB() / 1024.0);
    Dialogs::install(nullptr);
    if (!allWritten)
        std::printf("some PDF files could not be written\n");
    return allWritten ? 0 : 1;
}
