#pragma once
// The loan scenario of a spread table cell: what a double-click on a cell
// of the loan calculator's table asks the payoff schedules page to show.
// The cell is taken as the table shows it (its texts), so the schedule is
// the one of the figures the user saw.

#include "loantools/math/LoanMath.h"

#include <QString>
#include <optional>

namespace larkspan::loanmath {

// The texts of the clicked cell and of its row and column headings.
struct ClickedCell {
    QString rowHeading;
    QString columnHeading;
    QString cell;
};

// What the calculator holds besides its table.
struct CalculatorFigures {
    int term = 0;       // edtTerm, payments
    double rate = 0;    // edtInterest, annual percent
    int frequencyCode = 6;
    double periodsPerYear = 12;
    QString frequencyText; // the frequency box's text
    bool useEstimates = false;
    double annualTaxesAndInsurance = 0; // taxes + insurance a year, when estimates are used
};

// A cell of the table, with the compute choice that filled it.
struct CellRequest {
    ComputeChoice choice = ComputeChoice::Payments;
    ClickedCell cell;
    CalculatorFigures figures;
};

// The loan a schedule is built for, and the figures shown beside it.
struct LoanScenario {
    double amount = 0;
    double rate = 0; // annual percent
    double payment = 0;
    double term = 0; // payments
    double totalPaid = 0;
    double totalInterest = 0;
    double taxesInsurancePerPayment = 0;
    double totalTaxesInsurance = 0;
};

// The message that refuses a cell no schedule can show: a negative amount
// borrowed (and, in "Rates", a payment that is not positive), a term of 0
// or less, or a negative rate (the column's, the cell's in "Rates", or the
// calculator's `calculatorRate` in "Term in Months"). Nothing for a cell
// that can be amortized.
std::optional<QString> refusalForCell(ComputeChoice choice, const ClickedCell& cell, double calculatorRate = 0);

// The scenario of a cell that refusalForCell accepts:
// - Payments: amount = row heading, rate = column heading, the calculator's
//   term, and the payment computed for them;
// - Loan Amounts: amount = the cell (computed with its own column's rate),
//   rate = column heading, payment = row heading, the calculator's term;
// - Rates: amount = row heading, rate = the cell, payment = column heading,
//   the calculator's term;
// - Term: amount = row heading, the calculator's rate, payment = column
//   heading, and the term as the cell shows it rounded up to whole payments
//   (the part payment at the end still has to be made).
// Total paid = term × payment; interest = total paid − amount. With
// estimates, taxes and insurance per payment = annual / periods a year and
// over the term = term / periods a year × annual.
LoanScenario scenarioForCell(const CellRequest& request);

} // namespace larkspan::loanmath
