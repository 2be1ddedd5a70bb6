// The template of "Plan Your Way Out of Debt": the inputs and the plan's
// headline, the orders side by side, the chart of what is still owed, the
// debts in the chosen order, and the month-by-month grid as a cross table
// from the second page on.

#include "reports/templates/ReportTemplates.h"
#include "reports/templates/TemplateTable.h"

namespace larkspan::reports {

using namespace table;

namespace {

// The comparison: row captions at the left, one column per order and the
// baseline.
constexpr double ComparisonTop = 226;
constexpr double ComparisonStep = 17;
constexpr double ComparisonCaptionWidth = 140;
constexpr double ComparisonLeft = 190;
constexpr double ComparisonColumnWidth = 146;
constexpr int ComparisonColumns = 4;

constexpr double ChartTop = 352;
constexpr double ChartHeight = 280;

// The debts: at most 13 loans and 8 cards.
constexpr int DebtRows = 21;
constexpr double DebtHeadTop = 642;
constexpr double DebtStep = 14;

} // namespace

ReportTemplate payoffPlanTemplate()
{
    const TextRow texts[] = {
        {"lblMonthlyAmount", 146, 43, 360, 16, 13, Plain, 'L'},
        {"lblPaymentsSum", 146, 413, 360, 16, 13, Plain, 'R'},
        {"lblFirstPayment", 164, 43, 360, 16, 13, Plain, 'L'},
        {"lblOrder", 164, 413, 360, 16, 13, Plain, 'R'},
        {"lblMessage", 186, 43, 730, 34, 13, Bold, 'L'},
        // The heads of the debt list.
        {"Memo7", DebtHeadTop, 43, 40, 16, 12, Bold, 'C', "Order"},
        {"Memo8", DebtHeadTop, 88, 250, 16, 12, Bold, 'L', "Creditor"},
        {"Memo9", DebtHeadTop, 343, 120, 16, 12, Bold, 'R', "Balance"},
        {"Memo10", DebtHeadTop, 468, 80, 16, 12, Bold, 'R', "Rate"},
        {"Memo11", DebtHeadTop, 553, 110, 16, 12, Bold, 'R', "Payment"},
        {"Memo12", DebtHeadTop, 668, 105, 16, 12, Bold, 'R', "Paid Off"},
    };
    const std::vector<double> comparisonTops = evenTops(ComparisonTop + ComparisonStep, ComparisonStep, 6);
    std::vector<SeriesRow> series = {
        // Memo1 ... Memo6: the row captions.
        {"Memo", comparisonTops, 43, ComparisonCaptionWidth, 16, 12, Bold, 'L',
         {"Debt-free in", "Months", "Total interest", "Total paid", "Interest saved", "Months saved"}},
    };
    const char* const valueRows[] = {"lblOrderName", "lblDebtFree", "lblMonths", "lblInterest",
                                     "lblPaid", "lblInterestSaved", "lblMonthsSaved"};
    for (int r = 0; r < 7; ++r)
        for (int c = 1; c <= ComparisonColumns; ++c)
            series.push_back({valueRows[r], {ComparisonTop + r * ComparisonStep},
                              ComparisonLeft + (c - 1) * ComparisonColumnWidth, ComparisonColumnWidth, 16, 12,
                              r == 0 ? Bold : Plain, 'C', {}, NoFlags, c});
    const std::vector<double> debtTops = evenTops(DebtHeadTop + 18, DebtStep, DebtRows);
    const SeriesRow debtSeries[] = {
        {"lblRank", debtTops, 43, 40, 14, 12, Plain, 'C'},
        {"lblCreditor", debtTops, 88, 250, 14, 12, Plain, 'L', {}, NoWrap},
        {"lblBalance", debtTops, 343, 120, 14, 12, Plain, 'R'},
        {"lblRate", debtTops, 468, 80, 14, 12, Plain, 'R'},
        {"lblPayment", debtTops, 553, 110, 14, 12, Plain, 'R'},
        {"lblPaidOff", debtTops, 668, 105, 14, 12, Plain, 'R'},
    };
    const RuleRow rules[] = {
        {"Line2", ChartTop - 6, 43, 730},
        {"Line3", DebtHeadTop - 6, 43, 730},
    };

    Band title = reportTitleBand(DebtHeadTop + 18 + DebtRows * DebtStep, TitleBlock{});
    addTexts(title, texts);
    addSeries(title, series);
    addSeries(title, debtSeries);
    addRules(title, rules);
    PictureBox chart;
    chart.name = QStringLiteral("picOwed");
    chart.rect = QRectF(43, ChartTop, 730, ChartHeight);
    title.pictures.push_back(chart);

    // The month-by-month grid starts on the next page: the title band
    // fills the first.
    Band master;
    master.kind = BandKind::MasterData;
    master.name = QStringLiteral("MasterData1");
    master.height = 30;
    CrossTable cross;
    cross.top = 8;
    cross.left = 44;
    cross.extraColumnWidth = 10;
    cross.font = FontSpec{11, false, false};
    cross.rowHeight = 18;
    master.cross = cross;
    return assemble(QStringLiteral("frxPayoffPlan"), PaperSize::Letter, {std::move(title), std::move(master)});
}

} // namespace larkspan::reports
