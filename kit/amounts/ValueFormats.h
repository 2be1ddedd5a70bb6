#pragma once
// The formats in which a report writes a value into a text object, as one
// table that every report uses. Each format has the label by which the
// pages' report mappings name it (C12, G3 %, D, ...). It lives with the
// amount texts it builds on, below the pages, so that a page can declare
// its report mapping without knowing the reports.

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>
#include <span>
#include <variant>

namespace larkspan {

enum class ValueFormat {
    C12,        // currency text, 12 significant digits, 2 decimals
    C15,        // currency text, 15 significant digits, 2 decimals
    C10,        // currency text, 10 significant digits, 2 decimals
    G12Percent, // general format, at most 12 significant digits, then "%"
    G15Percent, // ... 15 significant digits
    G3Percent,  // ... 3 significant digits
    Date,       // D: the regional short date
    Text,       // T: an edit field's text, unchanged
    Label,      // L: a result label's caption, unchanged
};

enum class ValueKind { Currency, Percent, Date, Text };

struct ValueFormatRule {
    ValueFormat format;
    const char* label;
    ValueKind kind;
    int digits; // significant digits of currency and percent texts
};

// The table: one row per format, in the order of the enum.
std::span<const ValueFormatRule> valueFormatTable();
const ValueFormatRule& ruleOf(ValueFormat format);
QString formatLabel(ValueFormat format);
// The format with that label ("C12", "G3 %", "D", ...); nothing when none.
std::optional<ValueFormat> formatByLabel(QStringView label);

// A number (an edit field's numeric value, or a sum), a date, or a text.
using ReportValue = std::variant<double, QDate, QString>;

// The value written in the format, with the regional conventions in force.
// A text given to a currency or percent format is read the way an edit
// field's text is read (what does not convert is 0); a number given to T or
// L is written in general format. An invalid date gives an empty text.
// Like the amount texts it builds on, it throws ArithmeticError for a value
// that is not a finite number, so no such value reaches a report.
QString formatValue(ValueFormat format, const ReportValue& value);

} // namespace larkspan
