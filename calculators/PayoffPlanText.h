#pragma once
// The texts of "Plan Your Way Out of Debt", free of widgets: the order
// captions, the messages, the side-by-side summaries, the month-by-month
// grid as rows of texts, and the chart of the total owed per order. Amounts
// are currency texts with precision 15 and 2 decimals in the regional
// conventions (as amounts::currencyText writes them); months read "Mar 2031".

#include "calculators/math/PayoffPlanMath.h"
#include "kit/amounts/AmountText.h"
#include "kit/chart/Chart.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace larkspan::payoffplan {

// "Snowball — smallest balance first", "Avalanche — highest rate first",
// "My own order".
QString orderCaption(Order order);
// The short names the summaries and the chart use: "Snowball", "Avalanche",
// "My own order"; and "Own payments only" for the baseline.
QString orderName(Order order);
QString baselineName();

// Why the plan is refused, as the message box says it; empty for None.
// BelowPayments names the least monthly amount, the payments' sum.
QString refusalText(Refusal refusal, const PlanInputs& inputs);
// Shown when a plan cannot end within 100 years.
QString neverText();

// "Mar 2031".
QString monthYearText(MonthYear month);

// Writes whole cents as currency text with precision 15 and 2 decimals,
// exactly as amounts::currencyText(cents / 100, 15, 2) does in the
// conventions in force when it was made, but fast enough for a grid of
// 1,200 rows by 23 columns.
class CentsText {
public:
    QString operator()(Cents cents) const;

private:
    amounts::FastCurrencyWriter write_;
};

// One column of the side-by-side results.
struct SummaryTexts {
    QString name;          // "Snowball", … , "Own payments only"
    QString debtFree;      // "Mar 2031", or "Never"
    QString months;        // "38", or "Never"
    QString interest;      // total interest; empty when never
    QString paid;          // total paid; empty when never
    QString interestSaved; // against the baseline; empty when not comparable
    QString monthsSaved;
};
SummaryTexts summaryTexts(const QString& name, const Plan& plan, const Plan& baselinePlan, MonthYear start,
                          const CentsText& amount);
// The columns in the order the page shows them: snowball, avalanche, the
// custom order when it was made, then the baseline (no savings of its own).
std::vector<SummaryTexts> summaries(const PlanSet& plans, MonthYear start);

// One sentence on the chosen order's plan: when the debts are paid off,
// the interest it costs and what it saves against paying each debt's own
// payment only; the "never" text when it cannot end; empty when refused.
QString planHeadline(const PlanSet& plans, Order order, MonthYear start);

// The month a debt is paid off under `plan` ("Mar 2031"), or "Never".
QString payoffMonthText(const Plan& plan, int debt, MonthYear start);

// --- The month-by-month grid ------------------------------------------------

// "Month", one column per debt (its creditor, or "Debt k" for a debt
// without a name), "Total Owed".
QStringList gridHeadings(const std::vector<Debt>& debts);
// Row `month` (1..plan.months): the month, each debt's payment of that
// month (empty once the debt was paid off in an earlier month), and the
// total still owed after it.
QStringList gridRow(const Plan& plan, int month, MonthYear start, const CentsText& amount);
// Every row, month 1 first.
std::vector<QStringList> gridRows(const Plan& plan, MonthYear start);

// --- The chart ------------------------------------------------------------

// The total owed month by month for each order made (and the baseline,
// dashed, when `withBaseline`), starting from the month before the first
// payment at the starting total. Values in currency units, axis labels in
// currency text without decimals and "Mar 2031".
chart::ChartData chartData(const PlanSet& plans, MonthYear start, bool withBaseline);

} // namespace larkspan::payoffplan
