// The planning pages: payoff or save, the savings plan table and the budget,
// through their arithmetic and through the real window.
#include "calculators/Budget.h"
#include "calculators/math/PlanningMath.h"
#include "calculators/SavingsPlan.h"
#include "kit/amounts/AmountText.h"
#include "kit/AppState.h"
#include "kit/EditField.h"
#include "kit/RadioGroup.h"
#include "kit/StringGrid.h"
#include "kit/Theme.h"
#include "support/Fixtures.h"
#include "support/TestMain.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace larkspan;
using namespace larkspan::planning;

namespace {

// Formats an amount the way the expected strings in the data rows are written: a dollar sign,
// thousands separators, two decimals, and negatives in parentheses, as in "($1,200.00)".
QString money2(double value)
{
    return amounts::currencyText(value, 10, 2);
}

// Reads the colour a widget's palette holds for the given role, so the page tests can check which
// ink a result field or label is drawn in.
QColor textColour(const QWidget* w, QPalette::ColorRole role)
{
    return w->palette().color(role);
}

} // namespace

// Qt Test runs each private slot as a test, feeds every row of a slot ending in _data to the slot
// of the same name, and calls init before each test.
class TestPlanning : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each window starts from the built-in values, not from the settings the
    // previous window wrote when it closed.
    void init() { test::removeSettings(); }

    void payVsInvest_data();
    void payVsInvest();
    void payoffPageComputesAndColours();

    void calcFV_data();
    void calcFV();
    void wholePeriodRoutes_data();
    void wholePeriodRoutes();
    void monthsBetween_data();
    void monthsBetween();
    void columnRatesAndHeadings_data();
    void columnRatesAndHeadings();
    void savingsPageTable();
    void continuousCompoundingAllowsOnlyOrdinary();
    void overflowShowsOneMessagePerError();
    void datePickerComputesOnLeavingOnly();
    void closingWithPickerFocusComputesNothing();

    void budgetBalances_data();
    void budgetBalances();
    void budgetPageBalancesAndColours();
    void budgetEditModeAndRestore();
};

// ------------------------------------------------------------ payoff or save

void TestPlanning::payVsInvest_data()
{
    QTest::addColumn<double>("cash");
    QTest::addColumn<double>("debtRate");
    QTest::addColumn<double>("returnRate");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("investment");
    QTest::addColumn<QString>("debt");
    QTest::addColumn<QString>("difference");
    // The difference is investment minus debt: 10000 × 1.06 = 10,600 and 10000 × 1.18 = 11,800, so
    // the difference is −1,200, shown in parentheses.
    QTest::newRow("18% debt, 6% return, year 1") << 10000.0 << 18.0 << 6.0 << 1 << "$10,600.00" << "$11,800.00" << "($1,200.00)";
    // Both sides compound once a year: 10000 × 1.06^10 = 17,908.48 and 10000 × 1.18^10 =
    // 52,338.36.
    QTest::newRow("18% debt, 6% return, year 10") << 10000.0 << 18.0 << 6.0 << 10 << "$17,908.48" << "$52,338.36" << "($34,429.88)";
    QTest::newRow("sample set, year 4") << 3000.0 << 19.0 << 8.0 << 4 << "$4,081.47" << "$6,016.02" << "($1,934.55)";
    QTest::newRow("equal rates") << 5000.0 << 7.5 << 7.5 << 10 << "$10,305.16" << "$10,305.16" << "$0.00";
    // With no cash, every column is zero for every year.
    QTest::newRow("cash 0") << 0.0 << 18.0 << 6.0 << 10 << "$0.00" << "$0.00" << "$0.00";
    // A return above the debt rate gives a positive difference with no parentheses: 1000 × 1.1² =
    // 1,210 against 1000 × 1.03² = 1,060.90.
    QTest::newRow("return above debt rate") << 1000.0 << 3.0 << 10.0 << 2 << "$1,210.00" << "$1,060.90" << "$149.10";
}

