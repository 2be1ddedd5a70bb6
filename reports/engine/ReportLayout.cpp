#include "reports/engine/ReportLayout.h"

#include "reports/engine/ReportText.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace larkspan::reports {

namespace {

// A line still counts as inside its box when its character height overruns
// the box by no more than this (the stored boxes are drawn tight).
constexpr double FitTolerance = 1.0;

// How close to the paper's right edge a cross table may reach before its
// further columns go to the following pages.
constexpr double TableRightMargin = 8;

// The lines of a box and where each one goes inside it.
struct BoxLines {
    std::vector<TextLine> lines;
    double spacing = 0;
    double ascent = 0;
    double blockHeight = 0; // first line's top to last line's bottom
};

BoxLines breakBox(const TextBox& box, const TextMeasure& measure)
{
    BoxLines out;
    out.lines = measure.lines(box.text, box.font, box.rect.width(), box.wordWrap);
    out.spacing = measure.lineSpacing(box.font);
    out.ascent = measure.ascent(box.font);
    if (!out.lines.empty())
        out.blockHeight = (out.lines.size() - 1) * out.spacing + out.ascent + measure.descent(box.font);
    return out;
}

// Whether line `index` (from 0) shows in a box of that height: the first
// line always does, a later one when its characters fit.
bool lineFits(std::size_t index, double spacing, int fontHeight, double boxHeight)
{
    return index == 0 || index * spacing + fontHeight <= boxHeight + FitTolerance;
}

bool overlapsHorizontally(double left, double right, double otherLeft, double otherRight)
{
    return left < otherRight && otherLeft < right;
}

// Grows the band's growing boxes to show all their lines. Where a grown box
// would now reach an object below it, everything below the box's old bottom
// moves down by the overlap, so the band keeps its arrangement. A box of no
// height (a line only some reports write) makes room for all of its lines:
// everything below it moves down by their height, keeping its distance.
Band grownBand(const Band& design, const TextMeasure& measure)
{
    Band band = design;
    std::vector<std::size_t> growing;
    for (std::size_t i = 0; i < band.texts.size(); ++i)
        if (band.texts[i].grows && band.texts[i].visible)
            growing.push_back(i);
    std::sort(growing.begin(), growing.end(),
              [&](std::size_t a, std::size_t b) { return band.texts[a].rect.top() < band.texts[b].rect.top(); });

    for (const std::size_t index : growing) {
        TextBox& box = band.texts[index];
        const BoxLines laid = breakBox(box, measure);
        const std::size_t n = laid.lines.size();
        const bool designedEmpty = box.rect.height() <= 0;
        if (n == 0 || (!designedEmpty && lineFits(n - 1, laid.spacing, box.font.height, box.rect.height())))
            continue;
        const double oldBottom = box.rect.bottom();
        box.rect.setHeight(laid.blockHeight);
        const double newBottom = box.rect.bottom();

        double nearestBelow = newBottom;
        const auto consider = [&](double top, double left, double right) {
            if (top >= oldBottom - FitTolerance && overlapsHorizontally(box.rect.left(), box.rect.right(), left, right))
                nearestBelow = std::min(nearestBelow, top);
        };
        for (std::size_t j = 0; j < band.texts.size(); ++j)
            if (j != index && band.texts[j].visible)
                consider(band.texts[j].rect.top(), band.texts[j].rect.left(), band.texts[j].rect.right());
        for (const Rule& r : band.rules)
            consider(r.top, r.left, r.left + r.width);
        for (const PictureBox& p : band.pictures)
            consider(p.rect.top(), p.rect.left(), p.rect.right());
        if (band.cross)
            consider(band.cross->top, band.cross->left, band.cross->left + 1e9);

        const double shift = designedEmpty ? newBottom - oldBottom : newBottom - nearestBelow;
        if (shift > 0) {
            for (std::size_t j = 0; j < band.texts.size(); ++j)
                if (j != index && band.texts[j].rect.top() >= oldBottom - FitTolerance)
                    band.texts[j].rect.translate(0, shift);
            for (Rule& r : band.rules)
                if (r.top >= oldBottom - FitTolerance)
                    r.top += shift;
            for (PictureBox& p : band.pictures)
                if (p.rect.top() >= oldBottom - FitTolerance)
                    p.rect.translate(0, shift);
            if (band.cross && band.cross->top >= oldBottom - FitTolerance)
                band.cross->top += shift;
            band.height += shift;
        }
        band.height = std::max(band.height, newBottom);
    }
    return band;
}

void placeTextBox(const TextBox& box, double bandTop, const TextMeasure& measure, LaidOutPage& page)
{
    const BoxLines laid = breakBox(box, measure);
    if (laid.lines.empty())
        return;
    const QRectF rect = box.rect.translated(0, bandTop);
    std::size_t shown = 0;
    while (shown < laid.lines.size() && lineFits(shown, laid.spacing, box.font.height, rect.height()))
        ++shown;
    const double blockHeight = laid.blockHeight - (laid.lines.size() - shown) * laid.spacing;
    double top = rect.top();
    if (box.alignment & Qt::AlignVCenter)
        top += (rect.height() - blockHeight) / 2;
    else if (box.alignment & Qt::AlignBottom)
        top += rect.height() - blockHeight;

    for (std::size_t i = 0; i < shown; ++i) {
        const TextLine& line = laid.lines[i];
        double x = rect.left();
        if (box.alignment & Qt::AlignRight)
            x = rect.right() - line.width;
        else if (box.alignment & Qt::AlignHCenter)
            x = rect.left() + (rect.width() - line.width) / 2;
        const QPointF origin(x, top + i * laid.spacing + laid.ascent);
        page.texts.push_back({box.name, line.text, origin, line.width, box.font, rect});
    }
}

// Places the band's texts and rules with its top at `top`; the band must
// already be grown.
void placeBand(const Band& band, double top, const TextMeasure& measure, LaidOutPage& page)
{
    page.bands.push_back({band.kind, band.name, top, band.height});
    for (const TextBox& box : band.texts)
        if (box.visible)
            placeTextBox(box, top, measure, page);
    for (const Rule& r : band.rules)
        page.rules.push_back({r.name, QLineF(r.left, top + r.top, r.left + r.width, top + r.top)});
    for (const PictureBox& p : band.pictures)
        if (p.chart)
            page.pictures.push_back({p.name, p.rect.translated(0, top), p.font, p.chart});
}

std::vector<double> columnWidths(const CrossTable& table, const CrossTableData& cells, const TextMeasure& measure)
{
    std::vector<double> widest(static_cast<std::size_t>(cells.columnCount()), 0.0);
    for (int r = 0; r < cells.rowCount(); ++r) {
        const QStringList& row = cells.row(r);
        for (int c = 0; c < row.size(); ++c)
            widest[static_cast<std::size_t>(c)] = std::max(widest[static_cast<std::size_t>(c)], measure.width(row.at(c), table.font));
    }
    for (double& w : widest) {
        w = std::ceil(w) + 2 * table.cellPadding + table.extraColumnWidth;
        if (table.maxColumnWidth)
            w = std::min(w, *table.maxColumnWidth);
    }
    return widest;
}

// Lays out pages one after the other: opens them with the page header,
// closes them with the page footer.
class PageFlow {
public:
    PageFlow(const ReportTemplate& report, const TextMeasure& measure, LaidOutReport& out)
        : measure_(measure), out_(out)
    {
        if (const Band* header = report.band(BandKind::PageHeader))
            header_ = grownBand(*header, measure);
        if (const Band* footer = report.band(BandKind::PageFooter))
            footer_ = grownBand(*footer, measure);
        const double paperHeight = report.paper.heightUnits();
        paperWidth_ = report.paper.widthUnits();
        bottom_ = footer_ ? paperHeight - footer_->height : paperHeight;
    }

