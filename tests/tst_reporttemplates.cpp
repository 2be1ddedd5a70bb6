// The report templates: what every report shares, the common steps,
// hidden objects, texts that must show whole and apart, the schedules over
// several pages, and each report written to PDF and read back with the
// poppler tools (1 unit = 0.75 pt).

#include "reports/engine/ReportLayout.h"
#include "reports/engine/ReportPainter.h"
#include "reports/engine/ReportText.h"
#include "reports/templates/ReportTemplates.h"
#include "support/ReportSamples.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace larkspan::reports;

// Lets ReportId serve as a column in writesEachReport_data.
Q_DECLARE_METATYPE(larkspan::reports::ReportId)

namespace {

// Returns the program's standard output decoded as UTF-8. A run that takes longer than 30 seconds
// or exits with a nonzero code gives an empty string, so the callers' contains checks fail instead
// of the test hanging.
QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// True when pdftotext or pdfinfo cannot be found on the path; writesEachReport then skips.
bool popplerMissing()
{
    return QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
           QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// A word's left, top and right edges in PDF points, as `pdftotext -bbox` reports them. The bottom
// edge is never used.
struct Word {
    double xMin, yMin, xMax;
};

// Every occurrence of the word in `pdftotext -bbox` output.
std::vector<Word> wordsIn(const QString& bbox, const QString& word)
{
    std::vector<Word> out;
    // The word is HTML-escaped to match the escaped bbox output, then regex-escaped so characters
    // such as '.', '$' or '/' match literally. yMax is matched but not captured.
    const QRegularExpression pattern(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                                                    "yMax=\"[0-9.]+\">%1</word>")
                                         .arg(QRegularExpression::escape(word.toHtmlEscaped())));
    // Each match is a separate occurrence, so a word that repeats on the page yields several
    // entries.
    for (auto it = pattern.globalMatch(bbox); it.hasNext();) {
        const auto m = it.next();
        out.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble()});
    }
    return out;
}

// Where a word should be: its left ('L') or right ('R') end at x, its top
// at y (units from the paper's corner; y < 0: not checked).
struct Expected {
    QString word;
    // 'L' compares xMin, 'R' compares xMax, and any other letter, such as 'C', compares the
    // midpoint.
    char edge;
    // A negative x also turns off the horizontal check.
    double x;
    double y;
};