void TestPlanning::payVsInvest()
{
    QFETCH(double, cash);
    QFETCH(double, debtRate);
    QFETCH(double, returnRate);
    QFETCH(int, year);
    // The rows number years from 1, while the result is indexed from 0, so year 1 reads element 0.
    const auto years = planning::payVsInvest(cash, debtRate, returnRate);
    const PayoffYear& y = years[static_cast<std::size_t>(year - 1)];
    QTEST(money2(y.investment), "investment");
    QTEST(money2(y.debt), "debt");
    QTEST(money2(y.difference), "difference");
}

void TestPlanning::payoffPageComputesAndColours()
{
    test::MainWindowFixture fx;
    // Opening the page puts the focus on the cash field, ready for the first entry.
    fx.click(QStringLiteral("btnPayoffOrSave"));
    QCOMPARE(QApplication::focusWidget(), fx.field<QWidget>(QStringLiteral("edtCash")));

    // Each entry is typed and then left, so the page works on the same path a user takes.
    fx.typeAndLeave(QStringLiteral("edtCash"), QStringLiteral("10000"));
    fx.typeAndLeave(QStringLiteral("edtDebtInterest"), QStringLiteral("18"));
    fx.typeAndLeave(QStringLiteral("edtInvestmentReturn"), QStringLiteral("6"));
    // On the page the figures have no currency sign, and a negative shows with a minus sign,
    // unlike money2 in the data rows.
    QCOMPARE(fx.field<TEditField>(QStringLiteral("edtInvestment1"))->text(), QStringLiteral("10,600.00"));
    QCOMPARE(fx.field<TEditField>(QStringLiteral("edtDebt1"))->text(), QStringLiteral("11,800.00"));
    // 10000 × 1.18^8 = 37,588.59. The field name's lower case is used as it stands.
    QCOMPARE(fx.field<TEditField>(QStringLiteral("edtdebt8"))->text(), QStringLiteral("37,588.59"));
    QCOMPARE(fx.field<TEditField>(QStringLiteral("edtDifference10"))->text(), QStringLiteral("-34,429.88"));
    // Red and navy as they read on the result look.
    const QColor red = theme::ink(theme::Ink::Red, theme::activeCaption());
    // Both inks are taken against the active caption colour, so the comparison uses the exact
    // shade the page applies.
    const QColor navy = theme::ink(theme::Ink::Navy, theme::activeCaption());
    // At 18 % debt and a 6 % return every yearly difference is negative, so every difference field
    // must be red.
    for (int y = 1; y <= PayoffYears; ++y)
        QCOMPARE(textColour(fx.field<QWidget>(QStringLiteral("edtDifference%1").arg(y)), QPalette::Text), red);

    // Equal rates: every difference is zero, in navy.
    fx.typeAndLeave(QStringLiteral("edtInvestmentReturn"), QStringLiteral("18"));
    for (int y = 1; y <= PayoffYears; ++y) {
        auto* d = fx.field<TEditField>(QStringLiteral("edtDifference%1").arg(y));
        QCOMPARE(d->text(), QStringLiteral("0.00"));
        QCOMPARE(textColour(d, QPalette::Text), navy);
    }
    // Result fields only show figures; the user cannot type into them.
    QVERIFY(fx.field<TEditField>(QStringLiteral("edtInvestment5"))->isReadOnly());
}

// -------------------------------------------------------------- savings plan

void TestPlanning::calcFV_data()
{
    QTest::addColumn<double>("balance");
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("months");
    QTest::addColumn<double>("payment");
    QTest::addColumn<QString>("annuity");
    QTest::addColumn<QString>("expected");
    // Six percent a year is 0.5 % a month: 1000 × 1.005^12 = 1,061.68 and 100 × (1.005^12 − 1) /
    // 0.005 = 1,233.56, which together make 2,295.23.
    QTest::newRow("ordinary") << 1000.0 << 6.0 << 12 << 100.0 << "Ordinary" << "$2,295.23";
    // Under "Due" each payment earns one more month: 1,233.56 × 1.005 = 1,239.73, plus 1,061.68
    // gives 2,301.40.
    QTest::newRow("due") << 1000.0 << 6.0 << 12 << 100.0 << "Due" << "$2,301.40";
    // An empty annuity text gives the same figure as "Due".
    QTest::newRow("no annuity chosen counts as due") << 1000.0 << 6.0 << 12 << 100.0 << "" << "$2,301.40";
    // At a zero rate the result is the balance plus the payments: 1000 + 12 × 100.
    QTest::newRow("rate 0: balance plus payments") << 1000.0 << 0.0 << 12 << 100.0 << "Ordinary" << "$2,200.00";
    QTest::newRow("balance and payment 0") << 0.0 << 6.0 << 12 << 0.0 << "Due" << "$0.00";
    QTest::newRow("payments only") << 0.0 << 6.0 << 12 << 100.0 << "Ordinary" << "$1,233.56";
    QTest::newRow("balance only") << 1000.0 << 6.0 << 12 << 0.0 << "Ordinary" << "$1,061.68";
    // A negative month count discounts the balance: 1000 / 1.005^12 = 941.91.
    QTest::newRow("end before start") << 1000.0 << 6.0 << -12 << 0.0 << "Ordinary" << "$941.91";
}

