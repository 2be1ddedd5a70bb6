/*
 * Turns a page's report declaration into a finished report. fillReport looks up the template by
 * name, applies the common steps, writes the mapped texts and pictures and copies the declared
 * grid. prepareActiveReport wraps that with a busy cursor and layOut, and the resulting
 * PreparedReport either writes a PDF or shows a preview. A mapping that names an unusable control
 * throws std::logic_error, with the page and control in the message.
 */
#include "reports/ReportFill.h"

#include "reports/engine/ReportPainter.h"
#include "reports/engine/ReportPreviewDialog.h"
#include "reports/templates/ReportTemplates.h"
#include "kit/BusyCursor.h"
#include "kit/CalculatorPage.h"
#include "kit/ReportDeclaration.h"
#include "kit/ShellServices.h"
#include "kit/StringGrid.h"

#include <QApplication>
#include <QPrinter>

#include <stdexcept>

namespace larkspan::reports {

namespace {

[[noreturn]] void refuse(const CalculatorPage& page, const QString& control, const char* what)
{
    // A page named "Loans" and a control "sgTable" give the message "Loans: sgTable is no grid".
    throw std::logic_error((page.pageName() + QStringLiteral(": ") + control).toStdString() + ' ' + what);
}

ReportValue valueOf(const CalculatorPage& page, const ReportItem& item)
{
    // A value computed by the page is used as it is, without looking up any control.
    if (const ReportValue* computed = std::get_if<ReportValue>(&item.source))
        return *computed;
    const QString& name = std::get<SourceControl>(item.source).objectName;
    // findChild gives a null pointer for a name the page lacks; every case in which
    // readReportSource returns nothing ends in refuse.
    const std::optional<ReportValue> read = readReportSource(page.findChild<QWidget*>(name), item.format);
    if (!read)
        refuse(page, name, "is no control the report can read in its format");
    return *read;
}


} // namespace

std::optional<FilledReport> fillReport(const CalculatorPage& page, const ReportDeclaration& declaration)
{
    const ReportInfo* info = reportByTemplateName(declaration.templateName);
    if (!info)
        return std::nullopt;
    // The cells stay empty unless the declaration names a grid.
    FilledReport out{templateFor(info->id), {}};
    // A non-empty declared title takes the place of the template's own title.
    applyCommonSteps(out.report,
                     declaration.title.isEmpty() ? QString::fromLatin1(info->title) : declaration.title);
    // Only objects the template has are written, so a missing object costs
    // neither a conversion nor an error.
    for (const ReportItem& item : declaration.items)
        if (TextBox* box = out.report.findText(item.object))
            box->text = item.prefix + formatValue(item.format, valueOf(page, item));
    // A declared picture whose object the template lacks is skipped, just as texts are.
    for (const ReportPicture& picture : declaration.pictures)
        if (PictureBox* box = out.report.findPicture(picture.object))
            box->chart = picture.chart;
    if (!declaration.gridControl.isEmpty()) {
        const auto* grid = page.findChild<const TStringGrid*>(declaration.gridControl);
        if (!grid)
            refuse(page, declaration.gridControl, "is no grid");
        // Only reached when the named grid exists, since refuse throws.
        out.cells = crossCellsOf(*grid);
    }
    return out;
}

CrossTableData crossCellsOf(const TStringGrid& grid)
{
    const int rows = grid.rowCount();
    const int columns = grid.colCount();
    std::vector<QStringList> cells;
    // A grid without rows gives an empty table, which layOut then leaves out.
    if (rows <= 0)
        return {};
    cells.reserve(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        QStringList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row.append(grid.cell(c, r));
        cells.push_back(std::move(row));
    }
    return CrossTableData::fromGrid(cells);
}

PreparedReport::PreparedReport(QString name, LaidOutReport pages) : name_(std::move(name)), pages_(std::move(pages)) {}

bool PreparedReport::writePdf(const QString& fileName, QString* errorMessage) const
{
    return reports::writePdf(pages_, fileName, errorMessage);
}

void PreparedReport::preview(QPrinter& printer, QWidget* parent)
{
    // The layout and full-page flag are saved before the dialog can change them.
    const QPageLayout chosen = printer.pageLayout();
    const bool fullPage = printer.fullPage();
    {
        // The inner scope destroys the dialog before the printer settings are restored.
        ReportPreviewDialog dialog(pages_, &printer, parent);
        dialog.exec();
    }
    printer.setFullPage(fullPage);
    printer.setPageLayout(chosen);
}

std::unique_ptr<PreparedReport> prepareActiveReport(ShellServices& shell)
{
    const CalculatorPage* page = shell.activePage();
    if (!page)
        return nullptr;
    const std::optional<ReportDeclaration> declaration = page->reportDeclaration();
    if (!declaration)
        return nullptr;
    // Held for the whole fill and layout, which may take a while on large grids.
    const BusyCursor busy;
    std::optional<FilledReport> filled = fillReport(*page, *declaration);
    if (!filled)
        return nullptr;
    // The template name becomes the report's name, which is what name() returns.
    return std::make_unique<PreparedReport>(declaration->templateName, layOut(filled->report, filled->cells));
}

} // namespace larkspan::reports
