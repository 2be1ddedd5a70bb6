/*
 * Converts the calculator's figures into results and display texts. The increment tables are
 * exposed as spans and looked up by radio index, with a fallback for any index out of range. A
 * frequency text maps to an engine code and a number of periods per year. computeSingle solves for
 * one unknown through Rw_money. computeSpread fills a 15 x 9 grid of texts by stepping loan, rate
 * or payment away from the calculator's figures at row 8 and column 5. placeholderTable gives
 * fixed headings for a cleared grid, and cellValue reads any grid text back as a number.
 */
#include "loantools/math/LoanMath.h"

#include "engine/Errors.h"
#include "engine/Rw_money.h"
#include "kit/amounts/AmountText.h"
#include "kit/amounts/Regional.h"

#include <cmath>

namespace larkspan::loanmath {

namespace {

using L = QLatin1StringView;

// Each entry holds the step, the radio-group caption and the chart text, in radio item order, so
// stepOf and stepTextOf can index the table directly.
constexpr Increment LoanIncrements[] = {
    {100, L("$100"), L("$100")},    {250, L("$250"), L("$250")},    {500, L("$500"), L("$500")},
    {1000, L("$1000"), L("$1000")}, {2000, L("$2000"), L("$2000")}, {2500, L("$2500"), L("$2500")},
    {3000, L("$3000"), L("$3000")}, {4000, L("$4000"), L("$4000")}, {5000, L("$5000"), L("$5000")},
};

// Rate steps are in percent points; the captions are decimals padded with a leading blank, and the
// step texts are fractions.
constexpr Increment RateIncrements[] = {
    {0.125, L(" .125"), L("1/8%")}, {0.25, L(" .25"), L("1/4%")},   {0.375, L(" .375"), L("3/8%")},
    {0.5, L(" .5"), L("1/2%")},     {0.625, L(" .625"), L("5/8%")}, {0.75, L(" .75"), L("3/4%")},
    {0.875, L(" .875"), L("7/8%")}, {1.0, L("1.0"), L("1%")},
};

constexpr Increment PaymentIncrements[] = {
    {10, L("$10"), L("$10")},   {25, L("$25"), L("$25")},   {50, L("$50"), L("$50")},
    {75, L("$75"), L("$75")},   {100, L("$100"), L("$100")}, {125, L("$125"), L("$125")},
    {150, L("$150"), L("$150")}, {175, L("$175"), L("$175")}, {200, L("$200"), L("$200")},
};

// This table and RateCaptionsFraction both have eight entries in the same order as RateIncrements,
// so one index picks the same step in either display format.
constexpr QLatin1StringView RateCaptionsDecimal[] = {L(".125"), L(".25"), L(".375"), L(".5"),
                                                     L(".625"), L(".75"), L(".875"), L("1")};
constexpr QLatin1StringView RateCaptionsFraction[] = {L("1/8's"), L("1/4's"), L("3/8's"), L("1/2's"),
                                                      L("5/8's"), L("3/4's"), L("7/8's"), L("1")};

QString blank(int n) { return QString(n, QLatin1Char(' ')); }

// Row 8 yields the base itself; with base 100000 and step 1000, row 1 gives 93000 and row 15 gives
// 107000.
double rowValue(double base, double step, int row) { return base + (row - CentreRow) * step; }
// Column 5 yields the base; with a rate of 6 and a step of 0.5, column 1 gives 4 and column 9
// gives 8.
double columnValue(double base, double step, int column) { return base + (column - CentreColumn) * step; }

} // namespace

std::optional<ComputeChoice> computeChoiceFromIndex(int index)
{
    // Indices 0..3 cast straight to the enum values in declared order; any other index yields
    // nothing.
    if (index < 0 || index > 3)
        return std::nullopt;
    return static_cast<ComputeChoice>(index);
}

std::span<const Increment> loanIncrements() { return LoanIncrements; }
std::span<const Increment> rateIncrements() { return RateIncrements; }
std::span<const Increment> paymentIncrements() { return PaymentIncrements; }
std::span<const QLatin1StringView> rateCaptionsDecimal() { return RateCaptionsDecimal; }
std::span<const QLatin1StringView> rateCaptionsFraction() { return RateCaptionsFraction; }

double stepOf(std::span<const Increment> table, int index)
{
    // An out-of-range index yields a step of 0.0 rather than failing; stepTextOf below yields a
    // single blank in the same case.
    return index >= 0 && index < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(index)].step : 0.0;
}

