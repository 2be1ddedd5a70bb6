// Printing through the main window: which report each page prints, the
// print commands switched together, Print Setup's printer used by every
// report, the PDF export, and the reports of the debt calculators written
// to PDF and read back (texts, formats, paper and positions).

#include "support/Fixtures.h"
#include "support/Printing.h"
#include "support/TestMain.h"

#include "reports/ReportFill.h"
#include "reports/Reports.h"
#include "reports/engine/ReportPreviewDialog.h"
#include "reports/templates/ReportTemplates.h"
#include "kit/EditField.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>
#include <QToolButton>

#include <map>

using namespace larkspan;
using test::Placed;

namespace {

using Inputs = QList<QPair<QString, QString>>;

// A report of the debt picture filled from typed figures: the page's main
// menu button, what is typed after the page is set to zeros, the texts the
// report must show and where some of them stand (units; bands start 16
// down).
struct DebtCase {
    // Object name of the main-menu button that opens the page; debtReports clicks it through
    // QLatin1String, so it stays a plain C string.
    const char* button;
    // Pairs of field object name and text, typed in this order by zeroAndType after the page is
    // reset to zeros; when empty, the page is printed exactly as it opened.
    Inputs inputs;
    // The one name expected in test::dialogs().previews after printing; reportByTemplateName also
    // uses it to decide between A4 and letter, which changes the expected page size and footer
    // positions.
    QString templateName;
    // Each text is simplified and then looked for in the simplified page text, so blank runs in
    // these strings need not match the layout's spacing.
    QStringList texts;
    // Words checked with test::standsAt; debtReports adds the two footer words for every case.
    std::vector<Placed> placed;
};

// Vertical offset of the first band, added to every band-relative top; for example the net worth
// "Net" is expected at 16 + 60 = 76 units.
constexpr double Top = 16;

// Built once on first call, as a function-local static, and shared by debtReports_data and
// debtReports. The rows are keyed by their test-row name, so debtReports finds its case again with
// at(). Rows therefore run in key order, not in the order written here.
const std::map<QString, DebtCase>& debtCases()
{
    static const std::map<QString, DebtCase> cases = {
        {"net worth, negative",
         {"btnDiscoverYourNetWorth",
          {{"edtAsset1", "1234.5"}, {"edtLiability24", "99999"}},
          "frxDiscoverYourNetworth",
          {"Net Worth Report", "Your Networth", "Your Assets $1,234.50", "- Your Liabilities $99,999.00",
           "Your Net Worth ($98,764.50)", "Value of Your Home"},
          {{"Net", 'L', 52, Top + 60},
           {"$1,234.50", 'R', 372, Top + 225},
           {"$99,999.00", 'R', 712, Top + 224 + 19.652 * 23},
           {"($98,764.50)", 'R', 550, Top + 812}}}},
        {"solutions",
         {"btnSolutions", {}, "frxSolutions", {"3 Debt Management Solutions", "increase your income"},
          {{"3", 'L', 40.9, Top + 28}}}},
        {"loan debt",
         {"btnTallyYourLoanDebt",
          {{"edtTDCreditor1", "First Bank"}, {"edtTDAmountBorrowed1", "25000"}, {"edtTDIR1", "7.5"},
           {"edtTDIR2", "18"}, {"edtTDTerm1", "5"}, {"edtTDCurrentBalance13", "4321"}},
          "frxTallyYourLoanDebt",
          {"List of Loan Debts", "First Bank $25,000.00 7.5% 5", "Total Debt Balance : $4,321.00",
           "Average Interest Rate :", "Total Principal Paid :"},
          {{"7.5%", 'R', 461, Top + 256},
           {"18%", 'R', 461, Top + 285},
           {"$25,000.00", 'R', 377, Top + 256},
           {"$4,321.00", 'R', 759, Top + 605},
           {"First", 'L', 68, Top + 256}}}},
        {"credit cards",
         {"btnTallyYourCreditCardDebt",
          {{"edtTCAccount1", "Visa"}, {"edtTCIR1", "7.5"}, {"edtTCIR8", "18"}, {"edtTCBalance8", "2500"}},
          "frxTallyYourCreditCardDebt",
          {"List of Credit Card Accounts", "Visa $0.00 7.5% $0.00", "Total Debt Balance : $2,500.00"},
          {{"Visa", 'L', 64.8, Top + 231},
           {"7.5%", 'R', 563.8, Top + 231},
           {"18%", 'R', 563.8, Top + 433},
           {"$2,500.00", 'R', 424.8, Top + 433}}}},
        {"consolidation",
         {"btnConsiderConsolidation",
          {{"edtCCConsolidationTotal", "12000"}, {"edtCCInterestRate", "6.25"}, {"edtCCTerm", "48"}},
          "frxConsiderConsolidation",
          {"Consider Consolidation", "Amount Consolidated $12,000.00", "Interest Rate 6.25%", "Term 48",
           "Accounts to be Consolidated"},
          {{"$12,000.00", 'L', 453, Top + 201}, {"6.25%", 'L', 453, Top + 223.2}, {"48", 'L', 453, Top + 244.4}}}},
    };
    // The reference stays valid after return because the map is static.
    return cases;
}

} // namespace