void TestPlanning::calcFV()
{
    QFETCH(double, balance);
    QFETCH(double, rate);
    QFETCH(int, months);
    QFETCH(double, payment);
    QFETCH(QString, annuity);
    // The second argument is the compounding choice, as wholePeriodRoutes shows; the day count is
    // 0 here and the month count of 12 drives the result.
    const double v = CalcFV(QStringLiteral("Monthly 12"), QStringLiteral("Monthly 12"), balance, rate, months, payment, annuity, 0);
    QTEST(money2(v), "expected");
}

// Hand-worked: 1000, 100 a month, 12 % a year, 365 days: n = 12 periods of
// q = 1 %. Simple interest: 1000 × 1.12 + 100 × (12 + 0.01 × (0 + … + 11))
// = 2,386.00 (ordinary; payments at the end earn 0..11 periods) and
// 1120 + 100 × (12 + 0.01 × (1 + … + 12)) = 2,398.00 (due). Continuously:
// 1000 × e^0.12 + 100 × Σ e^(0.01 k), k = 0..11 or 1..12.
void TestPlanning::wholePeriodRoutes_data()
{
    QTest::addColumn<QString>("compounding");
    QTest::addColumn<QString>("annuity");
    QTest::addColumn<qint64>("days");
    QTest::addColumn<QString>("expected");
    QTest::newRow("simple, ordinary") << "Simple Interest" << "Ordinary" << qint64(365) << "$2,386.00";
    QTest::newRow("simple, due") << "Simple Interest" << "Due" << qint64(365) << "$2,398.00";
    QTest::newRow("continuously, ordinary") << "Continuously" << "Ordinary" << qint64(365) << "$2,396.10";
    QTest::newRow("continuously, due") << "Continuously" << "Due" << qint64(365) << "$2,408.85";
    // Thirty days is less than a twelfth of 365, so no whole period passes: no interest and no
    // payments, and the balance stays at 1,000.
    QTest::newRow("part period counts nothing") << "Simple Interest" << "Ordinary" << qint64(30) << "$1,000.00";
    // Over −365 days simple interest runs backwards, 1000 × (1 − 0.12) = 880, and even "Due" adds
    // no payment.
    QTest::newRow("end before start: no payments") << "Simple Interest" << "Due" << qint64(-365) << "$880.00";
}

void TestPlanning::wholePeriodRoutes()
{
    QFETCH(QString, compounding);
    QFETCH(QString, annuity);
    QFETCH(qint64, days);
    // The month count plays no part in these routes.
    const double v = CalcFV(QStringLiteral("Monthly 12"), compounding, 1000, 12, 99, 100, annuity, days);
    QTEST(money2(v), "expected");
}

void TestPlanning::monthsBetween_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<int>("months");
    // Only the calendar months count, not the days: March 2023 to April 2024 is 13, even though
    // the 1st comes before the 15th.
    QTest::newRow("15 March to 1 April next year") << QDate(2023, 3, 15) << QDate(2024, 4, 1) << 13;
    // A single day that crosses into the next month still counts as one month.
    QTest::newRow("31 March to 1 April") << QDate(2024, 3, 31) << QDate(2024, 4, 1) << 1;
    QTest::newRow("same month") << QDate(2024, 5, 1) << QDate(2024, 5, 31) << 0;
    // An end in an earlier month gives a negative count: from May 2024 back to November 2023 is
    // −6.
    QTest::newRow("end in an earlier month") << QDate(2024, 5, 1) << QDate(2023, 11, 30) << -6;
}

