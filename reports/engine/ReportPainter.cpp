/*
 * Turns laid-out pages into drawing calls on any QPainter, so the preview, printers and PDF files
 * draw the same pages. paintReport begins one painter on a paged device, reads its logical DPI and
 * hands each page to paintPage, asking the device for a new sheet between pages. paintPage scales
 * report units to device pixels once, then draws rules, pictures, text lines and table cells in
 * that order, and restores the painter's state at the end. writePdf runs this on a PDF writer over
 * a save file that is committed only when painting succeeds.
 */
#include "reports/engine/ReportPainter.h"

#include "reports/engine/ReportText.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace larkspan::reports {

namespace {

// Rules and cell frames are one unit wide.
constexpr double LineWidth = 1.0;

// Calls setFont only when the wanted font differs from the last one set; `current` starts empty,
// so the first call always sets a font.
void setFontIfChanged(QPainter& painter, const FontSpec& font, std::optional<FontSpec>& current)
{
    if (current == font)
        return;
    painter.setFont(reportFont(font));
    current = font;
}

} // namespace

QPageSize pageSizeOf(const Paper& paper)
{
    return QPageSize(paper.size == PaperSize::A4 ? QPageSize::A4 : QPageSize::Letter);
}

void paintPage(QPainter& painter, const LaidOutPage& page, double dotsPerInch)
{
    painter.save();
    // Report units are 1/96 inch, so at 600 dpi one unit becomes 6.25 device pixels; every
    // coordinate and the one-unit pen width scale with it.
    const double scale = dotsPerInch / UnitsPerInch;
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(QPen(Qt::black, LineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);

    for (const PlacedRule& rule : page.rules)
        painter.drawLine(rule.line);

    // Pictures draw with the screen's chart painter; it keeps the painter's
    // state as it found it.
    for (const PlacedPicture& picture : page.pictures) {
        painter.setFont(reportFont(picture.font));
        chart::paint(painter, picture.box, *picture.chart, chart::Palette::light());
    }

    // Starts empty because the pictures above set fonts the cache does not know of, so the first
    // text line sets its own font again.
    std::optional<FontSpec> font;
    for (const PlacedText& text : page.texts) {
        setFontIfChanged(painter, text.font, font);
        painter.drawText(text.origin, text.text);
    }

    if (!page.cells.empty()) {
        // All cells share the page's one cell font, set once before the loop.
        setFontIfChanged(painter, page.cellFont, font);
        for (const PlacedCell& cell : page.cells) {
            painter.drawRect(cell.frame);
            if (cell.text.isEmpty())
                continue;
            if (cell.clipped) {
                painter.save();
                const double pad = page.cellPadding;
                // Clips to the frame minus the padding on the left and right only; save and
                // restore drop the clip again, so later cells draw unclipped.
                painter.setClipRect(cell.frame.adjusted(pad, 0, -pad, 0), Qt::IntersectClip);
                painter.drawText(cell.origin, cell.text);
                painter.restore();
            } else {
                painter.drawText(cell.origin, cell.text);
            }
        }
    }
    painter.restore();
}

bool paintReport(const LaidOutReport& report, QPagedPaintDevice& device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The horizontal DPI serves both axes, keeping the scale in paintPage uniform.
    const double dpi = device.logicalDpiX();
    bool first = true;
    for (const LaidOutPage& page : report.pages) {
        // The device already holds a sheet once the painter has begun, so newPage is asked for
        // only before the second and later pages.
        if (!first && !device.newPage())
            return false;
        first = false;
        paintPage(painter, page, dpi);
    }
    return painter.end();
}

void preparePrinter(QPrinter& printer, const Paper& paper)
{
    // Zero margins and full-page mode put the painter's origin at the paper's corner, where the
    // layout's coordinates start.
    QPageLayout layout(pageSizeOf(paper), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    layout.setMode(QPageLayout::FullPageMode);
    printer.setPageLayout(layout);
    printer.setFullPage(true);
}

bool printReport(const LaidOutReport& report, QPrinter& printer)
{
    return paintReport(report, printer);
}

bool writePdf(const LaidOutReport& report, const QString& fileName, QString* errorMessage)
{
    const auto fail = [&](const QString& why) {
        if (errorMessage)
            *errorMessage = why;
        return false;
    };
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // draw followed by cancelWriting leaves any existing file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    {
        // Scoped so that the writer is destroyed before the file is committed.
        QPdfWriter writer(&file);
        writer.setCreator(QCoreApplication::applicationName());
        writer.setPageLayout(QPageLayout(pageSizeOf(report.paper), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        if (!paintReport(report, writer)) {
            file.cancelWriting();
            return fail(QCoreApplication::translate("larkspan::reports", "The report could not be drawn."));
        }
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace larkspan::reports