// Each test function gets a fresh main window from init, but folder_ lives as long as the test
// object, so PDF files written by earlier functions stay in the same folder.
class TestPrinting : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The recorded dialogs are cleared before the window is built, so anything its start-up
    // records still counts for the test.
    void init()
    {
        test::dialogs().clear();
        fx_ = std::make_unique<test::MainWindowFixture>();
    }
    // The window is destroyed first, so anything it records while being torn down is cleared as
    // well and cannot leak into the next test.
    void cleanup()
    {
        fx_.reset();
        test::dialogs().clear();
    }

    void dispatch_data();
    void dispatch();
    void commandsSwitchTogether();
    void printSetupPrinterServesEveryReport();
    void previewWindow();
    void exportPdf();
    void exportPdfMenu();
    void debtReports_data();
    void debtReports();
    void untouchedLoanRowsPrintZeros();
    void consolidationPrintsEveryRow();

private:
    TfrmMain& window() { return fx_->window(); }
    // Resetting to zeros first means every field not listed prints as zero, which
    // untouchedLoanRowsPrintZeros depends on.
    void zeroAndType(const Inputs& inputs)
    {
        fx_->click(QStringLiteral("mnuResetThisZero"));
        for (const auto& [field, text] : inputs)
            fx_->typeAndLeave(field, text);
    }
    // Held by pointer so that init and cleanup can build and destroy one window per test function.
    std::unique_ptr<test::MainWindowFixture> fx_;
    QTemporaryDir folder_;
};

// An empty button means nothing is clicked, an empty page means no page is shown directly, and an
// empty expected means printing must open no preview.
void TestPrinting::dispatch_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("expected");
    // Right after start-up printing is enabled, yet the main menu has no report, so no preview
    // opens.
    QTest::newRow("main menu after start-up") << QString() << QString() << QString();
    QTest::newRow("net worth") << "btnDiscoverYourNetWorth" << QString() << "frxDiscoverYourNetworth";
    QTest::newRow("solutions") << "btnSolutions" << QString() << "frxSolutions";
    QTest::newRow("loan debt") << "btnTallyYourLoanDebt" << QString() << "frxTallyYourLoanDebt";
    QTest::newRow("credit cards") << "btnTallyYourCreditCardDebt" << QString() << "frxTallyYourCreditCardDebt";
    QTest::newRow("consolidation") << "btnConsiderConsolidation" << QString() << "frxConsiderConsolidation";
    QTest::newRow("loan spread") << "btnCompareConsolidationLoans" << QString() << "frxMGC";
    // The schedules page has no button here and is shown by name; at first it prints the monthly
    // schedule.
    QTest::newRow("schedules (monthly at first)") << QString() << "pgAmortization" << "frxAmortMonthly";
    QTest::newRow("payoff or save") << "btnPayoffOrSave" << QString() << "frxPayoffOrSave";
    QTest::newRow("savings plan") << "btnExploreASavingsPlan" << QString() << "frxExploreASavingsPlan";
    QTest::newRow("budget") << "btnCreateABudget" << QString() << "frxCreateABudget";
    // The placeholder page also opens no preview.
    QTest::newRow("placeholder page") << QString() << "pgCustomCalcs" << QString();
}