void TestPlanning::monthsBetween()
{
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QTEST(planning::monthsBetween(start, end), "months");
}

void TestPlanning::columnRatesAndHeadings_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("stepIndex");
    QTest::addColumn<QStringList>("headings");
    // Seven rates are centred on the entered one at index 3 and spaced by the chosen step: 0.2 − 3
    // × 0.25 = −0.55 up to 0.2 + 3 × 0.25 = 0.95. Each heading has two leading spaces, and
    // trailing zeros are trimmed.
    QTest::newRow("0.2 with step .25")
        << 0.2 << 3
        << QStringList{"  -0.55%", "  -0.3%", "  -0.05%", "  0.2%", "  0.45%", "  0.7%", "  0.95%"};
    // A step row with a third-like value shows its rates to four decimals, as in 7.3333 % and
    // 7.6667 %.
    QTest::newRow("8 with step .333")
        << 8.0 << 4 << QStringList{"  7%", "  7.3333%", "  7.6667%", "  8%", "  8.3333%", "  8.6667%", "  9%"};
    // With index −1 the test falls back to a default-built SavingsStep, and then all seven columns
    // carry the entered rate.
    QTest::newRow("8.25 with no step chosen")
        << 8.25 << -1 << QStringList{"  8.25%", "  8.25%", "  8.25%", "  8.25%", "  8.25%", "  8.25%", "  8.25%"};
}

void TestPlanning::columnRatesAndHeadings()
{
    QFETCH(double, rate);
    QFETCH(int, stepIndex);
    QFETCH(QStringList, headings);
    SavingsPlanInputs in;
    in.rate = rate;
    // stepAt gives an optional result; when it holds nothing, value_or supplies a default step, as
    // the "no step chosen" row expects.
    in.rateStep = stepAt(rateSteps(), stepIndex).value_or(SavingsStep{}).step;
    in.begin = QDate(2024, 1, 1);
    in.end = QDate(2025, 1, 1);
    const SavingsPlanTable t = savingsPlanTable(in);
    QStringList shown;
    for (const double r : t.rates)
        shown << savingsRateHeading(r);
    QCOMPARE(shown, headings);
    // The middle column holds the entered rate exactly, not a value rebuilt from the step.
    QCOMPARE(t.rates[3], rate);
}

