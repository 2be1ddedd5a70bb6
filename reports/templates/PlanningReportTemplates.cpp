// The templates of the planning calculators: pay off or invest, the savings
// plan (with its table printed through a cross table) and the budget.

#include "reports/templates/ReportTemplates.h"
#include "reports/templates/TemplateTable.h"

namespace larkspan::reports {

using namespace table;

ReportTemplate payoffOrSaveTemplate()
{
    // The three value labels share one right-aligned box, 550 wide from 150.8, with their tops 30
    // apart.
    const TextRow texts[] = {
        {"lblTitle", 149, 84.2, 648, 49, 15, Plain, 'C',
         "When you compare investing with paying off debt, paying off your debt is usually the best use of funds.  "
         "It's good to have an emergency fund for \"rainy days\", but once you have that paying off debt offers a "
         "greater return than almost any investment.",
         Grows},
        {"lblAvailableCash", 228, 150.8, 550, 16, 13, Plain, 'R'},
        {"lblDebtInterest", 258, 150.8, 550, 16, 13, Plain, 'R'},
        {"lblInvestmentInterest", 288, 150.8, 550, 16, 13, Plain, 'R'},
        // The four column heads end on one line (382).
        {"Memo2", 334, 416.3, 120, 48, 12, Bold, 'C', "While the Debt You Could Have Paid Off Will Have Grown To"},
        {"Memo1", 350, 251.8, 120, 32, 12, Bold, 'C', "Your Investment Will Have Grown To"},
        {"Memo4", 366, 118, 120, 16, 12, Bold, 'C', "At the End of Year"},
        {"Memo3", 366, 580.8, 120, 16, 12, Bold, 'C', "For a Difference Of"},
    };
    // Ten rows, one per year; the three value columns sit under Memo1, Memo2 and Memo3, at the
    // same left edges and width of 120.
    const std::vector<double> valueTops = evenTops(404, 31.55, 10);
    // The year numbers start four units lower and use a smaller step (31.2 against 31.55), so
    // after nine steps the gap between them and the values has shrunk from 4 units to under 1.
    const SeriesRow series[] = {
        // The year numbers 1 to 10 are Memo5 ... Memo14.
        {"Memo", evenTops(408, 31.2, 10), 117, 120, 16, 12, Bold, 'C',
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, NoFlags, 5},
        {"lblInvestment", valueTops, 251.8, 120, 20, 13, Plain, 'R'},
        {"lblDebt", valueTops, 416.3, 120, 20, 13, Plain, 'R'},
        {"lblDifference", valueTops, 580.8, 120, 20, 13, Plain, 'R'},
    };
    // The band height of 788 covers the tenth value row, which starts near 688 and is 20 high.
    Band title = reportTitleBand(788, TitleBlock{52.2, 712, 60, 140});
    addTexts(title, texts);
    addSeries(title, series);
    return assemble(QStringLiteral("frxPayoffOrSave"), PaperSize::Letter, {std::move(title)});
}

ReportTemplate savingsPlanTemplate()
{
    // Captions are right-aligned at 55 and 475 with bold values at 192 and 608; on the first row
    // the values sit one unit below their captions.
    const TextRow texts[] = {
        {"lbl1", 158, 55, 119, 16, 13, Plain, 'R', "Initial Balance"},
        {"lblBalance", 159, 192, 128, 16, 13, Bold, 'R'},
        {"memInterestPaid", 159, 475, 128, 16, 13, Plain, 'R', "Start Date"},
        {"lblStartDate", 160, 608, 128, 16, 13, Bold, 'R'},
        {"lbl2", 182, 55, 119, 16, 13, Plain, 'R', "Periodic Payment"},
        {"lblSavings", 182, 192, 128, 16, 13, Bold, 'R'},
        {"memTotalAmountPaid", 182, 476, 128, 16, 13, Plain, 'R', "End Date"},
        {"lblEndDate", 182, 608, 128, 16, 13, Bold, 'R'},
        {"lbl3", 206, 55, 119, 16, 13, Plain, 'R', "Interest Rate"},
        {"lblInterestRate", 206, 192, 128, 16, 13, Bold, 'R'},
        {"lblX", 284, 57, 308, 16, 13, Plain, 'C'},
        {"lblY", 284, 448, 308, 16, 13, Plain, 'C'},
        // The frequencies stay in the template but never print.
        {"memPaymentFrequency", 206, 475, 128, 16, 13, Plain, 'R', "Payment Frequency", Hidden},
        {"lblPaymentFrequency", 206, 608, 128, 16, 13, Bold, 'R', nullptr, Hidden},
        {"memCompoundingFrequency", 230, 475, 128, 16, 13, Plain, 'R', "Compounding Frequency", Hidden},
        {"lblCompoundingFrequency", 230, 608, 128, 16, 13, Bold, 'R', nullptr, Hidden},
    };
    // The two rules, at 260 and 320, bracket the axis labels lblX and lblY at 284.
    const RuleRow rules[] = {
        {"Line2", 260, 43, 730},
        {"Line3", 320, 43, 730},
    };
    // The band of 339 ends just below the second rule.
    Band title = reportTitleBand(339, TitleBlock{});
    addTexts(title, texts);
    addRules(title, rules);

    Band master;
    master.kind = BandKind::MasterData;
    master.name = QStringLiteral("MasterData1");
    master.height = 142;
    // These are the same grid settings loanSpreadTemplate uses: top 8, left 44, extra column width
    // 8 and a widest column of 100.
    CrossTable cross;
    cross.top = 8;
    cross.left = 44;
    cross.extraColumnWidth = 8;
    cross.maxColumnWidth = 100;
    master.cross = cross;
    return assemble(QStringLiteral("frxExploreASavingsPlan"), PaperSize::Letter, {std::move(title), std::move(master)});
}

ReportTemplate budgetTemplate()
{
    // The income rows use 15-unit type, larger than the 13 of the item rows below.
    const TextRow texts[] = {
        {"lblTitle", 156, 105, 606, 21, 15, Plain, 'C', "Your budget of anticipated income and expenditures.", Grows},
        {"Memo1", 205, 170, 215, 18, 15, Bold, 'R', "Primary Income"},
        {"lblPrimaryIncome", 205, 387, 120, 18, 15, Bold, 'R'},
        {"Memo2", 226, 170, 215, 18, 15, Bold, 'R', "Secondary Income"},
        {"lblSecondaryIncome", 226, 387, 120, 18, 15, Bold, 'R'},
        {"Memo50", 248, 169, 215, 18, 15, Bold, 'R', "TOTAL INCOME"},
        {"lblTotalIncome", 248, 386, 120, 18, 15, Bold, 'R'},
        {"lblIncomeExpenditureBalance", 614, 355.2, 389, 18, 15, Bold, 'R'},
        {"lblBudgetBalance", 744, 412, 333, 18, 15, Bold, 'R'},
    };
    // Items 1-12 in the left column, 13-22 in the right one; the first
    // expense value sits one unit below its item.
    const std::vector<double> leftTops = {294, 320, 346, 372, 399, 426, 453, 479, 506, 533, 560, 586};
    // This is a copy, so changing its first top leaves leftTops, and with it the lblItem rows, at
    // 294.
    std::vector<double> leftExpenseTops = leftTops;
    leftExpenseTops[0] = 295;
    // Ten tops for items 13 to 22; each one is one unit above the matching left-column top.
    const std::vector<double> rightTops = {293, 319, 345, 371, 398, 425, 452, 478, 505, 532};
    // Two debt rows go under the right column and share its left edges of 408 and 625.
    const std::vector<double> debtTops = {665, 691};
    // The right-column series pass 13 as their last value, so their numbering follows the twelve
    // left-column tops.
    const SeriesRow series[] = {
        {"lblItem", leftTops, 45, 215, 20, 13, Plain, 'L'},
        {"lblExpense", leftExpenseTops, 262, 120, 20, 13, Plain, 'R'},
        {"lblItem", rightTops, 408, 215, 20, 13, Plain, 'L', {}, NoFlags, 13},
        {"lblExpense", rightTops, 625, 120, 20, 13, Plain, 'R', {}, NoFlags, 13},
        {"lblDebtItem", debtTops, 408, 215, 20, 13, Plain, 'L'},
        {"lblDebtReduction", debtTops, 625, 120, 20, 13, Plain, 'R'},
    };
    // The band of 787 ends below lblBudgetBalance, which spans 744 to 762.
    Band title = reportTitleBand(787, TitleBlock{});
    addTexts(title, texts);
    addSeries(title, series);
    return assemble(QStringLiteral("frxCreateABudget"), PaperSize::Letter, {std::move(title)});
}

} // namespace larkspan::reports
