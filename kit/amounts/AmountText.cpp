#include "kit/amounts/AmountText.h"

#include "engine/Errors.h"
#include "kit/amounts/Regional.h"

#include <QLocale>
#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace larkspan::amounts {

namespace {

const RegionalConventions& regional()
{
    return RegionalConventions::current();
}

// Inserts `separator` between every group of three digits of an unsigned
// integer text.
QString groupThousands(const QString& digits, QChar separator)
{
    if (separator.isNull())
        return digits;
    QString out;
    out.reserve(digits.size() + digits.size() / 3);
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        out += digits.at(i);
        const qsizetype left = n - 1 - i;
        if (left > 0 && left % 3 == 0)
            out += separator;
    }
    return out;
}

// |value| with `decimals` decimals, grouped, in the given separators.
QString fixedGrouped(double magnitude, int decimals, QChar decimalSeparator, QChar thousandsSeparator)
{
    const QString plain = QString::number(magnitude, 'f', decimals);
    const qsizetype dot = plain.indexOf(QLatin1Char('.'));
    const QString integerPart = dot < 0 ? plain : plain.left(dot);
    QString out = groupThousands(integerPart, thousandsSeparator);
    if (dot >= 0)
        out += decimalSeparator + plain.mid(dot + 1);
    return out;
}

// A C-locale number text for the standard conversions.
bool toDouble(const QString& text, double& out)
{
    bool ok = false;
    out = QLocale::c().toDouble(text, &ok);
    return ok && std::isfinite(out);
}

QString withRegionalDecimal(QString cText)
{
    const QChar dec = regional().decimalSeparator;
    if (dec != QLatin1Char('.'))
        cText.replace(QLatin1Char('.'), dec);
    return cText;
}

// Rewrites Qt's exponent form ("1.5e+20", "1e-05") in the program's form
// ("1.5E20", "1E-5").
QString tidyExponent(QString text)
{
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e < 0)
        return text;
    const QString mantissa = text.left(e);
    QString exponent = text.mid(e + 1);
    bool negative = exponent.startsWith(QLatin1Char('-'));
    if (exponent.startsWith(QLatin1Char('+')) || negative)
        exponent.remove(0, 1);
    while (exponent.size() > 1 && exponent.startsWith(QLatin1Char('0')))
        exponent.remove(0, 1);
    return mantissa + QLatin1Char('E') + (negative ? QStringLiteral("-") : QString()) + exponent;
}

// How many digits stand before the decimal point of a non-negative value
// (counted on its text: a logarithm misjudges values just below a power of
// ten).
int integerDigitCount(double magnitude)
{
    return magnitude < 1.0 ? 0 : static_cast<int>(QString::number(std::floor(magnitude), 'f', 0).size());
}

// The exponent the program writes after a number ("1.5E20", "1E-5"): its
// position in `text` and its value; nothing when the text has none.
struct Exponent {
    qsizetype at = -1;
    QString digits; // with its sign
};
Exponent exponentOf(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("(?<=\\d)E(-?\\d+)"));
    const QRegularExpressionMatch m = form.match(text);
    return m.hasMatch() ? Exponent{m.capturedStart(), m.captured(1)} : Exponent{};
}

// The regional conventions with the texts around a currency amount worked
// out once: long schedules read tens of thousands of currency texts.
struct CurrencyForms {
    quint64 generation;
    RegionalConventions conventions;
    RegionalConventions::Affixes positive;
    RegionalConventions::Affixes negative;
};

const CurrencyForms& currencyForms()
{
    const auto make = [] {
        return CurrencyForms{RegionalConventions::generation(), regional(), regional().positiveAffixes(),
                             regional().negativeAffixes()};
    };
    static CurrencyForms forms = make();
    if (forms.generation != RegionalConventions::generation())
        forms = make();
    return forms;
}

