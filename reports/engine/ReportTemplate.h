#pragma once
// A report template as plain data: paper, bands and the objects inside them.
// Every position and size is in report units of 1/96 inch, measured from the
// top left corner of the object's band; with zero page margins a left
// position is also the distance from the paper's left edge.

#include "kit/chart/Chart.h"

#include <QRectF>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <vector>

namespace larkspan::reports {

// Units per inch of every position and size in a template.
inline constexpr double UnitsPerInch = 96.0;

enum class PaperSize { Letter, A4 };

// Portrait paper with zero margins; the bands span its whole width.
struct Paper {
    PaperSize size = PaperSize::Letter;

    double widthUnits() const;  // Letter 816, A4 793.7
    double heightUnits() const; // Letter 1056, A4 1122.5

    bool operator==(const Paper&) const = default;
};

// Arial at a character height in units (pixels at 96 per inch).
struct FontSpec {
    int height = 13;
    bool bold = false;
    bool italic = false;

    bool operator==(const FontSpec&) const = default;
};

// A single text box at a fixed place.
struct TextBox {
    QString name;
    QRectF rect;
    FontSpec font;
    // Horizontal (left, right, centre) and vertical (top by default) placement.
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    // Too long a text wraps at word boundaries; lines beyond the box's height
    // do not show unless the box grows.
    bool wordWrap = true;
    // Extends downward to show all of its text. A growing box of no height
    // takes room only when it has text: what lies below it in its band
    // moves down by the height of its lines.
    bool grows = false;
    // A hidden object keeps its text but never prints.
    bool visible = true;
    QString text;

    bool operator==(const TextBox&) const = default;
};

// A horizontal rule, one unit thick.
struct Rule {
    QString name;
    double top = 0;
    double left = 0;
    double width = 0;

    bool operator==(const Rule&) const = default;
};

// A box that draws a chart with the chart painter the screen uses, in the
// light palette (paper is white), its texts in Arial at the font's height.
// The chart is given when the report is filled; a box without one prints
// nothing.
struct PictureBox {
    QString name;
    QRectF rect;
    FontSpec font{11, false, false};
    std::shared_ptr<const chart::ChartData> chart;

    // Two boxes are equal when they draw the same chart object.
    bool operator==(const PictureBox&) const = default;
};

// A table printed from a grid: one framed, centred cell per grid cell, each
// column as wide as its widest cell plus an extra width.
struct CrossTable {
    QString name = QStringLiteral("Cross");
    double top = 0;
    // The position the table prints at (the reports' before-print step moves
    // it there from its design position).
    double left = 44;
    double extraColumnWidth = 8;
    // Widest a column may become, extra width included; none when unset.
    std::optional<double> maxColumnWidth;
    FontSpec font{12, false, false};
    double rowHeight = 22;
    double cellPadding = 3;

    bool operator==(const CrossTable&) const = default;
};

enum class BandKind {
    ReportTitle, // once, at the top of the first page
    PageHeader,  // on every page, below the report title on the first
    MasterData,  // once, after the headers; holds the cross table
    PageFooter,  // at the bottom of every page
};

struct Band {
    BandKind kind = BandKind::ReportTitle;
    QString name;
    double height = 0;
    std::vector<TextBox> texts;
    std::vector<Rule> rules;
    std::optional<CrossTable> cross;
    std::vector<PictureBox> pictures;

    bool operator==(const Band&) const = default;
};

struct ReportTemplate {
    QString name;
    Paper paper;
    std::vector<Band> bands;

    // The text object of that name in any band; nothing when none has it.
    TextBox* findText(const QString& objectName);
    const TextBox* findText(const QString& objectName) const;
    // Replaces the whole text of the named object; false when there is none.
    bool setText(const QString& objectName, const QString& text);

    // The band of that kind; nothing when the template has none.
    Band* band(BandKind kind);
    const Band* band(BandKind kind) const;
    // The cross table of the master data band, if any.
    const CrossTable* crossTable() const;
    const Rule* findRule(const QString& objectName) const;
    // The picture of that name in any band; nothing when none has it.
    PictureBox* findPicture(const QString& objectName);
    const PictureBox* findPicture(const QString& objectName) const;

    bool operator==(const ReportTemplate&) const = default;
};

} // namespace larkspan::reports
