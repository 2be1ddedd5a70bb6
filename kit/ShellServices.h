#pragma once
// What a page, and the file and report code, may ask of the main window
// that holds the pages. Pages never reach each other directly: what one page
// needs of another goes through a signal that the main window connects.

#include <QList>
#include <QString>

class QPrinter;
class QWidget;

namespace larkspan {

struct AppState;
class Dialogs;
class CalculatorPage;

class ShellServices {
public:
    virtual ~ShellServices() = default;

    virtual AppState& state() = 0;
    virtual Dialogs& dialogs() = 0;
    // The main window itself (its caption, repaint, and the root under which
    // every control is found by name).
    virtual QWidget& window() = 0;

    // The page on show, by page name ("pgMenu", ...), and as a page object
    // (nullptr for a page that is no calculator page).
    virtual QString activePageName() const = 0;
    virtual CalculatorPage* activePage() const = 0;
    // Every calculator page, in page order.
    virtual QList<CalculatorPage*> pages() const = 0;
    // Makes the named page active (the page-change rules run; no entry
    // actions).
    virtual void showPage(const QString& pageName) = 0;
    // Any control of the main window by objectName, or nullptr (found through
    // a table of the window's names, not a walk of the window).
    virtual QWidget* control(const QString& objectName) const = 0;

    // The program's printer: every report prints on it, and Print Setup
    // sets it up.
    virtual QPrinter& printer() = 0;

    // Tool-bar switches.
    virtual void setPrintingEnabled(bool enabled) = 0;
    virtual void setResetEnabled(bool enabled) = 0;
    virtual void setPrevNextEnabled(bool enabled) = 0;
};

} // namespace larkspan
