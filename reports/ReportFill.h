#pragma once
// Filling a report from a page: the page's declaration names the template
// and maps the template's text objects to the page's controls; the fill
// takes the common steps (title, emptied headers, footer texts), writes
// every mapped object the template has, gives each declared picture its
// chart, and copies the declared grid into the cross table's cells. The result is laid out on pages and can be
// previewed, printed or written to PDF through one paint routine.

#include "reports/engine/CrossTableData.h"
#include "reports/engine/ReportLayout.h"
#include "reports/engine/ReportTemplate.h"
#include "kit/PrintableDocument.h"

#include <memory>
#include <optional>

namespace larkspan {

class CalculatorPage;
class ShellServices;
class TStringGrid;
struct ReportDeclaration;

namespace reports {

struct FilledReport {
    ReportTemplate report;
    CrossTableData cells;
};

// The template of the declaration filled from `page`. Nothing when the
// declaration names no known template. A mapped control that the page
// lacks, or that is of a kind its format cannot read, is a programming
// error: it throws std::logic_error rather than printing a gap.
std::optional<FilledReport> fillReport(const CalculatorPage& page, const ReportDeclaration& declaration);

// Every cell of the grid, heading row and column included: grid row r and
// column c become the table's keys r + 1 and c + 1, row by row.
CrossTableData crossCellsOf(const TStringGrid& grid);

// A filled report laid out on its pages.
class PreparedReport final : public PrintableDocument {
public:
    PreparedReport(QString name, LaidOutReport pages);

    QString name() const override { return name_; }
    int pageCount() const override { return static_cast<int>(pages_.pages.size()); }
    bool writePdf(const QString& fileName, QString* errorMessage = nullptr) const override;
    // The preview shows the report on its own paper; the printer's page
    // layout is put back when it closes, so Print Setup keeps its choice.
    void preview(QPrinter& printer, QWidget* parent) override;

    const LaidOutReport& pages() const { return pages_; }

private:
    QString name_;
    LaidOutReport pages_;
};

// The report of the page on show, filled and laid out; nothing when that
// page has no report.
std::unique_ptr<PreparedReport> prepareActiveReport(ShellServices& shell);

} // namespace reports
} // namespace larkspan