void TestPlanning::savingsPageTable()
{
    test::MainWindowFixture fx;
    AppState& state = fx.window().state();
    fx.click(QStringLiteral("btnExploreASavingsPlan"));
    QCOMPARE(QApplication::focusWidget(), fx.field<QWidget>(QStringLiteral("edtFVBalance")));

    auto* grid = fx.field<TStringGrid>(QStringLiteral("grdFV"));
    // Column 0 and row 0 hold headings, which leaves 7 rate columns by 11 payment rows.
    QCOMPARE(grid->colCount(), 8);
    QCOMPARE(grid->rowCount(), 12);
    // The selection starts on the entered rate (rate index 3 sits in grid column 4) and on the
    // first payment row.
    QCOMPARE(grid->selectedColumn(), 4);
    QCOMPARE(grid->selectedRow(), 1);

    // Annuity item 0 is "Ordinary" (item 1 is clicked later as "Due"). Savings item 2 and interest
    // item 3 give the $50 and 1/4% steps that the state checks below expect.
    fx.field<TRadioGroup>(QStringLiteral("rgFVAnnuity"))->setItemIndex(0);
    fx.field<TRadioGroup>(QStringLiteral("rgFVSavings"))->setItemIndex(2);
    fx.field<TRadioGroup>(QStringLiteral("rgFVInterest"))->setItemIndex(3);
    // monthsBetween counts March 2024 to March 2025 as 12 months, which matches the 12 used in the
    // arithmetic check below.
    fx.field<QDateEdit>(QStringLiteral("dtpBeginDate"))->setDate(QDate(2024, 3, 15));
    fx.field<QDateEdit>(QStringLiteral("dtpEndDate"))->setDate(QDate(2025, 3, 1));
    fx.typeAndLeave(QStringLiteral("edtFVSavings"), QStringLiteral("100"));
    fx.typeAndLeave(QStringLiteral("edtFVInterest"), QStringLiteral("6"));
    fx.typeAndLeave(QStringLiteral("edtFVBalance"), QStringLiteral("1000"));

    // cell takes (column, row): cell(0, r) are payment headings and cell(c, 0) are rate headings.
    QCOMPARE(grid->cell(0, 0), QStringLiteral(" Savings / Rate"));
    QCOMPARE(grid->cell(0, 1), QStringLiteral(" $100"));
    // The last payment row is 100 + 10 × 50 = 600.
    QCOMPARE(grid->cell(0, 11), QStringLiteral(" $600"));
    // The first rate column is 6 − 3 × 0.25 = 5.25 %.
    QCOMPARE(grid->cell(1, 0), QStringLiteral("  5.25%"));
    QCOMPARE(grid->cell(4, 0), QStringLiteral("  6%"));
    // The selected cell matches the ordinary figure from calcFV: 1000 at 6 % with 100 a month over
    // 12 months.
    QCOMPARE(grid->cell(4, 1), QStringLiteral(" $2,295.23"));
    QCOMPARE(grid->cells().cellColor(4, 1), theme::yellow());
    // The model's index takes (row, column), the reverse of cell, so index(1, 4) is the same
    // selected cell, checked here for bold text.
    QVERIFY(grid->cells().data(grid->cells().index(1, 4), Qt::FontRole).value<QFont>().bold());
    QCOMPARE(state.SavingsPaymentStepText, QStringLiteral("$50"));
    QCOMPARE(state.SavingsRateStepText, QStringLiteral("1/4%"));
    // Every cell agrees with the arithmetic.
    for (int c = 1; c <= SavingsColumns; ++c)
        for (int r = 1; r <= SavingsRows; ++r) {
            // Column c steps the rate by a quarter point from 6 % at column 4, and row r steps the
            // payment by $50 from $100 at row 1.
            const double rate = 6 + (c - 4) * 0.25;
            const double payment = 100 + (r - 1) * 50;
            QCOMPARE(grid->cell(c, r), savingsValueCell(CalcFV(QStringLiteral("Monthly 12"), QStringLiteral("Monthly 12"), 1000, rate, 12, payment, QStringLiteral("Ordinary"), 0)));
        }

    // Clicking "Due" recomputes.
    fx.field<TRadioGroup>(QStringLiteral("rgFVAnnuity"))->button(1)->click();
    // This is the "Due" figure worked out in the calcFV rows.
    QCOMPARE(grid->cell(4, 1), QStringLiteral(" $2,301.40"));

    // No step chosen: the texts keep their last values, the rows do not step.
    fx.field<TRadioGroup>(QStringLiteral("rgFVSavings"))->setItemIndex(-1);
    QCOMPARE(state.SavingsPaymentStepText, QStringLiteral("$50"));
    // With no payment step, every row keeps the base payment, so even the last row's heading reads
    // $100.
    QCOMPARE(grid->cell(0, 11), QStringLiteral(" $100"));
}

void TestPlanning::continuousCompoundingAllowsOnlyOrdinary()
{
    test::MainWindowFixture fx;
    fx.click(QStringLiteral("btnExploreASavingsPlan"));
    auto* annuity = fx.field<TRadioGroup>(QStringLiteral("rgFVAnnuity"));
    auto* compounding = fx.field<QComboBox>(QStringLiteral("cbFVCompoundingFrequency"));
    // Both frequency combos stay hidden on the page, but the compounding combo still holds 12
    // choices that the page reads.
    QVERIFY(compounding->isHidden());
    QVERIFY(fx.field<QComboBox>(QStringLiteral("cbFVPaymentFrequency"))->isHidden());
    QCOMPARE(compounding->count(), 12);
    // "Due" is picked first so the test can see it forced back to "Ordinary".
    annuity->setItemIndex(1);

    // CalcFV itself computes a due figure under continuous compounding (see wholePeriodRoutes), so
    // the limit to "Ordinary" lives in the page, which shows it once the interest step changes.
    compounding->setCurrentText(QStringLiteral("Continuously"));
    fx.field<TRadioGroup>(QStringLiteral("rgFVInterest"))->setItemIndex(6);
    QCOMPARE(annuity->itemIndex(), 0);
    QVERIFY(!annuity->isEnabled());

    compounding->setCurrentText(QStringLiteral("Monthly 12"));
    fx.field<TRadioGroup>(QStringLiteral("rgFVInterest"))->setItemIndex(3);
    // Going back to a periodic choice enables the annuity group again.
    QVERIFY(annuity->isEnabled());
}

