#pragma once
// The texts of the payoff schedule grids and the prepayment list, free of
// widgets: one monthly row from a schedule row, the annual rows summed from
// the monthly grid's texts, and the prepayment list written from the
// monthly grid and applied to a schedule.

#include "engine/Rw_mortgage.h"
#include "kit/amounts/AmountText.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

namespace larkspan::schedule {

inline constexpr int MonthlyColumns = 8;
inline constexpr int AnnualColumns = 5;

QStringList monthlyHeadings();
QStringList annualHeadings();

// The "Month" cell: the month name (a month text that is not "1".."12" is
// taken as "1"), a blank and the year text, cut to 8 characters.
QString monthCellText(const QString& monthText, const QString& yearText);

// Writes the schedule's amount texts ("   667.28") as currency texts with
// precision 15 and 2 decimals, exactly as amounts::currencyText does with
// the regional conventions in force when it was made, but without the
// general formatter's cost: a 10,000-row schedule has 60,000 of them.
class AmountCellWriter {
public:
    QString operator()(const std::string& amountText) const;

private:
    amounts::FastCurrencyWriter write_;
};

// The eight cells of a monthly row, or nothing for a row after payoff
// (principal and balance both 0.00).
std::optional<QStringList> monthlyRow(const TPayment& payment, const AmountCellWriter& amount);

// One monthly row as the annual sums read it back.
struct MonthlyCells {
    QString month;     // "Jan 2009"
    QString principal; // "$667.28"
    QString interest;
};

// The annual rows summed from the monthly rows (the grid's rows up to the
// first one without a payment number); empty when there are none.
// Amounts are read back with ChangeCurrencyStringToFloat (which throws
// ConversionError for a text it cannot read).
std::vector<QStringList> annualRows(const std::vector<MonthlyCells>& monthly);

// Throws ConversionError (naming the row) for the first monthly row, given
// as its eight cells, that the annual sums or the prepayment list could not
// read: a payment number or prepayment of any row, a principal or interest
// of a row the annual sums take.
void checkMonthlyRows(const std::vector<QStringList>& rows);

// One line of the prepayment list from a monthly row's "PMT" and
// "Prepayment" cells: the number, a blank and the amount text (at most 25
// characters; "$0.00" for an empty cell).
QString prepaymentLine(const QString& paymentNumber, const QString& prepayment);

// The amount of a prepayment list line: the text after its payment number
// and blank, to four decimals. A currency text as the grid shows it reads as
// its amount under the regional conventions in force; empty (or blanks) is
// 0; any other text drops its first character (the currency symbol) and the
// rest is read by TextToCurrency, which throws ConversionError for a text it
// cannot read.
double prepaymentAmount(const QString& text);

// Applies the list (lines ended by CR LF or LF) to `mortgage`: every line is
// assigned first and the schedule recomputed once. Lines whose payment
// number is empty are skipped; a payment number outside the schedule shows
// the schedule's extra-payments message through `observer`. When a line
// does not convert, the lines before it stay applied and the error is
// rethrown after the rebuild.
void applyPrepaymentList(TMortgage& mortgage, const QString& list, TMortgageObserver* observer);

// The same, one SetPrepayment (and one recomputation) per line: the plain
// way, slow for long schedules, kept as the reference the one-pass build is
// checked and measured against.
void applyPrepaymentListLineByLine(TMortgage& mortgage, const QString& list, TMortgageObserver* observer);

} // namespace larkspan::schedule
