#pragma once
// The application object. Every event is delivered inside a try block: an
// error that escapes an event handler is passed to the registered handler
// (the main window's) instead of crossing the event loop.

#include <QApplication>
#include <concepts>
#include <exception>
#include <functional>
#include <utility>

namespace larkspan {

class LarkspanApplication : public QApplication {
    Q_OBJECT
public:
    using ErrorHandler = std::function<void(std::exception_ptr)>;

    LarkspanApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Installs the handler; returns the one it replaces.
    static ErrorHandler setErrorHandler(ErrorHandler handler);
    // Hands an error to the handler (used where code runs outside an event).
    static void reportError(std::exception_ptr error);

    // While one lives, reported errors are kept instead of handed on: a step
    // made of many smaller ones (opening a file sets every control, and each
    // may start a computation) raises its first error once, at its end.
    class ErrorCollector {
    public:
        ErrorCollector();
        ~ErrorCollector();
        ErrorCollector(const ErrorCollector&) = delete;
        ErrorCollector& operator=(const ErrorCollector&) = delete;

        // The first error reported while it lived (null if none).
        std::exception_ptr firstError() const { return first_; }

    private:
        friend class LarkspanApplication;
        ErrorCollector* outer_;
        std::exception_ptr first_;
    };

    // Gives the application the program's look: its one face (menus, tool
    // tips, dialogs and every page) and `base`, the desktop's palette, with
    // disabled states greyed (theme::programPalette). The constructor runs
    // it; the screenshot tool and the tests run it again with a dark palette.
    static void applyLook(const QPalette& base);
    static void applyLook();
};

// Qt's GUI and widget libraries are built without exceptions: an error that
// unwinds through them skips their clean-ups (guards leaked, counters left
// raised, a focus change half done). So where Qt calls the program (a slot
// of a widget's signal, an event handler that runs a computation) the error
// goes to the application's handler right there:
//   connect(button, &QPushButton::clicked, this, handleErrors([this] { compute(); }));
template <class F>
class ErrorsHandled {
public:
    explicit ErrorsHandled(F action) : action_(std::move(action)) {}

    template <class... Args>
        requires std::invocable<F&, Args...>
    void operator()(Args&&... args)
    {
        try {
            std::invoke(action_, std::forward<Args>(args)...);
        } catch (...) {
            LarkspanApplication::reportError(std::current_exception());
        }
    }

private:
    F action_;
};

template <class F>
ErrorsHandled<F> handleErrors(F action)
{
    return ErrorsHandled<F>(std::move(action));
}

} // namespace larkspan