void TestPrinting::dispatch()
{
    QFETCH(QString, button);
    QFETCH(QString, page);
    QFETCH(QString, expected);
    if (!button.isEmpty())
        fx_->click(button);
    if (!page.isEmpty())
        window().showPage(page);
    // Printing is enabled on every page here (after start-up on the main
    // menu too); both commands take the same route.
    for (const char* command : {"btnPrint", "MnuFilePrint"}) {
        // Cleared before each command, so each of the two commands must produce exactly the one
        // expected preview by itself.
        test::dialogs().previews.clear();
        fx_->click(QLatin1String(command));
        QCOMPARE(test::dialogs().previews, expected.isEmpty() ? QStringList() : QStringList{expected});
    }
    // Checked only when a preview was expected, because front() on an empty list is not allowed.
    if (!expected.isEmpty())
        QCOMPARE(test::dialogs().previewPrinters.front(), &window().printer());
}

void TestPrinting::commandsSwitchTogether()
{
    const QStringList commands{"btnPrint", "MnuFilePrint", "mnuFileExportPdf"};
    // Print is found as a button; the menu items are not, so the lookup falls back to the QAction
    // of that name.
    const auto enabled = [&](const QString& name) {
        if (auto* b = window().findChild<QAbstractButton*>(name))
            return b->isEnabled();
        return fx_->field<QAction>(name)->isEnabled();
    };
    for (const QString& c : commands)
        QVERIFY2(enabled(c), qPrintable(c)); // after start-up
    // Opening a calculator page and then going back to the calculators' main menu disables all
    // three commands, unlike the main menu right after start-up.
    fx_->click(QStringLiteral("btnTallyYourLoanDebt"));
    fx_->click(QStringLiteral("mnuCalculatorsMain"));
    for (const QString& c : commands)
        QVERIFY2(!enabled(c), qPrintable(c));
    // Opening a page that has a report enables all three again.
    fx_->click(QStringLiteral("btnCreateABudget"));
    for (const QString& c : commands)
        QVERIFY2(enabled(c), qPrintable(c));

    // The export item follows the print preview item in the File menu.
    const QList<QAction*> items = fx_->field<QMenu>(QStringLiteral("MnuFile"))->actions();
    // indexOf gives -1 when the item is missing; the next check guards at(print + 1) against both
    // that case and a print item in the last place.
    const qsizetype print = items.indexOf(fx_->field<QAction>(QStringLiteral("MnuFilePrint")));
    QVERIFY(print >= 0 && print + 1 < items.size());
    QCOMPARE(items.at(print + 1)->objectName(), QStringLiteral("mnuFileExportPdf"));
    QCOMPARE(items.at(print + 1)->text(), QStringLiteral("Export Report as PDF ..."));
}

void TestPrinting::printSetupPrinterServesEveryReport()
{
    // Print Setup needs no page, and a cancelled setup changes nothing.
    QPrinter& printer = window().printer();
    // No setupAnswer is set yet, so this first setup counts as cancelled and the copy count must
    // not change.
    const int copies = printer.copyCount();
    fx_->click(QStringLiteral("MnuFilePrintSetup"));
    // Compared by address: the dialog must receive the window's own printer, not a copy.
    QCOMPARE(test::dialogs().setupPrinters, QList<const QPrinter*>{&printer});
    QCOMPARE(printer.copyCount(), copies);

    // Simulates a user who accepts the setup with three copies in landscape.
    test::dialogs().setupAnswer = [](QPrinter& p) {
        p.setCopyCount(3);
        p.setPageOrientation(QPageLayout::Landscape);
    };
    fx_->click(QStringLiteral("MnuFilePrintSetup"));
    // Three different reports are printed; previewPrinters is cleared only in init and cleanup, so
    // it should now hold exactly three entries.
    for (const char* page : {"btnTallyYourLoanDebt", "btnConsiderConsolidation", "btnExploreASavingsPlan"}) {
        fx_->click(QLatin1String(page));
        fx_->click(QStringLiteral("btnPrint"));
    }
    QCOMPARE(test::dialogs().previewPrinters.size(), 3);
    for (const QPrinter* used : test::dialogs().previewPrinters)
        QCOMPARE(used, &printer);
    // The choices made in setup stay on the printer after all three reports.
    QCOMPARE(printer.copyCount(), 3);
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
}

