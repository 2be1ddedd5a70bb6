// The calculation-file reader and checker, fed any bytes as a file: the
// bytes decoded and split into value lines and schedule rows, the value
// lines checked and converted, the schedule rows checked; the settings
// the file carries after its schedule applied with it. Properties, beyond "no crash":
//  - a file that passes the check is applied to the main window without an
//    error (an arithmetic error of a computation that the file's choices and
//    ticks start is the program's message, not a fault, and comes only once
//    every value is in place);
//  - what the window then holds, written as a file, reads back to the same
//    lines and rows, passes the check, and applied again gives the same
//    file (written text reads back to the same values).

#include "fuzz/FuzzSupport.h"

#include "engine/Errors.h"
#include "persistence/CalcFiles.h"
#include "shell/Main.h"

using namespace larkspan;

namespace {

QString describe(const CalcFileContents& a, const CalcFileContents& b)
{
    for (qsizetype i = 0; i < std::min(a.values.size(), b.values.size()); ++i)
        if (a.values.at(i) != b.values.at(i))
            return QStringLiteral("line %1: '%2' then '%3'").arg(i).arg(a.values.at(i), b.values.at(i));
    if (a.values.size() != b.values.size())
        return QStringLiteral("%1 value lines, then %2").arg(a.values.size()).arg(b.values.size());
    if (a.scheduleRows.size() != b.scheduleRows.size())
        return QStringLiteral("%1 schedule rows, then %2").arg(a.scheduleRows.size()).arg(b.scheduleRows.size());
    for (qsizetype r = 0; r < a.scheduleRows.size(); ++r)
        if (a.scheduleRows.at(r) != b.scheduleRows.at(r))
            return QStringLiteral("schedule row %1: '%2' then '%3'")
                .arg(r)
                .arg(a.scheduleRows.at(r).join(QLatin1Char('|')), b.scheduleRows.at(r).join(QLatin1Char('|')));
    if (a.appended.toText() != b.appended.toText())
        return QStringLiteral("settings after the schedule: '%1' then '%2'").arg(a.appended.toText(), b.appended.toText());
    return {};
}

// Applies checked values; only an arithmetic error of a computation may
// come out, and only at the end.
void apply(TfrmMain& window, const QVector<CalcValue>& values, const CalcFileContents& file, const char* which)
{
    try {
        applyCalcFile(window, values, file.scheduleRows, file.appended);
    } catch (const ArithmeticError&) {
    } catch (const std::exception& e) {
        fuzz::broken("a file that passes the check is applied without an error",
                     QStringLiteral("%1: %2").arg(QLatin1String(which), QString::fromStdString(e.what())));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    fuzz::mainWindow();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const CalcFileContents file = decodeCalcFile(fuzz::bytesOf(data, size));
    QVector<CalcValue> values;
    try {
        values = checkCalcValues(file.values);
        checkScheduleRows(file.scheduleRows);
    } catch (const ConversionError&) {
        return 0; // refused before anything is applied
    }
    TfrmMain& window = fuzz::mainWindow();
    apply(window, values, file, "the fuzzed file");

    const CalcFileContents written = gatherCalcFile(window);
    const CalcFileContents reread = decodeCalcFile(encodeCalcFile(written));
    const QString decoded = describe(written, reread);
    fuzz::check(decoded.isEmpty(), "a written file decodes to what was written", decoded);
    QVector<CalcValue> rereadValues;
    try {
        rereadValues = checkCalcValues(reread.values);
        checkScheduleRows(reread.scheduleRows);
    } catch (const std::exception& e) {
        fuzz::broken("a written file passes the check", QString::fromStdString(e.what()));
    }
    apply(window, rereadValues, reread, "the written file");
    const QString again = describe(written, gatherCalcFile(window));
    fuzz::check(again.isEmpty(), "a written file applied again gives the same file", again);
    fuzz::takeMessages();
    fuzz::settle();
    return 0;
}
