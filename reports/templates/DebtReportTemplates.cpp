// The templates of the debt picture: net worth, the solutions page, the loan
// and credit card tallies and the consolidation comparison. Each body is a
// table of objects: name, top, left, width, height, font height, style,
// alignment, fixed text, flags.

#include "reports/templates/ReportTemplates.h"
#include "reports/templates/TemplateTable.h"

namespace larkspan::reports {

using namespace table;

namespace {

// --- Net worth ---------------------------------------------------------------

const std::vector<const char*> AssetCaptions = {
    "Value of Your Home", "Land Value", "Value of Automobile", "Value of Automobile",
    "Checking Accounts", "Savings Accounts", "Credit Union Accounts", "Money Market Accounts",
    "Certificates of Deposit", "Mutual Funds", "U.S. Treasury Bills", "Value of Stock Options",
    "Stocks", "Bonds", "Life Insurance Face Value", "Trust Funds",
    "Cash Value of Pension", "401(k)/403(b)", "IRA/KEOGH", "Other Investments",
    "Furnishings", "Jewelry", "Other", "Other",
};

// Twenty-four captions, as many as AssetCaptions and as the count given to evenTops for every net
// worth column; repeated captions such as "Auto Loan" and "Other" are separate rows.
const std::vector<const char*> LiabilityCaptions = {
    "Mortgage", "Home Equity Loan", "Home Equity Line of Credit", "Other Mortgage",
    "Other Home Equity Loan", "Other HELOC", "Auto Loan", "Auto Loan",
    "Auto Loan", "Property Loans", "Student Loans", "Others Loans",
    "Total Credit Card Debt", "Total Medical Debt", "Other", "Other",
    "Other", "Other", "Other", "Other",
    "Other", "Other", "Other", "Other",
};

// Spacing of the caption rows: 23 steps come to 452.0 units, so from a top of 224 the last row
// starts at 676, well above the totals at 752.
constexpr double NetWorthRowStep = 19.652;

} // namespace

ReportTemplate netWorthTemplate()
{
    // The three totals have no fixed text and do not wrap; each is right-aligned in a box from 200
    // to 550.
    const TextRow texts[] = {
        {"lblTitle", 160, 133, 550, 19, 15, Bold, 'C', "Your Networth"},
        {"lbl1", 193, 96, 300, 15, 15, Bold, 'C', "ASSETS"},
        {"Memo4", 193, 404, 300, 15, 15, Bold, 'C', "LIABILITIES"},
        {"lblTotalAssets", 752, 200, 350, 15, 15, Bold, 'R', nullptr, NoWrap | Grows},
        {"lblTotalLiabilities", 772, 200, 350, 15, 15, Bold, 'R', nullptr, NoWrap | Grows},
        {"lblNetWorth", 812, 200, 350, 15, 15, Bold, 'R', nullptr, NoWrap | Grows},
    };
    // Captions and values pair up: asset captions at 88 (170 wide) with values at 267, liability
    // captions at 428 with values at 607. lblAssets starts at 225, one unit below the other three
    // columns.
    const SeriesRow series[] = {
        {"capAsset", evenTops(224, NetWorthRowStep, 24), 88, 170, 15, 12, Bold, 'R', AssetCaptions, Grows},
        {"lblAssets", evenTops(225, NetWorthRowStep, 24), 267, 105, 15, 12, Plain, 'R', {}, Grows},
        {"capLiability", evenTops(224, NetWorthRowStep, 24), 428, 170, 15, 12, Bold, 'R', LiabilityCaptions, Grows},
        {"lblLiabilities", evenTops(224, NetWorthRowStep, 24), 607, 105, 15, 12, Plain, 'R', {}, Grows},
    };
    // The rule runs from 261.5 to 554.5 at a top of 802, between the total of liabilities (which
    // ends at 787) and the net worth at 812.
    const RuleRow rules[] = {{"Line2", 802, 261.5, 293}};

    // The band height of 859 leaves room below lblNetWorth, which ends at 827.
    Band title = reportTitleBand(859, TitleBlock{52, 712, 60, 128});
    addTexts(title, texts);
    addSeries(title, series);
    addRules(title, rules);
    // The name and paper size match this report's entry in the table in ReportTemplates.cpp, and
    // reportByTemplateName finds that entry by this name.
    return assemble(QStringLiteral("frxDiscoverYourNetworth"), PaperSize::Letter, {std::move(title)});
}

// --- Solutions ---------------------------------------------------------------

ReportTemplate solutionsTemplate()
{
    // The only text on the page grows with its content; its design height of 49 starts at 117,
    // inside a band 377 high.
    const TextRow texts[] = {
        {"lblTitle", 117, 135.9, 522, 49, 15, Plain, 'C',
         "Three ways out of debt: increase your income, reduce your expenses, and consolidate your debts into one "
         "loan with a lower payment, putting the money it frees each month towards paying your debt down faster.",
         Grows},
    };
    Band title = reportTitleBand(
        377, TitleBlock{40.9, 712, 28, 96});
    addTexts(title, texts);
    // A4, as listed for Solutions in the report table; only this report and Consolidation use A4.
    return assemble(QStringLiteral("frxSolutions"), PaperSize::A4, {std::move(title)});
}

// --- Loan debt ---------------------------------------------------------------

ReportTemplate loanDebtTemplate()
{
    // Each column head shares its left edge and width with the value column under it; for example
    // Memo2 and lblAmountBorrowed both start at 265 and are 112 wide.
    const TextRow texts[] = {
        {"lblTitle", 149, 147, 522, 49, 15, Plain, 'C',
         "These are the details of your outstanding loans, their average interest rate, amount you've paid and "
         "remaining total balance",
         Grows},
        {"Memo1", 222, 68, 191, 16, 12, Bold, 'L', "Creditor"},
        {"Memo2", 222, 265, 112, 16, 12, Bold, 'R', "Amount Borrowed"},
        {"Memo3", 222, 383, 78, 16, 12, Bold, 'C', "Interest Rate"},
        {"Memo4", 222, 468.5, 78, 16, 12, Bold, 'C', "Term (Years)"},
        {"Memo6", 222, 553, 86, 16, 12, Bold, 'R', "Payment"},
        {"Memo5", 222, 647, 112, 16, 12, Bold, 'R', "Current Balance"},
        {"lblAverageInterestRate", 712, 52.2, 225, 16, 12, Bold, 'C'},
        {"lblPrincipalPaid", 712, 294.2, 225, 16, 12, Bold, 'C'},
        {"lblTotalDebt", 712, 536.2, 225, 16, 12, Bold, 'C'},
    };
    // Thirteen rows, one per loan, mostly 29 units apart; the last one ends at 625, above the
    // totals at 712.
    const std::vector<double> rowTops = {256, 285, 314, 343, 372, 401, 429, 458, 487, 517, 546, 575, 605};
    const SeriesRow series[] = {
        {"lblCreditor", rowTops, 68, 191, 20, 13, Plain, 'L'},
        {"lblAmountBorrowed", rowTops, 265, 112, 20, 13, Plain, 'R'},
        {"lblIR", rowTops, 383, 78, 20, 13, Plain, 'R'},
        {"lblTerm", rowTops, 468.5, 78, 20, 13, Plain, 'C'},
        {"lblPayment", rowTops, 553, 86, 20, 13, Plain, 'R'},
        {"lblCurrentBalance", rowTops, 647, 112, 20, 13, Plain, 'R'},
    };
    Band title = reportTitleBand(768, TitleBlock{52.2, 712, 60, 128});
    addTexts(title, texts);
    addSeries(title, series);
    // As with the other builders, the template name must stay equal to the LoanDebt entry's
    // template name.
    return assemble(QStringLiteral("frxTallyYourLoanDebt"), PaperSize::Letter, {std::move(title)});
}

// --- Credit card debt ----------------------------------------------------------

ReportTemplate creditCardDebtTemplate()
{
    // Memo5 is 33 high so its head can take two lines; starting at 180 it ends at 213, the same
    // bottom as the one-line heads at 197.
    const TextRow texts[] = {
        {"lblTitle", 124, 147, 522, 49, 15, Plain, 'C', "These are the details of your credit card accounts.", Grows},
        {"Memo5", 180, 618.8, 120, 33, 12, Bold, 'C', "Minimum Monthly Payment"},
        {"Memo1", 197, 64.8, 235, 16, 12, Bold, 'L', "Credit Card Account"},
        {"Memo2", 197, 304.8, 120, 16, 12, Bold, 'R', "Current Balance"},
        {"Memo3", 197, 473.8, 90, 16, 12, Bold, 'R', "Interest Rate"},
        {"lblAverageInterestRate", 497, 141, 225, 16, 12, Bold, 'C'},
        {"lblTotalDebt", 497, 433, 225, 16, 12, Bold, 'C'},
    };
    // Eight rows, one per card; the last one ends at 453, above the totals at 497.
    const std::vector<double> rowTops = {231, 260, 289, 318, 347, 376, 404, 433};
    const SeriesRow series[] = {
        {"lblCreditor", rowTops, 64.8, 235, 20, 13, Plain, 'L'},
        {"lblBalance", rowTops, 304.8, 120, 20, 13, Plain, 'R'},
        {"lblIR", rowTops, 473.8, 90, 20, 13, Plain, 'R'},
        {"lblMinimumPayment", rowTops, 618.8, 120, 20, 13, Plain, 'R'},
    };
    // This title block takes a fifth value, 49, which the other templates leave out.
    Band title = reportTitleBand(698, TitleBlock{52, 712, 35, 103, 49});
    addTexts(title, texts);
    addSeries(title, series);
    return assemble(QStringLiteral("frxTallyYourCreditCardDebt"), PaperSize::Letter, {std::move(title)});
}

// --- Consolidation -------------------------------------------------------------

ReportTemplate consolidationTemplate()
{
    // At 693 units, this title box is wider than the title of any other template here, and it
    // holds three sentences.
    const TextRow texts[] = {
        {"lblTitle", 125, 50.4, 693, 49, 15, Plain, 'C',
         "This shows how much cash you may effectively free each month by consolidating some or all of your loans "
         "and credit card balances into a single consolidation loan.  The creditors and balances listed below are "
         "those you chose to consider consolidating when you tallied your loan and credit card debts.",
         Grows},
        // The captions stay on one line: the longest is as wide as its box,
        // and a wrapped second line would not show.
        {"Memo4", 201, 150, 292, 18, 13, Bold, 'R', "Amount Consolidated", NoWrap},
        {"lblAmountConsolidated", 201, 453, 148, 18, 13, Bold, 'L'},
        {"Memo6", 223.2, 150, 292, 18, 13, Bold, 'R', "Interest Rate", NoWrap},
        {"lblInterestRate", 223.2, 453, 148, 18, 13, Bold, 'L'},
        {"Memo8", 244.4, 150, 292, 18, 13, Bold, 'R', "Term", NoWrap},
        {"lblTerm", 244.4, 453, 148, 18, 13, Bold, 'L'},
        {"Memo10", 266.6, 150, 292, 18, 13, Bold, 'R', "Monthly Consolidation Loan Payment", NoWrap},
        {"lblConsolidationLoanPayment", 266.6, 453, 148, 18, 13, Bold, 'L'},
        {"Memo12", 288.8, 150, 292, 18, 13, Bold, 'R', "Total of Current Monthly Payments", NoWrap},
        {"lblTotalMonthlyPayments", 288.8, 453, 148, 18, 13, Bold, 'L'},
        {"Memo14", 312, 150, 292, 18, 13, Bold, 'R', "Reduction in Monthly Payment by Consolidating", NoWrap},
        {"lblMonthlyReduction", 312, 453, 148, 18, 13, Bold, 'L'},
        {"Memo5", 357, 225.4, 343, 16, 16, Bold, 'C', "Accounts to be Consolidated"},
        {"Memo1", 385, 154, 203, 16, 12, Bold, 'L', "Creditors"},
        {"Memo3", 385, 371, 118, 16, 12, Bold, 'R', "Current Balance"},
        {"Memo2", 385, 507, 122, 16, 12, Bold, 'R', "Monthly Payment"},
    };
    // The rows keep the first row's left edges.
    const std::vector<double> rowTops = {411, 432, 453, 475, 497, 519, 540, 561, 583, 605, 628,
                                         649, 670, 692, 714, 736, 757, 778, 800, 822, 844};
    // The columns line up with their heads Memo1, Memo3 and Memo2 at 154, 371 and 507. The 21 row
    // tops cover the 13 loans and 8 cards of the two tally pages; the last row ends at 862, inside
    // the band of 909.
    const SeriesRow series[] = {
        {"lblCreditor", rowTops, 154, 203, 18, 12, Plain, 'L'},
        {"lblBalance", rowTops, 371, 118, 18, 12, Plain, 'R'},
        {"lblPayment", rowTops, 507, 122, 18, 12, Plain, 'R'},
    };
    // This is the only title band here given a name of its own.
    Band title = reportTitleBand(
        909, TitleBlock{40.9, 712, 36, 104},
        QStringLiteral("rptConsiderConsolidation"));
    addTexts(title, texts);
    addSeries(title, series);
    // A4, as listed for Consolidation in the report table.
    return assemble(QStringLiteral("frxConsiderConsolidation"), PaperSize::A4, {std::move(title)});
}

} // namespace larkspan::reports