// The report's own preview: modal, at 100 %, on the report's paper with
// only Print, Zoom and Page Setup; closing it gives the printer back as
// Print Setup left it.
void TestPrinting::previewWindow()
{
    fx_->click(QStringLiteral("btnConsiderConsolidation"));
    QPrinter& printer = window().printer();
    // Letter, landscape and 10-unit margins are chosen so that they differ from this report's A4
    // portrait paper, which lets the checks below tell the two layouts apart.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10)));
    const QPageLayout chosen = printer.pageLayout();
    // A null result means the current page has no report to prepare.
    const std::unique_ptr<reports::PreparedReport> report = reports::prepareActiveReport(window());
    QVERIFY(report);
    QCOMPARE(report->name(), QStringLiteral("frxConsiderConsolidation"));

    // Read while the preview is open; it is closed at once, so that a
    // failing check cannot leave the test waiting on a modal window.
    bool shown = false;
    QStringList buttons;
    double zoom = 0;
    QPageLayout during;
    // The queued call runs once preview() enters its modal event loop. The lambda captures locals
    // by reference, which works only because preview() blocks until the window is closed.
    QTimer::singleShot(0, &window(), [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* preview = qobject_cast<reports::ReportPreviewDialog*>(modal)) {
            shown = true;
            for (const QToolButton* b : preview->findChildren<QToolButton*>())
                buttons << b->text();
            zoom = preview->previewWidget()->zoomFactor();
            during = printer.pageLayout();
        }
        // Any modal window is closed, even one that is not the preview, so the test can never
        // hang.
        if (modal)
            modal->close();
    });
    report->preview(printer, &window());
    QVERIFY(shown);
    // Sorted so the comparison does not depend on the order of findChildren.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"Page Setup", "Print", "Zoom"}));
    QCOMPARE(zoom, 1.0);
    // While the preview is open the printer carries the report's A4 portrait paper; afterwards it
    // must match the layout chosen above again.
    QCOMPARE(during.pageSize().id(), QPageSize::A4);
    QCOMPARE(during.orientation(), QPageLayout::Portrait);
    QVERIFY(printer.pageLayout().isEquivalentTo(chosen));
}

void TestPrinting::exportPdf()
{
    // Nothing on a page without a report, and nothing written.
    const QString file = folder_.filePath(QStringLiteral("export.pdf"));
    QString error;
    // Right after start-up the window shows the main menu, which has no report.
    QVERIFY(!ExportReportPdf(window(), file, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(file));

    fx_->click(QStringLiteral("btnTallyYourCreditCardDebt"));
    QVERIFY2(ExportReportPdf(window(), file, &error), qPrintable(error));
    // The export has already been checked without poppler; only reading back the text needs the
    // tools.
    if (test::pdf::toolsMissing())
        QSKIP("poppler tools are not installed");
    QVERIFY(test::pdf::text(file).contains(QStringLiteral("List of Credit Card Accounts")));

    // A file that cannot be written is reported, not claimed as written.
    QVERIFY(!ExportReportPdf(window(), folder_.filePath(QStringLiteral("no/such/folder/x.pdf")), &error));
    QVERIFY(!error.isEmpty());
}

void TestPrinting::exportPdfMenu()
{
    // The recording dialogs answer from queues filled by the test; answers are used in the order
    // they were queued.
    test::RecordingDialogs& d = test::dialogs();
    fx_->click(QStringLiteral("btnDiscoverYourNetWorth"));

    // ".pdf" is added to a name without one.
    d.fileAnswers.enqueue(folder_.filePath(QStringLiteral("networth")));
    fx_->click(QStringLiteral("mnuFileExportPdf"));
    QCOMPARE(d.fileDialogTitles, QStringList{QStringLiteral("Export Report as PDF")});
    // The name given had no extension, so the written file is expected under the same name with
    // ".pdf" added.
    const QString file = folder_.filePath(QStringLiteral("networth.pdf"));
    QVERIFY(QFile::exists(file));
    QVERIFY(d.messages.isEmpty());

    // An existing file is replaced only after a Yes.
    QFile existing(file);
    QVERIFY(existing.open(QIODevice::WriteOnly | QIODevice::Truncate));
    existing.write("kept");
    existing.close();
    d.fileAnswers.enqueue(file);
    d.yesNoAnswers.enqueue(false);
    fx_->click(QStringLiteral("mnuFileExportPdf"));
    // Exactly one overwrite question, answered No, and the file keeps its bytes.
    QCOMPARE(d.questions.size(), 1);
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("kept"));
    existing.close();
    d.fileAnswers.enqueue(file);
    d.yesNoAnswers.enqueue(true);
    fx_->click(QStringLiteral("mnuFileExportPdf"));
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QVERIFY(existing.readAll().startsWith("%PDF"));
    existing.close();

    // A failure to write is told to the user.
    d.fileAnswers.enqueue(folder_.filePath(QStringLiteral("no/such/folder/networth.pdf")));
    fx_->click(QStringLiteral("mnuFileExportPdf"));
    // No message has been recorded before this point, so the single message must come from this
    // failed write.
    QCOMPARE(d.messages.size(), 1);
    QVERIFY(d.messages.front().startsWith(QStringLiteral("The report could not be written to ")));

    // A cancelled dialog writes nothing; the placeholder page asks nothing.
    d.fileDialogTitles.clear();
    // No file answer is queued any more, and this dialog counts as cancelled; only this one dialog
    // may be recorded, so the placeholder page must not open one.
    fx_->click(QStringLiteral("mnuFileExportPdf"));
    window().showPage(QStringLiteral("pgCustomCalcs"));
    fx_->click(QStringLiteral("mnuFileExportPdf"));
    QCOMPARE(d.fileDialogTitles.size(), 1);
}

