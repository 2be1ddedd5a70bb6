/*
 * Builds the payoff-schedule page from ten scenario labels, a first-payment month and year, action
 * buttons, a hidden prepayment panel and two grids whose switching is handed to ScheduleViews.
 * ShowAmortization stores a chosen scenario in AppState and fills the labels. CalcAmortization
 * then builds the shared TMortgage from that stored scenario, reapplies the prepayment list kept
 * in the shell's memPrepayments memo, and fills the monthly grid and then the annual grid. The
 * annual grid is summed from the monthly grid's cells, not from the schedule. Prepayment clicks
 * change the schedule directly and refill both grids, while the calculation-file hooks and
 * RestoreZeroValues reset or rebuild this state.
 */
#include "loantools/PayoffSchedules.h"

#include "engine/Errors.h"
#include "loantools/ExtraPaymentPanel.h"
#include "loantools/ScheduleViews.h"
#include "loantools/math/ScheduleMath.h"
#include "resources/Artwork.h"
#include "kit/amounts/AmountText.h"
#include "kit/amounts/Months.h"
#include "kit/Application.h"
#include "kit/AppState.h"
#include "kit/BusyCursor.h"
#include "kit/ControlValues.h"
#include "kit/Dialogs.h"
#include "kit/EditField.h"
#include "kit/Hints.h"
#include "kit/Pages.h"
#include "kit/Placed.h"
#include "kit/StringGrid.h"
#include "kit/Theme.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPushButton>
#include <QSignalBlocker>

