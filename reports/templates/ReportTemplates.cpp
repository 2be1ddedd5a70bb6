/*
 * Lists every report with its id, template name, page name, paper size and title, and turns an id
 * or a template name into that entry. reportInfo indexes the table by the id's value, which a
 * static_assert checks at compile time, while reportByTemplateName scans the entries in order.
 * templateFor maps an id to its builder. After a template is built, applyCommonSteps fills in the
 * labels that every report shares.
 */
#include "reports/templates/ReportTemplates.h"

#include "reports/templates/TemplateTable.h"

#include <array>

namespace larkspan::reports {

namespace {

// There is one entry per ReportId, in enum order. The three amortization reports share the page
// name pgAmortization, so a page name does not single out one report.
constexpr std::array<ReportInfo, 13> Reports{{
    {ReportId::NetWorth, "frxDiscoverYourNetworth", "pgDiscoverYourNetWorth", PaperSize::Letter, "Net Worth Report"},
    {ReportId::Solutions, "frxSolutions", "pgSolutions", PaperSize::A4, "3 Debt Management Solutions"},
    {ReportId::LoanDebt, "frxTallyYourLoanDebt", "pgTallyYourLoanDebt", PaperSize::Letter, "List of Loan Debts"},
    {ReportId::CreditCardDebt, "frxTallyYourCreditCardDebt", "pgTallyYourCreditCardDebt", PaperSize::Letter,
     "List of Credit Card Accounts"},
    {ReportId::Consolidation, "frxConsiderConsolidation", "pgConsiderConsolidation", PaperSize::A4,
     "Consider Consolidation"},
    {ReportId::LoanSpread, "frxMGC", "pgCompareConsolidationLoans", PaperSize::Letter, ""},
    {ReportId::MonthlySchedule, "frxAmortMonthly", "pgAmortization", PaperSize::Letter,
     "Loan Amortization Schedule - Monthly"},
    {ReportId::AnnualSchedule, "frxAmortAnnual", "pgAmortization", PaperSize::Letter,
     "Loan Amortization Schedule - Annual"},
    {ReportId::PayoffOrSave, "frxPayoffOrSave", "pgPayoffOrSave", PaperSize::Letter, "Pay Off Debts or Invest?"},
    {ReportId::SavingsPlan, "frxExploreASavingsPlan", "pgExploreASavingsPlan", PaperSize::Letter,
     "Explore A Savings Plan"},
    {ReportId::Budget, "frxCreateABudget", "pgCreateABudget", PaperSize::Letter, "Create A Budget"},
    {ReportId::PayoffPlan, "frxPayoffPlan", "pgPayoffPlan", PaperSize::Letter, "Plan Your Way Out of Debt"},
    {ReportId::ScheduleChart, "frxAmortChart", "pgAmortization", PaperSize::Letter, "Loan Amortization Chart"},
}};

// This runs at compile time; an entry out of enum order makes it return false, and the
// static_assert below then stops the build.
constexpr bool tableFollowsEnum()
{
    for (std::size_t i = 0; i < Reports.size(); ++i)
        if (static_cast<std::size_t>(Reports[i].id) != i)
            return false;
    return true;
}
static_assert(tableFollowsEnum(), "reportInfo() indexes the table by the enum's value");

} // namespace

std::span<const ReportInfo> reportTable()
{
    return Reports;
}

const ReportInfo& reportInfo(ReportId id)
{
    return Reports[static_cast<std::size_t>(id)];
}

// This is a linear scan that returns the first entry whose template name matches exactly, or
// nullptr when none does.
const ReportInfo* reportByTemplateName(QStringView templateName)
{
    for (const ReportInfo& info : Reports)
        if (templateName == QLatin1String(info.templateName))
            return &info;
    return nullptr;
}

ReportTemplate templateFor(ReportId id)
{
    // Every case returns, so the empty template after the switch is reached only for a value
    // outside the enumerators.
    switch (id) {
    case ReportId::NetWorth:
        return netWorthTemplate();
    case ReportId::Solutions:
        return solutionsTemplate();
    case ReportId::LoanDebt:
        return loanDebtTemplate();
    case ReportId::CreditCardDebt:
        return creditCardDebtTemplate();
    case ReportId::Consolidation:
        return consolidationTemplate();
    case ReportId::LoanSpread:
        return loanSpreadTemplate();
    case ReportId::MonthlySchedule:
        return monthlyScheduleTemplate();
    case ReportId::AnnualSchedule:
        return annualScheduleTemplate();
    case ReportId::PayoffOrSave:
        return payoffOrSaveTemplate();
    case ReportId::SavingsPlan:
        return savingsPlanTemplate();
    case ReportId::Budget:
        return budgetTemplate();
    case ReportId::PayoffPlan:
        return payoffPlanTemplate();
    case ReportId::ScheduleChart:
        return scheduleChartTemplate();
    }
    return {};
}

QString applicationTitle()
{
    return QStringLiteral("Larkspan 2.0");
}

QString productWebAddress()
{
    return QStringLiteral("https://larkspan.example.com/");
}

QString disclaimerText()
{
    // Each byte of the text becomes one character, read as Latin-1.
    return QString::fromLatin1(table::DisclaimerText);
}

void applyCommonSteps(ReportTemplate& report, const QString& title)
{
    report.setText(QStringLiteral("lblReportTitle"), title);
    // The two header lines are set to empty text whatever the template holds there.
    report.setText(QStringLiteral("lblHeader1"), QString());
    report.setText(QStringLiteral("lblHeader2"), QString());
    report.setText(QStringLiteral("lblURL"), productWebAddress());
    report.setText(QStringLiteral("lblApplicationTitle"), applicationTitle());
}

} // namespace larkspan::reports