void TestPrinting::debtReports_data()
{
    QTest::addColumn<QString>("name");
    // One data row per case, named by its map key, which debtReports uses to look the case up
    // again.
    for (const auto& [name, c] : debtCases())
        QTest::newRow(qPrintable(name)) << name;
}

void TestPrinting::debtReports()
{
    QFETCH(QString, name);
    const DebtCase& c = debtCases().at(name);
    // Skipped before anything is clicked, because every check below reads the PDF with poppler.
    if (test::pdf::toolsMissing())
        QSKIP("poppler tools are not installed");
    fx_->click(QLatin1String(c.button));
    if (!c.inputs.isEmpty())
        zeroAndType(c.inputs);
    // An empty path means printing to PDF failed.
    const QString file = test::printToPdf(*fx_, folder_);
    QVERIFY(!file.isEmpty());
    QCOMPARE(test::dialogs().previews, QStringList{c.templateName});

    const bool a4 = reports::reportByTemplateName(c.templateName)->paper == reports::PaperSize::A4;
    const QString info = test::pdf::info(file);
    // For letter the exact size in points is required; for A4 only the "(A4)" suffix after "pts"
    // is checked.
    QVERIFY2(info.contains(a4 ? QStringLiteral("pts (A4)") : QStringLiteral("612 x 792 pts (letter)")), qPrintable(info));
    QCOMPARE(test::pdf::pageCount(file), 1);

    // Line by line as laid out; the reader turns a run of blanks into one.
    const QString text = test::pdf::text(file, 1, 0, true).simplified();
    QStringList wanted = c.texts;
    // Every report also carries the product line, the web address and the disclaimer.
    wanted << QStringLiteral("Larkspan 2.0") << reports::productWebAddress() << reports::disclaimerText();
    for (const QString& w : wanted)
        QVERIFY2(text.contains(w.simplified()), qPrintable(QStringLiteral("\"%1\" missing from:\n%2").arg(w, text)));
    // No raw label object name may show up in the printed text.
    QVERIFY(!text.contains(QStringLiteral("lblHeader")));

    const std::vector<test::pdf::Word> words = test::pdf::words(file);
    std::vector<Placed> placed = c.placed;
    // The page height in units less 80: 1122.52 for A4 (841.89 pt × 4/3) and 1056 for letter (792
    // pt × 4/3), so on letter footerTop is 976 and the footer words stand at 981.
    const double footerTop = (a4 ? 1122.52 : 1056) - 80;
    // The product name is left-aligned and the web address right-aligned, with different edges on
    // A4 and on letter.
    placed.push_back({QStringLiteral("Larkspan"), 'L', a4 ? 31.9 : 43, footerTop + 5});
    placed.push_back({reports::productWebAddress(), 'R', a4 ? 761.9 : 773, footerTop + 5});
    for (const Placed& p : placed)
        QVERIFY2(test::standsAt(words, p), qPrintable(test::whereIs(words, p)));
}