// The title's first word, the footer's ends and a few body objects, at the
// positions the report's layout table gives them (bands start at 16).
std::vector<Expected> expectedPositions(ReportId id)
{
    // Paper height in units: 1056 for Letter (792 pt) and 1122.52 for A4. The footer starts 80
    // units above the bottom. On Letter, footerTop is therefore 976, and the top of NOTE: is
    // expected at 1004 units, which is 753 pt.
    const bool a4 = reportInfo(id).paper == PaperSize::A4;
    const double footerTop = (a4 ? 1122.52 : 1056) - 80;
    // These three entries apply to every report. Each A4 x value lies 11.1 units left of the
    // Letter one (43 against 31.9, 773 against 761.9).
    std::vector<Expected> out = {
        {QStringLiteral("Larkspan"), 'L', a4 ? 31.9 : 43, -1},
        {QStringLiteral("https://larkspan.example.com/"), 'R', a4 ? 761.9 : 773, -1},
        {QStringLiteral("NOTE:"), 'L', -1, footerTop + 28},
    };
    // add appends one report's entries after the shared ones.
    const auto add = [&](std::initializer_list<Expected> more) { out.insert(out.end(), more); };
    switch (id) {
    case ReportId::NetWorth:
        // The y values are written as sums starting from the band top at 16. IRA/KEOGH, for
        // example, comes to 16 + 224 + 353.736 = 593.736 units, so it must be found within 3 of
        // 445.3 pt.
        add({{"Net", 'L', 52, 16 + 60}, {"IRA/KEOGH", 'R', 258, 16 + 224 + 19.652 * 18}, {"LIABILITIES", 'C', 554, 16 + 193}});
        break;
    case ReportId::Solutions:
        add({{"3", 'L', 40.9, 16 + 28}});
        break;
    case ReportId::LoanDebt:
        add({{"List", 'L', 52.2, 16 + 60}, {"Creditor", 'L', 68, 16 + 222}, {"Balance", 'R', 759, 16 + 222}});
        break;
    case ReportId::CreditCardDebt:
        add({{"List", 'L', 52, 16 + 35}, {"Credit", 'L', 64.8, 16 + 197}, {"Rate", 'R', 563.6, 16 + 197}});
        break;
    case ReportId::Consolidation:
        add({{"Consider", 'L', 40.9, 16 + 36}, {"Creditors", 'L', 154, 16 + 385}, {"Consolidated", 'R', 442, 16 + 201}});
        break;
    case ReportId::LoanSpread:
        add({{"Chart", 'L', 43, 16 + 60}, {"Amount:", 'R', 174, 16 + 143}, {"$50,000.00", 'R', 320, 16 + 144}});
        break;
    case ReportId::MonthlySchedule:
        add({{"Loan", 'L', 45, 16 + 60}, {"Amount:", 'R', 122, 16 + 131 + 48}, {"$100,000.00", 'L', 129, 16 + 131 + 48}});
        break;
    case ReportId::AnnualSchedule:
        add({{"Loan", 'L', 43, 16 + 60}, {"Amount:", 'R', 122, 16 + 131 + 39}, {"$786.70", 'L', 694, 16 + 131 + 39}});
        break;
    case ReportId::PayoffOrSave:
        // 16 + 408 + 31.2 * 9 = 704.8 units, which is 528.6 pt in the PDF.
        add({{"Pay", 'L', 52.2, 16 + 60}, {"$5,000.00", 'R', 700.8, 16 + 228}, {"10", 'C', 177, 16 + 408 + 31.2 * 9}});
        break;
    case ReportId::SavingsPlan:
        add({{"Explore", 'L', 43, 16 + 60}, {"Balance", 'R', 174, 16 + 158}, {"$1,000.00", 'R', 320, 16 + 159}});
        break;
    case ReportId::Budget:
        // TOTAL's x is -1, so only its top is checked.
        add({{"Create", 'L', 43, 16 + 60}, {"TOTAL", 'L', -1, 16 + 248}, {"$6,050.00", 'R', 506, 16 + 248}});
        break;
    case ReportId::PayoffPlan:
        add({{"Plan", 'L', 43, 16 + 60}, {"Debt-free", 'L', 43, 16 + 243}, {"Creditor", 'L', 88, 16 + 642}});
        break;
    case ReportId::ScheduleChart:
        add({{"Loan", 'L', 43, 16 + 60}, {"Amount:", 'R', 122, 16 + 131 + 39}, {"$786.70", 'L', 694, 16 + 131 + 39}});
        break;
    }
    return out;
}

