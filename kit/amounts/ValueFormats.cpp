/*
 * Turns a report value into text by the kind in its format's rule row. Currency and percent rows
 * pass a number to the amount texts with the row's digit count; the number is read from a text
 * when needed. Date rows write the regional short date, and text rows pass the value on. Lookup by
 * enum indexes the table directly, and lookup by label scans it.
 */
#include "kit/amounts/ValueFormats.h"

#include "kit/amounts/AmountText.h"
#include "kit/amounts/Regional.h"

#include <QLocale>

#include <algorithm>
#include <array>

namespace larkspan {

namespace {

// Row i must describe enum value i. The static_assert below stops the build when a row is moved,
// or a format is added without its row.
constexpr std::array<ValueFormatRule, 9> Table{{
    {ValueFormat::C12, "C12", ValueKind::Currency, 12},
    {ValueFormat::C15, "C15", ValueKind::Currency, 15},
    {ValueFormat::C10, "C10", ValueKind::Currency, 10},
    {ValueFormat::G12Percent, "G12 %", ValueKind::Percent, 12},
    {ValueFormat::G15Percent, "G15 %", ValueKind::Percent, 15},
    {ValueFormat::G3Percent, "G3 %", ValueKind::Percent, 3},
    {ValueFormat::Date, "D", ValueKind::Date, 0},
    {ValueFormat::Text, "T", ValueKind::Text, 0},
    {ValueFormat::Label, "L", ValueKind::Text, 0},
}};

constexpr bool tableFollowsEnum()
{
    for (std::size_t i = 0; i < Table.size(); ++i)
        if (static_cast<std::size_t>(Table[i].format) != i)
            return false;
    return true;
}
static_assert(tableFollowsEnum(), "ruleOf() indexes the table by the enum's value");

// Amounts in reports always carry two decimals.
constexpr int CurrencyDecimals = 2;

// A date given to a currency or percent format counts as 0 here.
double numberOf(const ReportValue& value)
{
    if (const double* number = std::get_if<double>(&value))
        return *number;
    if (const QString* text = std::get_if<QString>(&value))
        return amounts::readNumber(*text);
    return 0.0;
}

QString dateText(const QDate& date)
{
    if (!date.isValid())
        return {};
    // Reads the conventions in force at each call, so a later setCurrent changes the text.
    return QLocale().toString(date, RegionalConventions::current().shortDateFormat);
}

QString plainText(const ReportValue& value)
{
    if (const QString* text = std::get_if<QString>(&value))
        return *text;
    if (const QDate* date = std::get_if<QDate>(&value))
        return dateText(*date);
    // Only a double is left by this point, since the other two alternatives returned above.
    return amounts::generalText(std::get<double>(value));
}

} // namespace

std::span<const ValueFormatRule> valueFormatTable()
{
    return Table;
}

const ValueFormatRule& ruleOf(ValueFormat format)
{
    return Table[static_cast<std::size_t>(format)];
}

QString formatLabel(ValueFormat format)
{
    return QString::fromLatin1(ruleOf(format).label);
}

std::optional<ValueFormat> formatByLabel(QStringView label)
{
    // Compares the whole label exactly, space included: "G3 %" matches and "G3%" does not.
    const auto it = std::find_if(Table.begin(), Table.end(),
                                 [label](const ValueFormatRule& r) { return label == QLatin1String(r.label); });
    if (it == Table.end())
        return std::nullopt;
    return it->format;
}

QString formatValue(ValueFormat format, const ReportValue& value)
{
    const ValueFormatRule& rule = ruleOf(format);
    switch (rule.kind) {
    case ValueKind::Currency:
        return amounts::currencyText(numberOf(value), rule.digits, CurrencyDecimals);
    case ValueKind::Percent:
        return amounts::percentTextGeneral(numberOf(value), rule.digits);
    case ValueKind::Date:
        if (const QDate* date = std::get_if<QDate>(&value))
            return dateText(*date);
        return plainText(value);
    case ValueKind::Text:
        return plainText(value);
    }
    return {};
}

} // namespace larkspan