void TestPrinting::untouchedLoanRowsPrintZeros()
{
    if (test::pdf::toolsMissing())
        QSKIP("poppler tools are not installed");
    fx_->click(QStringLiteral("btnTallyYourLoanDebt"));
    // A creditor typed with a leading blank keeps it.
    zeroAndType({{"edtTDCreditor1", " Leading Bank"}});
    const QString file = test::printToPdf(*fx_, folder_);
    const std::vector<test::pdf::Word> words = test::pdf::words(file);

    // Row 13 was never touched: zero amounts, 0% and the term field's "0".
    const double row13 = Top + 605;
    const std::vector<Placed> zeros = {
        {QStringLiteral("$0.00"), 'R', 377, row13}, {QStringLiteral("0%"), 'R', 461, row13},
        {QStringLiteral("0"), 'C', 468.5 + 39, row13}, {QStringLiteral("$0.00"), 'R', 639, row13},
        {QStringLiteral("$0.00"), 'R', 759, row13},
    };
    for (const Placed& p : zeros)
        QVERIFY2(test::standsAt(words, p), qPrintable(test::whereIs(words, p)));

    // The blank before "Leading" pushes it right of the column's edge.
    const auto leading = std::find_if(words.begin(), words.end(),
                                      [](const test::pdf::Word& w) { return w.text == QLatin1String("Leading"); });
    QVERIFY(leading != words.end());
    // Word positions are in points, so the column edge of 68 units is 68 × 0.75 = 51 pt; the
    // leading blank must move the word right by more than 1.5 pt and less than 4.5 pt.
    const double shift = leading->xMin - 68 * 0.75;
    QVERIFY2(shift > 1.5 && shift < 4.5, qPrintable(QString::number(shift)));
}

void TestPrinting::consolidationPrintsEveryRow()
{
    if (test::pdf::toolsMissing())
        QSKIP("poppler tools are not installed");
    // Sample debts, some of them ticked for consolidation.
    for (const char* page : {"btnTallyYourLoanDebt", "btnTallyYourCreditCardDebt", "btnConsiderConsolidation"}) {
        fx_->click(QLatin1String(page));
        fx_->click(QStringLiteral("mnuResetSamples"));
    }
    fx_->click(QStringLiteral("btnConsiderConsolidation"));
    const QString firstCreditor = fx_->field<QLabel>(QStringLiteral("lblCCCreditor1"))->text();
    const QString firstBalance = fx_->field<QLabel>(QStringLiteral("lblCCBalance1"))->text();
    QVERIFY(!firstCreditor.isEmpty());
    const QString file = test::printToPdf(*fx_, folder_);
    const std::vector<test::pdf::Word> words = test::pdf::words(file);

    // Only the creditor's first word is checked, because the PDF reader splits text into words at
    // blanks.
    QVERIFY2(test::standsAt(words, {firstCreditor.section(QLatin1Char(' '), 0, 0), 'L', 154, Top + 411}),
             qPrintable(firstCreditor));
    QVERIFY(test::standsAt(words, {firstBalance, 'R', 489, Top + 411}));
    // A payment and a balance on every one of the 21 rows, used or not.
    const std::vector<double> rowTops = {411, 432, 453, 475, 497, 519, 540, 561, 583, 605, 628,
                                         649, 670, 692, 714, 736, 757, 778, 800, 822, 844};
    for (std::size_t k = 0; k < rowTops.size(); ++k) {
        const int row = static_cast<int>(k) + 1;
        // The text each label shows on screen must stand right-aligned at 629 for the payment and
        // 489 for the balance, whether or not the row holds a debt.
        for (const auto& [label, right] : {std::pair{"lblCCPayment", 629.0}, std::pair{"lblCCBalance", 489.0}}) {
            const QString shown = fx_->field<QLabel>(QLatin1String(label) + QString::number(row))->text();
            const Placed p{shown, 'R', right, Top + rowTops[k]};
            QVERIFY2(test::standsAt(words, p), qPrintable(QStringLiteral("row %1: ").arg(row) + test::whereIs(words, p)));
        }
    }
}

LARKSPAN_TEST_MAIN(TestPrinting)
#include "tst_printing.moc"
