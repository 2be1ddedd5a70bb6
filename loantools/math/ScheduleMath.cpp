/*
 * Builds the texts of the schedule page and applies prepayment lists to a TMortgage. Monthly rows
 * come from each TPayment's texts, with the amounts written through an AmountCellWriter.
 * annualRows then sums the principal and interest cells of those rows into calendar-year rows.
 * Prepayments travel as "number amount" lines: prepaymentLine writes them from grid cells, and
 * parseLine reads them back. checkMonthlyRows and both apply functions rely on that round trip.
 */
#include "loantools/math/ScheduleMath.h"

#include "engine/Errors.h"
#include "kit/amounts/AmountText.h"
#include "kit/amounts/Months.h"
#include "kit/amounts/Regional.h"

#include <algorithm>

#include <exception>

namespace larkspan::schedule {

namespace {

// Only trailing whitespace is removed; leading blanks stay part of the text.
QString trimmedRight(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

// One parsed line of the list.
struct ListLine {
    std::int32_t number;
    double amount;
};

// The payment number and amount of a line; nothing for a line without a
// number. Throws ConversionError for a number or amount that does not read.
std::optional<ListLine> parseLine(const QString& line)
{
    // The number is the text before the first blank. A line with no blank gives an amount of 0,
    // and an empty number, such as a blank line, is skipped. For example, "12 $100.00" gives 12
    // and prepaymentAmount("$100.00").
    const qsizetype blank = line.indexOf(QLatin1Char(' '));
    const QString numberText = trimmedRight(blank < 0 ? line : line.left(blank));
    if (numberText.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int number = numberText.toInt(&ok);
    if (!ok)
        throw ConversionError(("'" + numberText + "' is not a valid integer value").toStdString());
    return ListLine{number, blank < 0 ? 0.0 : prepaymentAmount(line.mid(blank + 1))};
}

QStringList listLines(const QString& list)
{
    // Lines end in CR LF or LF.
    QStringList lines = list.split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

} // namespace

QStringList monthlyHeadings()
{
    return {QStringLiteral("PMT"),           QStringLiteral("Month"),          QStringLiteral("Principal"),
            QStringLiteral("Interest"),      QStringLiteral("Total Principal"), QStringLiteral("Total Interest"),
            QStringLiteral("Prepayment"),    QStringLiteral("Balance")};
}

QStringList annualHeadings()
{
    return {QStringLiteral("Year"), QStringLiteral("Period"), QStringLiteral("Total Annual Principal"),
            QStringLiteral("Total Annual Interest"), QStringLiteral("Total Annual Payment")};
}

QString monthCellText(const QString& monthText, const QString& yearText)
{
    bool ok = false;
    int month = monthText.toInt(&ok);
    // Only the plain decimal form counts: "03" fails the round-trip comparison and, like anything
    // outside 1..12, falls back to month 1.
    if (!ok || month < 1 || month > 12 || monthText != QString::number(month))
        month = 1;
    // The result is cut to 8 characters, so a long year text is shortened.
    return (months::shortName(month) + QLatin1Char(' ') + yearText).left(8);
}

QString AmountCellWriter::operator()(const std::string& amountText) const
{
    // The text is blanks, an optional "-", digits, "." and two digits.
    std::size_t i = amountText.find_first_not_of(' ');
    // The fast path accepts blanks, an optional '-', 1 to 13 digits, a dot, and exactly two
    // characters after the dot. For example, "  -1234.56" passes "1234" and "56" to write_.
    const bool negative = i != std::string::npos && amountText[i] == '-';
    if (negative)
        ++i;
    const std::size_t dot = amountText.find('.', i == std::string::npos ? 0 : i);
    const bool plain = i != std::string::npos && dot != std::string::npos && dot > i && dot - i <= 13
        && amountText.size() == dot + 3
        && std::all_of(amountText.begin() + static_cast<std::ptrdiff_t>(i), amountText.begin() + static_cast<std::ptrdiff_t>(dot),
                       [](char c) { return c >= '0' && c <= '9'; });
    if (!plain) // beyond 13 integer digits the general rule decides
        return amounts::currencyText(QString::fromStdString(amountText).trimmed().toDouble(), 15, 2);
    // A zero amount such as "-0.00" is written without its sign.
    const bool zero = amountText.find_first_not_of("0.", i) == std::string::npos;
    const std::string_view text(amountText);
    return write_(negative && !zero, text.substr(i, dot - i), text.substr(dot + 1, 2));
}

std::optional<QStringList> monthlyRow(const TPayment& payment, const AmountCellWriter& amountCell)
{
    const auto t = payment.GetTexts();
    const auto isZero = [](const std::string& s) {
        const std::size_t i = s.find_first_not_of(' ');
        return i != std::string::npos && s.compare(i, std::string::npos, "0.00") == 0;
    };
    // A payment is dropped when both t[3], the principal column, and t[8], the balance column,
    // read "0.00" after their leading blanks.
    if (isZero(t[3]) && isZero(t[8]))
        return std::nullopt;
    return QStringList{QString::fromStdString(t[0]),
                       monthCellText(QString::fromStdString(t[1]), QString::fromStdString(t[2])),
                       amountCell(t[3]), amountCell(t[4]), amountCell(t[5]), amountCell(t[6]), amountCell(t[7]),
                       amountCell(t[8])};
}

std::vector<QStringList> annualRows(const std::vector<MonthlyCells>& monthly)
{
    std::vector<QStringList> rows;
    const int n = static_cast<int>(monthly.size());
    if (n == 0)
        return rows;
    const QString firstYear = amounts::ParseYear(monthly.front().month);
    const QString firstMonth = amounts::ParseMonth(monthly.front().month);
    // The floor of 1 keeps an unreadable month name from making `first` exceed 12.
    const int firstMonthNumber = std::max(months::number(firstMonth), 1);
    const QString firstLabel = firstMonth == QLatin1String("Dec") ? QStringLiteral("Dec ") + firstYear
                                                                   : firstMonth + QStringLiteral(" - Dec ") + firstYear;
    // The first row runs from the start month through December. For example, a schedule of 30 rows
    // starting in March gives first = 10, fullYears = 1 and rest = 8, for a total of 10 + 12 + 8 =
    // 30.
    const int first = std::min(13 - firstMonthNumber, n);
    const int fullYears = (n - first) / 12;
    const int rest = (n - first) % 12;

    // The running index is shared by every addRow call, so the calls must run in calendar order,
    // each continuing where the last one stopped.
    int next = 0; // the next monthly row to sum
    const auto addRow = [&](const QString& period, int months) {
        double principal = 0;
        double interest = 0;
        for (int i = 0; i < months; ++i, ++next) {
            principal += amounts::ChangeCurrencyStringToFloat(monthly[static_cast<std::size_t>(next)].principal);
            interest += amounts::ChangeCurrencyStringToFloat(monthly[static_cast<std::size_t>(next)].interest);
        }
        rows.push_back({QString::number(rows.size() + 1), period, amounts::currencyText(principal, 10, 2),
                        amounts::currencyText(interest, 10, 2), amounts::currencyText(principal + interest, 10, 2)});
    };

    addRow(firstLabel, first);
    // Counted wide: a year read from a file can be the largest int.
    const qint64 year0 = firstYear.trimmed().toInt();
    for (int k = 1; k <= fullYears; ++k)
        addRow(QStringLiteral("Jan - Dec ") + QString::number(year0 + k), 12);
    if (rest > 0) {
        const QString last = monthly.back().month;
        // A single remaining month is labelled on its own; otherwise the label is a range from
        // January to the last row's month and year.
        const QString label = rest == 1 ? QStringLiteral("Jan ") + amounts::ParseYear(last)
                                        : QStringLiteral("Jan - ") + amounts::ParseMonth(last) + QLatin1Char(' ')
                                              + amounts::ParseYear(last);
        addRow(label, rest);
    }
    return rows;
}

// Each row is rebuilt as a prepayment line and parsed, so a bad payment number or prepayment
// amount throws. The principal and interest cells are checked only up to the first row without a
// number. Any error is rethrown with its 1-based row number.
void checkMonthlyRows(const std::vector<QStringList>& rows)
{
    bool summed = true;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const QStringList& cells = rows[r];
        const QString cell0 = cells.value(0);
        // The annual sums end at the first row without a payment number.
        summed = summed && !cell0.trimmed().isEmpty();
        try {
            (void)parseLine(prepaymentLine(cell0, cells.value(6)));
            if (summed) {
                (void)amounts::ChangeCurrencyStringToFloat(cells.value(2));
                (void)amounts::ChangeCurrencyStringToFloat(cells.value(3));
            }
        } catch (const ConversionError& e) {
            throw ConversionError("schedule row " + std::to_string(r + 1) + ": " + e.what());
        }
    }
}

double prepaymentAmount(const QString& text)
{
    const QString amount = trimmedRight(text);
    // The grid's own currency text reads as the amount it shows, wherever
    // the regional conventions put the symbol (dropping the first character
    // would cut a digit off "100,00 €").
    if (const std::optional<double> own = amounts::readCurrencyText(amount))
        return amounts::fourDecimals(*own);
    // As a fallback, the first character is taken to be a currency symbol and dropped; a text of
    // one character or less reads as 0.
    const QString rest = amount.mid(1);
    return rest.isEmpty() ? 0.0 : amounts::TextToCurrency(rest);
}

QString prepaymentLine(const QString& paymentNumber, const QString& prepayment)
{
    // A blank prepayment is written as a zero currency text, and the amount is capped at 25
    // characters.
    const QString amount = prepayment.trimmed().isEmpty() ? amounts::currencyText(0.0, 15, 2) : prepayment;
    // The payment number is kept whole: a schedule of more than 9999
    // payments must find its later prepayments again.
    return paymentNumber + QLatin1Char(' ') + amount.left(25);
}

void applyPrepaymentListLineByLine(TMortgage& mortgage, const QString& list, TMortgageObserver* observer)
{
    // Each line is set on its own. A line that fails to parse throws, and the lines before it have
    // already been set by then.
    mortgage.setObserver(observer);
    for (const QString& line : listLines(list))
        if (const auto l = parseLine(line))
            mortgage.SetPrepayment(l->number, l->amount);
}

// Every line is parsed first, in-range prepayments are assigned, the mortgage is recalculated
// once, the extra panel is repainted, and only then is any parse error rethrown.
void applyPrepaymentList(TMortgage& mortgage, const QString& list, TMortgageObserver* observer)
{
    mortgage.setObserver(observer);
    const QStringList lines = listLines(list);

    // Every line first, up to one that does not convert; the lines before it
    // apply as they would one by one, and the error follows the rebuild.
    std::exception_ptr failure;
    std::vector<ListLine> parsed;
    parsed.reserve(static_cast<std::size_t>(lines.size()));
    try {
        for (const QString& line : lines)
            if (const auto l = parseLine(line))
                parsed.push_back(*l);
    } catch (...) {
        failure = std::current_exception();
    }
    bool any = false;
    for (const ListLine& l : parsed) {
        // A number outside 1..NumberOfPayments is skipped, with one information message per such
        // line when an observer is present.
        if (l.number >= 1 && l.number <= mortgage.NumberOfPayments) {
            mortgage.AssignPrepayment(l.number, l.amount);
            any = true;
        } else if (observer) {
            observer->information(std::string(Rw_mortgage::ExtraPaymentsMessage));
        }
    }
    try {
        // Recalculate runs only if at least one prepayment was assigned. If it throws, the extra
        // panel is still repainted before the exception propagates.
        if (any)
            mortgage.Recalculate();
    } catch (...) {
        if (observer)
            observer->repaintExtraPanel();
        throw;
    }
    // The repaint happens whenever any line parsed, even if every number was out of range.
    if (observer && !parsed.empty())
        observer->repaintExtraPanel();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace larkspan::schedule