// The number of a currency text between its affixes: digits with the
// regional separators (thousands separators anywhere are dropped; the
// decimal separator or a point may stand once, with digits on both sides),
// and the exponent the program writes ("E20", "E-5"). Nothing for any
// other text.
std::optional<double> ownNumber(QStringView number, const RegionalConventions& r)
{
    // Longer than any amount the program writes (15 digits, separators and
    // an exponent): no currency text of its own.
    constexpr qsizetype longest = 64;
    char ascii[longest];
    qsizetype n = 0;
    for (const QChar c : number) {
        if (!r.thousandsSeparator.isNull() && c == r.thousandsSeparator)
            continue;
        if (n == longest)
            return std::nullopt;
        if (c == r.decimalSeparator || c == QLatin1Char('.'))
            ascii[n++] = '.';
        else if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('E') || c == QLatin1Char('-'))
            ascii[n++] = static_cast<char>(c.unicode());
        else
            return std::nullopt;
    }
    // digits ["." digits] ["E" ["-"] digits]
    qsizetype i = 0;
    const auto digits = [&] {
        const qsizetype start = i;
        while (i < n && ascii[i] >= '0' && ascii[i] <= '9')
            ++i;
        return i > start;
    };
    if (!digits())
        return std::nullopt;
    if (i < n && ascii[i] == '.') {
        ++i;
        if (!digits())
            return std::nullopt;
    }
    if (i < n && ascii[i] == 'E') {
        ++i;
        if (i < n && ascii[i] == '-')
            ++i;
        if (!digits())
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(ascii, ascii + n, value);
    if (error == std::errc() && end == ascii + n && std::isfinite(value))
        return value;
    // The largest amounts, rounded to their precision, are written a little
    // past the largest double ("$1.79769313486232E308"): they read back as
    // that largest amount.
    if (error == std::errc::result_out_of_range && std::string_view(ascii, static_cast<std::size_t>(n)).ends_with("E308"))
        return std::numeric_limits<double>::max();
    return std::nullopt;
}

} // namespace

double readNumber(const QString& text)
{
    QString t = text.trimmed();
    if (t.startsWith(QLatin1Char('$')))
        t.remove(0, 1);
    if (t.endsWith(QLatin1Char('%')))
        t.chop(1);
    const RegionalConventions& r = regional();
    if (!r.thousandsSeparator.isNull())
        t.remove(r.thousandsSeparator);
    if (r.decimalSeparator != QLatin1Char('.'))
        t.replace(r.decimalSeparator, QLatin1Char('.'));
    t = t.trimmed();
    if (t.isEmpty() || t == QLatin1String("-"))
        return 0.0;
    double value = 0.0;
    return toDouble(t, value) ? value : 0.0;
}

int readCount(const QString& text)
{
    QString t = text.trimmed();
    const QChar sep = regional().thousandsSeparator;
    if (!sep.isNull())
        t.remove(sep);
    bool ok = false;
    const int value = t.toInt(&ok);
    return ok ? value : 0;
}

QString moneyFieldText(double value)
{
    checkedFinite(value, "money field");
    const RegionalConventions& r = regional();
    const QString digits = fixedGrouped(std::fabs(value), 2, r.decimalSeparator, r.thousandsSeparator);
    const bool negative = value < 0 && digits != fixedGrouped(0.0, 2, r.decimalSeparator, r.thousandsSeparator);
    return negative ? QLatin1Char('-') + digits : digits;
}

QString rateFieldText(double value)
{
    checkedFinite(value, "rate field");
    QString text = withRegionalDecimal(QString::number(value, 'f', 4));
    if (text.startsWith(QLatin1Char('-')) && readNumber(text) == 0.0)
        text.remove(0, 1);
    return text;
}

QString countFieldText(int value)
{
    return QString::number(value);
}

