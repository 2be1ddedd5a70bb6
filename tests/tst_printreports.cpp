// The reports of the loan tools and the planning calculators, printed from
// the main window to PDF and read back: the loan spread chart for each
// compute choice, the schedules over many pages and by the view on show,
// the savings plan's rates and dates, the budget's computed total and its
// debt lines, and every row of the payoff-or-invest report.

#include "support/Fixtures.h"
#include "support/Printing.h"
#include "support/TestMain.h"

#include "loantools/LoanCalculator.h"
#include "reports/Reports.h"
#include "kit/EditField.h"
#include "kit/RadioGroup.h"
#include "kit/StringGrid.h"
#include "kit/amounts/AmountText.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

#include <set>

using namespace larkspan;
using test::Placed;

namespace {

using Inputs = QList<QPair<QString, QString>>;
// Vertical offset added to every expected position in these reports; each report position below is
// written as Top plus a distance from it.
constexpr double Top = 16;

// C10 and C12 texts of an amount.
QString currency(double value, int precision = 10)
{
    // Every amount is printed with 2 decimals; precision defaults to 10, while the savings plan
    // and payoff-or-invest checks pass 12 to match what those reports print.
    return amounts::currencyText(value, precision, 2);
}

} // namespace

// Each test drives the main window through the fixture, prints the page on show to a PDF in
// folder_, and reads that PDF back as text or as placed words. It then checks which report
// template was previewed and where each value stands.
class TestPrintReports : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The dialog record is cleared before the window is built, so previews and previewPageCounts
    // later hold only what this test triggers.
    void init()
    {
        test::dialogs().clear();
        fx_ = std::make_unique<test::MainWindowFixture>();
        // Every test reads its PDF back with the poppler tools, so without them the test is
        // skipped rather than failed.
        if (test::pdf::toolsMissing())
            QSKIP("poppler tools are not installed");
    }
    void cleanup()
    {
        // The window is destroyed before the record is cleared, so nothing it records while
        // closing is left for the next test.
        fx_.reset();
        test::dialogs().clear();
    }

    // Each _data function feeds the test of the same name one row per case.
    void loanSpreadChart_data();
    void loanSpreadChart();
    void chartRateAndTermTexts();
    void monthlyScheduleFlowsOverPages();
    void scheduleFollowsTheView();
    void savingsPlan_data();
    void savingsPlan();
    void budget();
    void payoffOrSaveRows();

private:
    TfrmMain& window() { return fx_->window(); }
    // The loan calculator in `mode` with the inputs typed.
    void setUpCalculator(int mode, const Inputs& inputs)
    {
        fx_->click(QStringLiteral("btnCompareConsolidationLoans"));
        // Mode picks what rgCalculate computes: 0 payments, 1 loan amounts, 2 interest rates, 3
        // terms, as the chart titles in loanSpreadChart_data show.
        fx_->field<TRadioGroup>(QStringLiteral("rgCalculate"))->setItemIndex(mode);
        // typeAndLeave leaves each field after typing, which lets the page recompute; budget()
        // uses setText instead to test the opposite.
        for (const auto& [name, text] : inputs)
            fx_->typeAndLeave(name, text);
    }
    QString fieldText(const char* name) { return fx_->field<TEditField>(QLatin1String(name))->text(); }
    // Reading the page's own numbers keeps the expectations tied to whatever the page computed,
    // not to fixed figures.
    double fieldValue(const char* name) { return fx_->field<TEditField>(QLatin1String(name))->value(); }
    QString labelText(const char* name) { return fx_->field<QLabel>(QLatin1String(name))->text(); }

    // Held by pointer so that init builds and cleanup destroys a fresh window for every test.
    std::unique_ptr<test::MainWindowFixture> fx_;
    // One temporary folder serves every test of the object; scheduleFollowsTheView passes its own
    // file names for its several prints.
    QTemporaryDir folder_;
};

