/*
 * Builds the values a reset writes onto each page as ValueSets of control names and values, in a
 * zero form and a sample form. Pages with numbered fields first get a full range of zeros, and
 * then the samples are laid over the entries with the same names. The two tally pages write every
 * row, and rows past the samples are filled with a blank row. Small pages list only their table's
 * fields, each with its sample or with 0. The savings plan and payoff plan sets also take the
 * start-up date, which is written in both forms.
 */
#include "calculators/SampleValues.h"

#include "calculators/math/DebtMath.h"
#include "kit/amounts/Months.h"

#include <span>

namespace larkspan {

namespace {

// One amount, rate or count field and its sample value.
struct AmountSample {
    // The object name of the control the value is written to.
    const char* field;
    double value;
};

// One row of the loan tally.
struct LoanSample {
    const char* creditor;
    double borrowed;
    double ratePercent;
    int termYears;
    double monthlyPayment;
    double currentBalance;
    bool consolidate;
};

// One row of the credit card tally.
struct CardSample {
    const char* account;
    double balance;
    double ratePercent;
    double minimumPayment;
    bool consolidate;
};

// ------------------------------------------------------------ the samples

// Assets 355,560.00, liabilities 174,000.00: net worth 181,560.00.
constexpr AmountSample kNetWorthSamples[] = {
    {"edtAsset1", 148000},     {"edtAsset2", 45000},      {"edtAsset3", 4000},   {"edtAsset4", 5000},
    {"edtAsset5", 400},        {"edtAsset6", 500},        {"edtAsset7", 500},    {"edtAsset13", 160},
    {"edtAsset18", 143000},    {"edtAsset21", 5000},      {"edtAsset22", 4000},  {"edtLiability1", 81000},
    {"edtLiability2", 54000},  {"edtLiability13", 18000}, {"edtLiability15", 21000},
};

// Rows 1 to 4; the ticked "Lender 4" joins the two ticked cards in the
// consolidation sample.
constexpr LoanSample kLoanDebtSamples[] = {
    {"Lender 1", 91000, 5.5, 30, 516.69, 75111.90, false},
    {"Lender 2", 63000, 8.5, 5, 1292.41, 50590.70, false},
    {"Lender 3", 50000, 9, 5, 1037.92, 47996.29, false},
    {"Lender 4", 5000, 13, 2, 113.77, 3676.91, true},
};

// Both cards are ticked, and with the ticked "Lender 4" they make the consolidation total.
constexpr CardSample kCreditCardSamples[] = {
    {"Credit Card 1", 14000, 19.99, 500, true},
    {"Credit Card 2", 4500, 29.98, 200, true},
};

// The ticked sample debts: 14,000.00 + 4,500.00 + 3,676.91.
constexpr AmountSample kConsolidationSamples[] = {
    {"edtCCConsolidationTotal", 22176.91},
    {"edtCCInterestRate", 5.5},
    {"edtCCTerm", 60},
};

// Cash, the debt rate and the investment return, the last two in percent.
constexpr AmountSample kPayoffOrSaveSamples[] = {
    {"edtCash", 3000},
    {"edtDebtInterest", 19},
    {"edtInvestmentReturn", 8},
};

// The sample debts' own payments add up to 3,660.79 a month: 339.21 more
// goes to them in the avalanche order.
constexpr double kPayoffPlanSampleAmount = 4000;

constexpr AmountSample kSavingsPlanSamples[] = {
    {"edtFVBalance", 50000},
    {"edtFVSavings", 500},
    {"edtFVInterest", 8.25},
};

// Income 4,400.00, expenses 3,780.00, debt reduction 500.00.
constexpr AmountSample kBudgetSamples[] = {
    {"edtCABIncome1", 3600},         {"edtCABIncome2", 800},          {"edtCABExpense1", 600},
    {"edtCABExpense2", 600},         {"edtCABExpense3", 180},         {"edtCABExpense4", 180},
    {"edtCABExpense5", 250},         {"edtCABExpense6", 200},         {"edtCABExpense7", 150},
    {"edtCABExpense8", 250},         {"edtCABExpense9", 500},         {"edtCABExpense10", 200},
    {"edtCABExpense11", 20},         {"edtCABExpense12", 300},        {"edtCABExpense13", 200},
    {"edtCABExpense14", 150},        {"edtCABDebtReduction1", 300},   {"edtCABDebtReduction2", 200},
};

// ---------------------------------------------------------------- helpers

QString numbered(const char* prefix, int number)
{
    // ("edtAsset", 3) gives "edtAsset3".
    return QLatin1String(prefix) + QString::number(number);
}

// Fields prefix1 .. prefixN, all 0.
void appendZeroRange(ValueSet& set, const char* prefix, int count)
{
    // Numbering starts at 1, so count 24 writes prefix1 to prefix24.
    for (int k = 1; k <= count; ++k)
        set.append({numbered(prefix, k), 0.0});
}

// The fields of the table, each with its sample value or with 0.
ValueSet amounts(std::span<const AmountSample> table, ResetChoice choice)
{
    // The zero form keeps the same fields, each with 0, so both forms name the same controls.
    ValueSet set;
    for (const AmountSample& s : table)
        set.append({QLatin1String(s.field), choice == ResetChoice::Samples ? s.value : 0.0});
    return set;
}

// Puts the samples of the table in place of the values of the same fields.
void overlay(ValueSet& set, std::span<const AmountSample> table)
{
    // Only entries already in the set are replaced. A sample whose field the set lacks adds
    // nothing, so each table entry must fall inside the ranges made first; for example, edtAsset13
    // lies inside the 24-field asset range.
    for (const AmountSample& s : table)
        for (ControlSetting& c : set)
            if (c.control == QLatin1String(s.field))
                c.value = s.value;
}

void appendLoanRow(ValueSet& set, int k, const LoanSample& row)
{
    // Seven controls per row, all ending in the row number k: the creditor as text, five numbers,
    // and the tick as a bool.
    set.append({numbered("edtTDCreditor", k), QString::fromLatin1(row.creditor)});
    set.append({numbered("edtTDAmountBorrowed", k), row.borrowed});
    set.append({numbered("edtTDIR", k), row.ratePercent});
    // The term is stored in years, as a double like the other numbers.
    set.append({numbered("edtTDTerm", k), double(row.termYears)});
    set.append({numbered("edtTDPayment", k), row.monthlyPayment});
    set.append({numbered("edtTDCurrentBalance", k), row.currentBalance});
    set.append({numbered("chbTDConsolidate", k), row.consolidate});
}

void appendCardRow(ValueSet& set, int k, const CardSample& row)
{
    set.append({numbered("edtTCAccount", k), QString::fromLatin1(row.account)});
    set.append({numbered("edtTCBalance", k), row.balance});
    set.append({numbered("edtTCIR", k), row.ratePercent});
    set.append({numbered("edtTCMinimumPayment", k), row.minimumPayment});
    set.append({numbered("chbTCConsolidate", k), row.consolidate});
}

} // namespace

// ------------------------------------------------------------------ sets

ValueSet netWorthValues(ResetChoice choice)
{
    const bool samples = choice == ResetChoice::Samples;
    ValueSet set;
    appendZeroRange(set, "edtAsset", 24);
    appendZeroRange(set, "edtLiability", 24);
    if (samples)
        overlay(set, kNetWorthSamples);
    return set;
}

ValueSet loanDebtValues(ResetChoice choice)
{
    const bool samples = choice == ResetChoice::Samples;
    // The zero form uses an empty span, so every row takes the blank row below.
    const std::span<const LoanSample> rows = samples ? std::span<const LoanSample>(kLoanDebtSamples) : std::span<const LoanSample>();
    ValueSet set;
    for (int k = 1; k <= debt::LoanRows; ++k)
        appendLoanRow(set, k, k <= int(rows.size()) ? rows[k - 1] : LoanSample{"", 0, 0, 0, 0, 0, false});
    return set;
}

ValueSet creditCardDebtValues(ResetChoice choice)
{
    const bool samples = choice == ResetChoice::Samples;
    const std::span<const CardSample> rows = samples ? std::span<const CardSample>(kCreditCardSamples) : std::span<const CardSample>();
    ValueSet set;
    // Card rows are filled the same way as loan rows: the two samples, then blank rows up to
    // CardRows.
    for (int k = 1; k <= debt::CardRows; ++k)
        appendCardRow(set, k, k <= int(rows.size()) ? rows[k - 1] : CardSample{"", 0, 0, 0, false});
    // The hidden payment-plan values are 0 in both sets.
    for (const char* hidden : {"edtTCDebtFreeMinimum", "edtTCDebtFreeYears", "edtTCDebtFreeMonths"})
        set.append({QLatin1String(hidden), 0.0});
    return set;
}

ValueSet consolidationValues(ResetChoice choice)
{
    return amounts(kConsolidationSamples, choice);
}

ValueSet payoffOrSaveValues(ResetChoice choice)
{
    return amounts(kPayoffOrSaveSamples, choice);
}

ValueSet savingsPlanValues(ResetChoice choice, const QDate& today)
{
    const QString monthly = QStringLiteral("Monthly 12");
    ValueSet set = amounts(kSavingsPlanSamples, choice);
    // Both sets: a ten-year plan from the start-up date, monthly, ordinary
    // annuity, steps of 25 and .25.
    set.append({QStringLiteral("dtpBeginDate"), today});
    // 3652 days is 3650 plus two leap days, about ten years after the start date.
    set.append({QStringLiteral("dtpEndDate"), today.addDays(3652)});
    set.append({QStringLiteral("cbFVPaymentFrequency"), monthly});
    set.append({QStringLiteral("cbFVCompoundingFrequency"), monthly});
    set.append({QStringLiteral("rgFVAnnuity"), 0});
    set.append({QStringLiteral("rgFVSavings"), 1});
    set.append({QStringLiteral("rgFVInterest"), 3});
    return set;
}

ValueSet payoffPlanValues(ResetChoice choice, const QDate& today)
{
    // The sample picks item 1 of the order group, and the zero set picks item 0.
    const bool samples = choice == ResetChoice::Samples;
    // Both sets start with this month's payment and the tallies' own order.
    return {
        {QStringLiteral("edtPPMonthlyAmount"), samples ? kPayoffPlanSampleAmount : 0.0},
        {QStringLiteral("cbPPStartMonth"), months::shortName(today.month())},
        {QStringLiteral("edtPPStartYear"), double(today.year())},
        {QStringLiteral("rgPPOrder"), samples ? 1 : 0},
        {QStringLiteral("edtPPCustomOrder"), QString()},
    };
}

ValueSet budgetValues(ResetChoice choice)
{
    const bool samples = choice == ResetChoice::Samples;
    ValueSet set;
    // Two incomes, 22 expenses and two debt reductions, all zero; the samples then fill 14 of the
    // expenses.
    appendZeroRange(set, "edtCABIncome", 2);
    appendZeroRange(set, "edtCABExpense", 22);
    appendZeroRange(set, "edtCABDebtReduction", 2);
    if (samples)
        overlay(set, kBudgetSamples);
    return set;
}

} // namespace larkspan
