/*
 * Converts between month numbers 1..12 and fixed short English names through one twelve-entry
 * table, so both directions read the same list.
 */
#include "kit/amounts/Months.h"

namespace larkspan::months {

namespace {
constexpr const char* ShortNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
} // namespace

QString shortName(int month)
{
    return month >= 1 && month <= 12 ? QString::fromLatin1(ShortNames[month - 1]) : QString();
}

int number(const QString& shortName)
{
    for (int m = 1; m <= 12; ++m)
        if (shortName == QLatin1String(ShortNames[m - 1]))
            return m;
    return 0;
}

} // namespace larkspan::months