    LaidOutPage& page() { return out_.pages.back(); }
    double y() const { return y_; }
    double bottom() const { return bottom_; }
    double paperWidth() const { return paperWidth_; }
    void advance(double height) { y_ += height; }
    void moveTo(double y) { y_ = std::max(y_, y); }

    void startPage(const Band* titleBand)
    {
        out_.pages.emplace_back();
        y_ = FirstBandTop;
        if (titleBand) {
            placeBand(*titleBand, y_, measure_, page());
            y_ += titleBand->height;
        }
        if (header_) {
            placeBand(*header_, y_, measure_, page());
            y_ += header_->height;
        }
    }

    void finishPage()
    {
        if (footer_)
            placeBand(*footer_, bottom_, measure_, page());
    }

    // Whether a page just opened has room left; a table row that does not
    // fit even there goes on that page all the same.
    bool pageIsFresh() const { return freshTop_ == y_; }
    void markFresh() { freshTop_ = y_; }

private:
    const TextMeasure& measure_;
    LaidOutReport& out_;
    std::optional<Band> header_;
    std::optional<Band> footer_;
    double bottom_ = 0;
    double paperWidth_ = 0;
    double y_ = 0;
    double freshTop_ = -1;
};

// The columns of each page-wide slice of a table: as many as fit between
// the table's left position and the paper's right edge; a slice after the
// first repeats the table's first column (the grid's heading column) so that
// its rows can still be told apart. Every slice holds at least one column of
// its own, however wide.
std::vector<std::vector<int>> columnSlices(const std::vector<double>& widths, double available)
{
    std::vector<std::vector<int>> slices;
    std::vector<int> current;
    double used = 0;
    int ownColumns = 0;
    for (int c = 0; c < static_cast<int>(widths.size()); ++c) {
        const double w = widths[static_cast<std::size_t>(c)];
        if (ownColumns > 0 && used + w > available) {
            slices.push_back(current);
            current.clear();
            used = 0;
            ownColumns = 0;
            if (widths.front() + w <= available) {
                current.push_back(0);
                used = widths.front();
            }
        }
        current.push_back(c);
        used += w;
        ++ownColumns;
    }
    if (!current.empty())
        slices.push_back(current);
    return slices;
}

void placeCrossTable(const CrossTable& table, const CrossTableData& cells, double tableTop, const TextMeasure& measure,
                     PageFlow& flow)
{
    const std::vector<double> widths = columnWidths(table, cells, measure);
    const double ascent = measure.ascent(table.font);
    const double textHeight = ascent + measure.descent(table.font);
    const auto slices = columnSlices(widths, flow.paperWidth() - TableRightMargin - table.left);
    flow.moveTo(tableTop);
    for (std::size_t s = 0; s < slices.size(); ++s) {
        if (s > 0) {
            flow.finishPage();
            flow.startPage(nullptr);
            flow.markFresh();
        }
        for (int r = 0; r < cells.rowCount(); ++r) {
            if (flow.y() + table.rowHeight > flow.bottom() && !flow.pageIsFresh()) {
                flow.finishPage();
                flow.startPage(nullptr);
                flow.markFresh();
            }
            LaidOutPage& page = flow.page();
            page.cellFont = table.font;
            page.cellPadding = table.cellPadding;
            const QStringList& row = cells.row(r);
            double x = table.left;
            for (const int c : slices[s]) {
                const double w = widths[static_cast<std::size_t>(c)];
                const QRectF frame(x, flow.y(), w, table.rowHeight);
                const QString text = c < row.size() ? row.at(c) : QString();
                const double textWidth = measure.width(text, table.font);
                const double inside = w - 2 * table.cellPadding;
                const bool clipped = textWidth > inside + 0.01;
                // A text too wide for its cell starts at the inner left edge,
                // so that its beginning shows.
                const double textX = clipped ? x + table.cellPadding : x + (w - textWidth) / 2;
                const double baseline = flow.y() + (table.rowHeight - textHeight) / 2 + ascent;
                page.cells.push_back({r, c, frame, QPointF(textX, baseline), text, clipped});
                x += w;
            }
            flow.advance(table.rowHeight);
        }
    }
}

} // namespace

