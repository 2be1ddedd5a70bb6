/*
 * Builds and runs the loan tally page: an intro line, rows of loan fields from the shared tally
 * builder, three result labels, and a button that only emits payoffPlanRequested. Leaving any
 * field runs CalcTallyDebts, which recomputes total debt, principal paid and average rate through
 * debt::tallyLoans and then emits rowsChanged. Clicking a Consolidate box stores the ticked-loan
 * sum in the shared state. Other pages read the rows through loanRows, debtSources and planRows.
 */
#include "calculators/LoanDebt.h"

#include "calculators/DebtRows.h"
#include "calculators/SampleValues.h"
#include "kit/amounts/AmountText.h"
#include "kit/Application.h"
#include "kit/AppState.h"
#include "kit/EditField.h"
#include "kit/Hints.h"
#include "kit/Placed.h"
#include "kit/Pages.h"
#include "kit/Theme.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace larkspan {

namespace {

// Positions in each row's field vector. Each must match its entry's index in Columns, since
// buildRows picks fields by them.
constexpr std::size_t Creditor = 0, Borrowed = 1, Rate = 2, Term = 3, Payment = 4, Balance = 5;
// The fields of one loan row, left to right; the Tab key follows this order.
constexpr debtui::RowColumn Columns[] = {
    {"edtTDCreditor", "Creditor", FieldKind::Name, 206, false, "", 0},
    {"edtTDAmountBorrowed", "Amount Borrowed", FieldKind::Money, 104, true, "", 0},
    {"edtTDIR", "Interest Rate", FieldKind::Rate, 76, true, "Enter the interest rate of this loan.", 0},
    {"edtTDTerm", "Term (Years)", FieldKind::Count, 76, false, "Enter the term of this mortgage loan in years.", 3},
    {"edtTDPayment", "Monthly Payment", FieldKind::Money, 104, true, "", 0},
    {"edtTDCurrentBalance", "Current Balance", FieldKind::Money, 104, true, "", 0},
};
// Rows start at x 14 with a gap of 4, captions at y 40, the first row at y 78 and 24 pixels per
// row. The six columns put the Consolidate column at 14 + 210 + 108 + 80 + 80 + 108 + 108 = 708,
// and each box at 708 + (76 - 14) / 2 = 739.
constexpr debtui::RowLayout Layout{14, 4, 40, 78, 24, 21, 76, "chbTDConsolidate"};

constexpr int kLeft = 14;
// This is a fixed y, unlike the card page, which derives it from the row count; the button sits 40
// pixels below it.
constexpr int kTotalsTop = 398;

} // namespace

LoanDebtPage::LoanDebtPage(ShellServices& shell, QWidget* parent) : CalculatorPage(shell, pages::LoanDebt, parent)
{
    QLabel* intro = placeLabel(this,
        QStringLiteral("This calculator collects information about each of your loans and then shows you a snapshot of your debt load."),
        {kLeft, 10, 760, 24}, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("lblMQ"));
    intro->setFont(theme::font(10));
    // The text wraps if it does not fit the 760-pixel width.
    intro->setWordWrap(true);
    buildRows();
    buildTotals();
    QPushButton* plan = placeButton(this, QStringLiteral("Plan Your Way Out of Debt"), {kLeft, kTotalsTop + 40, 220, 28},
                                    QStringLiteral("btnTDPayoffPlan"));
    setHint(plan, QStringLiteral("Plan Your Way Out of Debt| Plan paying off your loans and cards ..."));
    // The page only raises the signal; handleErrors wraps the handler.
    connect(plan, &QPushButton::clicked, this, handleErrors([this] { Q_EMIT payoffPlanRequested(); }));
}

void LoanDebtPage::buildRows()
{
    const debtui::TallyRows built = debtui::buildTallyRows(this, Columns, debt::LoanRows, Layout);
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        const std::vector<TEditField*>& fields = built.fields[k];
        // Fields are picked by the index constants, and the box comes from the same row of the
        // builder.
        rows_[k] = Row{fields[Creditor], fields[Borrowed], fields[Rate], fields[Term], fields[Payment], fields[Balance],
                       built.boxes[k]};
        for (TEditField* f : fields)
            connect(f, &TEditField::exited, this, &LoanDebtPage::CalcTallyDebts);
        // A box click only updates the ticked-loan sum; the results are not recomputed.
        connect(built.boxes[k], &QCheckBox::clicked, this, handleErrors([this] { AccumulateDebtConsolidation(); }));
    }
}

