#pragma once
// The report templates, one per printable page, as values: every
// object with its position, font, alignment and fixed text. Objects whose
// text the report writes (the title block, the footer's application title
// and web address, the body values) are empty until written.

#include "reports/engine/ReportTemplate.h"

#include <QString>

#include <span>

namespace larkspan::reports {

enum class ReportId {
    NetWorth,            // frxDiscoverYourNetworth
    Solutions,           // frxSolutions
    LoanDebt,            // frxTallyYourLoanDebt
    CreditCardDebt,      // frxTallyYourCreditCardDebt
    Consolidation,       // frxConsiderConsolidation
    LoanSpread,          // frxMGC
    MonthlySchedule,     // frxAmortMonthly
    AnnualSchedule,      // frxAmortAnnual
    PayoffOrSave,        // frxPayoffOrSave
    SavingsPlan,         // frxExploreASavingsPlan
    Budget,              // frxCreateABudget
    PayoffPlan,          // frxPayoffPlan
    ScheduleChart,       // frxAmortChart
};

struct ReportInfo {
    ReportId id;
    const char* templateName;
    const char* pageName; // the calculator page it prints
    PaperSize paper;
    // The title the report prints; empty for the loan spread chart, whose
    // title follows the calculator's choice (the page gives it).
    const char* title;
};

// One row per report, in the order of ReportId.
std::span<const ReportInfo> reportTable();
const ReportInfo& reportInfo(ReportId id);
// The report of that template name ("frxMGC"); nullptr when none has it.
const ReportInfo* reportByTemplateName(QStringView templateName);

// A fresh template of the report.
ReportTemplate templateFor(ReportId id);

ReportTemplate netWorthTemplate();
ReportTemplate solutionsTemplate();
ReportTemplate loanDebtTemplate();
ReportTemplate creditCardDebtTemplate();
ReportTemplate consolidationTemplate();
ReportTemplate loanSpreadTemplate();
ReportTemplate monthlyScheduleTemplate();
ReportTemplate annualScheduleTemplate();
ReportTemplate payoffOrSaveTemplate();
ReportTemplate savingsPlanTemplate();
ReportTemplate budgetTemplate();
ReportTemplate payoffPlanTemplate();
ReportTemplate scheduleChartTemplate();

// Texts every report writes into its title block and page footer.
QString applicationTitle();   // "Larkspan 2.0"
QString productWebAddress();
QString disclaimerText();

// The steps every report takes before writing its body: the title into
// lblReportTitle, lblHeader1 and lblHeader2 emptied, the application title
// and the web address into the footer. Objects the template lacks are
// skipped.
void applyCommonSteps(ReportTemplate& report, const QString& title);

} // namespace larkspan::reports