// Texts each report shows, and texts of hidden objects it must not show.
QStringList expectedTexts(ReportId id)
{
    // Entries are simplified before they are searched for, so the wide gap in "Your Net Worth
    // $213,929.45" matches a single blank in the extracted text.
    switch (id) {
    case ReportId::NetWorth:
        return {"Your Networth", "LIABILITIES", "Life Insurance Face Value", "Your Net Worth      $213,929.45"};
    case ReportId::Solutions:
        return {"increase your income"};
    case ReportId::LoanDebt:
        return {"Term (Years)", "Total Principal Paid :  $23,400.00", "7.5%", "18%"};
    case ReportId::CreditCardDebt:
        return {"Credit Card Account", "Minimum Monthly"};
    case ReportId::Consolidation:
        return {"Reduction in Monthly Payment by Consolidating", "Accounts to be Consolidated", "Auto Finance 20"};
    case ReportId::LoanSpread:
        return {"Total Interest Paid :", "Loan Amounts incremented by $1000", "$57,000", "10.75%"};
    case ReportId::MonthlySchedule:
        return {"Number of Payments:", "Total Principal", "Jan 2053"};
    case ReportId::AnnualSchedule:
        return {"Total Annual Principal", "2053"};
    case ReportId::PayoffOrSave:
        return {"At the End of Year", "Anticipated Annual Interest Rate of Your Anticipated Investment:  6.5%"};
    case ReportId::SavingsPlan:
        return {"Savings / Rate", "Interest Rates incremented by 1/4%", "1/15/2034"};
    case ReportId::Budget:
        return {"TOTAL INCOME", "Budget Balance:", "Extra Debt Payment 2"};
    case ReportId::PayoffPlan:
        return {"Own payments only", "Interest saved", "Auto Finance 20", "Paid Off", "Total Owed", "Dec 2054"};
    case ReportId::ScheduleChart:
        return {"Number of Payments:", "Extra payments save $1,204.51 in interest and 3 payments"};
    }
    return {};
}

// None of these may appear in the extracted text of any report.
const QStringList HiddenTexts = {"Annual Taxes", "Annual Insurance", "Payment includes", "Payment Frequency",
                                 "Compounding Frequency"};

} // namespace

class TestReportTemplates : public QObject {
    Q_OBJECT
private slots:
    void everyReportHasItsTemplate();
    void commonSteps();
    void hiddenObjectsNeverPrint();
    void textsShowWholeAndApart();
    void schedulesFlowOverPages();
    void writesEachReport_data();
    void writesEachReport();
};

// Thirteen reports are listed. Each template must match its table entry in name and paper, contain
// the five shared objects, and carry the shared disclaimer. Only the five listed reports may have
// a cross table.
void TestReportTemplates::everyReportHasItsTemplate()
{
    QCOMPARE(reportTable().size(), std::size_t(13));
    for (const ReportInfo& info : reportTable()) {
        const ReportTemplate t = templateFor(info.id);
        QCOMPARE(t.name, QString::fromLatin1(info.templateName));
        QCOMPARE(t.paper.size, info.paper);
        for (const char* name : {"lblReportTitle", "lblHeader1", "lblHeader2", "lblApplicationTitle", "lblURL"})
            QVERIFY2(t.findText(QString::fromLatin1(name)), name);
        QCOMPARE(t.findText(QStringLiteral("lblDisclaimer"))->text, disclaimerText());
        const bool grid = t.crossTable() != nullptr;
        const bool expectGrid = info.id == ReportId::LoanSpread || info.id == ReportId::SavingsPlan ||
                                info.id == ReportId::MonthlySchedule || info.id == ReportId::AnnualSchedule ||
                                info.id == ReportId::PayoffPlan;
        QCOMPARE(grid, expectGrid);
    }
    // The doubled blanks are matched exactly, because this compares disclaimerText itself and not
    // text from a PDF.
    QVERIFY(disclaimerText().contains(QStringLiteral("there is  NO WARRANTY,  express")));
    // The tables' left positions and extra widths.
    QCOMPARE(annualScheduleTemplate().crossTable()->left, 100.0);
    QCOMPARE(annualScheduleTemplate().crossTable()->extraColumnWidth, 20.0);
    QCOMPARE(monthlyScheduleTemplate().crossTable()->extraColumnWidth, 15.0);
    // The monthly table has no width cap. value_or(0) makes a missing cap on the loan-spread table
    // fail the comparison.
    QVERIFY(!monthlyScheduleTemplate().crossTable()->maxColumnWidth);
    QCOMPARE(loanSpreadTemplate().crossTable()->maxColumnWidth.value_or(0), 100.0);
    QCOMPARE(savingsPlanTemplate().crossTable()->left, 44.0);
}

