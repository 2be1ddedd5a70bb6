/*
 * Turns a double-clicked grid cell into the scenario for a payoff schedule. refusalForCell screens
 * the cell's texts and returns the message to show instead. scenarioForCell then reads the row
 * heading, column heading and cell through cellValue. It assigns them to amount, rate, payment or
 * term according to the compute choice that filled the grid, and derives the totals from them.
 */
#include "loantools/math/Scenario.h"

#include "engine/Errors.h"
#include "engine/Rw_money.h"

#include <cmath>

namespace larkspan::loanmath {

namespace {
const QString NegativeAmount = QStringLiteral(
    "The selected loan scenario cannot be amortized because\r\nthe amount borrowed is a negative amount.");
const QString NegativeAmountAndRate = QStringLiteral(
    "The selected loan scenario cannot be amortized because\r\nthe amount borrowed and interest rate are negative values.");
const QString TermNotPositive = QStringLiteral(
    "The selected loan scenario cannot be amortized because\r\nthe term is 0 or a negative value.");
} // namespace

std::optional<QString> refusalForCell(ComputeChoice choice, const ClickedCell& cell, double calculatorRate)
{
    const double rowHeading = cellValue(cell.rowHeading);
    // A negative rate has no schedule either: its interest would run
    // backwards. It is refused with the message that names the rate.
    double rate = calculatorRate;
    // The negated comparisons `!(x > 0)` also refuse a text that reads as NaN. In LoanAmounts the
    // row heading is the payment, so a non-positive payment is refused with the amount message.
    switch (choice) {
    case ComputeChoice::Payments:
    case ComputeChoice::LoanAmounts:
        if (!(rowHeading > 0))
            return NegativeAmount;
        rate = cellValue(cell.columnHeading);
        break;
    case ComputeChoice::Rates:
        // Both the amount and the payment must be positive: a negative
        // amount borrowed has no schedule even beside a positive payment.
        if (!(rowHeading > 0 && cellValue(cell.columnHeading) > 0))
            return NegativeAmountAndRate;
        rate = cellValue(cell.cell);
        break;
    case ComputeChoice::Term:
        if (!(cellValue(cell.cell) > 0))
            return TermNotPositive;
        break;
    }
    // This final test covers whichever rate the case chose: the column heading, the cell in Rates,
    // or calculatorRate in Term.
    if (rate < 0)
        return NegativeAmountAndRate;
    return std::nullopt;
}

LoanScenario scenarioForCell(const CellRequest& request)
{
    const CalculatorFigures& f = request.figures;
    const double rowHeading = cellValue(request.cell.rowHeading);
    const double columnHeading = cellValue(request.cell.columnHeading);
    const double cell = cellValue(request.cell.cell);

    LoanScenario s;
    // Without estimates annualTI is 0, so the total below comes out 0 and the per-payment share
    // keeps its default of 0.
    const double annualTI = f.useEstimates ? f.annualTaxesAndInsurance : 0.0;
    if (f.useEstimates)
        s.taxesInsurancePerPayment = checkedDivide(annualTI, f.periodsPerYear, "taxes and insurance");

    switch (request.choice) {
    case ComputeChoice::Payments:
        s.amount = rowHeading;
        s.rate = columnHeading;
        s.term = f.term;
        s.payment = Rw_money::PaymentForPeriods(f.term, f.frequencyCode, s.amount, s.rate);
        break;
    case ComputeChoice::LoanAmounts:
        s.amount = cell;
        s.rate = columnHeading;
        s.payment = rowHeading;
        s.term = f.term;
        break;
    case ComputeChoice::Rates:
        s.amount = rowHeading;
        s.rate = cell;
        s.payment = columnHeading;
        s.term = f.term;
        break;
    case ComputeChoice::Term:
        s.amount = rowHeading;
        s.rate = f.rate;
        s.payment = columnHeading;
        // A cell showing 59.40 becomes a term of 60 payments.
        s.term = roundToInt32(std::ceil(cell), "term");
        break;
    }
    s.totalPaid = s.term * s.payment;
    s.totalInterest = s.totalPaid - s.amount;
    // For example, 360 payments at 12 a year with 3600 a year gives 30 x 3600 = 108000.
    s.totalTaxesInsurance = checkedDivide(s.term, f.periodsPerYear, "term in years") * annualTI;
    return s;
}

} // namespace larkspan::loanmath
