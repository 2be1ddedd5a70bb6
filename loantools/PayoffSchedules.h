#pragma once
// The page "pgAmortization": the payoff schedule of the loan scenario that
// a double-click on the loan spread table chose, as a monthly and an annual
// grid and a chart (ScheduleViews), with a panel that adds prepayments and
// a line that says what they save. It builds the main window's one
// TMortgage (AppState::Schedule) and keeps the prepayments by payment number
// in the main window's hidden memo memPrepayments.

#include "engine/Rw_mortgage.h"
#include "loantools/math/Scenario.h"
#include "kit/CalculatorPage.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace larkspan {

class ExtraPaymentPanel;
class ScheduleViews;
class TEditField;
class TStringGrid;

class AmortizationPage : public CalculatorPage, public TMortgageObserver {
    Q_OBJECT
public:
    AmortizationPage(ShellServices& shell, QWidget* parent = nullptr);
    void SetupAmort();
    void CreatePrepaymentList();
    void sizeGridColumnsToContents();
    // Hides the extra-payment panel if it shows and runs its cancel action;
    // true when it was showing.
    bool closeExtraPanel();
    void CalcAmortization();
    void FillGrdMonthlyAmortization();
    void FillGrdAnnualAmortization();
    void FormatAmortizationGrids();
    void btnCancelClick();
    // The zero restore of the schedule state (start-up, and closing the
    // current calculation file): a fresh schedule; with zeros in force the
    // scenario, the start date and both grids cleared; then the prepayment
    // list and the grid layout rebuilt, and the schedule too while this page
    // is on show.
    void RestoreZeroValues();

    // The double-click on a loan spread table cell: opens this page on the
    // cell's scenario and builds its schedule, or refuses the scenario.
    void ShowAmortization(const loanmath::CellRequest& request);

    void btnExtraClick();
    void btnApplyExtraClick();
    void btnRemoveExtraClick();
    void btnAnnualMonthlyClick();
    void cbMonthChange();

    void recoverFromArithmeticError() override;
    void calculationFileWritten() override;
    void calculationFileApplied() override;
    void calculationFileOpened() override;
    void calculationFileClosed() override;
    // Defined with the other loan tool reports in LoanToolReports.cpp.
    std::optional<ReportDeclaration> reportDeclaration() const override;
    // The schedule on show, or while the chart shows the one it returns to.
    std::optional<PageTable> tableForExport() const override;

    // TMortgageObserver
    void information(const std::string& text) override;
    void repaintExtraPanel() override;

Q_SIGNALS:
    // "Back to Consolidation Comparisons".
    void returnToCalculatorRequested();

private:
    void buildLabels();
    void buildControls();
    void buildExtraPanel();
    void buildGrids();
    void showMonthlyView();
    void clearGrid(TStringGrid* grid, const QStringList& headings);
    void setMonthlyWidths();
    void setAnnualWidths();
    QPlainTextEdit* prepaymentMemo() const;
    // The prepayment list as the memo holds it.
    QString prepaymentList() const;
    TMortgage& schedule();
    void setLabel(const QString& name, const QString& text);

    QComboBox* cbMonth_ = nullptr;
    TEditField* edtYear_ = nullptr;
    QPushButton* btnAnnualMonthly_ = nullptr;
    QPushButton* btnCalculate_ = nullptr;
    QPushButton* btnAddExtra_ = nullptr;
    QPushButton* btnReturn_ = nullptr;
    ExtraPaymentPanel* pnlExtraPrincipal_ = nullptr;
    TStringGrid* grdMonthly_ = nullptr;
    TStringGrid* grdAnnual_ = nullptr;
    ScheduleViews* views_ = nullptr;
    // The list last put into the memo, and the memo document's revision
    // then: ten thousand lines are slow to put into a text document, and the
    // same list is not put in again.
    QString prepaymentList_;
    int prepaymentListRevision_ = -1;
};

} // namespace larkspan
