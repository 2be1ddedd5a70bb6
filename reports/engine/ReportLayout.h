#pragma once
// Laying a filled template out on pages. The result is a list of pages of
// positioned primitives (lines of text, rules, framed cells and pictures) in report
// units from the paper's top left corner; painting them is a separate step,
// so the layout can be checked on data.
//
// Page structure: the report title band at the top of the first page (16
// units down), the page header band below it and at the top of every later
// page, then the master data band with its cross table, flowing over as many
// pages as the table needs, and the page footer band at the bottom of every
// page. A table wider than the paper prints the columns that do not fit
// after the others, on the following pages, each such slice starting with
// the table's first column again.

#include "reports/engine/CrossTableData.h"
#include "reports/engine/ReportTemplate.h"

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

namespace larkspan::reports {

// Distance from the paper's top edge to the first band of each page.
inline constexpr double FirstBandTop = 16;

// One line of a text box.
struct PlacedText {
    QString objectName;
    QString text;
    QPointF origin; // left end of the baseline
    double width = 0; // of the line's text, trailing blanks not counted
    FontSpec font;
    QRectF box; // the object's box on the page (after growing)
};

struct PlacedRule {
    QString objectName;
    QLineF line;
};

// One cell of a cross table: a frame with its text centred inside.
struct PlacedCell {
    int row = 0; // position in the table, from 0
    int column = 0;
    QRectF frame;
    QPointF origin; // left end of the text's baseline
    QString text;
    // The text is wider than the cell's inside and must be cut at its edges.
    bool clipped = false;
};

// A picture box and the chart it draws.
struct PlacedPicture {
    QString objectName;
    QRectF box;
    FontSpec font;
    std::shared_ptr<const chart::ChartData> chart;
};

struct PlacedBand {
    BandKind kind = BandKind::ReportTitle;
    QString name;
    double top = 0;
    double height = 0;
};

struct LaidOutPage {
    std::vector<PlacedBand> bands;
    std::vector<PlacedText> texts;
    std::vector<PlacedRule> rules;
    std::vector<PlacedCell> cells;
    std::vector<PlacedPicture> pictures;
    FontSpec cellFont;
    double cellPadding = 0;

    bool hasBand(BandKind kind) const;
    // The lines of the named object on this page, joined by line feeds;
    // empty when the object does not print here.
    QString textOf(const QString& objectName) const;
    const PlacedText* findText(const QString& objectName) const;
    const PlacedRule* findRule(const QString& objectName) const;
    const PlacedPicture* findPicture(const QString& objectName) const;
};

struct LaidOutReport {
    Paper paper;
    std::vector<LaidOutPage> pages;
};

// Lays the template out with the cross table's cells (if it has a table).
LaidOutReport layOut(const ReportTemplate& report, const CrossTableData& crossCells = {});

// Column widths of a cross table for these cells: the widest cell text plus
// the inner gaps on both sides and the extra width, capped where the table
// has a cap.
std::vector<double> crossColumnWidths(const CrossTable& table, const CrossTableData& cells);

} // namespace larkspan::reports
