/*
 * Builds a debt payoff planner page. It combines the debts read from a supplied source with a
 * monthly amount, a first-payment month and a payoff order, then shows the resulting plans as a
 * comparison grid, a message line, a chart, a ranked debt list and a month-by-month grid.
 * ReadDebts pulls loans and cards through the debtSources_ callback into inputs_ and keys_.
 * CalculatePayoffPlan turns the inputs into plans_ through planAll, then each show method redraws
 * its own view from plans_ and inputs_. Entering the page, a reset or an applied calculation file
 * re-reads the debts first, while edits to the inputs only recalculate. The report and export read
 * the grids as the last calculation left them.
 */
#include "calculators/PayoffPlan.h"

#include "calculators/PayoffPlanText.h"
#include "calculators/SampleValues.h"
#include "calculators/math/PayoffPlanRanking.h"
#include "kit/Application.h"
#include "kit/amounts/AmountText.h"
#include "kit/amounts/Months.h"
#include "kit/AppState.h"
#include "kit/ChartView.h"
#include "kit/Dialogs.h"
#include "kit/EditField.h"
#include "kit/Hints.h"
#include "kit/Pages.h"
#include "kit/Placed.h"
#include "kit/RadioGroup.h"
#include "kit/StringGrid.h"
#include "kit/Theme.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace larkspan {

using namespace payoffplan;

namespace {

// The left column holds the inputs, the right one the comparison.
constexpr int kLeft = 12;
constexpr int kInputWidth = 290;
constexpr int kFieldLeft = 196;
constexpr int kComparisonLeft = 314;
constexpr int kPageWidth = 787;
constexpr int kRowHeight = 22;

// The comparison: one column per order and the baseline, under the row
// captions.
constexpr int kComparisonColumns = 5;
// Columns 1 to 3 hold the three orders in the order columnOf gives them; the baseline sits last.
constexpr int kBaselineColumn = 4;
// The first entry is empty because row 0 is the heading row holding the order names. The caption
// loop therefore starts at row 1.
constexpr const char* kComparisonRows[] = {"", "Debt-free in", "Months", "Total interest", "Total paid",
                                       "Interest saved", "Months saved"};
constexpr int kComparisonRowCount = int(std::size(kComparisonRows));
// The widths sum to 456. Starting at kComparisonLeft, 314 + 456 = 770 plus the frame, which fits
// inside the 787-wide page.
constexpr int kComparisonWidths[kComparisonColumns] = {92, 82, 82, 88, 112};

// The debt list: rank, creditor, balance, rate, payment, payoff month.
constexpr const char* kDebtHeadings[] = {"Order", "Creditor", "Balance", "Rate", "Payment", "Paid Off"};
constexpr int kDebtWidths[] = {46, 196, 104, 70, 96, 82};
constexpr int kDebtColumns = 6;

// The month-by-month grid: the month, one column per debt, the total owed.
constexpr int kMonthColumnWidth = 80;
constexpr int kAmountColumnWidth = 100;
constexpr int kTotalColumnWidth = 112;

// Maps an order to its comparison column: Snowball to 1, Avalanche to 2, and Custom, or any value
// the switch does not list, to 3.
int columnOf(Order order)
{
    switch (order) {
    case Order::Snowball:
        return 1;
    case Order::Avalanche:
        return 2;
    case Order::Custom:
        break;
    }
    return 3;
}

QDate today(const AppState& state)
{
    // Uses the application's Today when it is valid, otherwise the system date. It sets the start
    // defaults and the reset values.
    return state.Today.isValid() ? state.Today.date() : QDate::currentDate();
}

// A grid whose cells the user reads but never edits, with a heading row.
TStringGrid* resultGrid(const QString& name, int columns, int fixedColumns, QWidget* parent)
{
    auto* grid = new TStringGrid(name, columns, 1, fixedColumns, 1, parent);
    grid->setDefaultRowHeight(kRowHeight);
    // Whole-row selection lets moveSelectedDebt act on the selected row of the debt list.
    grid->setWholeRowSelection(true);
    return grid;
}

} // namespace