// A balance too large for the table: each error shows its message once,
// however the focus moves afterwards.
void TestPlanning::overflowShowsOneMessagePerError()
{
    test::MainWindowFixture fx;
    fx.click(QStringLiteral("btnExploreASavingsPlan"));
    fx.click(QStringLiteral("mnuResetSamples")); // ten years at 8.25 %
    // Messages from the sample reset are cleared, so only the ones caused by this test are
    // counted.
    test::dialogs().clear();
    // A 1 followed by 308 zeros is 1e308, near the largest double, so ten years of growth cannot
    // be held.
    fx.typeAndLeave(QStringLiteral("edtFVBalance"), QLatin1Char('1') + QString(308, QLatin1Char('0')));
    QCOMPARE(test::dialogs().messages.size(), 1);
    // The window is made active again after the message, and the focus moves before the next
    // entry.
    fx.activate();
    fx.typeAndLeave(QStringLiteral("edtFVSavings"), QStringLiteral("10"));
    // A new entry that overflows again is a new error, so exactly one more message appears.
    QCOMPARE(test::dialogs().messages.size(), 2);
    QCOMPARE(test::dialogs().messages.last(), TfrmMain::arithmeticErrorMessage());
}

// A date picker is left when the focus moves to another control; the window
// losing the focus to another window is no leaving.
void TestPlanning::datePickerComputesOnLeavingOnly()
{
    test::MainWindowFixture fx;
    fx.click(QStringLiteral("btnExploreASavingsPlan"));
    fx.typeAndLeave(QStringLiteral("edtFVSavings"), QStringLiteral("100"));
    auto* grid = fx.field<TStringGrid>(QStringLiteral("grdFV"));
    auto* end = fx.field<QDateEdit>(QStringLiteral("dtpEndDate"));
    // The picker must hold the focus, so that the focus-out events below come from it.
    end->setFocus();
    const QString before = grid->cell(4, 1);
    {
        // Blocking the picker's signals stops the date change itself from recomputing, so only
        // leaving the picker can change the grid.
        const QSignalBlocker quiet(end);
        end->setDate(end->date().addYears(5));
    }
    // A focus-out with ActiveWindowFocusReason stands for the whole window losing focus, which
    // must leave the grid as it was.
    QFocusEvent deactivated(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(end, &deactivated);
    QCOMPARE(grid->cell(4, 1), before);
    // A tab move to another control is a real leaving, so the end date five years later now
    // changes the cell.
    fx.field<QWidget>(QStringLiteral("edtFVInterest"))->setFocus(Qt::TabFocusReason);
    QVERIFY(grid->cell(4, 1) != before);
}

void TestPlanning::closingWithPickerFocusComputesNothing()
{
    // The fixture is held by a pointer so the test decides when the window closes and can count
    // the messages after that.
    auto fx = std::make_unique<test::MainWindowFixture>();
    fx->click(QStringLiteral("btnExploreASavingsPlan"));
    fx->click(QStringLiteral("mnuResetSamples"));
    // The overflowing balance means any recompute while closing would raise the arithmetic
    // message.
    fx->typeAndLeave(QStringLiteral("edtFVBalance"), QLatin1Char('1') + QString(308, QLatin1Char('0')));
    fx->activate();
    fx->field<QDateEdit>(QStringLiteral("dtpEndDate"))->setFocus();
    // Messages from the overflow entry are cleared, so the check sees only what closing produces.
    test::dialogs().clear();
    // Destroying the fixture closes the window while the picker still has the focus.
    fx.reset();
    // On failure, the messages that were shown are printed, joined by bars.
    QVERIFY2(test::dialogs().messages.isEmpty(), qPrintable(test::dialogs().messages.join(QLatin1Char('|'))));
}

// -------------------------------------------------------------------- budget

void TestPlanning::budgetBalances_data()
{
    // Each list fills the front of a fixed array in BudgetFigures, and the slots left over count
    // as zero, as the "all empty" row shows.
    QTest::addColumn<QList<double>>("incomes");
    QTest::addColumn<QList<double>>("expenses");
    QTest::addColumn<QList<double>>("debtReductions");
    QTest::addColumn<QString>("expenditureBalance");
    QTest::addColumn<QString>("budgetBalance");
    QTest::newRow("all empty") << QList<double>{} << QList<double>{} << QList<double>{} << "$0.00" << "$0.00";
    // Incomes total 4,400 and expenses 3,780, so the expenditure balance is 620; the debt
    // reductions of 500 leave a budget balance of 120.
    QTest::newRow("worked example")
        << QList<double>{3600, 800}
        << QList<double>{600, 600, 180, 180, 250, 200, 150, 250, 500, 200, 20, 300, 200, 150}
        << QList<double>{300, 200} << "$620.00" << "$120.00";
    // 1000 − 1100 = −100, and with no debt reductions the budget balance is the same.
    QTest::newRow("expenses above income") << QList<double>{1000, 0} << QList<double>{800, 300} << QList<double>{}
                                           << "($100.00)" << "($100.00)";
    // The 22nd expense is counted: 500 − 400 = 100, then 100 − 130 = −30.
    QTest::newRow("item 22 counts") << QList<double>{500, 0}
                                    << QList<double>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 400}
                                    << QList<double>{50, 80} << "$100.00" << "($30.00)";
}