void TestReportTemplates::commonSteps()
{
    ReportTemplate t = loanDebtTemplate();
    // lblHeader1 is filled with its own name first, so the empty check below shows that
    // applyCommonSteps clears it.
    t.setText(QStringLiteral("lblHeader1"), QStringLiteral("lblHeader1"));
    applyCommonSteps(t, QStringLiteral("List of Loan Debts"));
    QCOMPARE(t.findText(QStringLiteral("lblReportTitle"))->text, QStringLiteral("List of Loan Debts"));
    QVERIFY(t.findText(QStringLiteral("lblHeader1"))->text.isEmpty());
    QCOMPARE(t.findText(QStringLiteral("lblApplicationTitle"))->text, QStringLiteral("Larkspan 2.0"));
    QCOMPARE(t.findText(QStringLiteral("lblURL"))->text, QStringLiteral("https://larkspan.example.com/"));

    // Objects a template lacks are skipped.
    ReportTemplate bare;
    // A template with one empty band gets no texts added and must not fail.
    bare.bands.push_back(Band{});
    applyCommonSteps(bare, QStringLiteral("Title"));
    QVERIFY(bare.bands.front().texts.empty());

    // An unknown template name gives an empty result.
    QCOMPARE(reportByTemplateName(u"frxAmortAnnual")->id, ReportId::AnnualSchedule);
    QVERIFY(!reportByTemplateName(u"frxNoSuchReport"));
}

void TestReportTemplates::hiddenObjectsNeverPrint()
{
    // Every invisible box is given text through setText, which must still succeed. The first page
    // must then contain no line from an invisible object and never that text. At least four hidden
    // boxes are required, so the check cannot pass on nothing.
    for (const ReportId id : {ReportId::LoanSpread, ReportId::SavingsPlan}) {
        ReportTemplate t = samples::filledTemplate(id);
        int hidden = 0;
        for (const Band& band : t.bands)
            for (const TextBox& box : band.texts)
                if (!box.visible) {
                    ++hidden;
                    QVERIFY(t.setText(box.name, QStringLiteral("written anyway")));
                }
        QVERIFY(hidden >= 4);
        const LaidOutReport report = layOut(t, samples::sampleCells(id));
        for (const PlacedText& line : report.pages.front().texts) {
            // A line whose name no template object has, such as a generated one, passes.
            QVERIFY2(!t.findText(line.objectName) || t.findText(line.objectName)->visible, qPrintable(line.objectName));
            QVERIFY(line.text != QLatin1String("written anyway"));
        }
    }
}

void TestReportTemplates::textsShowWholeAndApart()
{
    // For the first page of every report, three checks run. Every visible non-empty text shows
    // whole, no two objects' lines touch, and every line fits within the paper's width.
    const TextMeasure measure;
    for (const ReportInfo& info : reportTable()) {
        const ReportTemplate t = samples::filledTemplate(info.id);
        const LaidOutReport report = layOut(t, samples::sampleCells(info.id));
        const LaidOutPage& page = report.pages.front();
        // Every fixed text and every sample value shows in full.
        for (const Band& band : t.bands)
            for (const TextBox& box : band.texts) {
                if (!box.visible || box.text.isEmpty())
                    continue;
                // Wrapped lines are joined with blanks and both sides are simplified. A box may
                // therefore break anywhere, as long as all its words appear in order.
                const QString shown = page.textOf(box.name).replace(QLatin1Char('\n'), QLatin1Char(' '));
                QVERIFY2(shown.simplified() == box.text.simplified(),
                         qPrintable(QStringLiteral("%1 %2 shows \"%3\"").arg(t.name, box.name, shown)));
            }
        // No two objects' lines touch each other.
        const auto extent = [&](const PlacedText& line) {
            // origin.y is the baseline, so the box reaches up by the ascent and down by the
            // descent.
            const double ascent = measure.ascent(line.font);
            return QRectF(line.origin.x(), line.origin.y() - ascent, line.width, ascent + measure.descent(line.font));
        };
        // Each pair of lines is checked once. Lines of the same object, which are wrapped pieces
        // of one box, and blank lines are skipped.
        for (std::size_t i = 0; i < page.texts.size(); ++i)
            for (std::size_t j = i + 1; j < page.texts.size(); ++j) {
                const PlacedText& a = page.texts[i];
                const PlacedText& b = page.texts[j];
                if (a.objectName == b.objectName || a.text.trimmed().isEmpty() || b.text.trimmed().isEmpty())
                    continue;
                const QRectF overlap = extent(a).intersected(extent(b));
                // Overlaps narrower than 0.5 units or shorter than 1.5 units are tolerated, such
                // as a descender grazing the next line's ascender.
                QVERIFY2(overlap.width() < 0.5 || overlap.height() < 1.5,
                         qPrintable(QStringLiteral("%1: %2 and %3 overlap").arg(t.name, a.objectName, b.objectName)));
            }
        // Nothing reaches past the paper.
        for (const PlacedText& line : page.texts)
            QVERIFY2(line.origin.x() >= 0 && line.origin.x() + line.width <= t.paper.widthUnits(), qPrintable(line.objectName));
    }
}