PayoffPlanPage::PayoffPlanPage(ShellServices& shell, QWidget* parent) : CalculatorPage(shell, pages::PayoffPlan, parent)
{
    // Every widget must exist before chainTabOrder links them and before CalculatePayoffPlan fills
    // them.
    buildInputs();
    buildResults();
    buildTabs();
    chainTabOrder();
    // No debts yet: the page says so until the tallies are read.
    CalculatePayoffPlan();
}

void PayoffPlanPage::setDebtSources(std::function<DebtSources()> sources)
{
    // The callback is only called in ReadDebts. A new source therefore shows on the next page
    // entry, reset or applied file, and until one is set the page plans with no debts.
    debtSources_ = std::move(sources);
}

void PayoffPlanPage::buildInputs()
{
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    placeLabel(this, QStringLiteral("Each month, toward all debts:"), {kLeft, 12, kFieldLeft - kLeft - 6, kRowHeight}, right);
    amount_ = new TEditField(FieldKind::Money, QStringLiteral("edtPPMonthlyAmount"), this);
    // The field's width is 12 + 290 - 196 = 106, so its right edge at 302 lines up with the end of
    // the input column.
    amount_->setGeometry(kFieldLeft, 12, kLeft + kInputWidth - kFieldLeft, kRowHeight);
    setHint(amount_, QStringLiteral("Enter what your household can put toward all its debts each month: at least "
                                    "the debts' own payments added up."));
    // Leaving the amount goes through monthlyAmountLeft rather than straight to
    // CalculatePayoffPlan, so that a changed amount which gets refused also raises a box.
    connect(amount_, &TEditField::exited, this, &PayoffPlanPage::monthlyAmountLeft);

    paymentsSum_ = placeLabel(this, QString(), {kLeft, 38, kInputWidth, 18}, right, QStringLiteral("lblPPPaymentsSum"));

    placeLabel(this, QStringLiteral("First payment in:"), {kLeft, 60, kFieldLeft - kLeft - 6, kRowHeight}, right);
    startMonth_ = new QComboBox(this);
    startMonth_->setObjectName(QStringLiteral("cbPPStartMonth"));
    // The items are the twelve short month names, and startMonth turns the chosen text back into a
    // number.
    for (int m = 1; m <= 12; ++m)
        startMonth_->addItem(months::shortName(m));
    startMonth_->setMaxVisibleItems(12);
    startMonth_->setGeometry(kFieldLeft, 60, 58, kRowHeight);
    setHint(startMonth_, QStringLiteral("Choose the month of the plan's first payment."));
    connect(startMonth_, &QComboBox::activated, this, handleErrors([this] { CalculatePayoffPlan(); }));
    startYear_ = new TEditField(FieldKind::Count, QStringLiteral("edtPPStartYear"), this);
    startYear_->setMaxDigits(4);
    // The year field starts 62 pixels along, after the 58-wide month box and a 4-pixel gap, and
    // takes the remaining 44 pixels.
    startYear_->setGeometry(kFieldLeft + 62, 60, kLeft + kInputWidth - kFieldLeft - 62, kRowHeight);
    setHint(startYear_, QStringLiteral("Enter the year of the plan's first payment."));
    connect(startYear_, &TEditField::exited, this, &PayoffPlanPage::CalculatePayoffPlan);

    order_ = new TRadioGroup(QStringLiteral("rgPPOrder"), QStringLiteral("Order of Paying Off"),
                             {orderCaption(Order::Snowball), orderCaption(Order::Avalanche), orderCaption(Order::Custom)},
                             this);
    order_->setGeometry(kLeft, 88, kInputWidth, 98);
    setHint(order_, QStringLiteral("Choose which debt gets the money left over once every debt has had its own "
                                   "payment."));
    setHint(order_->button(0), QStringLiteral("Snowball| The money left over goes to the debt with the smallest "
                                              "balance first: one debt gone after another."));
    setHint(order_->button(1), QStringLiteral("Avalanche| The money left over goes to the debt with the highest "
                                              "rate first: usually the least interest in all."));
    setHint(order_->button(2), QStringLiteral("My own order| The money left over goes to the debts in the order "
                                              "you set on the Your Debts tab."));
    // Snowball is the first choice until a stored value says otherwise.
    order_->setItemIndex(0);
    connect(order_, &TRadioGroup::itemClicked, this, &PayoffPlanPage::CalculatePayoffPlan);

    // The user's own order, as the tally rows in order ("C1 L4 L1"); kept
    // with the page's other values but never shown.
    customOrder_ = new TEditField(FieldKind::Name, QStringLiteral("edtPPCustomOrder"), this);
    // Only rankedOrder reads this text and only moveSelectedDebt writes it, so the hidden field is
    // the one place the custom order lives.
    customOrder_->hide();
}