QString currencyText(double value, int precision, int decimals)
{
    checkedFinite(value, "currency text");
    const RegionalConventions& r = regional();
    const double magnitude = std::fabs(value);
    // Digits before the decimal point once rounded to `precision`
    // significant digits: 9,999,999,999.6 at precision 10 rounds to eleven
    // digits and takes the scientific form.
    const double roundedToPrecision = magnitude < 1.0 ? magnitude : QString::number(magnitude, 'g', precision).toDouble();
    QString number;
    double rounded = 0.0;
    if (integerDigitCount(roundedToPrecision) <= precision) {
        const int kept = std::max(0, std::min(decimals, precision - integerDigitCount(roundedToPrecision)));
        rounded = QString::number(magnitude, 'f', kept).toDouble();
        if (integerDigitCount(rounded) <= precision)
            number = fixedGrouped(rounded, decimals, r.decimalSeparator, r.thousandsSeparator);
    }
    if (number.isEmpty()) {
        number = withRegionalDecimal(tidyExponent(QString::number(magnitude, 'g', precision)));
    } else if (rounded == 0.0) {
        // Rounding that leaves nothing is zero, which has no sign.
        value = 0.0;
    }
    const QString& pattern = value < 0 ? r.negativePattern : r.positivePattern;
    QString out = pattern;
    out.replace(QLatin1Char('n'), number);
    out.replace(QStringLiteral("¤"), r.currencySymbol);
    return out;
}

QString generalText(double value, int digits)
{
    return generalText(value, digits, regional().decimalSeparator);
}

QString generalText(double value, int digits, QChar decimalSeparator)
{
    checkedFinite(value, "number text");
    if (value == 0.0)
        return QStringLiteral("0");
    QString text = tidyExponent(QString::number(value, 'g', digits));
    if (decimalSeparator != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), decimalSeparator);
    return text;
}

QString percentTextGeneral(double value, int digits)
{
    return generalText(value, digits) + QLatin1Char('%');
}

QString percentTextFixed(double value, int decimals)
{
    checkedFinite(value, "percent text");
    QString text = withRegionalDecimal(QString::number(value, 'f', decimals));
    if (text.startsWith(QLatin1Char('-')) && QString::number(std::fabs(value), 'f', decimals).toDouble() == 0.0)
        text.remove(0, 1);
    return text + QLatin1Char('%');
}

double TextToCurrency(const QString& text)
{
    const RegionalConventions& r = regional();
    const QChar dec = r.decimalSeparator;
    const QChar thou = r.thousandsSeparator;
    bool allowSign = true, allowDecimal = true, allowThousands = true;
    auto allowed = [&](QChar c) {
        if (c.isDigit() && c.unicode() < 128)
            return true;
        if (c == QLatin1Char('$'))
            return true;
        if (allowSign && (c == QLatin1Char('+') || c == QLatin1Char('-')))
            return true;
        if (allowDecimal && c == dec)
            return true;
        if (allowThousands && !thou.isNull() && c == thou)
            return true;
        return false;
    };
    qsizetype start = 0;
    while (start < text.size() && !allowed(text.at(start)))
        ++start;
    const QString message = text + QStringLiteral(" is not a valid currency value!");
    if (start == text.size())
        throw ConversionError(message.toStdString());
    allowSign = false;
    qsizetype end = start + 1;
    if (text.at(start) == dec) {
        allowDecimal = false;
        allowThousands = false;
    }
    while (end < text.size() && allowed(text.at(end))) {
        if (text.at(end) == dec) {
            allowDecimal = false;
            allowThousands = false;
        }
        ++end;
    }
    // A scientific amount the program wrote keeps its exponent.
    if (const Exponent e = exponentOf(text.mid(end - 1)); e.at == 1)
        end += 1 + e.digits.size();
    QString span = text.mid(start, end - start);
    if (!thou.isNull())
        span.remove(thou);
    if (dec != QLatin1Char('.'))
        span.replace(dec, QLatin1Char('.'));
    // An optional sign, digits, one decimal point and the exponent the
    // program writes; nothing else.
    static const QRegularExpression form(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)(E-?\\d+)?$"));
    double value = 0.0;
    if (!form.match(span).hasMatch() || !toDouble(span, value))
        throw ConversionError(message.toStdString());
    return fourDecimals(value);
}

double fourDecimals(double value)
{
    // From 1E15 on a double has no fourth decimal to round to (and scaling
    // the largest amounts by 10,000 would overflow).
    return std::fabs(value) >= 1e15 ? value : std::round(value * 10000.0) / 10000.0;
}

