#pragma once
// The page "pgPayoffPlan": a plan out of debt. The household says how much
// it can put toward all its debts each month; the page plans paying the
// debts of the loan and card tallies off in three orders (smallest balance
// first, highest rate first, the user's own), beside paying each debt only
// its own payment, and shows when each plan is debt-free, the interest it
// costs and saves, when each debt is paid off, the plan month by month and
// a chart of the total still owed.
//
// The debts are read afresh from the tallies whenever the page is entered,
// through a source the main window installs: the page never reaches the
// tally pages itself.

#include "calculators/math/PayoffPlanMath.h"
#include "kit/CalculatorPage.h"
#include "kit/chart/Chart.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace larkspan {

class TChartView;
class TEditField;
class TRadioGroup;
class TStringGrid;

class PayoffPlanPage : public CalculatorPage {
    Q_OBJECT
public:
    // The rows of the two tallies, in row order, as the plan reads them:
    // creditor, current balance, rate and monthly (or minimum) payment.
    struct DebtSources {
        std::vector<payoffplan::TallyRow> loans;
        std::vector<payoffplan::TallyRow> cards;
    };

    PayoffPlanPage(ShellServices& shell, QWidget* parent = nullptr);

    void setDebtSources(std::function<DebtSources()> sources);

    // Reads the debts afresh from the tallies.
    void ReadDebts();
    // Plans the three orders and the baseline from the page's inputs and
    // shows the results, the debts, the month-by-month grid and the chart.
    void CalculatePayoffPlan();

    void enterPage() override;
    ValueSet resetValues(ResetChoice choice) const override;
    void recalculateAfterReset(ResetChoice choice) override;
    void calculationFileApplied() override;
    std::optional<ReportDeclaration> reportDeclaration() const override;
    // The debts while their tab shows; else the plan month by month, which
    // the chart draws.
    std::optional<PageTable> tableForExport() const override;

    // What the last calculation planned.
    const payoffplan::PlanInputs& planInputs() const { return inputs_; }
    const payoffplan::PlanSet& plans() const { return plans_; }
    payoffplan::Order chosenOrder() const;

private:
    void buildInputs();
    void buildResults();
    void buildTabs();
    void chainTabOrder();

    // The monthly amount was left: a refused amount is said in a box.
    void monthlyAmountLeft();
    // Moves the debt selected in the list one place up or down in the
    // user's own order.
    void moveSelectedDebt(int step);

    payoffplan::MonthYear startMonth();
    void showComparison();
    void showDebts();
    void showMonths();
    void showChart();
    void showMessage(const QString& text, bool warning);

    TEditField* amount_ = nullptr;
    QComboBox* startMonth_ = nullptr;
    TEditField* startYear_ = nullptr;
    TRadioGroup* order_ = nullptr;
    TEditField* customOrder_ = nullptr; // hidden: the user's order as text
    QLabel* paymentsSum_ = nullptr;
    QLabel* message_ = nullptr;
    TStringGrid* comparison_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    TChartView* chart_ = nullptr;
    TStringGrid* debtList_ = nullptr;
    QPushButton* moveUp_ = nullptr;
    QPushButton* moveDown_ = nullptr;
    TStringGrid* months_ = nullptr;

    std::function<DebtSources()> debtSources_;
    QStringList keys_; // the tally row of each debt ("L3", "C2")
    payoffplan::PlanInputs inputs_;
    payoffplan::PlanSet plans_;
    // The chart as shown, shared with the report that prints it.
    std::shared_ptr<const chart::ChartData> chartData_;
};

} // namespace larkspan