void PayoffPlanPage::buildResults()
{
    comparison_ = new TStringGrid(QStringLiteral("grdPPComparison"), kComparisonColumns, kComparisonRowCount, 1, 1, this);
    comparison_->setDefaultRowHeight(kRowHeight);
    int width = 0;
    for (int c = 0; c < kComparisonColumns; ++c) {
        comparison_->setColWidth(c, kComparisonWidths[c]);
        width += kComparisonWidths[c];
    }
    // The grid is sized to exactly 7 rows of 22 and the summed column widths plus its frame, so it
    // needs no scroll bars.
    comparison_->setGeometry(kComparisonLeft, 12, width + 2 * comparison_->frameWidth(),
                             kComparisonRowCount * kRowHeight + 2 * comparison_->frameWidth());
    comparison_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    comparison_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The comparison is display-only: it takes no focus and allows no selection.
    comparison_->setFocusPolicy(Qt::NoFocus);
    comparison_->setSelectionMode(QAbstractItemView::NoSelection);
    comparison_->cells().setCellAlignment(Qt::AlignCenter);
    comparison_->setCell(1, 0, orderName(Order::Snowball));
    comparison_->setCell(2, 0, orderName(Order::Avalanche));
    comparison_->setCell(3, 0, orderName(Order::Custom));
    comparison_->setCell(kBaselineColumn, 0, baselineName());
    for (int r = 1; r < kComparisonRowCount; ++r)
        comparison_->setCell(0, r, QLatin1String(kComparisonRows[r]));
    setHint(comparison_, QStringLiteral("The three orders side by side, and paying each debt only its own payment. "
                                        "The savings are against paying the debts' own payments only."));

    message_ = placeLabel(this, QString(), {kLeft, 192, kPageWidth - 2 * kLeft, 36}, Qt::AlignLeft | Qt::AlignVCenter,
                          QStringLiteral("lblPPMessage"));
    message_->setWordWrap(true);
    makeBold(message_);
}

