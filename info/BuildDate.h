#pragma once
// The date this program was built, taken from the build (SOURCE_DATE_EPOCH
// when set, so that reproducible builds carry a fixed date).

#include <QDate>
#include <QString>

namespace larkspan {

QDate buildDate();
// "Compiled June 30, 2012" for that date, in English whatever the locale.
QString compiledText(const QDate& date);

} // namespace larkspan
