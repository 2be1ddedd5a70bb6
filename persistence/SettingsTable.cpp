/*
 * Builds the one table of settings keys that reading and writing the settings file walk through.
 * Each entry records its section, key, value type, default text and where the value lives: either
 * a member of the shared state (through a StateValue tag) or a named page control with its kind of
 * binding. A small builder remembers the current section, so every entry belongs to the last
 * section() call made before it, and the order of calls decides both sections and entry order.
 * settingsTable() builds the table on its first call and hands out that same vector afterwards.
 */
#include "persistence/SettingsTable.h"

#include "calculators/math/PlanningMath.h"

namespace larkspan {

namespace {

// Appends entries to a vector it holds by reference, so the builder must not outlive that vector;
// its only state besides the vector is the current section name.
class TableBuilder {
public:
    explicit TableBuilder(QVector<SettingsKey>& keys) : keys_(keys) {}

    // Changes the section only for entries added from now on; entries already appended keep the
    // section they were given.
    void section(const QString& name) { section_ = name; }

    // An entry bound to a member of the shared state: it has no control name, and the tag picks
    // the member that the StateValues helpers read and set.
    void state(const QString& key, IniType type, const QString& def, StateValue value)
    {
        keys_.append({section_, key, type, def, Binding::State, {}, value});
    }
    void control(const QString& key, IniType type, const QString& def, Binding binding, const QString& name,
                 Direction direction = Direction::ReadWrite)
    {
        // StateValue::None marks this entry as bound to a control, not to the shared state; the
        // direction defaults to ReadWrite unless the caller passes WriteOnly or ReadOnly.
        keys_.append({section_, key, type, def, binding, name, StateValue::None, direction});
    }
    void field(const QString& key, IniType type, const QString& def, const QString& name)
    {
        // A plain field entry, always ReadWrite, since control() is called without a direction.
        control(key, type, def, Binding::Field, name);
    }
    // key1..keyN into name1..nameN.
    void numbered(const QString& key, int count, IniType type, const QString& def, Binding binding, const QString& name)
    {
        // Counts from 1, so key "Asset", count 3 and name "edtAsset" add Asset1→edtAsset1,
        // Asset2→edtAsset2 and Asset3→edtAsset3; a count of 0 adds nothing.
        for (int i = 1; i <= count; ++i)
            control(key + QString::number(i), type, def, binding, name + QString::number(i));
    }

private:
    // Owned by the caller; every entry lands here in call order.
    QVector<SettingsKey>& keys_;
    // Empty until the first section() call, so any entry added before that call would have no
    // section.
    QString section_;
};

// Returns the entries section by section in the order written below. The same key can appear in
// several sections (Term, InterestRate, Loan) because an entry is identified by its section and
// key together.
QVector<SettingsKey> buildTable()
{
    using enum IniType;
    QVector<SettingsKey> keys;
    TableBuilder t(keys);
    // Shared default texts: `zero` for numbers and ticks, and `none`, a default-constructed
    // QString, for keys given no default.
    const QString zero = QStringLiteral("0");
    const QString none;

    t.section(QStringLiteral("GeneralValues"));
    // Kept as an Integer although the state member is a truth value: setNumber turns any nonzero
    // number into true and number() gives back 1 or 0.
    t.state(QStringLiteral("DefaultValueSet"), Integer, QStringLiteral("1"), StateValue::UseSampleValues);
    t.state(QStringLiteral("Loan"), Real, QStringLiteral("50000"), StateValue::StoredLoan);
    t.state(QStringLiteral("Interest"), Real, QStringLiteral("8.75"), StateValue::StoredInterest);
    t.state(QStringLiteral("Term"), Integer, QStringLiteral("60"), StateValue::StoredTerm);
    t.state(QStringLiteral("Payment"), Real, QStringLiteral("1031.86"), StateValue::StoredPayment);
    t.state(QStringLiteral("Month"), Integer, QStringLiteral("1"), StateValue::StoredMonth);
    t.state(QStringLiteral("Year"), Integer, QStringLiteral("2010"), StateValue::StoredYear);
    t.state(QStringLiteral("Downpayment"), Real, QStringLiteral("20000"), StateValue::StoredDownpayment);
    // A Truth key defaulting to "0", which setNumber reads as false.
    t.state(QStringLiteral("Run"), Truth, zero, StateValue::FirstRunDone);
    t.state(QStringLiteral("LastUpdate"), DateTime, none, StateValue::LastUpdate);

    t.section(QStringLiteral("Networth"));
    // Adds 24 asset keys (Asset1..Asset24 into edtAsset1..edtAsset24), then 24 liability keys the
    // same way.
    t.numbered(QStringLiteral("Asset"), 24, Real, zero, Binding::Field, QStringLiteral("edtAsset"));
    t.numbered(QStringLiteral("Liability"), 24, Real, zero, Binding::Field, QStringLiteral("edtLiability"));
    // The totals are kept for whoever reads the file; they are computed
    // again, never read back.
    t.control(QStringLiteral("Assets"), Text, none, Binding::Label, QStringLiteral("lblNWAssets"), Direction::WriteOnly);
    t.control(QStringLiteral("Liabilities"), Text, none, Binding::Label, QStringLiteral("lblNWLiabilities"), Direction::WriteOnly);
    t.control(QStringLiteral("Networth"), Text, none, Binding::Label, QStringLiteral("lblNWNetworth"), Direction::WriteOnly);

    t.section(QStringLiteral("TallyLoanDebt"));
    // Thirteen creditor rows of seven keys each, 91 entries in all; row 3, for example, gives
    // Creditor3→edtTDCreditor3 up to Consolidate3→chbTDConsolidate3.
    for (int i = 1; i <= 13; ++i) {
        const QString n = QString::number(i);
        t.field(QStringLiteral("Creditor") + n, Text, none, QStringLiteral("edtTDCreditor") + n);
        t.field(QStringLiteral("AmountBorrowed") + n, Real, zero, QStringLiteral("edtTDAmountBorrowed") + n);
        t.field(QStringLiteral("InterestRate") + n, Real, zero, QStringLiteral("edtTDIR") + n);
        t.field(QStringLiteral("Term") + n, Integer, zero, QStringLiteral("edtTDTerm") + n);
        t.field(QStringLiteral("Payment") + n, Real, zero, QStringLiteral("edtTDPayment") + n);
        t.field(QStringLiteral("CurrentBalance") + n, Real, zero, QStringLiteral("edtTDCurrentBalance") + n);
        // The consolidate choice is a tick box holding a Truth value, unlike the row's edit
        // fields.
        t.control(QStringLiteral("Consolidate") + n, Truth, zero, Binding::Tick, QStringLiteral("chbTDConsolidate") + n);
    }

    t.section(QStringLiteral("TallyCreditCardDebt"));
    // Eight card accounts of five keys each, 40 entries; the key names repeat those of the loan
    // section but live in their own section.
    for (int i = 1; i <= 8; ++i) {
        const QString n = QString::number(i);
        t.field(QStringLiteral("Account") + n, Text, none, QStringLiteral("edtTCAccount") + n);
        t.field(QStringLiteral("CurrentBalance") + n, Real, zero, QStringLiteral("edtTCBalance") + n);
        t.field(QStringLiteral("InterestRate") + n, Real, zero, QStringLiteral("edtTCIR") + n);
        t.field(QStringLiteral("MinimumPayment") + n, Real, zero, QStringLiteral("edtTCMinimumPayment") + n);
        t.control(QStringLiteral("Consolidate") + n, Truth, zero, Binding::Tick, QStringLiteral("chbTCConsolidate") + n);
    }
    t.field(QStringLiteral("DebtFreeMinimum"), Real, zero, QStringLiteral("edtTCDebtFreeMinimum"));
    t.field(QStringLiteral("DebtFreeYears"), IntegerAsReal, zero, QStringLiteral("edtTCDebtFreeYears"));
    t.field(QStringLiteral("DebtFreeMonths"), IntegerAsReal, zero, QStringLiteral("edtTCDebtFreeMonths"));

    t.section(QStringLiteral("ConsiderConsolidation"));
    t.field(QStringLiteral("ConsolidationTotal"), Real, zero, QStringLiteral("edtCCConsolidationTotal"));
    t.field(QStringLiteral("InterestRate"), Real, zero, QStringLiteral("edtCCInterestRate"));
    t.field(QStringLiteral("Term"), Integer, zero, QStringLiteral("edtCCTerm"));

    t.section(QStringLiteral("CompareConsolidationLoans"));
    t.field(QStringLiteral("Loan"), Real, zero, QStringLiteral("edtLoan"));
    // The frequency is taken from a box's text, not from an item index, and starts as "Monthly".
    t.control(QStringLiteral("Frequency"), Text, QStringLiteral("Monthly"), Binding::BoxText, QStringLiteral("cbFrequency"));
    t.field(QStringLiteral("Interest"), Real, zero, QStringLiteral("edtInterest"));
    t.field(QStringLiteral("Term"), Integer, zero, QStringLiteral("edtTerm"));
    t.field(QStringLiteral("Payment"), Real, zero, QStringLiteral("edtPayment"));
    // The choice is stored as an Integer item index, starting at 0.
    t.control(QStringLiteral("Calculate"), Integer, zero, Binding::ChosenItem, QStringLiteral("rgCalculate"));

    t.section(QStringLiteral("Amortization"));
    // Unlike the net-worth totals, these label entries go through control() without a direction,
    // so they default to ReadWrite.
    const QString money0 = QStringLiteral("$0.00");
    t.control(QStringLiteral("Loan"), Text, money0, Binding::Label, QStringLiteral("lblAmortizationLoan"));
    t.control(QStringLiteral("Rate"), Text, QStringLiteral("0.0000%"), Binding::Label, QStringLiteral("lblAmortizationRate"));
    t.control(QStringLiteral("Term"), Text, QStringLiteral("60"), Binding::Label, QStringLiteral("lblAmortizationTerm"));
    t.control(QStringLiteral("Frequency"), Text, QStringLiteral("Monthly"), Binding::Label, QStringLiteral("lblAmortizationFrequency"));
    t.control(QStringLiteral("Payment"), Text, money0, Binding::Label, QStringLiteral("lblAmortizationPayment"));
    t.control(QStringLiteral("PaymentTI"), Text, money0, Binding::Label, QStringLiteral("lblAmortizationPaymentTI"));
    t.control(QStringLiteral("PaymentPITI"), Text, money0, Binding::Label, QStringLiteral("lblAmortizationPaymentPITI"));
    t.control(QStringLiteral("InterestPaid"), Text, money0, Binding::Label, QStringLiteral("lblAmortizationInterestPaid"));
    t.control(QStringLiteral("TotalTIPaid"), Text, money0, Binding::Label, QStringLiteral("lblAmortizationTotalTIPaid"));
    t.control(QStringLiteral("TotalPaid"), Text, money0, Binding::Label, QStringLiteral("lblAmortizationTotalPaid"));
    // The month is kept as the box's text and starts as "Jan"; the year beside it is an Integer
    // field.
    t.control(QStringLiteral("Month"), Text, QStringLiteral("Jan"), Binding::BoxText, QStringLiteral("cbMonth"));
    t.field(QStringLiteral("Year"), Integer, QStringLiteral("2010"), QStringLiteral("edtYear"));

    t.section(QStringLiteral("PayoffOrSave"));
    t.field(QStringLiteral("Cash"), Real, zero, QStringLiteral("edtCash"));
    t.field(QStringLiteral("DebtInterest"), Real, zero, QStringLiteral("edtDebtInterest"));
    t.field(QStringLiteral("InvestmentReturn"), Real, zero, QStringLiteral("edtInvestmentReturn"));
    t.numbered(QStringLiteral("Investment"), 10, Real, zero, Binding::Field, QStringLiteral("edtInvestment"));
    // Written as a loop rather than numbered(), because numbered() would give every control the
    // same name stem.
    for (int i = 1; i <= 10; ++i)
        // The eighth debt field's name is spelt in lower case on its page.
        t.field(QStringLiteral("Debt") + QString::number(i), Real, zero,
                (i == 8 ? QStringLiteral("edtdebt") : QStringLiteral("edtDebt")) + QString::number(i));
    t.numbered(QStringLiteral("Difference"), 10, Real, zero, Binding::Field, QStringLiteral("edtDifference"));

    t.section(QStringLiteral("FutureValue"));
    t.field(QStringLiteral("Savings"), Real, zero, QStringLiteral("edtFVSavings"));
    t.field(QStringLiteral("Balance"), Real, zero, QStringLiteral("edtFVBalance"));
    // A working value of the savings plan that start-up clears again.
    t.control(QStringLiteral("Term"), Integer, zero, Binding::None, {}, Direction::ReadOnly);
    t.field(QStringLiteral("Interest"), Real, zero, QStringLiteral("edtFVInterest"));
    t.control(QStringLiteral("CompoundingFrequency"), Text, QStringLiteral("Monthly 12"), Binding::BoxText, QStringLiteral("cbFVCompoundingFrequency"));
    t.control(QStringLiteral("PaymentFrequency"), Text, QStringLiteral("Monthly 12"), Binding::BoxText, QStringLiteral("cbFVPaymentFrequency"));
    // Both dates are DateTime values with no default text, bound to date pickers.
    t.control(QStringLiteral("BeginDate"), DateTime, none, Binding::DatePicker, QStringLiteral("dtpBeginDate"));
    t.control(QStringLiteral("EndDate"), DateTime, none, Binding::DatePicker, QStringLiteral("dtpEndDate"));
    t.control(QStringLiteral("Annuity"), Integer, zero, Binding::ChosenItem, QStringLiteral("rgFVAnnuity"));
    t.control(QStringLiteral("SavingsIncrement"), Integer, zero, Binding::ChosenItem, QStringLiteral("rgFVSavings"));
    // This group starts at item 3 while the other two groups of the page start at 0.
    t.control(QStringLiteral("InterestIncrement"), Integer, QStringLiteral("3"), Binding::ChosenItem, QStringLiteral("rgFVInterest"));

    t.section(QStringLiteral("Budget"));
    t.field(QStringLiteral("Income1"), Real, zero, QStringLiteral("edtCABIncome1"));
    t.field(QStringLiteral("Income2"), Real, zero, QStringLiteral("edtCABIncome2"));
    t.numbered(QStringLiteral("Expense"), 22, Real, zero, Binding::Field, QStringLiteral("edtCABExpense"));
    t.field(QStringLiteral("DebtReduction1"), Real, zero, QStringLiteral("edtCABDebtReduction1"));
    t.field(QStringLiteral("DebtReduction2"), Real, zero, QStringLiteral("edtCABDebtReduction2"));
    // The label defaults come from the planning list, position i - 1 for key i, so that list must
    // hold at least BudgetExpenseItems entries.
    const auto defaultItems = planning::defaultBudgetItems();
    for (int i = 1; i <= planning::BudgetExpenseItems; ++i)
        t.field(QStringLiteral("Label") + QString::number(i), Text, QString(defaultItems[std::size_t(i - 1)]),
                QStringLiteral("edtBudgetItem") + QString::number(i));

    // The payoff plan's inputs; calculation files carry the same keys. An
    // empty month or a year of 0 stands for this month.
    t.section(QStringLiteral("PayoffPlan"));
    t.field(QStringLiteral("MonthlyAmount"), Real, zero, QStringLiteral("edtPPMonthlyAmount"));
    // The start month is box text with no default and the start year defaults to 0.
    t.control(QStringLiteral("StartMonth"), Text, none, Binding::BoxText, QStringLiteral("cbPPStartMonth"));
    t.field(QStringLiteral("StartYear"), Integer, zero, QStringLiteral("edtPPStartYear"));
    t.control(QStringLiteral("Order"), Integer, zero, Binding::ChosenItem, QStringLiteral("rgPPOrder"));
    t.field(QStringLiteral("CustomOrder"), Text, none, QStringLiteral("edtPPCustomOrder"));
    // The vector is returned by value once it has been filled.
    return keys;
}

} // namespace

// The function-local static is built on the first call only; every later call returns a reference
// to that same vector, which stays valid for the rest of the run.
const QVector<SettingsKey>& settingsTable()
{
    static const QVector<SettingsKey> table = buildTable();
    return table;
}

} // namespace larkspan
