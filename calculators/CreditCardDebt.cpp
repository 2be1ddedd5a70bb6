/*
 * Builds and runs the credit card tally page: rows of account fields from the shared tally
 * builder, two result labels under them, a hidden group of payment-plan fields, and a button that
 * only emits payoffPlanRequested. Leaving any field re-runs TallyCreditCardDebts, which recomputes
 * the average rate and total debt through debt::tallyCards. Clicking a Consolidate box instead
 * stores the ticked-card sum in the shared application state. Other pages read the rows through
 * cardRows, debtSources and planRows rather than through the shown results. Entering the page and
 * resetting it both re-run the tally, so the labels match the fields.
 */
#include "calculators/CreditCardDebt.h"

#include "calculators/DebtRows.h"
#include "calculators/SampleValues.h"
#include "kit/amounts/AmountText.h"
#include "kit/Application.h"
#include "kit/AppState.h"
#include "kit/EditField.h"
#include "kit/Hints.h"
#include "kit/Placed.h"
#include "kit/Pages.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace larkspan {

namespace {

// Positions in each row's field vector. Each must equal the index of its entry in Columns, because
// buildRows picks the row's fields by these numbers.
constexpr std::size_t Account = 0, Balance = 1, Rate = 2, MinimumPayment = 3;
// The fields of one card row, left to right; the Tab key follows this order.
constexpr debtui::RowColumn Columns[] = {
    {"edtTCAccount", "Credit Card Account", FieldKind::Name, 249, false, "", 0},
    {"edtTCBalance", "Current Balance", FieldKind::Money, 110, false, "", 0},
    {"edtTCIR", "Interest Rate", FieldKind::Rate, 88, false, "Enter the interest rate of this loan.", 0},
    {"edtTCMinimumPayment", "Minimum Monthly Payment", FieldKind::Money, 121, false, "", 0},
};
constexpr int kLeft = 60;
constexpr int kFirstRowTop = 64;
constexpr int kRowStep = 24;
constexpr int kFieldHeight = 21;
// Rows start at x 60 with 4 pixels between columns, captions at y 24, the first row at y 64 and 24
// pixels per row. The Consolidate column is 80 wide and its left edge comes to 60 + 253 + 114 + 92
// + 125 = 644.
constexpr debtui::RowLayout Layout{kLeft, 4, 24, kFirstRowTop, kRowStep, kFieldHeight, 80, "chbTCConsolidate"};
// This is the top of the slot after the last row plus a 20-pixel gap, so the totals move down as
// the row count grows.
constexpr int kTotalsTop = kFirstRowTop + debt::CardRows * kRowStep + 20;
// Below the (hidden) payment-plan group, level with the loan page's button.
constexpr int kPlanButtonTop = 440;

} // namespace

CreditCardDebtPage::CreditCardDebtPage(ShellServices& shell, QWidget* parent)
    : CalculatorPage(shell, pages::CreditCardDebt, parent)
{
    buildRows();
    buildTotals();
    buildPaymentPlans();
    QPushButton* plan = placeButton(this, QStringLiteral("Plan Your Way Out of Debt"), {kLeft, kPlanButtonTop, 220, 28},
                                    QStringLiteral("btnTCPayoffPlan"));
    setHint(plan, QStringLiteral("Plan Your Way Out of Debt| Plan paying off your loans and cards ..."));
    // The page only raises the signal; whatever shows the payoff plan listens for it. handleErrors
    // wraps the handler.
    connect(plan, &QPushButton::clicked, this, handleErrors([this] { Q_EMIT payoffPlanRequested(); }));
}

void CreditCardDebtPage::buildRows()
{
    const debtui::TallyRows built = debtui::buildTallyRows(this, Columns, debt::CardRows, Layout);
    // rows_ and the builder both have debt::CardRows entries, so built.fields[k] and
    // built.boxes[k] exist for each k.
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        const std::vector<TEditField*>& fields = built.fields[k];
        rows_[k] = Row{fields[Account], fields[Balance], fields[Rate], fields[MinimumPayment], built.boxes[k]};
        for (TEditField* f : fields)
            connect(f, &TEditField::exited, this, &CreditCardDebtPage::TallyCreditCardDebts);
        // A box click only updates the ticked-card sum; the displayed totals stay as they are.
        connect(built.boxes[k], &QCheckBox::clicked, this, handleErrors([this] { AccumulateCreditCardConsolidation(); }));
    }
}

void CreditCardDebtPage::buildTotals()
{
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    placeLabel(this, QStringLiteral("Average Interest Rate:"), {kLeft, kTotalsTop, 136, 20}, right);
    // The design text stands until the first tally replaces it.
    averageRate_ = debtui::redResult(this, QStringLiteral("lblTCAverageInterestRate"), QStringLiteral("99.99%"), {kLeft + 140, kTotalsTop, 80, 20});
    placeLabel(this, QStringLiteral("Total Debt Balance: "), {330, kTotalsTop, 150, 20}, right);
    totalDebt_ = debtui::redResult(this, QStringLiteral("lblTCTotalDebt"), QStringLiteral("$000,000,000.00"), {484, kTotalsTop, 150, 20});
}

