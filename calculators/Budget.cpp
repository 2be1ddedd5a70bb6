/*
 * Builds the budget page: two income amounts, the expense item names with their amounts laid out
 * in two columns, two debt-reduction items, and two bold balance labels. Leaving any amount field
 * runs CalculateBudget. CalculateBudget gathers every amount into planning::BudgetFigures, passes
 * it to planning::budgetBalances, and colours and formats the two results it gets back. The Edit
 * Labels button toggles mode_ between Locked and Editing, which unlocks the item names and shows
 * the restore button. reportDeclaration tells the budget report which captions and fields to
 * print.
 */
#include "calculators/Budget.h"

#include "kit/amounts/AmountText.h"
#include "calculators/SampleValues.h"
#include "kit/Application.h"
#include "kit/EditField.h"
#include "kit/Placed.h"
#include "kit/Pages.h"
#include "kit/Theme.h"

#include <QLabel>
#include <QPushButton>

namespace larkspan {

namespace {

constexpr int RowStep = 23;
constexpr int NameWidth = 160;
constexpr int AmountWidth = 100;
constexpr int FieldHeight = 21;
constexpr int LeftNameLeft = 24;
constexpr int RightNameLeft = 404;
constexpr int Gap = 5;
constexpr int IncomeTop = 84;
// The expense list starts two income rows plus a 10 px gap below IncomeTop: 84 + 46 + 10 = 140.
constexpr int LeftExpensesTop = IncomeTop + 2 * RowStep + 10;
constexpr int LeftColumnItems = 12;

// Where the name field of expense item k (1-based) lies.
QPoint expenseRowOrigin(int k)
{
    // Items 1 to 12 fill the left column under the incomes. Later items restart at IncomeTop in
    // the right column. For example, k = 1 gives (24, 140), k = 12 gives (24, 393), and k = 13
    // gives (404, 84).
    if (k <= LeftColumnItems)
        return {LeftNameLeft, LeftExpensesTop + (k - 1) * RowStep};
    return {RightNameLeft, IncomeTop + (k - LeftColumnItems - 1) * RowStep};
}

// Window-text colour for a balance of 0 or more, red below.
void colourBalance(QLabel* label, double value, const QColor& windowText)
{
    // A zero balance counts as non-negative, so it keeps the normal text colour.
    setTextColour(label, value >= 0 ? windowText : theme::red());
}

} // namespace

BudgetPage::BudgetPage(ShellServices& shell, QWidget* parent) : CalculatorPage(shell, pages::Budget, parent)
{
    buildPage();
}

void BudgetPage::buildPage()
{
    auto* intro = placeLabel(
        this,
        QStringLiteral("A budget is a list of your expected income and expenses during a given time period.  A budget is a "
                       "planning document which allows you to anticipate your financial future and make plans accordingly.  "
                       "The goal is to have a balanced budget.  If your income exceeds expenditures, the surplus can be used to "
                       "reduce debt or may be saved.  Use this calculator to create a budget that helps you plan your finances."),
        QRect(20, 10, 747, 64), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("lblBudgetIntro"));
    // Word wrap lets the long text break over the 64 px high rectangle instead of running off its
    // 747 px width.
    intro->setWordWrap(true);

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // The amount column sits just right of the name column: 24 + 160 + 5 = 189.
    const int amountLeft = LeftNameLeft + NameWidth + Gap;
    placeLabel(this, QStringLiteral("Primary Income"), QRect(LeftNameLeft, IncomeTop, NameWidth, FieldHeight), right,
               QStringLiteral("lblPrimaryIncome"));
    placeLabel(this, QStringLiteral("Secondary Income"), QRect(LeftNameLeft, IncomeTop + RowStep, NameWidth, FieldHeight), right,
               QStringLiteral("lblSecondaryIncome"));
    for (int i = 0; i < 2; ++i) {
        incomes_[i] = new TEditField(FieldKind::Money, QStringLiteral("edtCABIncome%1").arg(i + 1), this);
        incomes_[i]->setGeometry(amountLeft, IncomeTop + i * RowStep, AmountWidth, FieldHeight);
    }

    // Each item name field starts with the default name of the same index.
    // btnRestoreDefaultBudgetItemsClick uses the same list to put the names back.
    const auto defaults = planning::defaultBudgetItems();
    for (int k = 1; k <= planning::BudgetExpenseItems; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        const QPoint at = expenseRowOrigin(k);
        itemNames_[i] = new TEditField(FieldKind::Label, QStringLiteral("edtBudgetItem%1").arg(k), this);
        itemNames_[i]->setText(QString(defaults[i]));
        itemNames_[i]->setGeometry(at.x(), at.y(), NameWidth, FieldHeight);
        expenses_[i] = new TEditField(FieldKind::Money, QStringLiteral("edtCABExpense%1").arg(k), this);
        expenses_[i]->setGeometry(at.x() + NameWidth + Gap, at.y(), AmountWidth, FieldHeight);
    }

    const int rightAmountLeft = RightNameLeft + NameWidth + Gap;
    // The balance line sits 12 px below the tenth right-hand row slot: 84 + 230 + 12 = 326. The
    // debt rows follow at 361 and the budget balance at 419.
    const int balanceTop = IncomeTop + 10 * RowStep + 12;
    makeBold(placeLabel(this, QStringLiteral("Balance of Income to Expenditures:"),
                        QRect(RightNameLeft - 60, balanceTop, NameWidth + 60, FieldHeight), right, QStringLiteral("lblExpenditureLabel")));
    // The label starts empty. The CalculateBudget call at the end of buildPage gives it its first
    // text.
    lblExpenditureBalance_ = placeLabel(this, QString(), QRect(rightAmountLeft, balanceTop, 190, FieldHeight),
                                        Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("lblExpenditureBalance"));
    makeBold(lblExpenditureBalance_);

    const int debtTop = balanceTop + RowStep + 12;
    const QLatin1StringView debtNames[] = {QLatin1StringView("Debt Reduction"), QLatin1StringView("Savings")};
    for (int i = 0; i < 2; ++i) {
        debtItems_[i] = new TEditField(FieldKind::Label, QStringLiteral("edtDebtItem%1").arg(i + 1), this);
        debtItems_[i]->setText(QString(debtNames[i]));
        debtItems_[i]->setGeometry(RightNameLeft, debtTop + i * RowStep, NameWidth, FieldHeight);
        debtReductions_[i] = new TEditField(FieldKind::Money, QStringLiteral("edtCABDebtReduction%1").arg(i + 1), this);
        debtReductions_[i]->setGeometry(rightAmountLeft, debtTop + i * RowStep, AmountWidth, FieldHeight);
    }

    const int budgetTop = debtTop + 2 * RowStep + 12;
    makeBold(placeLabel(this, QStringLiteral("Budget Balance:"), QRect(RightNameLeft - 60, budgetTop, NameWidth + 60, FieldHeight),
                        right, QStringLiteral("lblBalanceLabel")));
    lblBudgetBalance_ = placeLabel(this, QString(), QRect(rightAmountLeft, budgetTop, 190, FieldHeight),
                                   Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("lblBudgetBalance"));
    makeBold(lblBudgetBalance_);

    // The buttons go 16 px below the twelfth left-column row: 140 + 276 + 16 = 432.
    const int buttonTop = LeftExpensesTop + LeftColumnItems * RowStep + 16;
    btnEditBudgetLabels_ = new QPushButton(QStringLiteral("Edit Labels"), this);
    btnEditBudgetLabels_->setObjectName(QStringLiteral("btnEditBudgetLabels"));
    btnEditBudgetLabels_->setFocusPolicy(Qt::ClickFocus);
    btnEditBudgetLabels_->setGeometry(LeftNameLeft, buttonTop, 110, 27);
    btnRestoreDefaultBudgetItems_ = new QPushButton(QStringLiteral("Restore Default Budget Items"), this);
    btnRestoreDefaultBudgetItems_->setObjectName(QStringLiteral("btnRestoreDefaultBudgetItems"));
    btnRestoreDefaultBudgetItems_->setGeometry(LeftNameLeft + 120, buttonTop, 200, 27);
    // Hidden until the names are unlocked. btnEditBudgetLabelsClick shows and hides it together
    // with the lock state.
    btnRestoreDefaultBudgetItems_->hide();

    // Tab order: incomes, item names (only reachable while editing: locked
    // names take no Tab focus), expense amounts, debt reductions.
    QWidget* previous = incomes_[0];
    // Each call links the previous widget to the next one and moves on. The order therefore
    // follows the call sequence. The debt item name fields are left out of the chain.
    const auto chain = [&previous](QWidget* next) {
        setTabOrder(previous, next);
        previous = next;
    };
    chain(incomes_[1]);
    for (TEditField* f : itemNames_)
        chain(f);
    for (TEditField* f : expenses_)
        chain(f);
    for (TEditField* f : debtReductions_)
        chain(f);

    // Only the money fields trigger a recompute. Editing an item name never changes a balance.
    for (TEditField* f : incomes_)
        connect(f, &TEditField::exited, this, &BudgetPage::CalculateBudget);
    for (TEditField* f : expenses_)
        connect(f, &TEditField::exited, this, &BudgetPage::CalculateBudget);
    for (TEditField* f : debtReductions_)
        connect(f, &TEditField::exited, this, &BudgetPage::CalculateBudget);
    connect(btnEditBudgetLabels_, &QPushButton::clicked, this, handleErrors([this] { btnEditBudgetLabelsClick(); }));
    connect(btnRestoreDefaultBudgetItems_, &QPushButton::clicked, this,
            handleErrors([this] { btnRestoreDefaultBudgetItemsClick(); }));
    // Fills both balance labels once at build time, so they never show blank before the first
    // edit.
    CalculateBudget();
}

void BudgetPage::CalculateBudget()
{
    // Every income, expense and debt-reduction value is copied in by index. The arrays on the page
    // and in BudgetFigures must therefore have matching sizes.
    planning::BudgetFigures figures;
    for (std::size_t i = 0; i < incomes_.size(); ++i)
        figures.incomes[i] = incomes_[i]->value();
    for (std::size_t i = 0; i < expenses_.size(); ++i)
        figures.expenses[i] = expenses_[i]->value();
    for (std::size_t i = 0; i < debtReductions_.size(); ++i)
        figures.debtReductions[i] = debtReductions_[i]->value();
    const planning::BudgetBalances b = planning::budgetBalances(figures);

    // The palette is read on every call, so a positive balance follows the current palette rather
    // than a colour fixed at build time.
    const QColor windowText = palette().color(QPalette::WindowText);
    colourBalance(lblExpenditureBalance_, b.expenditureBalance, windowText);
    colourBalance(lblBudgetBalance_, b.budgetBalance, windowText);
    lblExpenditureBalance_->setText(amounts::currencyText(b.expenditureBalance, 15, 2));
    lblBudgetBalance_->setText(amounts::currencyText(b.budgetBalance, 15, 2));
}

void BudgetPage::btnEditBudgetLabelsClick()
{
    // The new state is decided from the old mode: Locked switches to Editing and any other mode
    // switches to Locked. The button text, the restore button's visibility and the focus all
    // follow that one flag.
    const bool editing = mode_ == LabelMode::Locked;
    for (TEditField* f : itemNames_)
        f->setLabelEditable(editing);
    btnEditBudgetLabels_->setText(editing ? QStringLiteral("Lock Labels") : QStringLiteral("Edit Labels"));
    btnRestoreDefaultBudgetItems_->setVisible(editing);
    mode_ = editing ? LabelMode::Editing : LabelMode::Locked;
    // Focus moves to the first name while editing. When locking, it goes to the first expense
    // amount, because locked names take no Tab focus.
    if (editing)
        itemNames_[0]->setFocus();
    else
        expenses_[0]->setFocus();
}

void BudgetPage::btnRestoreDefaultBudgetItemsClick()
{
    // Only the expense item names are restored. The debt item names and all amounts keep their
    // current values.
    const auto defaults = planning::defaultBudgetItems();
    for (std::size_t i = 0; i < itemNames_.size(); ++i)
        itemNames_[i]->setText(QString(defaults[i]));
}

ValueSet BudgetPage::resetValues(ResetChoice choice) const
{
    // The reset values come from budgetValues for the chosen ResetChoice.
    return budgetValues(choice);
}

void BudgetPage::recalculateAfterReset(ResetChoice)
{
    // The item names and the edit mode stay as they are.
    CalculateBudget();
}

void BudgetPage::enterPage()
{
    // Recomputed on entry so the balances match the fields before the user edits anything.
    CalculateBudget();
    incomes_[0]->setFocus();
}

// The budget report. The total income is the one value computed for
// printing (from the two fields, whether or not the page has recomputed);
// the balance lines join each balance's caption and value as shown.
std::optional<ReportDeclaration> BudgetPage::reportDeclaration() const
{
    static constexpr int Items = planning::BudgetExpenseItems;
    static constexpr ReportRow Incomes[] = {
        {"lblPrimaryIncome", "edtCABIncome1", ValueFormat::C10},
        {"lblSecondaryIncome", "edtCABIncome2", ValueFormat::C10},
    };
    // The base names are the same prefixes that buildPage numbers from 1, such as edtCABExpense
    // and edtBudgetItem. Items and 2 match the number of fields built for each prefix.
    static constexpr ReportRow Rows[] = {
        {"lblExpense", "edtCABExpense", ValueFormat::C10, "", Items},
        {"lblDebtReduction", "edtCABDebtReduction", ValueFormat::C10, "", 2},
        {"lblItem", "edtBudgetItem", ValueFormat::Text, "", Items},
        {"lblDebtItem", "edtDebtItem", ValueFormat::Text, "", 2},
    };
    // The caption label is looked up by object name. If it is not found, the line becomes just
    // four spaces and the value text.
    const auto captionPair = [this](const char* caption, const QLabel* value) {
        const auto* label = child<QLabel>(QLatin1String(caption));
        return (label ? label->text() : QString()) + QStringLiteral("    ") + value->text();
    };
    ReportDeclaration report{QStringLiteral("frxCreateABudget")};
    // The total income is summed here from the two fields' current values. It therefore reflects
    // the fields even if CalculateBudget has not run since the last edit.
    return report.add(Incomes)
        .add(QStringLiteral("lblTotalIncome"), incomes_[0]->value() + incomes_[1]->value(), ValueFormat::C10)
        .add(Rows)
        .add(QStringLiteral("lblIncomeExpenditureBalance"), captionPair("lblExpenditureLabel", lblExpenditureBalance_),
             ValueFormat::Label)
        .add(QStringLiteral("lblBudgetBalance"), captionPair("lblBalanceLabel", lblBudgetBalance_), ValueFormat::Label);
}

} // namespace larkspan
