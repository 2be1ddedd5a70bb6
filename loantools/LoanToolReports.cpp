// The report mappings of the loan tools: the loan spread chart of the loan
// calculator page and the two payoff schedules. They sit apart from the
// pages' computations; each is a table the reports read.

#include "loantools/LoanCalculator.h"
#include "loantools/PayoffSchedules.h"
#include "loantools/ScheduleViews.h"
#include "kit/ChartView.h"
#include "kit/AppState.h"
#include "kit/EditField.h"
#include "kit/RadioGroup.h"
#include "kit/StringGrid.h"
#include "kit/amounts/AmountText.h"

#include <array>

namespace larkspan {

namespace {

// The figures the chart's heading can show, and the steps of its two axes.
enum class Figure { Loan, Rate, Term, Payment };
enum class Step { Loan, Rate, Payment };

// One entry of rgCalculate: the chart's title, the three caption/value
// pairs (lbl1/lblOne, lbl2/lblTwo, lbl3/lblThree) and the two step lines
// (lblX, lblY).
struct ChartEntry {
    const char* title;
    std::array<Figure, 3> figures;
    std::array<Step, 2> steps;
};

constexpr std::array<ChartEntry, 4> Charts{{
    {"Chart of Monthly Payments", {Figure::Loan, Figure::Rate, Figure::Term}, {Step::Loan, Step::Rate}},
    {"Chart of Loan Amounts", {Figure::Term, Figure::Rate, Figure::Payment}, {Step::Payment, Step::Rate}},
    {"Chart of Interest Rates", {Figure::Loan, Figure::Payment, Figure::Term}, {Step::Loan, Step::Payment}},
    {"Chart of Terms in Months", {Figure::Loan, Figure::Rate, Figure::Payment}, {Step::Loan, Step::Payment}},
}};

const char* captionOf(Figure figure)
{
    switch (figure) {
    case Figure::Loan: return "Loan Amount:";
    case Figure::Rate: return "Interest Rate:";
    case Figure::Term: return "Term:";
    case Figure::Payment: return "Payment:";
    }
    return "";
}

QString stepPrefix(Step step)
{
    switch (step) {
    case Step::Loan: return QStringLiteral("Loan Amounts incremented by ");
    case Step::Rate: return QStringLiteral("Interest Rates incremented by ");
    case Step::Payment: return QStringLiteral("Payment Amounts incremented by ");
    }
    return {};
}

QString stepText(const AppState& s, Step step)
{
    switch (step) {
    case Step::Loan: return s.SpreadLoanStepText;
    case Step::Rate: return s.SpreadRateStepText;
    case Step::Payment: return s.SpreadPaymentStepText;
    }
    return {};
}

} // namespace

// The loan spread chart for the calculator's compute choice. The rate
// prints as its value in general format with "%" (8.75%), the term as its
// value with " months" (360 months).
std::optional<ReportDeclaration> LoanCalculatorPage::reportDeclaration() const
{
    const int choice = rgCalculate_->itemIndex();
    if (choice < 0 || choice >= static_cast<int>(Charts.size()))
        return std::nullopt;
    const ChartEntry& chart = Charts[static_cast<std::size_t>(choice)];

    ReportDeclaration report{QStringLiteral("frxMGC"), QString::fromLatin1(chart.title)};
    report.gridControl = QStringLiteral("grdMG");
    const char* const stepObjects[] = {"lblX", "lblY"};
    for (std::size_t i = 0; i < chart.steps.size(); ++i)
        report.add(QLatin1String(stepObjects[i]), stepText(state(), chart.steps[i]), ValueFormat::Text,
                   stepPrefix(chart.steps[i]));

    const char* const pairs[][2] = {{"lbl1", "lblOne"}, {"lbl2", "lblTwo"}, {"lbl3", "lblThree"}};
    for (std::size_t i = 0; i < chart.figures.size(); ++i) {
        const Figure figure = chart.figures[i];
        const QString valueObject = QLatin1String(pairs[i][1]);
        report.add(QLatin1String(pairs[i][0]), QString::fromLatin1(captionOf(figure)), ValueFormat::Text);
        switch (figure) {
        case Figure::Loan:
            report.items.append({valueObject, SourceControl{QStringLiteral("edtLoan")}, ValueFormat::C10});
            break;
        case Figure::Payment:
            report.items.append({valueObject, SourceControl{QStringLiteral("edtPayment")}, ValueFormat::C10});
            break;
        case Figure::Rate:
            report.items.append({valueObject, SourceControl{QStringLiteral("edtInterest")}, ValueFormat::G15Percent});
            break;
        case Figure::Term:
            report.add(valueObject, amounts::generalText(edtTerm_->value(), 15) + QStringLiteral(" months"),
                       ValueFormat::Text);
            break;
        }
    }
    static constexpr ReportRow Totals[] = {
        {"lblInterestPaid", "edtInterestPaid", ValueFormat::C10},
        {"lblTotalPaid", "edtTotalPaid", ValueFormat::C10},
    };
    return report.add(Totals);
}

// The view on show: the chart's report while the chart is visible, the
// monthly schedule while the monthly grid is, else the annual one while
// the annual grid is; nothing when none is. The loan's figures are the
// page's labels as shown; the savings line is empty, and takes no room,
// without prepayments.
std::optional<ReportDeclaration> AmortizationPage::reportDeclaration() const
{
    ReportDeclaration report;
    if (views_->chartView()->isVisibleTo(this)) {
        report.templateName = QStringLiteral("frxAmortChart");
        report.addPicture(QStringLiteral("picSchedule"), views_->chart());
    } else if (grdMonthly_->isVisibleTo(this)) {
        report.templateName = QStringLiteral("frxAmortMonthly");
        report.gridControl = grdMonthly_->objectName();
    } else if (grdAnnual_->isVisibleTo(this)) {
        report.templateName = QStringLiteral("frxAmortAnnual");
        report.gridControl = grdAnnual_->objectName();
    } else {
        return std::nullopt;
    }
    static constexpr ReportRow Figures[] = {
        {"lblLoanAmount", "lblAmortizationLoan", ValueFormat::Label},
        {"lblInterestRate", "lblAmortizationRate", ValueFormat::Label},
        {"lblTerm", "lblAmortizationTerm", ValueFormat::Label},
        {"lblPayment", "lblAmortizationPayment", ValueFormat::Label},
        {"lblSavings", "lblAmortizationSavings", ValueFormat::Label},
    };
    return report.add(Figures);
}

std::optional<PageTable> AmortizationPage::tableForExport() const
{
    const TStringGrid* grid = views_->tableGrid();
    return PageTable{grid, grid == grdAnnual_ ? QStringLiteral("Annual Amortization Schedule")
                                              : QStringLiteral("Monthly Amortization Schedule")};
}

} // namespace larkspan