void PayoffPlanPage::buildTabs()
{
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("nbkPayoffPlan"));
    tabs_->setGeometry(kLeft, 232, kPageWidth - 2 * kLeft, 306);

    auto* chartTab = new QWidget;
    chartTab->setObjectName(QStringLiteral("tabPPChart"));
    chart_ = new TChartView(QStringLiteral("pnlPPChart"), chartTab);
    // The chart uses tabs_'s width as set above, 763 - 14 = 749 pixels.
    chart_->setGeometry(4, 4, tabs_->width() - 14, 270);
    setHint(chart_, QStringLiteral("The total you still owe, month by month, for each order."));
    tabs_->addTab(chartTab, QStringLiteral("What You Still Owe"));

    auto* debtsTab = new QWidget;
    debtsTab->setObjectName(QStringLiteral("tabPPDebts"));
    // The debt grid has no fixed column, so a click on any cell, the rank column included, selects
    // that debt's row.
    debtList_ = resultGrid(QStringLiteral("grdPPDebts"), kDebtColumns, 0, debtsTab);
    int width = 0;
    for (int c = 0; c < kDebtColumns; ++c) {
        debtList_->setColWidth(c, kDebtWidths[c]);
        debtList_->setCell(c, 0, QLatin1String(kDebtHeadings[c]));
        width += kDebtWidths[c];
    }
    debtList_->setGeometry(4, 4, width + 2 * debtList_->frameWidth() + 18, 270);
    debtList_->cells().setCellAlignment(Qt::AlignCenter);
    debtList_->setTextColumn(1); // a creditor's name stays text, whatever it reads as
    setHint(debtList_, QStringLiteral("Your debts in the order the money left over goes to them, and the month "
                                      "each one is paid off."));
    // The buttons sit 10 pixels right of the debt list and fill the tab's remaining width less 14
    // pixels.
    const int buttonsLeft = debtList_->geometry().right() + 10;
    const int buttonWidth = tabs_->width() - buttonsLeft - 14;
    moveUp_ = placeButton(debtsTab, QStringLiteral("Move &Up"), {buttonsLeft, 4, buttonWidth, 28}, QStringLiteral("btnPPMoveUp"));
    moveDown_ = placeButton(debtsTab, QStringLiteral("Move &Down"), {buttonsLeft, 38, buttonWidth, 28},
                            QStringLiteral("btnPPMoveDown"));
    setHint(moveUp_, QStringLiteral("Move Up| Pay the chosen debt off one place sooner in your own order."));
    setHint(moveDown_, QStringLiteral("Move Down| Pay the chosen debt off one place later in your own order."));
    QLabel* howTo = placeLabel(debtsTab, QStringLiteral("Choose \"My own order\", pick a debt in the list and move it up or "
                                                        "down: the money left over goes to the debts from the top."),
                               {buttonsLeft, 76, buttonWidth, 120}, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("lblPPOwnOrder"));
    howTo->setWordWrap(true);
    connect(moveUp_, &QPushButton::clicked, this, handleErrors([this] { moveSelectedDebt(-1); }));
    connect(moveDown_, &QPushButton::clicked, this, handleErrors([this] { moveSelectedDebt(+1); }));
    tabs_->addTab(debtsTab, QStringLiteral("Your Debts"));

    auto* monthsTab = new QWidget;
    monthsTab->setObjectName(QStringLiteral("tabPPMonths"));
    // Two columns are only a starting point: showMonths resets the column count to one per
    // heading.
    months_ = resultGrid(QStringLiteral("grdPPMonthly"), 2, 1, monthsTab);
    months_->setGeometry(4, 4, tabs_->width() - 14, 270);
    months_->setDefaultColWidth(kAmountColumnWidth);
    months_->setColWidth(0, kMonthColumnWidth);
    months_->cells().setCellAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setHint(months_, QStringLiteral("What goes to each debt month by month in the chosen order, and the total still "
                                    "owed after each month."));
    tabs_->addTab(monthsTab, QStringLiteral("Month by Month"));
}