void TestReportTemplates::schedulesFlowOverPages()
{
    // Without prepayments the header has no savings line; with them every
    // page shows it between the figures and the rule, and the table starts
    // below that rule.
    const QString savings = QStringLiteral("Extra payments save $912.40 in interest and 2 payments");
    for (const ReportId id : {ReportId::MonthlySchedule, ReportId::AnnualSchedule})
        for (const bool withSavings : {false, true}) {
            // 360 monthly rows and 1200 annual rows are each meant to fill at least three pages.
            const int payments = id == ReportId::MonthlySchedule ? 360 : 12 * 100;
            const CrossTableData cells = samples::sampleCells(id, payments);
            ReportTemplate filled = samples::filledTemplate(id);
            if (withSavings)
                QVERIFY(filled.setText(QStringLiteral("lblSavings"), savings));
            const LaidOutReport report = layOut(filled, cells);
            QVERIFY(report.pages.size() >= 3);
            // nextRow follows the column-0 cells across pages. Rows must run from 0 in order with
            // none repeated or skipped, and must end at rowCount.
            int nextRow = 0;
            for (std::size_t p = 0; p < report.pages.size(); ++p) {
                const LaidOutPage& page = report.pages[p];
                // Only the first page has a title; the other header texts repeat on every page.
                QCOMPARE(page.textOf(QStringLiteral("lblReportTitle")).isEmpty(), p != 0);
                QCOMPARE(page.textOf(QStringLiteral("lblLoanAmount")), QStringLiteral("$100,000.00"));
                QCOMPARE(page.textOf(QStringLiteral("Memo3")), QStringLiteral("Number of Payments:"));
                QCOMPARE(page.textOf(QStringLiteral("lblApplicationTitle")), QStringLiteral("Larkspan 2.0"));
                QCOMPARE(page.textOf(QStringLiteral("lblSavings")), withSavings ? savings : QString());
                QVERIFY(!page.cells.empty());
                // The first cell's left edge is the table's left: 44 for monthly and 100 for
                // annual. This matches the template values checked in everyReportHasItsTemplate.
                QCOMPARE(page.cells.front().frame.left(), id == ReportId::MonthlySchedule ? 44.0 : 100.0);
                const double ruleY = page.findRule(QStringLiteral("Line2"))->line.y1();
                QVERIFY(page.cells.front().frame.top() > ruleY);
                if (withSavings) {
                    const PlacedText* line = page.findText(QStringLiteral("lblSavings"));
                    QVERIFY(line->origin.y() < ruleY);
                    // The savings line must sit more than 12 units below the loan amount's
                    // baseline and above the rule.
                    QVERIFY(line->origin.y() > page.findText(QStringLiteral("lblLoanAmount"))->origin.y() + 12);
                }
                for (const PlacedCell& cell : page.cells)
                    if (cell.column == 0)
                        QCOMPARE(cell.row, nextRow++);
            }
            QCOMPARE(nextRow, cells.rowCount());
        }
}

