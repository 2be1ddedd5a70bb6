// The payoff schedules: the rows of the sample loan, the annual periods by
// start month, prepayments (single, all, outside the schedule, kept across
// rebuilds), the refused scenarios, and the one-pass build of the
// prepayment list against the line-by-line one.

#include "support/Fixtures.h"
#include "support/Schedules.h"
#include "support/TestMain.h"

#include "loantools/LoanCalculator.h"
#include "loantools/PayoffSchedules.h"
#include "loantools/math/ScheduleMath.h"
#include "engine/Errors.h"
#include "kit/amounts/AmountText.h"
#include "kit/EditField.h"
#include "kit/amounts/Regional.h"
#include "kit/RadioGroup.h"
#include "kit/StringGrid.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace larkspan;

namespace {

using test::applyExtra;
using test::doubleClickCell;
using test::Inputs;
using test::openSampleSchedule;
using test::setUpCalculator;

// Cells are addressed column first, so this walks every column of one row and returns its texts in
// column order.
QStringList rowOf(const TStringGrid* grid, int row)
{
    QStringList out;
    for (int c = 0; c < grid->colCount(); ++c)
        out << grid->cell(c, row);
    return out;
}

// Counts information messages so that two builds of the same prepayment list can be compared by
// how many messages each raised. Repaint requests are ignored.
class RecordingObserver final : public TMortgageObserver {
public:
    int messages = 0;
    void information(const std::string&) override { ++messages; }
    void repaintExtraPanel() override {}
};

} // namespace

