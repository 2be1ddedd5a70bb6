// The settings-file reader, fed any bytes as "larkspan.ini": the bytes
// decoded, parsed as an INI document, and every key of the settings table
// read by its type and applied to the main window. Properties, beyond
// "no crash":
//  - the document written back parses to the same sections, keys and values;
//  - every key is applied without an error (an arithmetic error of a
//    computation that a stored choice starts is the program's message, not
//    a fault, and comes only once every key is in place);
//  - the settings the window then writes read back and, applied again, are
//    written the same (written text reads back to the same values).

#include "fuzz/FuzzSupport.h"

#include "engine/Errors.h"
#include "persistence/IniFile.h"
#include "persistence/IniSetup.h"
#include "persistence/TextFiles.h"
#include "shell/Main.h"

using namespace larkspan;

namespace {

// The first difference between two documents, or empty.
QString difference(const IniFile& a, const IniFile& b)
{
    if (a.sections() != b.sections())
        return QStringLiteral("sections [%1] then [%2]").arg(a.sections().join(QLatin1Char('|')), b.sections().join(QLatin1Char('|')));
    for (const QString& section : a.sections()) {
        if (a.keys(section) != b.keys(section))
            return QStringLiteral("keys of [%1]: %2 then %3")
                .arg(section, a.keys(section).join(QLatin1Char('|')), b.keys(section).join(QLatin1Char('|')));
        for (const QString& key : a.keys(section))
            if (a.value(section, key) != b.value(section, key))
                return QStringLiteral("[%1] %2: '%3' then '%4'")
                    .arg(section, key, a.value(section, key).value_or(QString()), b.value(section, key).value_or(QString()));
    }
    return {};
}

void apply(TfrmMain& window, const IniFile& ini, const char* which)
{
    try {
        applySettings(window, ini);
    } catch (const ArithmeticError&) {
    } catch (const std::exception& e) {
        fuzz::broken("every key is applied without an error",
                     QStringLiteral("%1: %2").arg(QLatin1String(which), QString::fromStdString(e.what())));
    }
}

QString written(TfrmMain& window)
{
    IniFile ini;
    collectSettings(window, ini);
    return ini.toText();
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
    const IniFile ini = IniFile::parse(textfiles::decode(fuzz::bytesOf(data, size)));
    const QString document = difference(ini, IniFile::parse(textfiles::decode(textfiles::encode(ini.toText()))));
    fuzz::check(document.isEmpty(), "an INI document written back parses the same", document);

    TfrmMain& window = fuzz::mainWindow();
    apply(window, ini, "the fuzzed settings");
    const QString first = written(window);
    apply(window, IniFile::parse(textfiles::decode(textfiles::encode(first))), "the written settings");
    const QString second = written(window);
    fuzz::check(first == second, "written settings read back to the same values",
                difference(IniFile::parse(first), IniFile::parse(second)));
    fuzz::takeMessages();
    fuzz::settle();
    return 0;
}
