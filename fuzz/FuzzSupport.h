#pragma once
// What every fuzz target shares: the program's headless environment and
// application object, made once per process, the main window that the
// window targets feed, and the way a broken property is reported (libFuzzer
// keeps the input that broke it, as for a crash).

#include "kit/amounts/Regional.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace larkspan {
class TfrmMain;
}

namespace larkspan::fuzz {

// Prepares the environment (offscreen, private settings folder, United
// States regional conventions) and creates the application object with the
// recording dialogs of the tests. Call from LLVMFuzzerInitialize.
void startApplication();
// The main window, built on first use and kept for the whole run.
TfrmMain& mainWindow();
// Lets posted events run (deferred deletions, updates), as the event loop
// would between two user actions.
void settle();

// Stops the run: prints what broke and aborts, so that libFuzzer saves the
// input.
[[noreturn]] void broken(const char* property, const QString& details = {});
void check(bool holds, const char* property, const QString& details = {});

// The messages the program showed since the last call.
QStringList takeMessages();

// The regional conventions the amount texts are fuzzed under: the United
// States ones first, then those of several locales with other separators,
// symbols and negative forms. An amount input's first byte picks one.
const std::vector<RegionalConventions>& conventions();

inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

} // namespace larkspan::fuzz