// Three values of a payment-plan comparison that the page keeps (the
// settings file stores them) but never shows.
void CreditCardDebtPage::buildPaymentPlans()
{
    auto* group = new QGroupBox(QStringLiteral("  Compare 3 Types of Payment Plans  "), this);
    group->setObjectName(QStringLiteral("gbTCPaymentPlans"));
    // The group is placed 40 pixels under the totals and hidden at the end of this method, so its
    // fields hold values but are not shown.
    group->setGeometry(kLeft, kTotalsTop + 40, 580, 90);

    placeLabel(group, QStringLiteral("Minimum Payment"), {12, 24, 120, 20});
    auto* minimum = new TEditField(FieldKind::Money, QStringLiteral("edtTCDebtFreeMinimum"), group);
    minimum->setGeometry(12, 48, 110, kFieldHeight);
    placeLabel(group, QStringLiteral("Years"), {140, 24, 80, 20});
    auto* years = new TEditField(FieldKind::Count, QStringLiteral("edtTCDebtFreeYears"), group);
    // Years take up to three digits and months up to two; both show a grey 0 while empty.
    years->setMaxDigits(3);
    years->setZeroPlaceholder(true);
    years->setGeometry(140, 48, 60, kFieldHeight);
    placeLabel(group, QStringLiteral("Months"), {220, 24, 80, 20});
    auto* months = new TEditField(FieldKind::Count, QStringLiteral("edtTCDebtFreeMonths"), group);
    months->setMaxDigits(2);
    months->setZeroPlaceholder(true);
    months->setGeometry(220, 48, 60, kFieldHeight);
    for (TEditField* f : {minimum, years, months})
        connect(f, &TEditField::exited, this, &CreditCardDebtPage::TallyCreditCardDebts);
    group->hide();
}

// Only balance and rate feed the tally; account and minimum payment are left out.
std::array<debt::CardRow, debt::CardRows> CreditCardDebtPage::cardRows() const
{
    std::array<debt::CardRow, debt::CardRows> out{};
    for (std::size_t k = 0; k < rows_.size(); ++k)
        out[k] = debt::CardRow{rows_[k].balance->value(), rows_[k].rate->value()};
    return out;
}

// There is one entry per row, empty rows included, with the minimum payment standing as the
// payment. The account text is converted to std::string.
std::vector<payoffplan::TallyRow> CreditCardDebtPage::planRows() const
{
    std::vector<payoffplan::TallyRow> out;
    for (const Row& r : rows_)
        out.push_back({r.account->text().toStdString(), r.balance->value(), r.rate->value(), r.minimumPayment->value()});
    return out;
}

// The Consolidate box's state travels with each row, so the reader picks out the ticked rows
// itself.
std::array<debt::DebtSource, debt::CardRows> CreditCardDebtPage::debtSources() const
{
    std::array<debt::DebtSource, debt::CardRows> out{};
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        const Row& r = rows_[k];
        out[k] = debt::DebtSource{r.account->text(), r.minimumPayment->value(), r.balance->value(), r.consolidate->isChecked()};
    }
    return out;
}

void CreditCardDebtPage::TallyCreditCardDebts()
{
    const auto rows = cardRows();
    const debt::CardTally tally = debt::tallyCards(rows);
    // The rate is shown with three decimals, and the total as a 15-wide currency text with two
    // decimals.
    averageRate_->setText(amounts::percentTextFixed(tally.averageRate, 3));
    totalDebt_->setText(amounts::currencyText(tally.totalDebt, 15, 2));
}

void CreditCardDebtPage::AccumulateCreditCardConsolidation()
{
    const auto sources = debtSources();
    // The sum is computed from debtSources, so it counts whatever boxes are ticked at click time.
    // It is written to shared state, not to a label on this page.
    state().TickedCardSum = debt::tickedSum(sources);
}

void CreditCardDebtPage::enterPage()
{
    // Refreshes the results before focus goes to the first account field.
    TallyCreditCardDebts();
    rows_[0].account->setFocus();
}

ValueSet CreditCardDebtPage::resetValues(ResetChoice choice) const
{
    return creditCardDebtValues(choice);
}

void CreditCardDebtPage::recalculateAfterReset(ResetChoice)
{
    // The choice does not matter here; the tally reads the fields as they were reset.
    TallyCreditCardDebts();
}

// The credit card report: every account, column by column, then the two
// results as the page shows them.
std::optional<ReportDeclaration> CreditCardDebtPage::reportDeclaration() const
{
    // Each field column carries N, the tally's row count; the two label entries carry none.
    static constexpr int N = debt::CardRows;
    static constexpr ReportRow Rows[] = {
        {"lblCreditor", "edtTCAccount", ValueFormat::Text, "", N},
        {"lblBalance", "edtTCBalance", ValueFormat::C12, "", N},
        {"lblIR", "edtTCIR", ValueFormat::G12Percent, "", N},
        {"lblMinimumPayment", "edtTCMinimumPayment", ValueFormat::C12, "", N},
        {"lblAverageInterestRate", "lblTCAverageInterestRate", ValueFormat::Label, "Average Interest Rate :  "},
        {"lblTotalDebt", "lblTCTotalDebt", ValueFormat::Label, "Total Debt Balance :  "},
    };
    ReportDeclaration report{QStringLiteral("frxTallyYourCreditCardDebt")};
    return report.add(Rows);
}

} // namespace larkspan
