#include "fuzz/FuzzSupport.h"

#include "shell/Main.h"
#include "support/RecordingDialogs.h"
#include "support/TestMain.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdio>
#include <cstdlib>

namespace larkspan::fuzz {

// The application and the main window live until the process ends: a fuzz
// run ends by exit(), after Qt's own statics are gone, so they are never
// destroyed (and stay reachable, so no leak is reported).
namespace {
LarkspanApplication* application = nullptr;
TfrmMain* window = nullptr;
} // namespace

void startApplication()
{
    static int argc = 1;
    static char name[] = "larkspan-fuzz";
    static char* argv[] = {name, nullptr};
    test::prepareEnvironment();
    application = new LarkspanApplication(argc, argv);
    test::installRecordingDialogs();
}

TfrmMain& mainWindow()
{
    if (!window)
        window = new TfrmMain;
    return *window;
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void broken(const char* property, const QString& details)
{
    std::fprintf(stderr, "\n== property broken: %s\n%s\n", property, qPrintable(details));
    std::fflush(stderr);
    std::abort();
}

void check(bool holds, const char* property, const QString& details)
{
    if (!holds)
        broken(property, details);
}

const std::vector<RegionalConventions>& conventions()
{
    static const std::vector<RegionalConventions> all = [] {
        std::vector<RegionalConventions> c{RegionalConventions::unitedStates()};
        for (const char* name : {"de_DE", "fr_FR", "de_CH", "en_IN", "nl_NL", "sv_SE", "ja_JP", "ar_EG", "en_GB"})
            c.push_back(RegionalConventions::fromLocale(QLocale(QLatin1String(name))));
        return c;
    }();
    return all;
}

QStringList takeMessages()
{
    QStringList messages = test::dialogs().messages;
    test::dialogs().clear();
    return messages;
}

} // namespace larkspan::fuzz
