#pragma once
// A page of the main notebook. Its objectName is the page name; it builds
// its own controls and computations. The main window, the resets and the
// calculation files call the hooks below; a page overrides those that
// concern it.

#include "kit/ControlValues.h"
#include "kit/ReportDeclaration.h"
#include "kit/ShellServices.h"

#include <QWidget>

#include <optional>

namespace larkspan {

struct AppState;
class TStringGrid;

enum class ResetChoice { Zero, Samples };

// A table a page offers to spreadsheets: its grid, and the file name
// (without extension) that "Export Table as CSV ..." suggests.
struct PageTable {
    const TStringGrid* grid = nullptr;
    QString fileName;
};

class CalculatorPage : public QWidget {
    Q_OBJECT
public:
    CalculatorPage(ShellServices& shell, const QString& pageName, QWidget* parent = nullptr);
    ~CalculatorPage() override;

    QString pageName() const { return objectName(); }

    // Cuts the page's controls off from it: no signal or event of theirs
    // reaches the page any more. The main window does this before it tears
    // the pages down, so that a control losing the focus on the way out
    // starts no computation.
    void detachControls();

    // Entry actions and focus, run by navigation after the page is shown.
    virtual void enterPage() {}
    // Runs after the application-wide handler has shown the message for an
    // arithmetic error raised while this page was active.
    virtual void recoverFromArithmeticError() {}
    // Runs when the main window is activated while this page is on show.
    virtual void windowActivated() {}

    // Resets: the zero or sample values of the page's controls (empty for a
    // page with no values of its own), and the page's own calculation, run
    // once they are written so that every result matches them.
    virtual ValueSet resetValues(ResetChoice choice) const;
    virtual void recalculateAfterReset(ResetChoice choice);

    // Calculation files: run on every page, in page order, once the text of
    // a file has been built for saving; once a file's values and schedule
    // rows are in place; once an opened file has become the current one; and
    // when the current file is closed.
    virtual void calculationFileWritten() {}
    virtual void calculationFileApplied() {}
    virtual void calculationFileOpened() {}
    virtual void calculationFileClosed() {}

    // Printing: the report that prints the page as it is now, with the
    // mapping from the report's objects to the page's controls; nothing for
    // a page without a report.
    virtual std::optional<ReportDeclaration> reportDeclaration() const { return std::nullopt; }

    // Spreadsheets: the table "Export Table as CSV ..." writes, the grid on
    // show (where a chart shows, the grid it is drawn from); nothing for a
    // page without a grid. Every grid copies to the clipboard by itself.
    virtual std::optional<PageTable> tableForExport() const { return std::nullopt; }

protected:
    ShellServices& shell() const { return shell_; }
    AppState& state() const;

    // A child control by objectName; nullptr when there is none.
    template <class T>
    T* child(const QString& name) const
    {
        return findChild<T*>(name);
    }

private:
    ShellServices& shell_;
};

} // namespace larkspan