// Four rows, one per compute mode. In each row the three captions name the quantities other than
// the one the mode charts; for example, the loan amounts chart prints term, rate and payment. The
// axes column pairs each caption prefix with a key that loanSpreadChart maps to a step text.
void TestPrintReports::loanSpreadChart_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("captions"); // lbl1, lbl2, lbl3
    QTest::addColumn<QStringList>("values");   // the fields of lblOne, lblTwo, lblThree
    QTest::addColumn<QStringList>("axes");     // lblX, lblY: prefix and step text
    QTest::newRow("payments") << 0 << "Chart of Monthly Payments"
                              << QStringList{"Loan Amount:", "Interest Rate:", "Term:"}
                              << QStringList{"edtLoan", "edtInterest", "edtTerm"}
                              << QStringList{"Loan Amounts incremented by ", "loan", "Interest Rates incremented by ",
                                             "rate"};
    QTest::newRow("loan amounts") << 1 << "Chart of Loan Amounts"
                                  << QStringList{"Term:", "Interest Rate:", "Payment:"}
                                  << QStringList{"edtTerm", "edtInterest", "edtPayment"}
                                  << QStringList{"Payment Amounts incremented by ", "payment",
                                                 "Interest Rates incremented by ", "rate"};
    QTest::newRow("rates") << 2 << "Chart of Interest Rates" << QStringList{"Loan Amount:", "Payment:", "Term:"}
                           << QStringList{"edtLoan", "edtPayment", "edtTerm"}
                           << QStringList{"Loan Amounts incremented by ", "loan", "Payment Amounts incremented by ",
                                          "payment"};
    QTest::newRow("terms") << 3 << "Chart of Terms in Months"
                           << QStringList{"Loan Amount:", "Interest Rate:", "Payment:"}
                           << QStringList{"edtLoan", "edtInterest", "edtPayment"}
                           << QStringList{"Loan Amounts incremented by ", "loan", "Payment Amounts incremented by ",
                                          "payment"};
}

void TestPrintReports::loanSpreadChart()
{
    QFETCH(int, mode);
    QFETCH(QString, title);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, values);
    QFETCH(QStringList, axes);
    // All four inputs are typed in every mode; the checks below read the field values back after
    // printing instead of assuming these numbers.
    setUpCalculator(mode, {{"edtLoan", "50000"}, {"edtInterest", "8.75"}, {"edtTerm", "60"}, {"edtPayment", "1031.86"}});
    const QString file = test::printToPdf(*fx_, folder_);
    // The print must open exactly one preview, of the frxMGC template, since init cleared the
    // record.
    QCOMPARE(test::dialogs().previews, QStringList{QStringLiteral("frxMGC")});

    const AppState& s = window().state();
    // Maps an axes key to its AppState step text; any key other than loan or rate falls through to
    // the payment step.
    const auto stepOf = [&](const QString& which) {
        return which == QLatin1String("loan") ? s.SpreadLoanStepText
               : which == QLatin1String("rate") ? s.SpreadRateStepText
                                                : s.SpreadPaymentStepText;
    };
    // simplified() collapses the PDF's line breaks and runs of blanks, so each axis caption and
    // its step text can be matched as one line.
    const QString text = test::pdf::text(file).simplified();
    // The title must be the first text on the page, not only present somewhere.
    QVERIFY2(text.startsWith(title), qPrintable(text.left(80)));
    for (const QString& line : {axes[0] + stepOf(axes[1]), axes[2] + stepOf(axes[3])})
        QVERIFY2(text.contains(line), qPrintable(line));
    // An empty step text would let the contains checks above pass on the caption alone.
    QVERIFY(!stepOf(axes[1]).trimmed().isEmpty());

    const std::vector<test::pdf::Word> words = test::pdf::words(file);
    // Tops of the three caption rows, 24 units apart, each added to Top.
    const double tops[] = {143, 167, 191};
    for (int i = 0; i < 3; ++i) {
        // The caption's last word ends at 174, the value at 320.
        const Placed caption{captions[i].section(QLatin1Char(' '), -1), 'R', 174, Top + tops[i]};
        QVERIFY2(test::standsAt(words, caption), qPrintable(test::whereIs(words, caption)));
        const QString field = values[i];
        const double v = fieldValue(qPrintable(field));
        // The term's right-most word is "months"; the rate prints as a general number with a
        // percent sign, so 8 becomes "8%" as chartRateAndTermTexts expects; the other fields print
        // as currency.
        const QString shown = field == QLatin1String("edtTerm")       ? QStringLiteral("months")
                              : field == QLatin1String("edtInterest") ? amounts::generalText(v) + QLatin1Char('%')
                                                                      : currency(v);
        // The first row's value stands one unit lower than its caption; the other two share their
        // caption's top.
        const Placed value{shown, 'R', 320, Top + tops[i] + (i == 0 ? 1 : 0)};
        QVERIFY2(test::standsAt(words, value), qPrintable(test::whereIs(words, value)));
    }
    // Interest paid and total paid are read from the page after computing and must end at the
    // right-hand edge 736.
    const Placed interest{currency(fieldValue("edtInterestPaid")), 'R', 736, Top + 145};
    const Placed total{currency(fieldValue("edtTotalPaid")), 'R', 736, Top + 167};
    for (const Placed& p : {interest, total})
        QVERIFY2(test::standsAt(words, p), qPrintable(test::whereIs(words, p)));
}