namespace larkspan {

namespace {

using L = QLatin1StringView;

// The scenario labels: value label, caption beside it, and the caption's hint.
struct ScenarioLabel {
    L name;
    L caption;
    L hint;
};
// Array order sets placement: buildLabels puts entries 0 to 4 down the left column and 5 to 9 down
// the right one. An empty hint leaves the caption without a hint.
constexpr ScenarioLabel ScenarioLabels[] = {
    {L("lblAmortizationLoan"), L("Amount Borrowed:"), L("")},
    {L("lblAmortizationRate"), L("Annual Interest Rate:"), L("")},
    {L("lblAmortizationTerm"), L("Number of Payments:"),
     L("Periods are the number of payments you make at the selected frequency.")},
    {L("lblAmortizationFrequency"), L("Payment Frequency:"), L("")},
    {L("lblAmortizationPayment"), L("Payment Amount (P&I):"), L("Principal and Interest")},
    {L("lblAmortizationPaymentTI"), L("Payment Amount (T&I):"), L("")},
    {L("lblAmortizationPaymentPITI"), L("Payment Amount (PITI):"), L("")},
    {L("lblAmortizationInterestPaid"), L("Total Interest Paid:"), L("")},
    {L("lblAmortizationTotalTIPaid"), L("Total Taxes/Insurance:"), L("Taxes and Insurance")},
    {L("lblAmortizationTotalPaid"), L("Total Amount Paid (PITI):"), L("")},
};

// One width per monthly column, indexed up to schedule::MonthlyColumns, so that count must not
// exceed these eight entries. They sum to 768 pixels, leaving 24 of the grid's 792 for the
// vertical scroll bar.
constexpr int MonthlyWidths[] = {50, 68, 108, 108, 108, 108, 108, 110};
// The annual grid's widths: the narrower of the two sets the layouts give
// (50 and four of 175; the other, 50, 184, 184, 185 and 185, is wider than
// the grid's cells beside a scroll bar).
constexpr int AnnualFirstWidth = 50;
constexpr int AnnualWidth = 175;

} // namespace

// The grids and btnAnnualMonthly_ must exist before ScheduleViews is built, since it takes them
// and places its chart in their area. FormatAmortizationGrids runs last, once every grid exists.
AmortizationPage::AmortizationPage(ShellServices& shell, QWidget* parent)
    : CalculatorPage(shell, pages::Amortization, parent)
{
    auto* caption = placeLabel(this,
                               QStringLiteral("This Amortization (or Payment) Schedule is based on the loan scenario "
                                              "you chose from the Consolidation Comparison grid."),
                               {8, 2, 771, 20});
    caption->setFont(theme::font(8, true));
    buildLabels();
    buildControls();
    buildExtraPanel();
    buildGrids();
    views_ = new ScheduleViews(this, grdMonthly_, grdAnnual_, btnAnnualMonthly_);
    FormatAmortizationGrids();
}

void AmortizationPage::buildLabels()
{
    // Rows of 17 leave room under the figures for the savings line.
    constexpr int perColumn = 5, rowH = 17, top = 24;
    // Example: entry 7 (Total Interest Paid) gets column 7 / 5 = 1 and row 7 % 5 = 2. Its caption
    // therefore sits at x 8 + 292 = 300, y 24 + 2 × 17 = 58, and its value label at x 466.
    for (int i = 0; i < static_cast<int>(std::size(ScenarioLabels)); ++i) {
        const ScenarioLabel& s = ScenarioLabels[i];
        const int column = i / perColumn;
        const int y = top + (i % perColumn) * rowH;
        const int x = 8 + column * 292;
        auto* c = placeLabel(this, QString(s.caption), {x, y, 160, rowH}, Qt::AlignRight | Qt::AlignVCenter);
        if (!s.hint.isEmpty())
            setHint(c, QString(s.hint));
        // The value label is given the entry's name so setLabel can find it later through
        // child<QLabel>; the caption gets no name.
        auto* v = placeLabel(this, QString(), {x + 166, y, 120, rowH}, Qt::AlignLeft | Qt::AlignVCenter, QString(s.name));
        v->setFont(theme::font(8, true));
    }
}

void AmortizationPage::buildControls()
{
    placeLabel(this, QStringLiteral("First Payment:"), {600, 24, 180, 18});
    cbMonth_ = new QComboBox(this);
    cbMonth_->setObjectName(QStringLiteral("cbMonth"));
    cbMonth_->setEditable(true);
    cbMonth_->setInsertPolicy(QComboBox::NoInsert);
    // The month list holds the short names of months 1 to 12. The box is editable but inserts
    // nothing, and cbMonthChange resets any text that is not a month name.
    for (int m = 1; m <= 12; ++m)
        cbMonth_->addItem(months::shortName(m));
    cbMonth_->setMaxVisibleItems(12);
    cbMonth_->setCurrentText(QStringLiteral("Jan"));
    cbMonth_->setGeometry(600, 43, 70, 22);
    edtYear_ = new TEditField(FieldKind::Count, QStringLiteral("edtYear"), this);
    edtYear_->setMaxDigits(4);
    edtYear_->setGeometry(676, 43, 60, 22);
    setHint(edtYear_, QStringLiteral("Enter the year of the first payment."));

    btnCalculate_ = placeButton(this, QStringLiteral("Update the Amortization Schedule"), {586, 72, 196, 25},
                                QStringLiteral("btnCalculate"));
    btnAddExtra_ = placeButton(this, QStringLiteral("Add Prepayments"), {586, 101, 196, 25}, QStringLiteral("btnAddExtra"));
    // Its caption and hint are the views' (ScheduleViews).
    btnAnnualMonthly_ = placeButton(this, QString(), {8, 494, 250, 28}, QStringLiteral("btnAnnualMonthly"));
    btnReturn_ = placeButton(this, QStringLiteral("Back to Consolidation Comparisons"), {552, 494, 228, 28},
                             QStringLiteral("btnReturnToConsolidationComparisons"));
    btnReturn_->setIcon(artwork::toolIcon(artwork::tools::Previous, QStringLiteral("go-previous")));

    connect(cbMonth_, &QComboBox::currentTextChanged, this, handleErrors([this] { cbMonthChange(); }));
    connect(btnCalculate_, &QPushButton::clicked, this, handleErrors([this] { CalcAmortization(); }));
    connect(btnAddExtra_, &QPushButton::clicked, this, handleErrors([this] { btnExtraClick(); }));
    connect(btnReturn_, &QPushButton::clicked, this, handleErrors([this] { Q_EMIT returnToCalculatorRequested(); }));
}

void AmortizationPage::buildExtraPanel()
{
    pnlExtraPrincipal_ = new ExtraPaymentPanel(this);
    pnlExtraPrincipal_->setGeometry(8, 124, 574, 80);
    pnlExtraPrincipal_->hide();
    connect(pnlExtraPrincipal_, &ExtraPaymentPanel::applyClicked, this, &AmortizationPage::btnApplyExtraClick);
    connect(pnlExtraPrincipal_, &ExtraPaymentPanel::removeClicked, this, &AmortizationPage::btnRemoveExtraClick);
    connect(pnlExtraPrincipal_, &ExtraPaymentPanel::returnClicked, this, &AmortizationPage::btnCancelClick);
}

void AmortizationPage::buildGrids()
{
    grdMonthly_ = new TStringGrid(QStringLiteral("grdMonthlyAmortization"), schedule::MonthlyColumns, 1, 0, 1, this);
    grdAnnual_ = new TStringGrid(QStringLiteral("grdAnnualAmortization"), schedule::AnnualColumns, 1, 0, 1, this);
    // Both grids take the same area. Only the monthly one shows at first, and ScheduleViews
    // switches them afterwards.
    for (TStringGrid* g : {grdMonthly_, grdAnnual_}) {
        g->setGeometry(-1, 208, 792, 277);
        g->setWholeRowSelection(true);
        // The columns fit beside the vertical scroll bar, which shows while
        // the rows do not fit.
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        g->setDefaultRowHeight(20);
        g->cells().setCellAlignment(Qt::AlignCenter);
    }
    grdAnnual_->hide();
}

// ------------------------------------------------------------ helpers

QPlainTextEdit* AmortizationPage::prepaymentMemo() const
{
    // The memo belongs to the shell and is looked up by object name. A null result, from no such
    // control or one that is not a plain text edit, makes the callers below do nothing or return
    // an empty list.
    return qobject_cast<QPlainTextEdit*>(shell().control(QStringLiteral("memPrepayments")));
}

QString AmortizationPage::prepaymentList() const
{
    const QPlainTextEdit* memo = prepaymentMemo();
    if (!memo)
        return {};
    // An unchanged revision means nothing has edited the memo since CreatePrepaymentList last set
    // it, so the cached copy is returned instead of reading back the whole text. Any edit changes
    // the revision, and then the memo's own text is used.
    return memo->document()->revision() == prepaymentListRevision_ ? prepaymentList_ : memo->toPlainText();
}

TMortgage& AmortizationPage::schedule()
{
    // The schedule object is replaced by set-ups and resets; it reports
    // through this page whichever object it is.
    TMortgage& m = *state().Schedule;
    // Schedule must hold an object here; SetupAmort and RestoreZeroValues each create one.
    m.setObserver(this);
    return m;
}

void AmortizationPage::setLabel(const QString& name, const QString& text)
{
    if (auto* l = child<QLabel>(name))
        l->setText(text);
}

void AmortizationPage::clearGrid(TStringGrid* grid, const QStringList& headings)
{
    // Leaves only the heading row: all texts are cleared, the count is cut to one, and the
    // headings are written back into row 0.
    grid->cells().clearTexts();
    grid->setRowCount(1);
    grid->cells().setRow(0, headings);
}

void AmortizationPage::setMonthlyWidths()
{
    for (int c = 0; c < schedule::MonthlyColumns; ++c)
        grdMonthly_->setColWidth(c, MonthlyWidths[c]);
}

void AmortizationPage::setAnnualWidths()
{
    grdAnnual_->setColWidth(0, AnnualFirstWidth);
    for (int c = 1; c < schedule::AnnualColumns; ++c)
        grdAnnual_->setColWidth(c, AnnualWidth);
}

void AmortizationPage::information(const std::string& text)
{
    shell().dialogs().information(QString::fromStdString(text));
}

void AmortizationPage::repaintExtraPanel()
{
    pnlExtraPrincipal_->repaintButtons();
}

// ------------------------------------------------------------ set-up

void AmortizationPage::sizeGridColumnsToContents()
{
    for (TStringGrid* g : {grdMonthly_, grdAnnual_}) {
        // Fits each column to its contents and then adds 10 pixels of padding, so a column sized
        // to 90 ends at 100.
        g->resizeColumnsToContents();
        for (int c = 0; c < g->colCount(); ++c)
            g->setColWidth(c, g->colWidth(c) + 10);
    }
}

// Runs in the constructor and after each zero restore, putting back the fixed widths and the
// heading rows of both grids.
void AmortizationPage::FormatAmortizationGrids()
{
    setMonthlyWidths();
    grdMonthly_->cells().setRow(0, schedule::monthlyHeadings());
    setAnnualWidths();
    grdAnnual_->cells().setRow(0, schedule::annualHeadings());
}

void AmortizationPage::SetupAmort()
{
    AppState& s = state();
    s.Schedule = std::make_unique<TMortgage>();
    // With sample values the scenario labels keep their text and the term is set to 60 payments,
    // so CreatePrepaymentList below gives the monthly grid 61 rows. Otherwise the labels read zero
    // and the term is 0.
    if (s.UseSampleValues) {
        clearGrid(grdMonthly_, schedule::monthlyHeadings());
        clearGrid(grdAnnual_, schedule::annualHeadings());
        s.ScheduleTerm = 60;
        s.StoredPayment = 1031.86;
    } else {
        s.ScheduleTerm = 0;
        s.StoredPayment = 0;
        setLabel(QStringLiteral("lblAmortizationLoan"), amounts::currencyText(0.0, 12, 2));
        setLabel(QStringLiteral("lblAmortizationPayment"), amounts::currencyText(0.0, 12, 2));
        setLabel(QStringLiteral("lblAmortizationRate"), amounts::percentTextGeneral(0.0, 12));
        setLabel(QStringLiteral("lblAmortizationTerm"), QStringLiteral("0"));
        clearGrid(grdMonthly_, schedule::monthlyHeadings());
        clearGrid(grdAnnual_, schedule::annualHeadings());
    }
    // Given the fresh, empty schedule, the views refresh the savings line and the chart from it.
    views_->showSchedule(*s.Schedule);
    cbMonth_->setCurrentText(s.TodayMonthShort);
    edtYear_->setValue(s.TodayYear);
    // Runs after the term is set, because it sizes the monthly grid from ScheduleTerm.
    CreatePrepaymentList();
    // The schedule itself is built the next time it is asked for (a table
    // cell, Update, or a file); the focus stays where it is.
}

void AmortizationPage::CreatePrepaymentList()
{
    // A negative term counts as 0, which leaves only the heading row and an empty list.
    const int term = std::max(state().ScheduleTerm, 0);
    grdMonthly_->setRowCount(term + 1);
    QString list;
    list.reserve(term * 16);
    for (int r = 1; r <= term; ++r) {
        // Each line is built from a row's payment number (column 0) and its column 6 cell, and
        // ends with CR LF; with a term of 60 the list has 60 lines.
        list += schedule::prepaymentLine(grdMonthly_->cell(0, r), grdMonthly_->cell(6, r));
        list += QLatin1String("\r\n");
    }
    // The memo is written only when the list differs from what it holds. The revision stored right
    // after lets prepaymentList recognise this text later without reading the memo.
    if (QPlainTextEdit* memo = prepaymentMemo(); memo && list != prepaymentList()) {
        memo->setPlainText(list);
        prepaymentList_ = list;
        prepaymentListRevision_ = memo->document()->revision();
    }
}

// ------------------------------------------------------------ scenario

void AmortizationPage::ShowAmortization(const loanmath::CellRequest& request)
{
    // A scenario that no schedule can show is refused; the schedule is
    // rebuilt from the scenario already stored.
    if (const std::optional<QString> refusal = loanmath::refusalForCell(request.choice, request.cell, request.figures.rate)) {
        shell().dialogs().information(*refusal);
        CalcAmortization();
        return;
    }

    // The page is shown and the shell's reset is turned off before the scenario is stored.
    shell().showPage(pageName());
    shell().setResetEnabled(false);
    // The scenario's figures go into AppState, and CalcAmortization reads them from there rather
    // than from the request.
    const loanmath::LoanScenario scenario = loanmath::scenarioForCell(request);
    AppState& s = state();
    s.ScenarioAmount = scenario.amount;
    s.ScenarioRate = scenario.rate;
    s.ScenarioPayment = scenario.payment;
    s.ScenarioTerm = scenario.term;
    s.ScenarioTotalPaid = scenario.totalPaid;
    s.ScenarioTotalInterest = scenario.totalInterest;
    s.ScenarioTaxesInsurance = scenario.taxesInsurancePerPayment;

    using amounts::currencyText;
    const bool estimates = request.figures.useEstimates;
    const QString none = currencyText(0.0, 12, 2);
    setLabel(QStringLiteral("lblAmortizationLoan"), currencyText(scenario.amount, 12, 2));
    setLabel(QStringLiteral("lblAmortizationFrequency"), request.figures.frequencyText);
    setLabel(QStringLiteral("lblAmortizationTerm"), QString::number(static_cast<int>(scenario.term)));
    setLabel(QStringLiteral("lblAmortizationRate"), amounts::percentTextGeneral(scenario.rate, 12));
    setLabel(QStringLiteral("lblAmortizationPayment"), currencyText(scenario.payment, 12, 2));
    setLabel(QStringLiteral("lblAmortizationPaymentTI"),
             estimates ? currencyText(scenario.taxesInsurancePerPayment, 12, 2) : none);
    setLabel(QStringLiteral("lblAmortizationPaymentPITI"),
             estimates ? currencyText(scenario.payment + scenario.taxesInsurancePerPayment, 12, 2) : none);
    setLabel(QStringLiteral("lblAmortizationInterestPaid"), currencyText(scenario.totalInterest, 12, 2));
    setLabel(QStringLiteral("lblAmortizationTotalPaid"), currencyText(scenario.totalPaid + scenario.totalTaxesInsurance, 12, 2));
    setLabel(QStringLiteral("lblAmortizationTotalTIPaid"), estimates ? currencyText(scenario.totalTaxesInsurance, 12, 2) : none);

    CalcAmortization();
}

// ------------------------------------------------------------ building

void AmortizationPage::CalcAmortization()
{
    AppState& s = state();
    // Prepayments and printing are enabled before building, so they stay enabled even if building
    // throws later on.
    btnAddExtra_->setEnabled(true);
    shell().setPrintingEnabled(true);
    update();

    const double amount = s.ScenarioAmount;
    // The stored rate is a percentage, so 6.5 becomes 0.065 for the schedule.
    const double rate = s.ScenarioRate / 100.0;
    s.ScheduleTerm = truncToInt32(s.ScenarioTerm, "schedule term");

    // An empty month box means January. Text that months::number does not recognise gives 0 and
    // leaves the previous start month in place.
    const QString monthText = cbMonth_->currentText();
    if (monthText.isEmpty())
        s.ScheduleStartMonth = 1;
    else if (const int m = months::number(monthText))
        s.ScheduleStartMonth = m;
    s.StoredMonth = s.ScheduleStartMonth;
    s.StoredYear = edtYear_->intValue();

    // The list is read from the monthly grid as it stands, before the new schedule refills it.
    // applyPrepaymentList then carries those prepayments over to the freshly created schedule.
    CreatePrepaymentList();

    try {
        TMortgage& m = schedule();
        m.Create(s.ScheduleTerm, amount, rate, 12, s.StoredMonth, s.StoredYear);
        schedule::applyPrepaymentList(m, prepaymentList(), this);
        FillGrdMonthlyAmortization();
    } catch (...) {
        // Even when building or filling fails, the annual grid is rebuilt from whatever monthly
        // rows exist before the error goes on to the caller.
        FillGrdAnnualAmortization();
        throw;
    }
    // Comes after the monthly fill, because the annual rows are summed from the monthly grid's
    // cells and FillGrdMonthlyAmortization clears the annual grid.
    FillGrdAnnualAmortization();
    showMonthlyView();
}

void AmortizationPage::showMonthlyView()
{
    views_->show(ScheduleViews::View::Monthly);
}

void AmortizationPage::FillGrdMonthlyAmortization()
{
    const BusyCursor busy;
    const AppState& s = state();
    setLabel(QStringLiteral("lblAmortizationPayment"), amounts::currencyText(s.ScenarioPayment, 12, 2));

    const TMortgage& m = *s.Schedule;
    grdMonthly_->cells().clearTexts();
    // Rows are first sized for every payment, then cut to the rows actually written. A monthlyRow
    // with no value ends the table there, so a 60-payment schedule that stops after 48 rows keeps
    // 49 rows.
    grdMonthly_->setRowCount(m.NumberOfPayments + 1);
    grdMonthly_->cells().setRow(0, schedule::monthlyHeadings());
    setMonthlyWidths();
    grdMonthly_->cells().setCellAlignment(Qt::AlignCenter);
    // Cleared because its sums no longer match the new monthly rows; each caller refills it after
    // this method.
    clearGrid(grdAnnual_, schedule::annualHeadings());

    const schedule::AmountCellWriter amountCell;
    int written = 0;
    for (const TPayment& p : m.Payments) {
        const auto row = schedule::monthlyRow(p, amountCell);
        if (!row)
            break;
        ++written;
        grdMonthly_->cells().setRow(written, *row);
    }
    grdMonthly_->setRowCount(written + 1);
    // The savings line and the chart follow the rows; the view on show
    // stays, so that a print follows what the user sees.
    views_->showSchedule(m);
    // Reapplies the current view so the refreshed grid or chart shows without switching view.
    views_->show(views_->view());
}

void AmortizationPage::FillGrdAnnualAmortization()
{
    clearGrid(grdAnnual_, schedule::annualHeadings());
    setAnnualWidths();
    // Without a first payment number there is no schedule, and the annual grid keeps only its
    // headings.
    if (grdMonthly_->cell(0, 1).trimmed().isEmpty())
        return;
    std::vector<schedule::MonthlyCells> monthly;
    monthly.reserve(static_cast<std::size_t>(grdMonthly_->rowCount()));
    // The schedule ends at the first row without a payment number (the
    // rows after it are only the prepayment list's room).
    for (int r = 1; r < grdMonthly_->rowCount() && !grdMonthly_->cell(0, r).trimmed().isEmpty(); ++r)
        monthly.push_back({grdMonthly_->cell(1, r), grdMonthly_->cell(2, r), grdMonthly_->cell(3, r)});
    // Only columns 1 to 3 of each monthly row go into the annual sums. annualRows gives one row
    // per annual line, and these are placed from row 1 down.
    const auto rows = schedule::annualRows(monthly);
    grdAnnual_->setRowCount(static_cast<int>(rows.size()) + 1);
    for (std::size_t i = 0; i < rows.size(); ++i)
        grdAnnual_->cells().setRow(static_cast<int>(i) + 1, rows[i]);
}

// ------------------------------------------------------------ prepayments

void AmortizationPage::btnExtraClick()
{
    // Needs a built schedule in row 1. The month and year stay locked while the panel is open, and
    // btnCancelClick unlocks them.
    if (grdMonthly_->cell(0, 1).isEmpty())
        return;
    cbMonth_->setEnabled(false);
    edtYear_->setEnabled(false);
    pnlExtraPrincipal_->show();
}

void AmortizationPage::btnApplyExtraClick()
{
    // An apply is ignored while the panel is hidden.
    if (pnlExtraPrincipal_->isHidden())
        return;
    const ExtraPaymentPanel::Prepayment p = pnlExtraPrincipal_->takePrepayment();
    TMortgage& m = schedule();
    // Whole-schedule mode sets the amount from payment 1 onwards; single and range modes use the
    // panel's payment numbers.
    switch (p.mode) {
    case ExtraPaymentPanel::Mode::Single: m.SetPrepayment(p.from, p.amount); break;
    case ExtraPaymentPanel::Mode::Range: m.SetPrepaymentRange(p.from, p.to, p.amount); break;
    case ExtraPaymentPanel::Mode::All: m.SetPrepaymentFrom(1, p.amount); break;
    }
    // The grids are refilled from the changed schedule, monthly before annual, and then the
    // monthly view is shown.
    FillGrdMonthlyAmortization();
    FillGrdAnnualAmortization();
    showMonthlyView();
}

void AmortizationPage::btnRemoveExtraClick()
{
    // Removes every prepayment from the schedule and empties the panel's fields, but leaves the
    // panel open.
    schedule().ClearPrepayments();
    pnlExtraPrincipal_->clearFields();
    FillGrdMonthlyAmortization();
    FillGrdAnnualAmortization();
}

void AmortizationPage::btnCancelClick()
{
    cbMonth_->setEnabled(true);
    edtYear_->setEnabled(true);
    pnlExtraPrincipal_->hide();
}

bool AmortizationPage::closeExtraPanel()
{
    if (pnlExtraPrincipal_->isHidden())
        return false;
    btnCancelClick();
    return true;
}

// ------------------------------------------------------------ other actions

void AmortizationPage::btnAnnualMonthlyClick()
{
    views_->annualMonthlyClicked();
}

void AmortizationPage::cbMonthChange()
{
    // A zero from months::number means the text is not a month name. The blocker keeps the reset
    // to January from firing this handler again.
    if (months::number(cbMonth_->currentText()) == 0) {
        const QSignalBlocker block(cbMonth_);
        cbMonth_->setCurrentIndex(0);
        cbMonth_->setEditText(QStringLiteral("Jan"));
    }
}

void AmortizationPage::recoverFromArithmeticError()
{
    // Recovery is a full set-up, with a new schedule, reset grids and a rebuilt prepayment list.
    SetupAmort();
}

void AmortizationPage::RestoreZeroValues()
{
    AppState& s = state();
    s.Schedule = std::make_unique<TMortgage>();

    // With sample values in force only the schedule is replaced; the scenario, the start date and
    // the grids keep their values.
    if (!s.UseSampleValues) {
        // The panel is emptied and closed first, which also unlocks the month and year before they
        // are reset.
        if (!pnlExtraPrincipal_->isHidden()) {
            pnlExtraPrincipal_->clearFields();
            btnCancelClick();
        }
        // The scenario the schedule is built from, and the stored payment.
        s.ScenarioAmount = 0;
        s.ScenarioRate = 0;
        s.ScenarioTerm = 0;
        s.ScheduleTerm = 0;
        s.StoredPayment = 0;
        controls::setText(cbMonth_, s.TodayMonthShort);
        edtYear_->setValue(s.TodayYear);
        for (TStringGrid* grid : {grdMonthly_, grdAnnual_}) {
            grid->cells().clearTexts();
            grid->cells().clearCellColors();
        }
        views_->showSchedule(*s.Schedule);
    }

    // With the term now 0, this leaves the monthly grid with only its heading row and an empty
    // list. With sample values, the grid is sized from the kept term instead.
    CreatePrepaymentList();
    FormatAmortizationGrids();

    // Rebuilding and focusing the start month make sense only while this
    // page, which holds cbMonth, is on show.
    if (shell().activePageName() == pageName()) {
        CalcAmortization();
        cbMonth_->setFocus();
    }
}

void AmortizationPage::calculationFileWritten()
{
    // After a file write, the list is rebuilt from the monthly grid so the memo matches it.
    CreatePrepaymentList();
}

void AmortizationPage::calculationFileApplied()
{
    // Applying a file refills the annual grid from the monthly rows and then rebuilds the list.
    FillGrdAnnualAmortization();
    CreatePrepaymentList();
}

void AmortizationPage::calculationFileOpened()
{
    // Opening a file rebuilds the schedule from the stored scenario, and the list is then rebuilt
    // from the new grid.
    CalcAmortization();
    CreatePrepaymentList();
}

void AmortizationPage::calculationFileClosed()
{
    // Closing a file is a zero restore.
    RestoreZeroValues();
}

} // namespace larkspan