void TestPlanning::budgetBalances()
{
    QFETCH(QList<double>, incomes);
    QFETCH(QList<double>, expenses);
    QFETCH(QList<double>, debtReductions);
    BudgetFigures f;
    std::copy(incomes.begin(), incomes.end(), f.incomes.begin());
    std::copy(expenses.begin(), expenses.end(), f.expenses.begin());
    std::copy(debtReductions.begin(), debtReductions.end(), f.debtReductions.begin());
    const BudgetBalances b = planning::budgetBalances(f);
    QTEST(amounts::currencyText(b.expenditureBalance, 15, 2), "expenditureBalance");
    QTEST(amounts::currencyText(b.budgetBalance, 15, 2), "budgetBalance");
}

void TestPlanning::budgetPageBalancesAndColours()
{
    test::MainWindowFixture fx;
    fx.click(QStringLiteral("btnCreateABudget"));
    QCOMPARE(QApplication::focusWidget(), fx.field<QWidget>(QStringLiteral("edtCABIncome1")));
    auto* expenditure = fx.field<QLabel>(QStringLiteral("lblExpenditureBalance"));
    auto* budget = fx.field<QLabel>(QStringLiteral("lblBudgetBalance"));
    // The normal ink is taken from the page itself, so a balance that is not negative must match
    // the page's own text colour.
    const QColor windowText = fx.field<QWidget>(QStringLiteral("pgCreateABudget"))->palette().color(QPalette::WindowText);
    // The balance labels are plain text, so their texts are shown literally and not read as rich
    // text.
    QCOMPARE(expenditure->textFormat(), Qt::PlainText);

    fx.typeAndLeave(QStringLiteral("edtCABIncome1"), QStringLiteral("1000"));
    fx.typeAndLeave(QStringLiteral("edtCABExpense13"), QStringLiteral("900"));
    fx.typeAndLeave(QStringLiteral("edtCABDebtReduction2"), QStringLiteral("150"));
    // 1000 − 900 = 100 for expenditure, then 100 − 150 = −50 for the budget, which turns red.
    QCOMPARE(expenditure->text(), QStringLiteral("$100.00"));
    QCOMPARE(budget->text(), QStringLiteral("($50.00)"));
    QCOMPARE(textColour(expenditure, QPalette::WindowText), windowText);
    QCOMPARE(textColour(budget, QPalette::WindowText), theme::red());

    fx.typeAndLeave(QStringLiteral("edtCABExpense1"), QStringLiteral("200"));
    // 1000 − 1100 = −100 makes the expenditure balance negative and red as well.
    QCOMPARE(expenditure->text(), QStringLiteral("($100.00)"));
    QCOMPARE(textColour(expenditure, QPalette::WindowText), theme::red());

    fx.typeAndLeave(QStringLiteral("edtCABIncome2"), QStringLiteral("400"));
    // 1400 − 1100 = 300, minus 150 gives 150, and the budget balance goes back to the page's ink.
    QCOMPARE(budget->text(), QStringLiteral("$150.00"));
    QCOMPARE(textColour(budget, QPalette::WindowText), windowText);
}

