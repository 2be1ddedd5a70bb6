// Start-up with a fuzzed settings file: the bytes written as "larkspan.ini"
// in the settings folder, then the main window built offscreen (start-up
// reads the file and runs every start-up computation), shown, and closed
// (the settings written). A stored value that stopped every start was found
// on this path once. Properties, beyond "no crash":
//  - the window comes up: no error escapes start-up, and the general error
//    message (an error nobody expected) is never shown; the arithmetic
//    message of a start-up computation is allowed;
//  - no field, label, box or grid cell shows "nan", "inf" or a negative
//    zero;
//  - closing writes the settings without an error.

#include "fuzz/FuzzSupport.h"

#include "persistence/IniSetup.h"
#include "persistence/TextFiles.h"
#include "shell/Main.h"
#include "support/ShownNumbers.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <memory>

using namespace larkspan;

namespace {

QString settingsFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Larkspan/larkspan.ini"));
}

void noGeneralError(const char* when)
{
    for (const QString& m : fuzz::takeMessages())
        fuzz::check(m != TfrmMain::genericErrorMessage(), "no stored value causes an unexpected error",
                    QLatin1String(when));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    QDir().mkpath(QFileInfo(settingsFile()).absolutePath());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    textfiles::writeAll(settingsFile(), fuzz::bytesOf(data, size));
    std::unique_ptr<TfrmMain> window;
    try {
        window = std::make_unique<TfrmMain>();
    } catch (const std::exception& e) {
        fuzz::broken("no stored value stops the start", QString::fromStdString(e.what()));
    }
    window->show();
    fuzz::settle();
    noGeneralError("at start-up");
    const QStringList shown = test::badNumbersShown(window.get());
    fuzz::check(shown.isEmpty(), "no figure on screen is nan, inf or a negative zero", shown.join(QLatin1Char('\n')));
    window->close();
    noGeneralError("at close");
    window.reset();
    fuzz::settle();
    return 0;
}