void LoanDebtPage::buildTotals()
{
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    placeLabel(this, QStringLiteral("Average Interest Rate:"), {kLeft, kTotalsTop, 136, 20}, right);
    averageRate_ = debtui::redResult(this, QStringLiteral("lblTDAverageInterestRate"), QStringLiteral("99.99%"), {kLeft + 140, kTotalsTop, 70, 20});
    placeLabel(this, QStringLiteral("Total Principal Paid: "), {230, kTotalsTop, 130, 20}, right);
    principalPaid_ = debtui::redResult(this, QStringLiteral("lblTDPrincipalPaid"), QStringLiteral("$000,000,000.00"), {364, kTotalsTop, 130, 20});
    placeLabel(this, QStringLiteral("Total Debt Balance: "), {500, kTotalsTop, 130, 20}, right);
    totalDebt_ = debtui::redResult(this, QStringLiteral("lblTDTotalDebt"), QStringLiteral("$000,000,000.00"), {634, kTotalsTop, 140, 20});
}

// Returns amount borrowed, rate and current balance: the three values the tally reads from each
// row.
std::array<debt::LoanRow, debt::LoanRows> LoanDebtPage::loanRows() const
{
    std::array<debt::LoanRow, debt::LoanRows> out{};
    for (std::size_t k = 0; k < rows_.size(); ++k)
        out[k] = debt::LoanRow{rows_[k].borrowed->value(), rows_[k].rate->value(), rows_[k].balance->value()};
    return out;
}

// There is one entry per row, empty rows included; the loan's monthly payment stands as its
// payment.
std::vector<payoffplan::TallyRow> LoanDebtPage::planRows() const
{
    std::vector<payoffplan::TallyRow> out;
    for (const Row& r : rows_)
        out.push_back({r.creditor->text().toStdString(), r.balance->value(), r.rate->value(), r.payment->value()});
    return out;
}

std::array<debt::DebtSource, debt::LoanRows> LoanDebtPage::debtSources() const
{
    std::array<debt::DebtSource, debt::LoanRows> out{};
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        const Row& r = rows_[k];
        // Uses the same field order as the card page's sources, with the monthly payment in place
        // of the minimum payment.
        out[k] = debt::DebtSource{r.creditor->text(), r.payment->value(), r.balance->value(), r.consolidate->isChecked()};
    }
    return out;
}

void LoanDebtPage::CalcTallyDebts()
{
    const auto rows = loanRows();
    const debt::LoanTally tally = debt::tallyLoans(rows);
    totalDebt_->setText(amounts::currencyText(tally.totalDebt, 15, 2));
    principalPaid_->setText(amounts::currencyText(tally.principalPaid, 15, 2));
    averageRate_->setText(amounts::percentTextFixed(tally.averageRate, 3));
    // Emitted after the labels are written, on every tally.
    Q_EMIT rowsChanged();
}

void LoanDebtPage::AccumulateDebtConsolidation()
{
    const auto sources = debtSources();
    // Counts whatever boxes are ticked at click time, read through debtSources.
    state().TickedLoanSum = debt::tickedSum(sources);
}

void LoanDebtPage::enterPage()
{
    // This also emits rowsChanged, as every tally does.
    CalcTallyDebts();
    rows_[0].creditor->setFocus();
}

ValueSet LoanDebtPage::resetValues(ResetChoice choice) const
{
    return loanDebtValues(choice);
}

void LoanDebtPage::recalculateAfterReset(ResetChoice)
{
    // Also refreshes the consolidation list.
    CalcTallyDebts();
}

// The loan debt report: every row, used or not, column by column, then the
// three results as the page shows them.
std::optional<ReportDeclaration> LoanDebtPage::reportDeclaration() const
{
    // Each field column carries N, the loan row count. The term is reported as text, not in a
    // number format.
    static constexpr int N = debt::LoanRows;
    static constexpr ReportRow Rows[] = {
        {"lblCreditor", "edtTDCreditor", ValueFormat::Text, "", N},
        {"lblAmountBorrowed", "edtTDAmountBorrowed", ValueFormat::C12, "", N},
        {"lblIR", "edtTDIR", ValueFormat::G12Percent, "", N},
        {"lblTerm", "edtTDTerm", ValueFormat::Text, "", N},
        {"lblPayment", "edtTDPayment", ValueFormat::C12, "", N},
        {"lblCurrentBalance", "edtTDCurrentBalance", ValueFormat::C12, "", N},
        {"lblAverageInterestRate", "lblTDAverageInterestRate", ValueFormat::Label, "Average Interest Rate :  "},
        {"lblPrincipalPaid", "lblTDPrincipalPaid", ValueFormat::Label, "Total Principal Paid :  "},
        {"lblTotalDebt", "lblTDTotalDebt", ValueFormat::Label, "Total Debt Balance :  "},
    };
    ReportDeclaration report{QStringLiteral("frxTallyYourLoanDebt")};
    return report.add(Rows);
}

} // namespace larkspan
