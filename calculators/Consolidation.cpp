/*
 * Builds the consolidation page: three inputs for the new loan, three result labels, and a list of
 * debt::DebtEntries creditor rows with their totals. Entering the page pulls the ticked loan and
 * card sums from the sources set by setDebtSources into the amount field. FillDebtArray then fills
 * the list and, through CalcTotalPayment, stores the current total monthly payment in shared
 * state. CalculateConsolidation reads that stored total, so it must run after FillDebtArray. It
 * compares the total with the payment debt::compareConsolidation works out for the new loan.
 */
#include "calculators/Consolidation.h"

#include "calculators/DebtRows.h"
#include "calculators/SampleValues.h"
#include "kit/amounts/AmountText.h"
#include "kit/AppState.h"
#include "kit/EditField.h"
#include "kit/Hints.h"
#include "kit/Placed.h"
#include "kit/Pages.h"
#include "kit/Theme.h"

#include <QFrame>
#include <QLabel>

namespace larkspan {

namespace {

constexpr int kLeft = 12;
constexpr int kListLeft = 418;
constexpr int kCreditorWidth = 135;
constexpr int kAmountWidth = 104;
// The list columns sit side by side 4 px apart: balance at 418 + 135 + 4 = 557, payment at 557 +
// 104 + 4 = 665.
constexpr int kBalanceLeft = kListLeft + kCreditorWidth + 4;
constexpr int kPaymentLeft = kBalanceLeft + kAmountWidth + 4;
constexpr int kFirstListTop = 60;
constexpr int kListStep = 18;
// Rows step 18 px but are only 17 px high, leaving a 1 px gap between them.
constexpr int kListRowHeight = 17;

const QString kZeroAmount = QStringLiteral("$0.00");

// List amounts and result amounts differ only in the width argument they pass to currencyText.
QString listAmount(double value)
{
    return amounts::currencyText(value, 15, 2);
}

QString resultAmount(double value)
{
    return amounts::currencyText(value, 12, 2);
}

// The label starts as "$0.00" until CalculateConsolidation writes a result.
QLabel* boldCentred(QWidget* parent, const QString& name, int x, int y, int w, int h)
{
    QLabel* l = placeLabel(parent, kZeroAmount, {x, y, w, h}, Qt::AlignCenter, name);
    makeBold(l);
    return l;
}

} // namespace

ConsolidationPage::ConsolidationPage(ShellServices& shell, QWidget* parent)
    : CalculatorPage(shell, pages::Consolidation, parent)
{
    QLabel* intro = placeLabel(this, QStringLiteral("This calculator shows how much cash you can effectively free up each month by consolidating some "
                       "or all of your loans and credit card balances into a single consolidation loan.  The creditors "
                       "and balances listed below are those you chose to consider consolidating when you tallied your "
                       "loan and credit card debts."), {kLeft, 14, 380, 112}, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("lblECC"));
    intro->setFont(theme::font(10));
    intro->setWordWrap(true);
    buildInputs();
    buildResults();
    buildList();
}

void ConsolidationPage::buildInputs()
{
    struct Input {
        TEditField** field;
        FieldKind kind;
        const char* name;
        const char* caption;
    };
    // Each entry holds the address of its member pointer, so the loop can create the field and
    // store it in amount_, rate_ or term_.
    const std::array<Input, 3> inputs{{
        {&amount_, FieldKind::CentredMoney, "edtCCConsolidationTotal", "Amount Consolidated"},
        {&rate_, FieldKind::Rate, "edtCCInterestRate", "Interest Rate"},
        {&term_, FieldKind::Count, "edtCCTerm", "Term in Months"},
    }};
    // Inputs go at y = 124, 154 and 184, and tab order follows the same sequence.
    int top = 124;
    QWidget* previous = nullptr;
    for (const Input& in : inputs) {
        placeLabel(this, QLatin1String(in.caption), {kLeft + 40, top, 150, 21}, Qt::AlignRight | Qt::AlignVCenter);
        auto* f = new TEditField(in.kind, QLatin1String(in.name), this);
        f->setGeometry(kLeft + 200, top, 130, 21);
        connect(f, &TEditField::exited, this, &ConsolidationPage::CalculateConsolidation);
        if (previous)
            setTabOrder(previous, f);
        previous = f;
        *in.field = f;
        top += 30;
    }
    // This must come after the loop, because term_ stays null until the loop assigns it.
    term_->setMaxDigits(3);
    setHint(term_, QStringLiteral("Enter the term of your consolidation loan in months."));
}

void ConsolidationPage::buildResults()
{
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(kLeft, 222, 380, 4);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    placeLabel(this, QStringLiteral("Monthly Consolidation Loan Payment"), {kLeft, 244, 228, 21}, right);
    consolidationPayment_ = boldCentred(this, QStringLiteral("lblCCConsolidationPayment"), kLeft + 236, 244, 140, 21);
    placeLabel(this, QStringLiteral("Current Total Monthly Payments"), {kLeft, 274, 228, 21}, right);
    currentTotalPayment_ = boldCentred(this, QStringLiteral("lblCCCurrentTotalPayment"), kLeft + 236, 274, 140, 21);
    placeLabel(this, QStringLiteral("Reduction in Monthly Payment"), {kLeft, 304, 228, 21}, right);
    savings_ = boldCentred(this, QStringLiteral("lblCCMonthlyPaymentSavings"), kLeft + 236, 304, 140, 21);
}

void ConsolidationPage::buildList()
{
    makeBold(placeLabel(this, QStringLiteral("List of Debts to be Consolidated"), {kListLeft, 4, 355, 20}, Qt::AlignCenter));
    QLabel* c1 = debtui::caption(this, QStringLiteral("Creditor"), {kListLeft, 26, kCreditorWidth, 32});
    c1->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    debtui::caption(this, QStringLiteral("Balance"), {kBalanceLeft, 26, kAmountWidth, 32})->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    debtui::caption(this, QStringLiteral("Monthly Payment"), {kPaymentLeft, 26, kAmountWidth, 32})->setAlignment(Qt::AlignRight | Qt::AlignBottom);

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    for (int i = 1; i <= debt::DebtEntries; ++i) {
        const int top = kFirstListTop + (i - 1) * kListStep;
        ListRow& row = list_[i - 1];
        row.creditor = placeLabel(this, QStringLiteral("Creditor"), {kListLeft, top, kCreditorWidth, kListRowHeight}, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("lblCCCreditor%1").arg(i));
        row.balance = placeLabel(this, kZeroAmount, {kBalanceLeft, top, kAmountWidth, kListRowHeight}, right, QStringLiteral("lblCCBalance%1").arg(i));
        row.payment = placeLabel(this, kZeroAmount, {kPaymentLeft, top, kAmountWidth, kListRowHeight}, right, QStringLiteral("lblCCPayment%1").arg(i));
    }
    // The totals line sits 6 px below the last list row slot: 60 + DebtEntries × 18 + 6.
    const int totalsTop = kFirstListTop + debt::DebtEntries * kListStep + 6;
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    // The rule spans from the list's left edge to the right edge of the payment column: 665 + 104
    // − 418 = 351 px.
    rule->setGeometry(kListLeft, totalsTop - 5, kPaymentLeft + kAmountWidth - kListLeft, 4);
    makeBold(placeLabel(this, QStringLiteral("Totals"), {kListLeft, totalsTop, kCreditorWidth, 20}));
    totalBalance_ = placeLabel(this, kZeroAmount, {kBalanceLeft, totalsTop, kAmountWidth, 20}, right, QStringLiteral("lblCCTotalBalance"));
    totalPayment_ = placeLabel(this, kZeroAmount, {kPaymentLeft, totalsTop, kAmountWidth, 20}, right, QStringLiteral("lblCCTotalPayment"));
    makeBold(totalBalance_);
    makeBold(totalPayment_);
}

double ConsolidationPage::CalcTotalPayment(const debt::DebtArray& entries)
{
    const double total = debt::totalPayment(entries);
    // The total is also stored in shared state. CalculateConsolidation reads it from there, not
    // from this return value.
    state().CurrentTotalMonthlyPayment = total;
    return total;
}

void ConsolidationPage::FillDebtArray()
{
    // Without sources set, an empty DebtSources is used to build the list.
    const DebtSources sources = debtSources_ ? debtSources_() : DebtSources{};
    entries_ = debt::buildDebtArray(sources.cards, sources.loans);

    // Every list row is rewritten, so rows from an earlier fill never linger.
    for (std::size_t i = 0; i < list_.size(); ++i) {
        list_[i].creditor->setText(entries_[i].name);
        list_[i].payment->setText(listAmount(entries_[i].payment));
        list_[i].balance->setText(listAmount(entries_[i].balance));
    }
    totalBalance_->setText(listAmount(debt::CalcTotalBalance(entries_)));
    totalPayment_->setText(listAmount(CalcTotalPayment(entries_)));
}

void ConsolidationPage::CalculateConsolidation()
{
    // The term is read as a whole number of months. The current total comes from state, as last
    // stored by CalcTotalPayment.
    const debt::ConsolidationResult r
        = debt::compareConsolidation(amount_->value(), rate_->value(), term_->intValue(), state().CurrentTotalMonthlyPayment);
    consolidationPayment_->setText(resultAmount(r.payment));
    currentTotalPayment_->setText(resultAmount(r.currentTotal));
    savings_->setText(resultAmount(r.reduction));
}

void ConsolidationPage::enterPage()
{
    // The ticked sums of both tallies, as their Consolidate boxes keep them.
    if (debtSources_) {
        // The sums are refreshed only when sources are set. Otherwise the values already in state
        // are used.
        const DebtSources sources = debtSources_();
        state().TickedLoanSum = debt::tickedSum(sources.loans);
        state().TickedCardSum = debt::tickedSum(sources.cards);
    }
    // The amount field is overwritten on every entry with the sum of both ticked totals, replacing
    // any value typed earlier.
    amount_->setValue(state().TickedLoanSum + state().TickedCardSum);
    FillDebtArray();
    CalculateConsolidation();
    amount_->setFocus();
}

void ConsolidationPage::setDebtSources(std::function<DebtSources()> sources)
{
    debtSources_ = std::move(sources);
}

ValueSet ConsolidationPage::resetValues(ResetChoice choice) const
{
    return consolidationValues(choice);
}

void ConsolidationPage::recalculateAfterReset(ResetChoice)
{
    // The list is refilled before recomputing, so the comparison uses a freshly stored monthly
    // total. The amount field is not reloaded from the ticked sums here.
    FillDebtArray();
    CalculateConsolidation();
}

// The consolidation report: the loan's figures, then all 21 rows of the
// list (creditors, payments, balances), empty rows included.
std::optional<ReportDeclaration> ConsolidationPage::reportDeclaration() const
{
    static constexpr int N = debt::DebtEntries;
    // The three result rows print the labels as ValueFormat::Label, matching the text set by
    // CalculateConsolidation.
    static constexpr ReportRow Rows[] = {
        {"lblAmountConsolidated", "edtCCConsolidationTotal", ValueFormat::C15},
        {"lblInterestRate", "edtCCInterestRate", ValueFormat::G15Percent},
        {"lblTerm", "edtCCTerm", ValueFormat::Text},
        {"lblConsolidationLoanPayment", "lblCCConsolidationPayment", ValueFormat::Label},
        {"lblTotalMonthlyPayments", "lblCCCurrentTotalPayment", ValueFormat::Label},
        {"lblMonthlyReduction", "lblCCMonthlyPaymentSavings", ValueFormat::Label},
        {"lblCreditor", "lblCCCreditor", ValueFormat::Label, "", N},
        {"lblPayment", "lblCCPayment", ValueFormat::Label, "", N},
        {"lblBalance", "lblCCBalance", ValueFormat::Label, "", N},
    };
    ReportDeclaration report{QStringLiteral("frxConsiderConsolidation")};
    return report.add(Rows);
}

} // namespace larkspan