double ChangeCurrencyStringToFloat(const QString& text)
{
    // The program's own currency texts read back as the amounts they show,
    // negative and scientific ones included.
    if (const std::optional<double> own = readCurrencyText(text))
        return *own;
    QString t = text.mid(1, 20);
    t.remove(QLatin1Char(','));
    double value = 0.0;
    if (!toDouble(t.trimmed(), value) || t.trimmed().isEmpty())
        throw ConversionError((QLatin1Char('\'') + t + QStringLiteral("' is not a valid floating point value")).toStdString());
    return value;
}

std::optional<double> readCurrencyText(const QString& text)
{
    const CurrencyForms& forms = currencyForms();
    const QStringView t = QStringView(text).trimmed();
    for (const bool negative : {true, false}) {
        const RegionalConventions::Affixes& affixes = negative ? forms.negative : forms.positive;
        const qsizetype before = affixes.prefix.size();
        const qsizetype after = affixes.suffix.size();
        if (t.size() <= before + after || !t.startsWith(affixes.prefix) || !t.endsWith(affixes.suffix))
            continue;
        if (const std::optional<double> value = ownNumber(t.sliced(before, t.size() - before - after), forms.conventions))
            return negative ? -*value : *value;
    }
    return std::nullopt;
}

FastCurrencyWriter::FastCurrencyWriter()
    : positive_(regional().positiveAffixes()), negative_(regional().negativeAffixes()),
      decimalSeparator_(regional().decimalSeparator), thousandsSeparator_(regional().thousandsSeparator)
{
}

QString FastCurrencyWriter::operator()(bool negative, std::string_view integerDigits, std::string_view cents) const
{
    const RegionalConventions::Affixes& affixes = negative ? negative_ : positive_;
    const auto digits = static_cast<qsizetype>(integerDigits.size());
    QString out;
    out.reserve(digits + digits / 3 + affixes.prefix.size() + affixes.suffix.size() + 3);
    out += affixes.prefix;
    for (qsizetype k = 0; k < digits; ++k) {
        out += QLatin1Char(integerDigits[static_cast<std::size_t>(k)]);
        const qsizetype left = digits - 1 - k;
        if (left > 0 && left % 3 == 0 && !thousandsSeparator_.isNull())
            out += thousandsSeparator_;
    }
    out += decimalSeparator_;
    out += QLatin1String(cents.data(), static_cast<qsizetype>(cents.size()));
    out += affixes.suffix;
    return out;
}

QString StripCurrencySymbols(const QString& text)
{
    // The exponent of a scientific text the program wrote stays with its
    // number ("$1.23456789E10" reads as 1.23456789E10, not 1.2345678910).
    const Exponent exponent = exponentOf(text);
    const QString body = exponent.at < 0 ? text : text.left(exponent.at) + text.mid(exponent.at + 1 + exponent.digits.size());
    QString t;
    t.reserve(body.size());
    for (const QChar c : body) {
        const bool latinLetter = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
        if (c != QLatin1Char(' ') && !latinLetter)
            t += c;
    }
    const bool negative = t.startsWith(QLatin1Char('(')) || (t.size() > 1 && t.at(1) == QLatin1Char('('));
    const QChar thou = regional().thousandsSeparator;
    if (thou == QLatin1Char(',') || thou == QLatin1Char('.')) {
        const QChar keep = thou == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
        QString kept;
        for (const QChar c : t)
            if (c == keep || (c.isDigit() && c.unicode() < 128))
                kept += c;
        t = kept;
    }
    QString cleaned;
    for (const QChar c : t) {
        const ushort u = c.unicode();
        if (c == QLatin1Char('$') || (u >= 0xA2 && u <= 0xA5))
            continue;
        cleaned += c == QLatin1Char('%') ? QLatin1Char(' ') : c;
    }
    if (exponent.at >= 0)
        cleaned = cleaned.trimmed() + QLatin1Char('E') + exponent.digits;
    return negative ? QLatin1Char('-') + cleaned : cleaned;
}

QString ParseYear(const QString& dateText)
{
    return dateText.mid(4);
}

QString ParseMonth(const QString& dateText)
{
    QString t = dateText;
    return t.remove(3, 5);
}

} // namespace larkspan::amounts
