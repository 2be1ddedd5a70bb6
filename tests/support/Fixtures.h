#pragma once
// Shared fixtures: a main window shown and active offscreen, with typed
// access to its controls by objectName.

#include "shell/Main.h"
#include "support/RecordingDialogs.h"

#include <QtTest>
#include <memory>

namespace larkspan::test {

// Removes the settings folder, so the next main window starts as on a first
// run.
void removeSettings();

class MainWindowFixture {
public:
    // Builds the main window (start-up runs), shows it and waits until it
    // is active, so that leaving a field runs its computation.
    MainWindowFixture();
    ~MainWindowFixture();

    TfrmMain& window() { return *window_; }
    // A control by objectName. A name that does not resolve to a control of
    // that type fails the test at once: the lookup never hands back null.
    template <class T>
    T* field(const QString& name) const
    {
        T* w = window_->findChild<T*>(name);
        if (!w)
            missing(name, "control of the expected type");
        return w;
    }
    // Clicks a button or triggers a menu item by objectName.
    void click(const QString& name);
    // Types into an edit field (after selecting all of it) and presses Tab.
    void typeAndLeave(const QString& fieldName, const QString& text);
    // Re-activates the window (after a dialog, for instance).
    void activate();

private:
    // Records the failure and stops the test.
    [[noreturn]] static void missing(const QString& name, const char* what);

    std::unique_ptr<TfrmMain> window_;
};

} // namespace larkspan::test
