#include "kit/Application.h"

#include "kit/Theme.h"

#include <QProxyStyle>
#include <cstdio>

namespace larkspan {

namespace {
LarkspanApplication::ErrorHandler& errorHandler()
{
    static LarkspanApplication::ErrorHandler handler;
    return handler;
}
LarkspanApplication::ErrorCollector*& activeCollector()
{
    static LarkspanApplication::ErrorCollector* collector = nullptr;
    return collector;
}
// Fusion, so that the pages look and measure alike on every desktop, with
// the program's hint timing (a tool tip appears 400 ms after the pointer
// comes to rest; how long it stays is set where it is shown) and a radio
// caption as close to its circle as the layouts' narrow radio groups need.
class ProgramStyle final : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* data) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return 400;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_RadioButtonLabelSpacing)
            return 4;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

LarkspanApplication::LarkspanApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setStyle(new ProgramStyle);
    // The application title. No display name: the window system would add
    // it to every caption ("Larkspan 2.0 — Larkspan").
    setApplicationName(QStringLiteral("Larkspan"));
    setOrganizationName(QStringLiteral("Larkspan"));
    applyLook();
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

LarkspanApplication::ErrorCollector::ErrorCollector() : outer_(std::exchange(activeCollector(), this)) {}

LarkspanApplication::ErrorCollector::~ErrorCollector()
{
    activeCollector() = outer_;
}

void LarkspanApplication::reportError(std::exception_ptr error)
{
    if (ErrorCollector* collector = activeCollector()) {
        if (!collector->first_)
            collector->first_ = error;
        return;
    }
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

void LarkspanApplication::applyLook(const QPalette& base)
{
    setFont(theme::font(9));
    setPalette(theme::programPalette(base));
}

void LarkspanApplication::applyLook()
{
    applyLook(palette());
}

} // namespace larkspan