QString stepTextOf(std::span<const Increment> table, int index)
{
    return index >= 0 && index < static_cast<int>(table.size()) ? QString(table[static_cast<std::size_t>(index)].stepText)
                                                                 : QStringLiteral(" ");
}

std::optional<SpreadFrequency> spreadFrequencyForText(const QString& text)
{
    // "Constant" stands for a fixed periodic rate; its tables count 24
    // periods a year.
    if (text == QLatin1String("Constant"))
        return SpreadFrequency{0, 24};
    if (const auto code = Rw_money::frequencyCodeForText(text.toStdString()))
        return SpreadFrequency{*code, double(Rw_money::frequencyForCode(*code)->divisor)};
    return std::nullopt;
}

QString fixedText(double value, int precision, int decimals)
{
    // Worked case with precision 5 and decimals 2: 1234.5678 rounds to 1234.6, which has 4 integer
    // digits, so kept = min(2, 1) = 1; rounding to one decimal gives 1234.6, which is written as
    // "1234.60".
    checkedFinite(value, "fixed-point text");
    const double magnitude = std::fabs(value);
    // Digits left of the decimal point once rounded to `precision` digits.
    int integerDigits = 0;
    if (magnitude >= 1.0) {
        // Digits are counted after rounding to `precision` significant digits, because rounding
        // can add one. For example, 99999.7 at precision 5 becomes 1e+05, which has 6 digits and
        // takes the general form.
        const double rounded = QString::number(magnitude, 'g', precision).toDouble();
        integerDigits = static_cast<int>(std::floor(std::log10(rounded))) + 1;
    }
    if (integerDigits > precision)
        return amounts::generalText(value, precision);
    const int kept = std::min(decimals, precision - integerDigits);
    // The value is rounded to `kept` decimals but written with the full `decimals`, so digits
    // beyond the precision show as padding zeros.
    const double rounded = QString::number(value, 'f', std::max(kept, 0)).toDouble();
    QString text = QString::number(rounded, 'f', decimals);
    // A negative value that rounds to zero, such as -0.001 with 2 decimals, would print "-0.00";
    // the sign is dropped here.
    if (text.startsWith(QLatin1Char('-')) && QString::number(std::fabs(rounded), 'f', decimals).toDouble() == 0.0)
        text.remove(0, 1);
    // QString::number always writes '.', so the regional mark is swapped in afterwards.
    const QChar dec = RegionalConventions::current().decimalSeparator;
    if (dec != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), dec);
    return text;
}

QString termYearsText(double term, double periodsPerYear)
{
    const QString years = fixedText(checkedDivide(term, periodsPerYear, "term in years"), 12, 2);
    // Both decimal marks are checked because fixedText may already have put in a comma. For
    // example, 12 payments at 12 a year gives "1.00 year.", and 60 gives "5.00 years.".
    const bool one = years == QLatin1String("1.00") || years == QLatin1String("1,00");
    return years + (one ? QStringLiteral(" year.") : QStringLiteral(" years."));
}

