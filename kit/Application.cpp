#include "kit/Application.h"

#include <QDir>
#include <QFontDatabase>
#include <QProxyStyle>
#include <cstdio>

namespace larkspan {

namespace {
LarkspanApplication::ErrorHandler& errorHandler()
{
    static LarkspanApplication::ErrorHandler handler;
    return handler;
}
// The platform's style with the program's hint timing: a tool tip appears
// 400 ms after the pointer comes to rest (how long it stays is set where it
// is shown).
class HintTimingStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* data) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return 400;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

} // namespace

LarkspanApplication::LarkspanApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setStyle(new HintTimingStyle);
    setApplicationName(QStringLiteral("Larkspan"));
    setApplicationDisplayName(QStringLiteral("Larkspan"));
    setOrganizationName(QStringLiteral("Larkspan"));
    registerFonts();
}

bool LarkspanApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportError(std::current_exception());
    }
    return false;
}

LarkspanApplication::ErrorHandler LarkspanApplication::setErrorHandler(ErrorHandler handler)
{
    return std::exchange(errorHandler(), std::move(handler));
}

void LarkspanApplication::reportError(std::exception_ptr error)
{
    if (errorHandler()) {
        errorHandler()(error);
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Larkspan: unhandled error: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "Larkspan: unhandled error\n");
    }
}

void LarkspanApplication::registerFonts()
{
    // A Tahoma-compatible face ships outside fontconfig's folders.
    static bool done = false;
    if (done)
        return;
    done = true;
    const QDir wineFonts(QStringLiteral("/usr/share/wine/fonts"));
    for (const QString& file : wineFonts.entryList({QStringLiteral("tahoma*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(wineFonts.filePath(file));
}

} // namespace larkspan