class TestPayoffSchedules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The recorded dialogs are shared by all tests, so they are cleared before each one. Message
    // checks then see only what the test itself caused.
    void init() { test::dialogs().clear(); }

    void sampleScheduleFromJanuary()
    {
        test::MainWindowFixture fx;
        openSampleSchedule(fx, QStringLiteral("Jan"));
        QCOMPARE(fx.window().activePageName(), QStringLiteral("pgAmortization"));
        auto* monthly = fx.field<TStringGrid>(QStringLiteral("grdMonthlyAmortization"));
        // One heading row plus one row for each of the 60 payments.
        QCOMPARE(monthly->rowCount(), 61);
        QCOMPARE(rowOf(monthly, 0), schedule::monthlyHeadings());
        QCOMPARE(rowOf(monthly, 1), QStringList({"1", "Jan 2009", "$667.28", "$364.58", "$667.28", "$364.58", "$0.00", "$49,332.72"}));
        QCOMPARE(monthly->cell(1, 60), QStringLiteral("Dec 2013"));
        QCOMPARE(monthly->cell(7, 60), QStringLiteral("$0.12"));
        auto* annual = fx.field<TStringGrid>(QStringLiteral("grdAnnualAmortization"));
        QCOMPARE(annual->rowCount(), 6);
        // With a January start every annual period is a full calendar year: 2009 to 2013 make five
        // rows under the heading.
        QCOMPARE(annual->cell(1, 1), QStringLiteral("Jan - Dec 2009"));
        QCOMPARE(annual->cell(1, 5), QStringLiteral("Jan - Dec 2013"));
        // The monthly grid is shown first, and the annual grid stays hidden until the toggle
        // button is pressed.
        QVERIFY(monthly->isVisible());
        QVERIFY(!annual->isVisible());
        QCOMPARE(fx.field<QLabel>(QStringLiteral("lblAmortizationLoan"))->text(), QStringLiteral("$50,000.00"));
        QCOMPARE(fx.field<QLabel>(QStringLiteral("lblAmortizationRate"))->text(), QStringLiteral("8.75%"));
        QCOMPARE(fx.field<QLabel>(QStringLiteral("lblAmortizationTerm"))->text(), QStringLiteral("60"));
        QCOMPARE(fx.field<QLabel>(QStringLiteral("lblAmortizationPayment"))->text(), QStringLiteral("$1,031.86"));
        QCOMPARE(fx.field<QLabel>(QStringLiteral("lblAmortizationFrequency"))->text(), QStringLiteral("Monthly 12"));
        QCOMPARE(fx.field<QLabel>(QStringLiteral("lblAmortizationPaymentPITI"))->text(), QStringLiteral("$0.00"));
        QVERIFY(!fx.field<QWidget>(QStringLiteral("btnReset"))->isEnabled());
    }

    void annualPeriodsByStartMonth_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QStringList>("periods");
        // From May 2009, the 60 payments run to April 2014, so the first and last periods are
        // partial. A December start gives a first period of one month, shown as a single month
        // name, and a last one ending in November 2014.
        QTest::newRow("May") << "May" << QStringList{"May - Dec 2009", "Jan - Dec 2010", "Jan - Dec 2011", "Jan - Dec 2012", "Jan - Dec 2013", "Jan - Apr 2014"};
        QTest::newRow("December") << "Dec" << QStringList{"Dec 2009", "Jan - Dec 2010", "Jan - Dec 2011", "Jan - Dec 2012", "Jan - Dec 2013", "Jan - Nov 2014"};
    }
    void annualPeriodsByStartMonth()
    {
        QFETCH(QString, month);
        QFETCH(QStringList, periods);
        test::MainWindowFixture fx;
        openSampleSchedule(fx, QStringLiteral("Jan"));
        // A new start through the update button.
        fx.field<QComboBox>(QStringLiteral("cbMonth"))->setCurrentText(month);
        fx.click(QStringLiteral("btnCalculate"));
        auto* annual = fx.field<TStringGrid>(QStringLiteral("grdAnnualAmortization"));
        QStringList actual;
        for (int r = 1; r < annual->rowCount(); ++r)
            actual << annual->cell(1, r);
        QCOMPARE(actual, periods);
        // The toggle shows the annual grid, and its caption then offers the way back to the
        // monthly view.
        fx.click(QStringLiteral("btnAnnualMonthly"));
        QVERIFY(annual->isVisible());
        QCOMPARE(fx.field<QPushButton>(QStringLiteral("btnAnnualMonthly"))->text(), QStringLiteral("View Monthly Amortization Schedule"));
    }

    // The schedule's own currency writer agrees with the general one, under
    // United States and other conventions.
    void amountCellsMatchTheCurrencyText_data()
    {
        QTest::addColumn<bool>("european");
        QTest::newRow("united states") << false;
        QTest::newRow("european") << true;
    }
    void amountCellsMatchTheCurrencyText()
    {
        QFETCH(bool, european);
        // This class has no cleanup slot, so the conventions are saved here and put back by hand
        // at the end.
        const RegionalConventions saved = RegionalConventions::current();
        if (european) {
            RegionalConventions e;
            e.currencySymbol = QStringLiteral("€");
            e.positivePattern = QStringLiteral("n ¤");
            e.negativePattern = QStringLiteral("-n ¤");
            e.decimalSeparator = QLatin1Char(',');
            e.thousandsSeparator = QLatin1Char('.');
            RegionalConventions::setCurrent(e);
        }
        const schedule::AmountCellWriter writer;
        // The values include a negative amount, a fraction of a cent below zero, and a figure of
        // fifteen digits, so sign handling, rounding and grouping are all covered.
        for (const double v : {0.0, 0.12, 5.0, 667.28, 1234.5, -1234.5, 49332.72, 999999.99, 1234567890.12, -0.004, 123456789012345.0}) {
            TPayment p;
            p.Balance = v;
            // Only Balance is set before the texts are taken. The text at index 8 is then fed to
            // the writer, and the same text, trimmed and parsed back to a number, is given to
            // currencyText.
            const std::string text = p.GetTexts()[8];
            QCOMPARE(writer(text), amounts::currencyText(QString::fromStdString(text).trimmed().toDouble(), 15, 2));
        }
        RegionalConventions::setCurrent(saved);
    }

    void threePaymentsFromMayMakeOneYear()
    {
        const std::vector<schedule::MonthlyCells> monthly{
            {"May 2009", "$100.00", "$10.00"}, {"Jun 2009", "$100.50", "$9.50"}, {"Jul 2009", "$101.00", "$9.00"}};
        const auto rows = schedule::annualRows(monthly);
        QCOMPARE(rows.size(), std::size_t(1));
        // The period's label runs to December even though the payments stop in July. The sums are
        // 100.00 + 100.50 + 101.00 = 301.50 and 10.00 + 9.50 + 9.00 = 28.50, giving 330.00
        // together.
        QCOMPARE(rows[0], QStringList({"1", "May - Dec 2009", "$301.50", "$28.50", "$330.00"}));
        // No monthly rows give no annual rows.
        QVERIFY(schedule::annualRows({}).empty());
    }

    // A file can start a schedule in the largest year an int holds: the
    // later years are counted on without overflowing.
    void annualYearsPastTheLargestInt()
    {
        // Every one of the 25 months carries the same date text. 12 + 12 + 1 months make three
        // periods, and the second period's year, 2147483648, shows that later years are counted on
        // from the first rather than read from each cell.
        const std::vector<schedule::MonthlyCells> monthly(25, {"Jan 2147483647", "$1.00", "$0.00"});
        const auto rows = schedule::annualRows(monthly);
        QCOMPARE(rows.size(), std::size_t(3));
        QCOMPARE(rows[1].value(1), QStringLiteral("Jan - Dec 2147483648"));
    }

    void prepaymentOnPaymentOnePaysOffAt59AndIsKept()
    {
        test::MainWindowFixture fx;
        openSampleSchedule(fx, QStringLiteral("Jan"));
        applyExtra(fx, QStringLiteral("rbSinglePayment"), 1, 0, 1000);
        auto* monthly = fx.field<TStringGrid>(QStringLiteral("grdMonthlyAmortization"));
        // The prepayment of 1,000.00 on payment 1 ends the loan a payment early: 59 rows plus the
        // heading.
        QCOMPARE(monthly->rowCount(), 60);
        QCOMPARE(monthly->cell(6, 1), QStringLiteral("$1,000.00"));
        // The panel is closed and the start moved to March. The prepayment must survive that
        // rebuild, both in the list and in the grid's prepayment column.
        fx.click(QStringLiteral("btnCancel"));
        fx.field<QComboBox>(QStringLiteral("cbMonth"))->setCurrentText(QStringLiteral("Mar"));
        fx.click(QStringLiteral("btnCalculate"));
        const QStringList lines = fx.field<QPlainTextEdit>(QStringLiteral("memPrepayments"))->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0).trimmed(), QStringLiteral("1 $1,000.00"));
        // The list still holds a 60th line, whose trimmed text is only a zero amount.
        QCOMPARE(lines.value(59).trimmed(), QStringLiteral("$0.00"));
        QCOMPARE(monthly->rowCount(), 60);
        QCOMPARE(monthly->cell(6, 1), QStringLiteral("$1,000.00"));
        QCOMPARE(monthly->cell(1, 1), QStringLiteral("Mar 2009"));
    }

    void prepaymentOnAllPayments()
    {
        test::MainWindowFixture fx;
        openSampleSchedule(fx, QStringLiteral("Jan"));
        applyExtra(fx, QStringLiteral("rbAllPayments"), 0, 0, 200);
        auto* monthly = fx.field<TStringGrid>(QStringLiteral("grdMonthlyAmortization"));
        const int last = monthly->rowCount() - 1;
        // A prepayment of 200.00 on every payment ends the loan before payment 60.
        QVERIFY(last < 60);
        for (int r = 1; r < last; ++r)
            QCOMPARE(monthly->cell(6, r), QStringLiteral("$200.00"));
        // The final row has no prepayment and leaves a zero balance.
        QCOMPARE(monthly->cell(6, last), QStringLiteral("$0.00"));
        QCOMPARE(monthly->cell(7, last), QStringLiteral("$0.00"));
    }

    // A schedule paid off early by its prepayments, saved twice (the second
    // file also holds the empty rows of the payments after payoff) and
    // opened again: no error, and every listed row as it was.
    void earlyPayoffSavedTwiceOpensAgain()
    {
        // The temporary directory and the file saved in it are removed when the test ends.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("early.lkp"));
        test::MainWindowFixture fx;
        openSampleSchedule(fx, QStringLiteral("Jan"));
        applyExtra(fx, QStringLiteral("rbAllPayments"), 0, 0, 200);
        auto* monthly = fx.field<TStringGrid>(QStringLiteral("grdMonthlyAmortization"));
        QList<QStringList> listed;
        for (int r = 1; r < monthly->rowCount(); ++r)
            listed << rowOf(monthly, r);
        QVERIFY(listed.size() < 60);
        test::dialogs().clear();
        // One yes answer and three file names are queued before the clicks: one name for each of
        // the two saves and one for the open.
        test::dialogs().yesNoAnswers << true;
        test::dialogs().fileAnswers << path << path << path;
        fx.click(QStringLiteral("btnSave"));
        fx.click(QStringLiteral("btnSave"));
        fx.click(QStringLiteral("btnOpen"));
        // No message may have been raised by saving or by reopening the file.
        QCOMPARE(test::dialogs().messages, QStringList());
        QCOMPARE(fx.window().state().CurrentFileName, path);
        for (int r = 1; r <= listed.size(); ++r)
            QCOMPARE(rowOf(monthly, r), listed.at(r - 1));
        // The row after the last listed one must be empty after the reopen.
        QVERIFY(monthly->cell(0, listed.size() + 1).isEmpty());
    }

    void prepaymentOutsideTheScheduleIsRefused()
    {
        test::MainWindowFixture fx;
        openSampleSchedule(fx, QStringLiteral("Jan"));
        test::dialogs().clear();
        // Payment 61 lies past the 60-payment schedule. Its message is the one the program keeps
        // for extra payments, and the schedule is left with its 61 rows.
        applyExtra(fx, QStringLiteral("rbSinglePayment"), 61, 0, 100);
        QCOMPARE(test::dialogs().messages, QStringList{QString::fromLatin1(Rw_mortgage::ExtraPaymentsMessage.data(), qsizetype(Rw_mortgage::ExtraPaymentsMessage.size()))});
        QCOMPARE(fx.field<TStringGrid>(QStringLiteral("grdMonthlyAmortization"))->rowCount(), 61);
        QVERIFY(!fx.field<QComboBox>(QStringLiteral("cbMonth"))->isEnabled());
        fx.click(QStringLiteral("btnReturnToConsolidationComparisons"));
        QCOMPARE(fx.window().activePageName(), QStringLiteral("pgCompareConsolidationLoans"));
        // After going back, the month box is either enabled again or the prepayment panel is no
        // longer shown.
        QVERIFY(fx.field<QComboBox>(QStringLiteral("cbMonth"))->isEnabled() || !fx.field<QWidget>(QStringLiteral("pnlExtraPrincipal"))->isVisible());
    }

    void refusedScenarios_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<Inputs>("inputs");
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<QString>("message");
        // The message text holds a CR LF line break between its two parts.
        const QString amount = QStringLiteral("The selected loan scenario cannot be amortized because\r\nthe amount borrowed is a negative amount.");
        // Each row gives the setUpCalculator mode, the fields to fill, the result cell to
        // double-click (column, row) and the one message expected.
        QTest::newRow("negative amount") << 0 << Inputs{{"edtLoan", "3000"}, {"edtInterest", "8.75"}, {"edtTerm", "60"}} << QPoint(5, 1) << amount;
        QTest::newRow("negative payment") << 1 << Inputs{{"edtPayment", "100"}, {"edtInterest", "8.75"}, {"edtTerm", "60"}} << QPoint(5, 1) << amount;
        QTest::newRow("negative payment in rates") << 2 << Inputs{{"edtLoan", "50000"}, {"edtPayment", "100"}, {"edtTerm", "60"}} << QPoint(1, 8)
                                                   << QStringLiteral("The selected loan scenario cannot be amortized because\r\nthe amount borrowed and interest rate are negative values.");
        QTest::newRow("zero term") << 3 << Inputs{{"edtLoan", "50000"}, {"edtPayment", "300"}, {"edtInterest", "8.75"}} << QPoint(5, 8)
                                   << QStringLiteral("The selected loan scenario cannot be amortized because\r\nthe term is 0 or a negative value.");
        // 0.25 % in steps of 1: the first column's rate is -3.75 %.
        QTest::newRow("negative rate") << 0 << Inputs{{"rgInterest", "7"}, {"edtLoan", "50000"}, {"edtInterest", "0.25"}, {"edtTerm", "60"}}
                                       << QPoint(1, 8)
                                       << QStringLiteral("The selected loan scenario cannot be amortized because\r\nthe amount borrowed and interest rate are negative values.");
    }
    void refusedScenarios()
    {
        QFETCH(int, mode);
        QFETCH(Inputs, inputs);
        QFETCH(QPoint, cell);
        QFETCH(QString, message);
        test::MainWindowFixture fx;
        setUpCalculator(fx, mode, inputs);
        test::dialogs().clear();
        // Double-clicking a cell whose scenario cannot be amortized shows the message and keeps
        // the calculator page instead of opening a schedule.
        doubleClickCell(fx.field<TStringGrid>(QStringLiteral("grdMG")), cell.x(), cell.y());
        QCOMPARE(test::dialogs().messages, QStringList{message});
        QCOMPARE(fx.window().activePageName(), QStringLiteral("pgCompareConsolidationLoans"));
    }

    // Leaving the schedule page by its own button while the prepayment panel
    // is open: the next navigation still closes the panel, and the
    // calculator page has its reset button.
    void backToCalculatorWithPanelOpen()
    {
        test::MainWindowFixture fx;
        openSampleSchedule(fx, QStringLiteral("Jan"));
        fx.click(QStringLiteral("btnAddExtra"));
        // The labels of the opened prepayment panel must exist.
        QVERIFY(fx.field<QLabel>(QStringLiteral("lblFromPmt")));
        QVERIFY(fx.field<QLabel>(QStringLiteral("lblToPmt")));
        fx.click(QStringLiteral("btnReturnToConsolidationComparisons"));
        QVERIFY(fx.field<QWidget>(QStringLiteral("btnReset"))->isEnabled());
        // Back on the calculator page, the reset button is enabled and the menu entry for that
        // same calculator is disabled.
        QVERIFY(!fx.field<QAction>(QStringLiteral("MnuCalculatorsCompareConsolidationLoans"))->isEnabled());
        fx.click(QStringLiteral("btnNextCalc"));
        // Moving on must still hide the panel opened earlier and enable the start fields again.
        QVERIFY(fx.field<QWidget>(QStringLiteral("pnlExtraPrincipal"))->isHidden());
        QVERIFY(fx.field<QComboBox>(QStringLiteral("cbMonth"))->isEnabled());
        QVERIFY(fx.field<TEditField>(QStringLiteral("edtYear"))->isEnabled());
    }

    // Payment numbers are kept whole in the prepayment list: a schedule of
    // more than 9999 payments finds its later prepayments again.
    void longSchedulesKeepLaterPrepayments()
    {
        // A payment number of five digits is written in full in its line.
        QCOMPARE(schedule::prepaymentLine(QStringLiteral("10000"), QStringLiteral("$5.00")), QStringLiteral("10000 $5.00"));
        // The arguments follow the sample loan's pattern (payments, amount, rate as a fraction,
        // 12, 1, 2009), but with 10001 payments so that payment 10000 exists.
        TMortgage m(10001, 1000000, 0.01, 12, 1, 2009);
        schedule::applyPrepaymentList(m, schedule::prepaymentLine(QStringLiteral("10000"), QStringLiteral("$5.00")) + QStringLiteral("\r\n"),
                                      nullptr);
        // Payments are indexed from zero, so index 9999 holds payment number 10000.
        QCOMPARE(m.Payments.at(9999).Prepayment, 5.0);
    }

    // A prepayment cell written under any regional conventions reads back
    // from the prepayment list as the amount it shows, the symbol before or
    // after the number (dropping the first character cut off a digit).
    void prepaymentsReadBackUnderTheirConventions_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char* name : {"en_US", "de_DE", "fr_FR", "de_CH", "ar_EG", "ja_JP"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void prepaymentsReadBackUnderTheirConventions()
    {
        QFETCH(QString, locale);
        const RegionalConventions saved = RegionalConventions::current();
        // The locales differ in symbol position and in separators. The cell is written under each
        // locale's conventions and read back under the same ones.
        RegionalConventions::setCurrent(RegionalConventions::fromLocale(QLocale(locale)));
        const QString cell = amounts::currencyText(1234.5, 15, 2);
        TMortgage m(12, 100000, 0.06, 12, 1, 2009);
        schedule::applyPrepaymentList(m, schedule::prepaymentLine(QStringLiteral("1"), cell) + QStringLiteral("\r\n"), nullptr);
        // The conventions are restored before the comparison, because a failing QCOMPARE returns
        // from the test and would otherwise leave them changed.
        RegionalConventions::setCurrent(saved);
        QCOMPARE(m.Payments.at(0).Prepayment, 1234.5);
    }

    // The annual sums read the program's own negative amounts.
    void annualSumsReadNegativeAmounts()
    {
        const std::vector<schedule::MonthlyCells> monthly{{QStringLiteral("Jan 2009"), QStringLiteral("$100.00"), QStringLiteral("($5.00)")},
                                                          {QStringLiteral("Feb 2009"), QStringLiteral("$100.00"), QStringLiteral("($4.00)")}};
        const auto rows = schedule::annualRows(monthly);
        QCOMPARE(rows.size(), std::size_t(1));
        // The parenthesised amounts are read as negatives: −5.00 + −4.00 = −9.00. The row's total
        // is 200.00 − 9.00 = 191.00.
        QCOMPARE(rows.front().at(3), QStringLiteral("($9.00)"));
        QCOMPARE(rows.front().at(4), QStringLiteral("$191.00"));
    }

    void headingDoubleClickDoesNothing()
    {
        test::MainWindowFixture fx;
        setUpCalculator(fx, 0, {{"edtLoan", "50000"}, {"edtInterest", "8.75"}, {"edtTerm", "60"}});
        test::dialogs().clear();
        // The click position is set directly and the handler is called. Column 0 is not a scenario
        // cell, so no schedule and no message may follow.
        fx.window().state().ClickedColumn = 0;
        fx.window().state().ClickedRow = 3;
        fx.window().loanCalculatorPage()->grdMGDblClick();
        QVERIFY(test::dialogs().messages.isEmpty());
        QCOMPARE(fx.window().activePageName(), QStringLiteral("pgCompareConsolidationLoans"));
    }

    // A term cell with decimals opens a schedule of its term rounded up; the
    // label says the same number.
    void termScenarioRoundsTheCellUp()
    {
        test::MainWindowFixture fx;
        setUpCalculator(fx, 3, {{"edtLoan", "50000"}, {"edtPayment", "1031.86"}, {"edtInterest", "8.75"}});
        auto* grid = fx.field<TStringGrid>(QStringLiteral("grdMG"));
        // In this mode the grid solves for the term, so the cell can hold a fraction of a payment.
        const double shown = grid->cell(9, 8).trimmed().toDouble();
        QVERIFY(shown != std::floor(shown));
        doubleClickCell(grid, 9, 8);
        // The schedule needs a whole number of payments, so the shown term is rounded up, and both
        // the label and the schedule must use that number.
        const int expected = static_cast<int>(std::ceil(shown));
        QCOMPARE(fx.field<QLabel>(QStringLiteral("lblAmortizationTerm"))->text(), QString::number(expected));
        QCOMPARE(fx.window().state().Schedule->NumberOfPayments, expected);
        QCOMPARE(fx.field<QLabel>(QStringLiteral("lblAmortizationPayment"))->text(), QStringLiteral("$1,331.86"));
    }

    void loanAmountScenarioTakesItsColumnsRate()
    {
        test::MainWindowFixture fx;
        setUpCalculator(fx, 1, {{"edtPayment", "1031.86"}, {"edtInterest", "8.75"}, {"edtTerm", "60"}});
        doubleClickCell(fx.field<TStringGrid>(QStringLiteral("grdMG")), 1, 8);
        // Column 1 shows a rate of 6.75 % against the 8.75 % entered. The schedule and the stored
        // scenario rate take the column's rate.
        QCOMPARE(fx.field<QLabel>(QStringLiteral("lblAmortizationRate"))->text(), QStringLiteral("6.75%"));
        QCOMPARE(fx.window().state().ScenarioRate, 6.75);
    }

    void zeroStartLeavesOnlyHeadings()
    {
        test::MainWindowFixture fx;
        // Without the sample values there is nothing to amortize. The schedule is set up before it
        // is computed, and both grids are left with their heading row only.
        fx.window().state().UseSampleValues = false;
        fx.window().amortizationPage()->SetupAmort();
        fx.window().amortizationPage()->CalcAmortization();
        QCOMPARE(fx.field<TStringGrid>(QStringLiteral("grdMonthlyAmortization"))->rowCount(), 1);
        QCOMPARE(fx.field<TStringGrid>(QStringLiteral("grdAnnualAmortization"))->rowCount(), 1);
        QCOMPARE(fx.field<QLabel>(QStringLiteral("lblAmortizationTerm"))->text(), QStringLiteral("0"));
    }

    // The one-pass build gives the rows, messages and, for a line that does
    // not convert, the partly applied schedule of the line-by-line build.
    void oneBuildMatchesLineByLine_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("fails");
        // The lists mix zero amounts, a blank line, payment numbers past the schedule and zero,
        // and lines that cannot convert after earlier lines have already applied.
        QTest::newRow("mixed amounts") << "1 $1,000.00\r\n2 $0.00\r\n7 $250.50\r\n \r\n30 $5,000.00\r\n" << false;
        QTest::newRow("outside the schedule") << "3 $10.00\r\n99 $10.00\r\n0 $1.00\r\n" << false;
        QTest::newRow("bad amount midway") << "1 $500.00\r\n2 $abc\r\n3 $900.00\r\n" << true;
        QTest::newRow("bad number") << "4 $500.00\r\nx4 $1.00\r\n" << true;
    }
    void oneBuildMatchesLineByLine()
    {
        QFETCH(QString, list);
        QFETCH(bool, fails);
        using Apply = void (*)(TMortgage&, const QString&, TMortgageObserver*);
        // Each build starts from a fresh 60-payment sample mortgage. A conversion failure is
        // caught so that the partly applied payments are still returned and compared.
        const auto build = [&](Apply apply, RecordingObserver& observer, bool& failed) {
            TMortgage m(60, 50000, 0.0875, 12, 1, 2009);
            failed = false;
            try {
                apply(m, list, &observer);
            } catch (const ConversionError&) {
                failed = true;
            }
            return m.Payments;
        };
        RecordingObserver linearObserver, perLineObserver;
        bool linearFailed = false, perLineFailed = false;
        const auto linear = build(&schedule::applyPrepaymentList, linearObserver, linearFailed);
        const auto perLine = build(&schedule::applyPrepaymentListLineByLine, perLineObserver, perLineFailed);
        QCOMPARE(linearFailed, fails);
        QCOMPARE(perLineFailed, fails);
        // Both builds must leave every payment the same, and must raise the same number of
        // information messages.
        QVERIFY(linear == perLine);
        QCOMPARE(linearObserver.messages, perLineObserver.messages);
    }
};

// Supplies the test program's entry point for this class.
LARKSPAN_TEST_MAIN(TestPayoffSchedules)
#include "tst_payoffschedules.moc"