void TestPlanning::budgetEditModeAndRestore()
{
    test::MainWindowFixture fx;
    fx.click(QStringLiteral("btnCreateABudget"));
    auto* edit = fx.field<QPushButton>(QStringLiteral("btnEditBudgetLabels"));
    auto* restore = fx.field<QPushButton>(QStringLiteral("btnRestoreDefaultBudgetItems"));
    auto* item1 = fx.field<TEditField>(QStringLiteral("edtBudgetItem1"));
    auto* item22 = fx.field<TEditField>(QStringLiteral("edtBudgetItem22"));
    // The item names start from their built-in defaults.
    QCOMPARE(fx.field<TEditField>(QStringLiteral("edtBudgetItem11"))->text(), QStringLiteral("Pet Expenses"));
    QCOMPARE(item22->text(), QStringLiteral("Other"));

    // Locked: the names are read-only and Tab goes from the incomes to the
    // expense amounts.
    QVERIFY(item1->isReadOnly());
    QVERIFY(restore->isHidden());
    fx.field<QWidget>(QStringLiteral("edtCABIncome2"))->setFocus();
    // While the names are locked, Tab skips them and goes from the second income to the first
    // expense amount.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), fx.field<QWidget>(QStringLiteral("edtCABExpense1")));

    // Edit mode relabels the button, unlocks the names, shows the restore button and moves the
    // focus to the first name.
    edit->click();
    QCOMPARE(edit->text(), QStringLiteral("Lock Labels"));
    QVERIFY(!item1->isReadOnly());
    QVERIFY(!restore->isHidden());
    QCOMPARE(QApplication::focusWidget(), item1);
    fx.field<QWidget>(QStringLiteral("edtCABIncome2"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // In edit mode, Tab from the second income lands on the first item name.
    QCOMPARE(QApplication::focusWidget(), item1);

    fx.typeAndLeave(QStringLiteral("edtBudgetItem1"), QStringLiteral("Groceries"));
    QCOMPARE(item1->text(), QStringLiteral("Groceries"));
    // A debt item name changed from a file survives the restore.
    fx.field<TEditField>(QStringLiteral("edtDebtItem1"))->setText(QStringLiteral("Card Paydown"));
    // A changed 22nd name checks that restore covers the last expense item too.
    item22->setText(QStringLiteral("Gifts"));
    restore->click();
    // Restore puts every expense name back to its default; the debt names are left as they are, so
    // "Card Paydown" stays and the second debt name is still its default "Savings".
    QCOMPARE(item1->text(), QStringLiteral("Food"));
    QCOMPARE(item22->text(), QStringLiteral("Other"));
    QCOMPARE(fx.field<TEditField>(QStringLiteral("edtDebtItem1"))->text(), QStringLiteral("Card Paydown"));
    QCOMPARE(fx.field<TEditField>(QStringLiteral("edtDebtItem2"))->text(), QStringLiteral("Savings"));

    // A second click locks the names again and sends the focus to the first expense amount.
    edit->click();
    QCOMPARE(edit->text(), QStringLiteral("Edit Labels"));
    QVERIFY(item1->isReadOnly());
    QVERIFY(restore->isHidden());
    QCOMPARE(QApplication::focusWidget(), fx.field<QWidget>(QStringLiteral("edtCABExpense1")));
}

LARKSPAN_TEST_MAIN(TestPlanning)
#include "tst_planning.moc"
