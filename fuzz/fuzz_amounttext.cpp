// The amount texts: every conversion of typed or stored text to a number
// (an edit field's text, a whole count, TextToCurrency, the currency texts
// of grid cells, ChangeCurrencyStringToFloat, StripCurrencySymbols, the
// amount of a prepayment line, the month and year of a date cell), under
// one of several regional conventions. The first byte of an input chooses
// the conventions, the rest is the text, and its first eight bytes are
// also taken as an amount to write and read back. Properties, beyond
// "no crash":
//  - reading never gives NaN or infinity, and fails only with the
//    conversion error;
//  - what the program writes reads back to the same value: a money or rate
//    field's text to its value at the field's decimals, a currency text to
//    the amount it shows (and writing that amount gives the same text), a
//    prepayment amount as the prepayment list reads it.

#include "fuzz/FuzzSupport.h"

#include "engine/Errors.h"
#include "kit/amounts/AmountText.h"
#include "kit/amounts/Regional.h"
#include "loantools/math/ScheduleMath.h"

#include <cmath>
#include <cstring>

using namespace larkspan;
using namespace larkspan::amounts;

namespace {

QString context(const QString& text)
{
    const RegionalConventions& r = RegionalConventions::current();
    return QStringLiteral("text '%1' under %2 / %3, separators '%4' '%5'")
        .arg(text, r.positivePattern, r.negativePattern, QString(r.decimalSeparator), QString(r.thousandsSeparator));
}

void finiteOrConversionError(const char* what, double (*convert)(const QString&), const QString& text)
{
    try {
        const double value = convert(text);
        fuzz::check(std::isfinite(value), what, context(text) + QStringLiteral(" gave ") + QString::number(value));
    } catch (const ConversionError&) {
    } catch (const std::exception& e) {
        fuzz::broken(what, context(text) + QStringLiteral(" threw ") + QString::fromStdString(e.what()));
    }
}

bool same(double a, double b)
{
    return a == b; // -0.0 and 0.0 are the same amount
}

// Reading any text.
void readAnything(const QString& text)
{
    const double field = readNumber(text);
    fuzz::check(std::isfinite(field), "a field's text reads as a finite number", context(text));
    (void)readCount(text);
    finiteOrConversionError("TextToCurrency gives a finite amount or the conversion error", &TextToCurrency, text);
    finiteOrConversionError("ChangeCurrencyStringToFloat gives a finite amount or the conversion error",
                            &ChangeCurrencyStringToFloat, text);
    finiteOrConversionError("a prepayment amount gives a finite amount or the conversion error", &schedule::prepaymentAmount,
                            text);
    if (const std::optional<double> own = readCurrencyText(text))
        fuzz::check(std::isfinite(*own), "a currency text reads as a finite amount", context(text));
    (void)StripCurrencySymbols(text);
    (void)ParseYear(text);
    (void)ParseMonth(text);
}

// Writing an amount and reading it back.
void writeAndRead(double value)
{
    const QString money = moneyFieldText(value);
    fuzz::check(same(readNumber(money), QString::number(value, 'f', 2).toDouble()),
                "a money field's text reads back to its value", context(money) + QStringLiteral(" for %1").arg(value, 0, 'g', 17));
    const QString rate = rateFieldText(value);
    fuzz::check(same(readNumber(rate), QString::number(value, 'f', 4).toDouble()), "a rate field's text reads back to its value",
                context(rate) + QStringLiteral(" for %1").arg(value, 0, 'g', 17));

    for (const int precision : {10, 12, 15})
        for (const int decimals : {0, 2}) {
            const QString text = currencyText(value, precision, decimals);
            const std::optional<double> shown = readCurrencyText(text);
            fuzz::check(shown.has_value(), "a currency text reads back", context(text));
            fuzz::check(currencyText(*shown, precision, decimals) == text,
                        "a currency text reads back to the amount it shows",
                        context(text) + QStringLiteral(" read as %1").arg(*shown, 0, 'g', 17));
            try {
                fuzz::check(same(ChangeCurrencyStringToFloat(text), *shown), "ChangeCurrencyStringToFloat reads a currency text as shown",
                            context(text));
            } catch (const std::exception& e) {
                fuzz::broken("ChangeCurrencyStringToFloat reads a currency text as shown",
                             context(text) + QStringLiteral(" threw ") + QString::fromStdString(e.what()));
            }
        }

    // A prepayment is written into the grid with precision 15 and read back
    // from the prepayment list to four decimals.
    if (value >= 0) {
        const QString prepayment = currencyText(value, 15, 2);
        const double shown = readCurrencyText(prepayment).value_or(std::nan(""));
        try {
            fuzz::check(same(schedule::prepaymentAmount(prepayment), fourDecimals(shown)),
                        "a prepayment reads back as shown", context(prepayment));
        } catch (const std::exception& e) {
            fuzz::broken("a prepayment reads back as shown",
                         context(prepayment) + QStringLiteral(" threw ") + QString::fromStdString(e.what()));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    (void)fuzz::conventions();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    RegionalConventions::setCurrent(fuzz::conventions()[data[0] % fuzz::conventions().size()]);
    const QByteArray bytes = fuzz::bytesOf(data + 1, size - 1);
    readAnything(QString::fromUtf8(bytes));
    if (bytes.size() >= 8) {
        double value = 0;
        std::memcpy(&value, bytes.constData(), sizeof value);
        if (std::isfinite(value))
            writeAndRead(value);
    }
    return 0;
}