SingleResult computeSingle(ComputeChoice choice, const LoanInputs& in)
{
    // Each case asks Rw_money for the one unknown and derives the totals from term x payment, with
    // the loan as the principal.
    const int n = in.term;
    const int code = in.frequencyCode;
    SingleResult r;
    switch (choice) {
    case ComputeChoice::Payments:
        r.value = Rw_money::PaymentForPeriods(n, code, in.loan, in.rate);
        r.totalPaid = r.value * n;
        r.interestPaid = r.value * n - in.loan;
        break;
    case ComputeChoice::LoanAmounts:
        r.value = Rw_money::AmountForPayment(n, code, 0.0, in.rate, in.payment);
        r.totalPaid = n * in.payment;
        // Here the computed amount, not in.loan, is the principal that the interest is measured
        // against.
        r.interestPaid = n * in.payment - r.value;
        break;
    case ComputeChoice::Rates:
        r.value = Rw_money::RateForPayment(code, n, in.loan, 0.0, in.payment);
        r.totalPaid = in.payment * n;
        r.interestPaid = in.payment * n - in.loan;
        break;
    case ComputeChoice::Term: {
        const double t = Rw_money::PeriodsForPayment(code, in.loan, in.payment, in.rate);
        // The term shown is truncated, but the totals use the fractional t. For example, t = 59.4
        // at 500 gives a value of 59 and a total paid of 29700.
        r.value = truncToInt32(t, "term");
        r.totalPaid = checkedFinite(t * in.payment, "total paid");
        r.interestPaid = checkedFinite(t * in.payment - in.loan, "interest paid");
        break;
    }
    }
    return r;
}

// Cells are stored column-major as cells[c-1][r-1]. Payments puts loans in rows and rates in
// columns. LoanAmounts puts payments in rows and rates in columns. Rates and Term share loan rows
// and payment columns, and differ only in the cell they solve for.
SpreadTable computeSpread(ComputeChoice choice, const LoanInputs& in, const SpreadSteps& steps, double taxesAndInsurance)
{
    using amounts::currencyText;
    using amounts::percentTextGeneral;
    SpreadTable t;
    const int n = in.term;
    const int code = in.frequencyCode;
    switch (choice) {
    case ComputeChoice::Payments:
        // Only this choice sets the corner; the others leave the optional empty, so any existing
        // corner text stays untouched.
        t.corner = QStringLiteral(" Loan / Rate");
        for (int r = 1; r <= SpreadRows; ++r)
            t.rowHeadings[r - 1] = blank(1) + currencyText(rowValue(in.loan, steps.loan, r), 10, 0);
        for (int c = 1; c <= SpreadColumns; ++c)
            t.columnHeadings[c - 1] = blank(2) + percentTextGeneral(columnValue(in.rate, steps.rate, c), c <= 4 ? 10 : 5);
        for (int c = 1; c <= SpreadColumns; ++c)
            for (int r = 1; r <= SpreadRows; ++r) {
                const double p = Rw_money::PaymentForPeriods(n, code, rowValue(in.loan, steps.loan, r),
                                                              columnValue(in.rate, steps.rate, c));
                // The taxes-and-insurance amount is added only to payment cells; the other choices
                // ignore the parameter.
                t.cells[c - 1][r - 1] = blank(1) + currencyText(p + taxesAndInsurance, 10, 2);
            }
        break;
    case ComputeChoice::LoanAmounts:
        for (int r = 1; r <= SpreadRows; ++r)
            t.rowHeadings[r - 1] = blank(1) + currencyText(rowValue(in.payment, steps.payment, r), 10, 2);
        for (int c = 1; c <= SpreadColumns; ++c)
            t.columnHeadings[c - 1] = blank(2) + percentTextGeneral(columnValue(in.rate, steps.rate, c), 10);
        for (int c = 1; c <= SpreadColumns; ++c)
            for (int r = 1; r <= SpreadRows; ++r) {
                const double a = Rw_money::AmountForPayment(n, code, 0.0, columnValue(in.rate, steps.rate, c),
                                                             rowValue(in.payment, steps.payment, r));
                // Loan amounts are shown with no decimals, while payments and rates keep theirs.
                t.cells[c - 1][r - 1] = blank(1) + currencyText(a, 10, 0);
            }
        break;
    case ComputeChoice::Rates:
    case ComputeChoice::Term:
        for (int r = 1; r <= SpreadRows; ++r)
            t.rowHeadings[r - 1] = blank(1) + currencyText(rowValue(in.loan, steps.loan, r), 10, 0);
        for (int c = 1; c <= SpreadColumns; ++c)
            t.columnHeadings[c - 1] = blank(2) + currencyText(columnValue(in.payment, steps.payment, c), 10, 2);
        for (int c = 1; c <= SpreadColumns; ++c)
            for (int r = 1; r <= SpreadRows; ++r) {
                const double amount = rowValue(in.loan, steps.loan, r);
                const double payment = columnValue(in.payment, steps.payment, c);
                if (choice == ComputeChoice::Rates) {
                    const double rate = Rw_money::RateForPayment(code, n, amount, 0.0, payment);
                    // The rate is limited to 5 significant digits and 3 decimals, then given a '%'
                    // suffix, which cellValue later reads back.
                    t.cells[c - 1][r - 1] = blank(1) + fixedText(rate, 5, 3) + QLatin1Char('%');
                } else {
                    const double term = Rw_money::PeriodsForPayment(code, amount, payment, in.rate);
                    // Term cells in the first column carry no leading blank, while every other
                    // column gets one.
                    t.cells[c - 1][r - 1] = (c == 1 ? QString() : blank(1)) + fixedText(term, 5, 2);
                }
            }
        break;
    }
    return t;
}