void TestReportTemplates::writesEachReport_data()
{
    QTest::addColumn<ReportId>("id");
    // One row per report, named after its template.
    for (const ReportInfo& info : reportTable())
        QTest::newRow(info.templateName) << info.id;
}

void TestReportTemplates::writesEachReport()
{
    QFETCH(ReportId, id);
    if (popplerMissing())
        QSKIP("the poppler tools are not installed");
    const ReportInfo& info = reportInfo(id);
    const LaidOutReport report = layOut(samples::filledTemplate(id), samples::sampleCells(id));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("report.pdf"));
    QString error;
    // On failure, writePdf explains why through the error string, which becomes the failure
    // message.
    QVERIFY2(writePdf(report, file, &error), qPrintable(error));

    const QString pdfInfo = runTool(QStringLiteral("pdfinfo"), {file});
    // Letter is checked by its exact size in points. A4 is checked only by its name.
    QVERIFY2(pdfInfo.contains(info.paper == PaperSize::A4 ? QStringLiteral("pts (A4)")
                                                          : QStringLiteral("612 x 792 pts (letter)")),
             qPrintable(pdfInfo));
    QVERIFY(pdfInfo.contains(QStringLiteral("Pages:           %1\n").arg(report.pages.size())));

    // Blanks collapse: the reader turns a wide gap into one blank.
    const QString text = runTool(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}).simplified();
    const QString title = samples::reportTitle(id);
    QStringList wanted = expectedTexts(id);
    // The texts every report shares are added to each report's own list.
    wanted << title << QStringLiteral("Larkspan 2.0") << QStringLiteral("https://larkspan.example.com/")
           << QStringLiteral("NOTE:  Though effort was made");
    for (const QString& w : wanted)
        QVERIFY2(text.contains(w.simplified()), qPrintable(QStringLiteral("\"%1\" missing from:\n%2").arg(w, text)));
    for (const QString& hidden : HiddenTexts)
        QVERIFY2(!text.contains(hidden), qPrintable(hidden));

    // -l 1 limits the output to page one, which is the only page expectedPositions describes.
    const QString bbox = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-l"),
                                                               QStringLiteral("1"), file, QStringLiteral("-")});
    for (const Expected& e : expectedPositions(id)) {
        const std::vector<Word> found = wordsIn(bbox, e.word);
        QVERIFY2(!found.empty(), qPrintable(e.word));
        const bool placed = std::any_of(found.begin(), found.end(), [&](const Word& w) {
            const double x = e.edge == 'L' ? w.xMin : e.edge == 'R' ? w.xMax : (w.xMin + w.xMax) / 2;
            // Units are turned into points with the factor 0.75. The tolerance is 2 pt across and
            // 3 pt down. A word expected at 'L' 52, for example, needs an xMin between 37 and 41
            // pt.
            const bool xOk = e.x < 0 || std::abs(x - e.x * 0.75) < 2;
            const bool yOk = e.y < 0 || std::abs(w.yMin - e.y * 0.75) < 3;
            return xOk && yOk;
        });
        // The message shows the expected position in points and where the first occurrence was
        // found.
        QVERIFY2(placed, qPrintable(QStringLiteral("%1 at %2 %3; found at %4 %5")
                                        .arg(e.word)
                                        .arg(e.x * 0.75)
                                        .arg(e.y * 0.75)
                                        .arg(found.front().xMin)
                                        .arg(found.front().yMin)));
    }
}

QTEST_MAIN(TestReportTemplates)
#include "tst_reporttemplates.moc"