bool LaidOutPage::hasBand(BandKind kind) const
{
    return std::any_of(bands.begin(), bands.end(), [kind](const PlacedBand& b) { return b.kind == kind; });
}

QString LaidOutPage::textOf(const QString& objectName) const
{
    QStringList lines;
    for (const PlacedText& t : texts)
        if (t.objectName == objectName)
            lines.append(t.text);
    return lines.join(QLatin1Char('\n'));
}

const PlacedText* LaidOutPage::findText(const QString& objectName) const
{
    for (const PlacedText& t : texts)
        if (t.objectName == objectName)
            return &t;
    return nullptr;
}

const PlacedRule* LaidOutPage::findRule(const QString& objectName) const
{
    for (const PlacedRule& r : rules)
        if (r.objectName == objectName)
            return &r;
    return nullptr;
}

const PlacedPicture* LaidOutPage::findPicture(const QString& objectName) const
{
    for (const PlacedPicture& p : pictures)
        if (p.objectName == objectName)
            return &p;
    return nullptr;
}

std::vector<double> crossColumnWidths(const CrossTable& table, const CrossTableData& cells)
{
    const TextMeasure measure;
    return columnWidths(table, cells, measure);
}

LaidOutReport layOut(const ReportTemplate& report, const CrossTableData& crossCells)
{
    const TextMeasure measure;
    LaidOutReport out;
    out.paper = report.paper;
    PageFlow flow(report, measure, out);

    std::optional<Band> title;
    if (const Band* design = report.band(BandKind::ReportTitle))
        title = grownBand(*design, measure);
    flow.startPage(title ? &*title : nullptr);

    if (const Band* design = report.band(BandKind::MasterData)) {
        const Band master = grownBand(*design, measure);
        const double masterTop = flow.y();
        placeBand(master, masterTop, measure, flow.page());
        if (master.cross && !crossCells.isEmpty())
            placeCrossTable(*master.cross, crossCells, masterTop + master.cross->top, measure, flow);
        flow.moveTo(masterTop + master.height);
    }
    flow.finishPage();
    return out;
}

} // namespace larkspan::reports