SpreadTable placeholderTable(ComputeChoice choice)
{
    using amounts::currencyText;
    SpreadTable t;
    // No body is built, so the cells stay empty strings. Amount rows run from 93000 to 107000 in
    // steps of 1000, and payment columns run from 600 to 1000 in steps of 50.
    t.hasBody = false;
    // Both lambdas capture t by reference and write straight into its heading arrays.
    const auto amountHeadings = [&t] {
        for (int r = 1; r <= SpreadRows; ++r)
            t.rowHeadings[r - 1] = blank(1) + currencyText(92000.0 + 1000.0 * r, 10, 0);
    };
    const auto paymentHeadings = [&t] {
        for (int c = 1; c <= SpreadColumns; ++c)
            t.columnHeadings[c - 1] = currencyText(550.0 + 50.0 * c, 10, 2);
    };
    switch (choice) {
    case ComputeChoice::Payments:
        t.corner = QStringLiteral(" Loan / Rate");
        amountHeadings();
        for (int c = 1; c <= SpreadColumns; ++c)
            t.columnHeadings[c - 1] = amounts::percentTextFixed(7.5 + 0.25 * c, 2);
        break;
    case ComputeChoice::LoanAmounts:
        t.corner = QStringLiteral(" Pmt / Rate");
        // Only 11 rate rows, 7.5 to 10.0, are filled here, and headingRowsWritten tells the writer
        // where to stop.
        t.headingRowsWritten = 11;
        for (int r = 1; r <= 11; ++r)
            t.rowHeadings[r - 1] = amounts::percentTextFixed(7.25 + 0.25 * r, 2).rightJustified(6, QLatin1Char(' '));
        paymentHeadings();
        break;
    case ComputeChoice::Rates:
    case ComputeChoice::Term:
        t.corner = QStringLiteral(" Loan / Pmt");
        amountHeadings();
        paymentHeadings();
        break;
    }
    return t;
}

QString spreadHint(ComputeChoice choice)
{
    switch (choice) {
    case ComputeChoice::Payments: return QStringLiteral(" Grid is displaying Payment Amounts");
    case ComputeChoice::LoanAmounts: return QStringLiteral(" Grid is displaying Loan Amounts");
    case ComputeChoice::Rates: return QStringLiteral(" Grid is displaying Interest Rates");
    case ComputeChoice::Term: return QStringLiteral(" Grid is displaying Term in Months");
    }
    // Reached only for a value outside the four enumerators.
    return {};
}

double cellValue(const QString& text)
{
    const QString plain = amounts::StripCurrencySymbols(text);
    const double value = amounts::readNumber(plain);
    // The stripping keeps only parentheses as a sign; a leading "-" (a
    // negative rate or a regional negative pattern) counts as well.
    const bool minus = text.trimmed().startsWith(QLatin1Char('-')) || text.contains(QLatin1String("-$"));
    // The `value > 0` test keeps a number that already read as negative, for example from
    // parentheses, from being flipped back to positive.
    return minus && value > 0 ? -value : value;
}

} // namespace larkspan::loanmath
