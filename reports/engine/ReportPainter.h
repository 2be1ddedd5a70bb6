#pragma once
// Drawing laid-out report pages. One routine paints a page on any painter,
// scaled once from report units to the device; the preview, the printer and
// PDF files all go through it, so they show the same pages.

#include "reports/engine/ReportLayout.h"

#include <QPageSize>
#include <QString>

class QPainter;
class QPagedPaintDevice;
class QPrinter;

namespace larkspan::reports {

QPageSize pageSizeOf(const Paper& paper);

// Paints one page on a painter whose coordinates are device pixels at
// `dotsPerInch`, with the paper's top left corner at the origin.
void paintPage(QPainter& painter, const LaidOutPage& page, double dotsPerInch);

// Paints every page of the report, one sheet each, on a device that is
// already set up for the report's paper (see preparePrinter).
// False when the device cannot be painted on.
bool paintReport(const LaidOutReport& report, QPagedPaintDevice& device);

// Sets the printer to the report's paper, portrait, with zero margins and
// the paper's corner as the origin (no scaling of pages onto sheets).
void preparePrinter(QPrinter& printer, const Paper& paper);

// Prints the report on the printer as it is set up now.
bool printReport(const LaidOutReport& report, QPrinter& printer);

// Writes the report to a PDF file; on failure the file is left as it was
// and `errorMessage` (when given) says why.
bool writePdf(const LaidOutReport& report, const QString& fileName, QString* errorMessage = nullptr);

} // namespace larkspan::reports