void TestPrintReports::chartRateAndTermTexts()
{
    // A whole-number rate and a long term check the heading's formatting: 8 must print as "8%" and
    // 360 as "360 months".
    setUpCalculator(0, {{"edtLoan", "100000"}, {"edtInterest", "8"}, {"edtTerm", "360"}});
    const QString file = test::printToPdf(*fx_, folder_);
    const QString text = test::pdf::text(file).simplified();
    QVERIFY2(text.contains(QStringLiteral("Interest Rate: 8%")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Term: 360 months")));
    // The template's hidden taxes and insurance never print.
    for (const char* hidden : {"Annual Taxes", "Annual Insurance", "Payment includes"})
        QVERIFY2(!text.contains(QLatin1String(hidden)), hidden);

    // The whole grid, heading row and column included, below the heading.
    const auto* grid = fx_->field<TStringGrid>(QStringLiteral("grdMG"));
    const std::vector<test::pdf::Word> words = test::pdf::words(file);
    // Four cells taken from the heading row and from row 15, including a row-heading cell in
    // column 0.
    for (const auto& [column, row] : {std::pair{1, 0}, std::pair{9, 0}, std::pair{0, 15}, std::pair{9, 15}}) {
        const QString cell = grid->cell(column, row).trimmed();
        // Each chosen cell must hold text; otherwise there would be no word to search for.
        QVERIFY2(!cell.isEmpty(), qPrintable(QStringLiteral("%1,%2").arg(column).arg(row)));
        const auto at = std::find_if(words.begin(), words.end(), [&](const auto& w) { return w.text == cell; });
        QVERIFY2(at != words.end(), qPrintable(cell));
        // Word positions are in PDF points, so the report position Top + 316.9 is scaled by 0.75
        // before comparing; every cell must lie below it.
        QVERIFY(at->yMin > (Top + 316.9) * 0.75);
    }
}

void TestPrintReports::monthlyScheduleFlowsOverPages()
{
    setUpCalculator(0, {{"edtLoan", "100000"}, {"edtInterest", "8.75"}, {"edtTerm", "360"}});
    // A mouse-up on cell (5, 8) of the chart grid followed by a double-click must open the
    // amortization page.
    window().loanCalculatorPage()->grdMGMouseUp(5, 8);
    window().loanCalculatorPage()->grdMGDblClick();
    QCOMPARE(window().activePageName(), QStringLiteral("pgAmortization"));
    const auto* grid = fx_->field<TStringGrid>(QStringLiteral("grdMonthlyAmortization"));
    // 361 rows: one heading row plus one row per month of the 360-month term.
    QCOMPARE(grid->rowCount(), 361);

    const QString file = test::printToPdf(*fx_, folder_);
    QCOMPARE(test::dialogs().previews, QStringList{QStringLiteral("frxAmortMonthly")});
    const int pages = test::pdf::pageCount(file);
    QVERIFY2(pages > 5, qPrintable(QString::number(pages)));
    // The preview must report the same page count as the PDF, and more than five pages shows the
    // schedule really spans several.
    QCOMPARE(test::dialogs().previewPageCounts, QList<int>{pages});

    const std::vector<test::pdf::Word> all = test::pdf::words(file);
    const QString loan = labelText("lblAmortizationLoan");
    const QString payment = labelText("lblAmortizationPayment");
    // The heading row's first cell gives the column of the payment numbers.
    const QString heading = grid->cell(0, 0).trimmed();
    const auto first = std::find_if(all.begin(), all.end(), [&](const auto& w) { return w.text == heading; });
    QVERIFY(first != all.end());
    // The centre of the heading word; a payment number is any word whose centre lies within 1.5 of
    // it.
    const double numberColumn = (first->xMin + first->xMax) / 2;

    QList<int> numbers;
    for (int page = 1; page <= pages; ++page) {
        // Words of this page only, so the header and footer checks cannot be met by another page.
        const std::vector<test::pdf::Word> words = test::pdf::onPage(all, page);
        const QString text = test::pdf::text(file, page, page).simplified();
        // The title on the first page only; the loan's figures and the
        // footer on every page, the figures at the top.
        QCOMPARE(text.contains(QStringLiteral("Loan Amortization Schedule - Monthly")), page == 1);
        // On page 1 the page header follows the title, 131 below Top; on later pages it starts at
        // Top. The loan and payment labels sit 48 below it.
        const double header = page == 1 ? Top + 131 : Top;
        // The footer word "Larkspan" must appear at left 43 at the same height on every page.
        for (const Placed& p : {Placed{loan, 'L', 129, header + 48}, Placed{payment, 'L', 694, header + 48},
                                Placed{QStringLiteral("Larkspan"), 'L', 43, 1056 - 80 + 5}})
            QVERIFY2(test::standsAt(words, p), qPrintable(QStringLiteral("page %1: ").arg(page) + test::whereIs(words, p)));
        for (const test::pdf::Word& w : words) {
            bool isNumber = false;
            const int n = w.text.toInt(&isNumber);
            // Only integer words in the number column and below the header's top (scaled to
            // points) are counted, so header words are not taken for payment numbers.
            if (isNumber && std::abs((w.xMin + w.xMax) / 2 - numberColumn) < 1.5 && w.yMin > header * 0.75)
                numbers << n;
        }
    }
    // Every payment once, in order.
    QCOMPARE(numbers.size(), 360);
    // The counted numbers must run 1 to 360 in order, so no payment is lost, repeated or reordered
    // across page breaks.
    for (int k = 0; k < numbers.size(); ++k)
        QCOMPARE(numbers.at(k), k + 1);
}

void TestPrintReports::scheduleFollowsTheView()
{
    // Prints the schedule three times, toggling monthly and annual between prints. Each time it
    // checks the previewed template, the title, and that ExportReportPdf writes the same report.
    setUpCalculator(0, {{"edtLoan", "20000"}, {"edtInterest", "6"}, {"edtTerm", "36"}});
    window().loanCalculatorPage()->grdMGMouseUp(5, 8);
    window().loanCalculatorPage()->grdMGDblClick();
    auto* toggle = fx_->field<QPushButton>(QStringLiteral("btnAnnualMonthly"));
    // The view starts monthly and each click of btnAnnualMonthly flips it, giving monthly, annual,
    // monthly.
    const QStringList expected{"frxAmortMonthly", "frxAmortAnnual", "frxAmortMonthly"};
    for (int i = 0; i < expected.size(); ++i) {
        // No click before the first print, so the starting view is checked too.
        if (i > 0)
            toggle->click();
        // A separate file per print keeps the three PDFs apart.
        const QString file = test::printToPdf(*fx_, folder_, QStringLiteral("view%1.pdf").arg(i));
        // previews accumulates over the loop, so only its last entry belongs to this print.
        QCOMPARE(test::dialogs().previews.last(), expected.at(i));
        const QString title = i == 1 ? QStringLiteral("Loan Amortization Schedule - Annual")
                                     : QStringLiteral("Loan Amortization Schedule - Monthly");
        QVERIFY(test::pdf::text(file).contains(title));
        // The export writes the same report.
        const QString exported = folder_.filePath(QStringLiteral("export%1.pdf").arg(i));
        QVERIFY(ExportReportPdf(window(), exported));
        QVERIFY(test::pdf::text(exported).contains(title));
    }
    // Neither grid on show: nothing prints, nothing is exported.
    fx_->field<TStringGrid>(QStringLiteral("grdMonthlyAmortization"))->hide();
    // Cleared so that any preview btnPrint opened would show up here.
    test::dialogs().previews.clear();
    fx_->click(QStringLiteral("btnPrint"));
    QVERIFY(test::dialogs().previews.isEmpty());
    // ExportReportPdf must report failure when there is nothing to print.
    QVERIFY(!ExportReportPdf(window(), folder_.filePath(QStringLiteral("none.pdf"))));
}

// The rate as typed and as printed: 7.126 gives 7.13% and 10.26 gives 10.3%, each with three
// significant digits, while 5 prints with no decimals.
void TestPrintReports::savingsPlan_data()
{
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("printed");
    QTest::newRow("7.126") << "7.126" << "7.13%";
    QTest::newRow("10.26") << "10.26" << "10.3%";
    QTest::newRow("5") << "5" << "5%";
}

void TestPrintReports::savingsPlan()
{
    QFETCH(QString, rate);
    QFETCH(QString, printed);
    fx_->click(QStringLiteral("btnExploreASavingsPlan"));
    // Resets the page's inputs before the dates and rate are set.
    fx_->click(QStringLiteral("mnuResetSamples"));
    // The same start and end date print the same date.
    const QDate day(2024, 3, 9);
    fx_->field<QDateEdit>(QStringLiteral("dtpBeginDate"))->setDate(day);
    fx_->field<QDateEdit>(QStringLiteral("dtpEndDate"))->setDate(day);
    // Leaving the field makes the page recompute with the new rate before printing.
    fx_->typeAndLeave(QStringLiteral("edtFVInterest"), rate);
    const QString file = test::printToPdf(*fx_, folder_);
    QCOMPARE(test::dialogs().previews, QStringList{QStringLiteral("frxExploreASavingsPlan")});

    const std::vector<test::pdf::Word> words = test::pdf::words(file);
    // The rate is placed at the left column's edge 320. Both dates are placed at 736 in the
    // M/D/YYYY form. Balance and savings are printed with precision 12.
    const std::vector<Placed> placed = {
        {printed, 'R', 320, Top + 206},
        {QStringLiteral("3/9/2024"), 'R', 736, Top + 160},
        {QStringLiteral("3/9/2024"), 'R', 736, Top + 182},
        {currency(fieldValue("edtFVBalance"), 12), 'R', 320, Top + 159},
        {currency(fieldValue("edtFVSavings"), 12), 'R', 320, Top + 182},
    };
    for (const Placed& p : placed)
        QVERIFY2(test::standsAt(words, p), qPrintable(test::whereIs(words, p)));

    const AppState& s = window().state();
    const QString text = test::pdf::text(file).simplified();
    // A non-empty step text keeps the contains check below from passing on the caption alone.
    QVERIFY(!s.SavingsPaymentStepText.isEmpty());
    QVERIFY(text.contains(QStringLiteral("Payments incremented by ") + s.SavingsPaymentStepText));
    QVERIFY(text.contains(QStringLiteral("Interest Rates incremented by ") + s.SavingsRateStepText));
    for (const char* hidden : {"Payment Frequency", "Compounding Frequency"})
        QVERIFY2(!text.contains(QLatin1String(hidden)), hidden);
    // The table, heading cell first.
    const auto* grid = fx_->field<TStringGrid>(QStringLiteral("grdFV"));
    // The heading cell is simplified because the PDF text was simplified and grid cells can hold
    // leading blanks.
    QVERIFY(text.contains(grid->cell(0, 0).simplified()));
    // The bottom-right cell, trimmed, must also appear, so the table prints to its last row and
    // column.
    QVERIFY(text.contains(grid->cell(grid->colCount() - 1, grid->rowCount() - 1).trimmed()));
}

void TestPrintReports::budget()
{
    fx_->click(QStringLiteral("btnCreateABudget"));
    // Resets the budget page's inputs before the fields are overwritten.
    fx_->click(QStringLiteral("mnuResetSamples"));
    // Typed in without leaving the fields: the page has not recomputed.
    fx_->field<TEditField>(QStringLiteral("edtCABIncome1"))->setText(QStringLiteral("4,250.10"));
    fx_->field<TEditField>(QStringLiteral("edtCABIncome2"))->setText(QStringLiteral("1,000.20"));
    fx_->field<TEditField>(QStringLiteral("edtDebtItem1"))->setText(QStringLiteral("Car Loan"));
    fx_->field<TEditField>(QStringLiteral("edtDebtItem2"))->setText(QStringLiteral("Rainy Day"));
    // The print must work from the typed field texts, because no field was left before printing.
    const QString file = test::printToPdf(*fx_, folder_);
    QCOMPARE(test::dialogs().previews, QStringList{QStringLiteral("frxCreateABudget")});

    const std::vector<test::pdf::Word> words = test::pdf::words(file);
    // $5,250.30 is 4,250.10 plus 1,000.20. Since the page never recomputed, this total has to be
    // computed at print time. For the debt lines only the first word of each item ("Car", "Rainy")
    // is placed, at left 408.
    const std::vector<Placed> placed = {
        {QStringLiteral("$4,250.10"), 'R', 507, Top + 205},
        {QStringLiteral("$1,000.20"), 'R', 507, Top + 226},
        {QStringLiteral("$5,250.30"), 'R', 506, Top + 248},
        {QStringLiteral("Car"), 'L', 408, Top + 665},
        {QStringLiteral("Rainy"), 'L', 408, Top + 691},
        {currency(fieldValue("edtCABDebtReduction1")), 'R', 745, Top + 665},
        {currency(fieldValue("edtCABExpense1")), 'R', 382, Top + 295},
        {fieldText("edtBudgetItem13").section(QLatin1Char(' '), 0, 0), 'L', 408, Top + 293},
    };
    // Each value must stand at its right or left edge, so the debt items, their reduction amounts
    // and the expense lines land in their columns.
    for (const Placed& p : placed)
        QVERIFY2(test::standsAt(words, p), qPrintable(test::whereIs(words, p)));
    // The balance lines: caption, four blanks, value, as the page shows them.
    const QString text = test::pdf::text(file, 1, 0, true).simplified();
    for (const auto& [caption, value] : {std::pair{"lblExpenditureLabel", "lblExpenditureBalance"},
                                         std::pair{"lblBalanceLabel", "lblBudgetBalance"}}) {
        // Caption and value are joined by one space because simplified() collapses the printed
        // blanks between them.
        const QString line = labelText(caption) + QLatin1Char(' ') + labelText(value);
        QVERIFY2(text.contains(line), qPrintable(line));
    }
}

void TestPrintReports::payoffOrSaveRows()
{
    fx_->click(QStringLiteral("btnPayoffOrSave"));
    // Sample values are reset; all ten rows are then read from the page's own fields.
    fx_->click(QStringLiteral("mnuResetSamples"));
    const QString file = test::printToPdf(*fx_, folder_);
    QCOMPARE(test::dialogs().previews, QStringList{QStringLiteral("frxPayoffOrSave")});
    const std::vector<test::pdf::Word> words = test::pdf::words(file);
    // All ten years of the three columns (year 8's debt field is edtdebt8).
    for (int k = 1; k <= 10; ++k) {
        // Rows are 31.55 units apart from Top + 404: year 1 sits at 420 and year 10 at 420 +
        // 283.95 = 703.95.
        const double top = Top + 404 + 31.55 * (k - 1);
        const QString debt = k == 8 ? QStringLiteral("edtdebt8") : QStringLiteral("edtDebt%1").arg(k);
        // Right-hand edges of the investment, debt and difference columns.
        const std::pair<QString, double> columns[] = {{QStringLiteral("edtInvestment%1").arg(k), 371.8},
                                                      {debt, 536.3},
                                                      {QStringLiteral("edtDifference%1").arg(k), 700.8}};
        for (const auto& [field, right] : columns) {
            // Each row value is printed with precision 12 and must end at its column's edge.
            const Placed p{currency(fx_->field<TEditField>(field)->value(), 12), 'R', right, top};
            QVERIFY2(test::standsAt(words, p), qPrintable(field + QStringLiteral(": ") + test::whereIs(words, p)));
        }
    }
    const QString text = test::pdf::text(file).simplified();
    // The debt's rate prints as a general number with a percent sign, the same form as the loan
    // chart's rate.
    QVERIFY(text.contains(QStringLiteral("Annual Interest of Your Debt: ") + amounts::generalText(fieldValue("edtDebtInterest")) +
                          QLatin1Char('%')));
}

LARKSPAN_TEST_MAIN(TestPrintReports)
#include "tst_printreports.moc"