void PayoffPlanPage::chainTabOrder()
{
    QWidget* chain[] = {amount_, startMonth_, startYear_, order_->button(0), order_->button(1), order_->button(2),
                        tabs_, debtList_, moveUp_, moveDown_, months_};
    // Linking each widget to the next gives one tab chain from the amount field down to the
    // monthly grid.
    for (std::size_t i = 1; i < std::size(chain); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// ------------------------------------------------------------ computing

Order PayoffPlanPage::chosenOrder() const
{
    // Index 1 is Avalanche and index 2 is Custom, matching the button captions. Any other index,
    // -1 included, reads as Snowball.
    switch (order_->itemIndex()) {
    case 1:
        return Order::Avalanche;
    case 2:
        return Order::Custom;
    default:
        return Order::Snowball;
    }
}

void PayoffPlanPage::ReadDebts()
{
    const DebtSources rows = debtSources_ ? debtSources_() : DebtSources{};
    // keys_ keeps one key per debt, so that the hidden custom-order text can be turned into debt
    // indexes and back.
    KeyedDebts keyed = keyedDebts(rows.loans, rows.cards);
    inputs_.debts = std::move(keyed.debts);
    keys_ = std::move(keyed.keys);
}

// The month of the first payment; a month or year that is not one becomes
// this month's, and the fields show it.
MonthYear PayoffPlanPage::startMonth()
{
    const QDate now = today(state());
    // A text that names no month gives 0. The current month is then used and shown in the combo
    // box.
    int month = months::number(startMonth_->currentText());
    if (month == 0) {
        month = now.month();
        startMonth_->setCurrentText(months::shortName(month));
    }
    // A year below 1 is replaced by the current year and written back into the field.
    int year = startYear_->intValue();
    if (year < 1) {
        year = now.year();
        startYear_->setValue(year);
    }
    return MonthYear{year, month};
}

void PayoffPlanPage::CalculatePayoffPlan()
{
    // A stored choice that is none of the three (a hand-edited file) shows
    // as the first.
    if (order_->itemIndex() < 0) {
        // The blocker keeps order_ from signalling while its index is forced back to the first
        // choice.
        const QSignalBlocker quiet(order_);
        order_->setItemIndex(0);
    }
    // An amount too large for whole cents is refused like any other.
    const double amount = amount_->value();
    // An amount whose cents would exceed MaxCents becomes MaxCents + 1, one past the limit, so
    // planAll refuses it instead of receiving an overflowed conversion.
    inputs_.monthlyAmount = amount >= 0 && amount * 100.0 <= double(MaxCents) ? toCents(amount) : MaxCents + 1;
    inputs_.start = startMonth();
    // The custom order is rebuilt from the hidden text against the current keys each time, so
    // debts that were added or dropped since it was saved are handled by rankedOrder.
    inputs_.customOrder = rankedOrder(keys_, customOrder_->text());
    plans_ = planAll(inputs_);

    // The sum of the debts' own payments is shown whether or not the plan is refused.
    paymentsSum_->setText(QStringLiteral("Your debts' own payments: %1 a month")
                              .arg(CentsText()(paymentsSum(inputs_.debts))));
    // A refusal is shown in red. Otherwise the headline for the chosen order is red only when that
    // order's plan does not pay the debts off.
    if (plans_.refusal != Refusal::None)
        showMessage(refusalText(plans_.refusal, inputs_), true);
    else
        showMessage(planHeadline(plans_, chosenOrder(), inputs_.start), !plans_.forOrder(chosenOrder()).paidOff);
    // Each of these reads plans_ and inputs_, so they must run after planAll.
    showComparison();
    showDebts();
    showMonths();
    showChart();
    // Moving debts only makes sense in the user's own order with at least two debts, so the
    // buttons are enabled only then.
    const bool ownOrder = chosenOrder() == Order::Custom && inputs_.debts.size() > 1;
    moveUp_->setEnabled(ownOrder);
    moveDown_->setEnabled(ownOrder);
}

void PayoffPlanPage::showMessage(const QString& text, bool warning)
{
    message_->setText(text);
    setTextColour(message_, warning ? theme::red() : theme::navy());
}

void PayoffPlanPage::showComparison()
{
    // columns.back() is the baseline and columns[c - 1] is order c. When no summaries come back,
    // cells stays empty and value() returns empty strings, which blanks the column.
    const std::vector<SummaryTexts> columns = summaries(plans_, inputs_.start);
    const int chosen = columnOf(chosenOrder());
    // Old colours are cleared first so that only the newly chosen column stays highlighted.
    comparison_->cells().clearCellColors();
    for (int c = 1; c < kComparisonColumns; ++c) {
        QStringList cells;
        if (!columns.empty()) {
            const SummaryTexts& t = c == kBaselineColumn ? columns.back() : columns[std::size_t(c - 1)];
            cells = {t.debtFree, t.months, t.interest, t.paid, t.interestSaved, t.monthsSaved};
        }
        for (int r = 1; r < kComparisonRowCount; ++r) {
            comparison_->setCell(c, r, cells.value(r - 1));
            if (c == chosen)
                comparison_->cells().setCellColor(c, r, theme::activeCaption());
        }
    }
}

void PayoffPlanPage::showDebts()
{
    // order holds debt indexes in the order the money left over reaches them. Rank 0 goes to row
    // 1, under the headings.
    const std::vector<int> order = extraOrder(inputs_, chosenOrder());
    const bool planned = plans_.refusal == Refusal::None;
    const Plan& plan = plans_.forOrder(chosenOrder());
    const CentsText amount;
    // The row count is reset to one heading row plus one row per debt, which drops rows left over
    // from a longer list.
    debtList_->setRowCount(1 + int(order.size()));
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        const int i = order[rank];
        const Debt& d = inputs_.debts[std::size_t(i)];
        // A blank creditor shows as its position in inputs_.debts; for example, the third debt
        // reads "Debt 3".
        const QString name = QString::fromStdString(d.creditor).trimmed();
        debtList_->cells().setRow(int(rank) + 1,
                                  {QString::number(rank + 1), name.isEmpty() ? QStringLiteral("Debt %1").arg(i + 1) : name,
                                   amount(d.balance), amounts::percentTextGeneral(d.ratePercent, 12), amount(d.payment),
                                   planned ? payoffMonthText(plan, i, inputs_.start) : QString()});
    }
}

void PayoffPlanPage::showMonths()
{
    const bool planned = plans_.refusal == Refusal::None;
    const Plan& plan = plans_.forOrder(chosenOrder());
    const QStringList headings = gridHeadings(inputs_.debts);
    // Emptied first, so that the grid is laid out once for the new rows.
    months_->setRowCount(0);
    months_->setColCount(int(headings.size()));
    // A planned order of 36 months gives 37 rows. A refused plan leaves the headings only.
    months_->setRowCount(1 + (planned ? plan.months : 0));
    months_->cells().setRow(0, headings);
    // Widths are set again after the column count changes, with the month first and the total
    // last.
    months_->setColWidth(0, kMonthColumnWidth);
    const int last = int(headings.size()) - 1;
    months_->setColWidth(last, kTotalColumnWidth);
    if (!planned)
        return;
    const CentsText amount;
    for (int m = 1; m <= plan.months; ++m)
        months_->cells().setRow(m, gridRow(plan, m, inputs_.start, amount));
}

void PayoffPlanPage::showChart()
{
    chart::ChartData data = chartData(plans_, inputs_.start, true);
    data.title = QStringLiteral("What You Still Owe");
    if (plans_.refusal != Refusal::None)
        data.emptyText = refusalText(plans_.refusal, inputs_);
    // The shared copy is made before data is moved into the chart view, and the report later draws
    // its picture from it.
    chartData_ = std::make_shared<const chart::ChartData>(data);
    chart_->setChart(std::move(data));
}

// --------------------------------------------------------------- events

void PayoffPlanPage::monthlyAmountLeft()
{
    // Only a changed amount is worth a box: passing through the field
    // leaves the refusal to the line under the inputs.
    const Cents before = inputs_.monthlyAmount;
    CalculatePayoffPlan();
    if (inputs_.monthlyAmount != before
        && (plans_.refusal == Refusal::BelowPayments || plans_.refusal == Refusal::AmountTooLarge))
        shell().dialogs().information(refusalText(plans_.refusal, inputs_));
}

void PayoffPlanPage::moveSelectedDebt(int step)
{
    // Row 0 holds the headings, so a selection above row 1 is ignored, as is any order other than
    // the user's own.
    const int row = debtList_->selectedRow();
    if (chosenOrder() != Order::Custom || row < 1)
        return;
    // row - 1 turns the list row into a position in the ranking. The moved ranking is written back
    // as text, and the recalculation reads it from there.
    const std::vector<int> moved = movedInOrder(rankedOrder(keys_, customOrder_->text()), row - 1, step);
    customOrder_->setText(rankingText(keys_, moved));
    CalculatePayoffPlan();
    // The moved debt stays selected at its new row, clamped to the list. For example, moving row 1
    // up selects clamp(0, 1, n) = 1.
    debtList_->selectCell(1, std::clamp(row + step, 1, debtList_->rowCount() - 1));
}

void PayoffPlanPage::enterPage()
{
    // The debts are re-read on each entry, since the source can give different debts from one
    // visit to the next.
    ReadDebts();
    CalculatePayoffPlan();
    amount_->setFocus();
}

ValueSet PayoffPlanPage::resetValues(ResetChoice choice) const
{
    // The reset values take today's date so that the start month can default to it.
    return payoffPlanValues(choice, today(state()));
}

void PayoffPlanPage::recalculateAfterReset(ResetChoice)
{
    ReadDebts();
    CalculatePayoffPlan();
}

void PayoffPlanPage::calculationFileApplied()
{
    // An applied file can change the debt source's values, so the debts are re-read before
    // recalculating.
    ReadDebts();
    CalculatePayoffPlan();
}

// ------------------------------------------------------------ printing

// The plan's report: the inputs, the comparison and the debts as the page
// shows them, the chart, and the month-by-month grid as a table.
std::optional<ReportDeclaration> PayoffPlanPage::reportDeclaration() const
{
    static constexpr ReportRow Rows[] = {
        {"lblMonthlyAmount", "edtPPMonthlyAmount", ValueFormat::C15, "Each month, toward all your debts:  "},
        {"lblPaymentsSum", "lblPPPaymentsSum", ValueFormat::Label},
        {"lblMessage", "lblPPMessage", ValueFormat::Label},
    };
    ReportDeclaration report{QStringLiteral("frxPayoffPlan")};
    report.add(Rows);
    // The start shown is the one the last calculation used, after any correction made by
    // startMonth.
    report.add(QStringLiteral("lblFirstPayment"), monthYearText(inputs_.start), ValueFormat::Text,
               QStringLiteral("First payment in:  "));
    report.add(QStringLiteral("lblOrder"), orderCaption(chosenOrder()), ValueFormat::Text,
               QStringLiteral("Order of paying off:  "));
    static const char* const comparisonObjects[] = {"lblOrderName", "lblDebtFree", "lblMonths", "lblInterest",
                                                    "lblPaid", "lblInterestSaved", "lblMonthsSaved"};
    // Each comparison cell gets an object named for its row and column; for example,
    // "lblDebtFree2" holds Avalanche's debt-free text and "lblOrderName1" holds Snowball's name.
    for (int c = 1; c < kComparisonColumns; ++c)
        for (int r = 0; r < int(std::size(comparisonObjects)); ++r)
            report.add(QLatin1String(comparisonObjects[r]) + QString::number(c), comparison_->cell(c, r), ValueFormat::Text);
    static const char* const debtObjects[] = {"lblRank", "lblCreditor", "lblBalance", "lblRate", "lblPayment",
                                              "lblPaidOff"};
    // Only as many debt rows are reported as the list currently shows; for example, "lblCreditor3"
    // is the third-ranked debt's creditor.
    for (int r = 1; r < debtList_->rowCount(); ++r)
        for (int c = 0; c < kDebtColumns; ++c)
            report.add(QLatin1String(debtObjects[c]) + QString::number(r), debtList_->cell(c, r), ValueFormat::Text);
    // The picture is the chart data kept by the last showChart.
    report.addPicture(QStringLiteral("picOwed"), chartData_);
    // The name matches the month-by-month grid's object name.
    report.gridControl = QStringLiteral("grdPPMonthly");
    return report;
}

std::optional<PageTable> PayoffPlanPage::tableForExport() const
{
    // The debt list is exported only while its tab is showing. The chart and month tabs both
    // export the month-by-month grid.
    if (tabs_->currentWidget() == debtList_->parentWidget())
        return PageTable{debtList_, QStringLiteral("Payoff Plan Debts")};
    return PageTable{months_, QStringLiteral("Payoff Plan by Month")};
}

} // namespace larkspan
