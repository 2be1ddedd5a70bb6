/*
 * Converts between values and the text the settings file holds: integers in decimal or 0x hex,
 * reals with the regional decimal separator, and dates in the regional formats, with an optional
 * time. Each parser returns an empty optional instead of a guess, which leaves the default to the
 * caller. Writing and reading are kept symmetric: a date-time at midnight is written as a bare
 * date and read back as midnight.
 */
#include "persistence/ValueText.h"

#include "kit/amounts/AmountText.h"
#include "kit/amounts/Regional.h"

#include <QLocale>
#include <cmath>

namespace larkspan::valuetext {

namespace {
const QString kTimeFormat = QStringLiteral("HH:mm:ss");
}

std::optional<int> parseInteger(const QString& text)
{
    const QString t = text.trimmed();
    bool ok = false;
    int value = 0;
    // Matched without regard to case after trimming, so " 0X1a " gives 26; "-0x1" takes the
    // decimal path and fails.
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = t.mid(2).toInt(&ok, 16);
    else
        value = t.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<double> parseReal(const QString& text)
{
    QString t = text.trimmed();
    const QChar dec = RegionalConventions::current().decimalSeparator;
    // With a comma separator, "8,75" becomes "8.75" and reads as 8.75, while any text that
    // contains a point is refused.
    if (dec != QLatin1Char('.')) {
        if (t.contains(QLatin1Char('.')))
            return std::nullopt;
        t.replace(dec, QLatin1Char('.'));
    }
    bool ok = false;
    const double value = t.toDouble(&ok);
    // Infinite and NaN results are refused along with unparsable text.
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

QString realText(double value)
{
    return amounts::generalText(value, 15);
}

QString dateText(const QDate& value)
{
    // The C locale makes any month or day names in the regional format come out in the same
    // language whatever the system language is.
    return QLocale::c().toString(value, RegionalConventions::current().readableDateFormat());
}

QString dateTimeText(const QDateTime& value)
{
    QString text = dateText(value.date());
    // A time of exactly 00:00 is left out; parseDateTime reads a bare date back as midnight.
    if (value.time() != QTime(0, 0))
        text += QLatin1Char(' ') + value.time().toString(kTimeFormat);
    return text;
}

std::optional<QDate> parseDate(const QString& text)
{
    const RegionalConventions& r = RegionalConventions::current();
    const QString t = text.trimmed();
    // The readable format is tried before the short one; the first valid date wins.
    for (const QString& format : {r.readableDateFormat(), r.shortDateFormat}) {
        const QDate d = QLocale::c().toDate(t, format);
        if (d.isValid())
            return d;
    }
    return std::nullopt;
}

std::optional<QDateTime> parseDateTime(const QString& text)
{
    const QString t = text.trimmed();
    // The text splits at its first blank: the part before it is the date and the part after it is
    // the time.
    const qsizetype blank = t.indexOf(QLatin1Char(' '));
    const std::optional<QDate> date = parseDate(blank < 0 ? t : t.left(blank));
    if (!date)
        return std::nullopt;
    if (blank < 0)
        return QDateTime(*date, QTime(0, 0));
    QTime time = QTime::fromString(t.mid(blank + 1).trimmed(), kTimeFormat);
    if (!time.isValid())
        time = QTime::fromString(t.mid(blank + 1).trimmed(), QStringLiteral("H:mm"));
    if (!time.isValid())
        return std::nullopt;
    return QDateTime(*date, time);
}

} // namespace larkspan::valuetext
