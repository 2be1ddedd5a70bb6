/*
 * Draws a chart of values over month indexes with QPainter and works out its axes as plain data.
 * paint lays out the title and legend from the top, measuring everything in font heights, and
 * takes the data extent from extentOf. It picks value ticks with niceTicks and month ticks with
 * monthTicks, maps both into the plot rectangle, and draws the grid, labels, bars, lines and axes
 * in that order. The legend and the plot both take colours through seriesColour, so their colours
 * match.
 */
#include "kit/chart/Chart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace larkspan::chart {

namespace {

constexpr const char* MonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Floor division for month indexes, which may be negative.
int floorDiv(int a, int b)
{
    // For a negative a, C++ division truncates toward zero; this rounds down instead. For example,
    // -1/12 gives -1 and -13/12 gives -2.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Ticks of the step factor × 10^exponent covering [low, high]. Each tick is
// k × factor × 10^exponent formed with one rounding (a division by an exact
// power of ten for small steps), so 3 × 0.1 is 0.3, not 0.30000000000000004.
std::vector<double> ticksOf(double low, double high, double factor, int exponent)
{
    const double scale = std::pow(10.0, std::abs(exponent)); // exact up to 10^22
    const double step = exponent >= 0 ? factor * scale : factor / scale;
    // The slack stops a bound that divides to just under a whole number from adding a tick beyond
    // it. For low 0, high 0.3 and step 0.1, last is ceil(2.9999999999999996 - 1e-9) = 3, giving 0,
    // 0.1, 0.2 and 0.3.
    constexpr double slack = 1e-9;
    const double first = std::floor(low / step + slack);
    const double last = std::ceil(high / step - slack);
    std::vector<double> ticks;
    for (double k = first; k <= last; k += 1)
        ticks.push_back(exponent >= 0 ? k * factor * scale : k * factor / scale);
    return ticks;
}

QColor seriesColour(const Palette& palette, int index)
{
    if (palette.series.empty())
        return palette.text;
    const int n = static_cast<int>(palette.series.size());
    // The double modulo keeps any index in range, a negative one too: with six colours, -1 gives 5
    // and 7 gives 1.
    return palette.series[static_cast<std::size_t>(((index % n) + n) % n)];
}

struct LegendEntry {
    QString name;
    QColor colour;
    enum class Kind { Line, DashedLine, Box } kind;
};

std::vector<LegendEntry> legendOf(const ChartData& data, const Palette& palette)
{
    std::vector<LegendEntry> entries;
    for (std::size_t i = 0; i < data.lines.size(); ++i) {
        const Line& line = data.lines[i];
        // A line without a name gets no legend entry but keeps its position as its colour index,
        // so the legend colours match the plotted ones.
        const int colour = line.colour >= 0 ? line.colour : static_cast<int>(i);
        if (!line.name.isEmpty())
            entries.push_back({line.name, seriesColour(palette, colour),
                               line.dashed ? LegendEntry::Kind::DashedLine : LegendEntry::Kind::Line});
    }
    // Bar layers take the colours after all the lines, named or not, unless firstColour sets them;
    // paint uses the same rule.
    const int firstBar = data.bars.firstColour >= 0 ? data.bars.firstColour : static_cast<int>(data.lines.size());
    for (qsizetype k = 0; k < data.bars.names.size(); ++k)
        entries.push_back({data.bars.names[k], seriesColour(palette, firstBar + static_cast<int>(k)), LegendEntry::Kind::Box});
    return entries;
}

// The extent of the data on both axes; empty when there is nothing to draw.
struct Extent {
    // The x bounds start inverted so that the first addX sets both. The y bounds start at 0, so
    // zero is always in range.
    double xLow = std::numeric_limits<double>::max();
    double xHigh = std::numeric_limits<double>::lowest();
    double yLow = 0; // the value axis always shows 0
    double yHigh = 0;
    bool any = false;

    void addX(double x)
    {
        xLow = std::min(xLow, x);
        xHigh = std::max(xHigh, x);
        any = true;
    }
    void addY(double y)
    {
        yLow = std::min(yLow, y);
        yHigh = std::max(yHigh, y);
    }
};

Extent extentOf(const ChartData& data)
{
    Extent e;
    for (const Line& line : data.lines)
        for (const QPointF& p : line.points) {
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                continue;
            e.addX(p.x());
            e.addY(p.y());
        }
    // Bars count only when they have layer names, as in paint, which draws no bars without them.
    if (!data.bars.names.isEmpty())
        for (const Bar& bar : data.bars.bars) {
            e.addX(bar.from);
            e.addX(bar.to);
            double top = 0;
            // A bar's height is the sum of its finite positive layers; negative and non-finite
            // values count as 0, as they are drawn.
            for (const double v : bar.stack)
                top += std::isfinite(v) ? std::max(v, 0.0) : 0.0;
            e.addY(top);
        }
    // A single month, or points all on one x, gets a width of one month, so X in paint never
    // divides by zero.
    if (e.any && e.xHigh <= e.xLow)
        e.xHigh = e.xLow + 1;
    return e;
}

QString defaultValueLabel(double value)
{
    return QString::number(value, 'f', 0);
}

// Draws the legend entries in rows from `top`, wrapping within `width`;
// returns the height used.
double paintLegend(QPainter& painter, const std::vector<LegendEntry>& entries, double left, double top, double width,
                   const QFontMetricsF& fm, const Palette& palette, double lineWidth)
{
    if (entries.empty())
        return 0;
    const double h = fm.height();
    const double swatch = 1.6 * h;
    const double gap = 0.4 * h;
    const double spacing = 1.2 * h;
    double x = left;
    double y = top;
    for (const LegendEntry& e : entries) {
        const double w = swatch + gap + fm.horizontalAdvance(e.name);
        // An entry wraps to a new row only when it is not the first on its row, so an entry wider
        // than the whole width stands alone on its row.
        if (x > left && x + w > left + width) {
            x = left;
            y += 1.25 * h;
        }
        const double mid = y + h / 2;
        if (e.kind == LegendEntry::Kind::Box) {
            painter.fillRect(QRectF(x + 0.3 * h, y + 0.15 * h, swatch - 0.6 * h, h * 0.7), e.colour);
        } else {
            QPen pen(e.colour, lineWidth * 1.6, e.kind == LegendEntry::Kind::DashedLine ? Qt::DashLine : Qt::SolidLine,
                     Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(QPointF(x, mid), QPointF(x + swatch, mid));
        }
        painter.setPen(palette.text);
        painter.drawText(QRectF(x + swatch + gap, y, w, h), Qt::AlignLeft | Qt::AlignVCenter, e.name);
        x += w + spacing;
    }
    // The height through the last row: with h 10 and two rows, y is top + 12.5, so 25 is returned.
    return y + 1.25 * h - top;
}

} // namespace

Palette Palette::light()
{
    return Palette{QColor(0xFF, 0xFF, 0xFF), QColor(0x20, 0x20, 0x20), QColor(0x50, 0x50, 0x50), QColor(0xDD, 0xDD, 0xDD),
                   {QColor(0x1F, 0x4E, 0x9A), QColor(0xC0, 0x50, 0x1C), QColor(0x2E, 0x8B, 0x57),
                    QColor(0xE0, 0xA1, 0x1B), QColor(0x7D, 0x4F, 0xA0), QColor(0x80, 0x00, 0x00)}};
}

Palette Palette::dark()
{
    return Palette{QColor(0x1E, 0x1F, 0x22), QColor(0xE8, 0xE8, 0xE8), QColor(0xB0, 0xB0, 0xB0), QColor(0x3C, 0x3E, 0x42),
                   {QColor(0x6C, 0xA6, 0xF5), QColor(0xF2, 0x8C, 0x5B), QColor(0x5F, 0xD3, 0x8D),
                    QColor(0xF2, 0xC7, 0x4E), QColor(0xC3, 0x9B, 0xF0), QColor(0xFF, 0x7B, 0x72)}};
}

std::vector<double> niceTicks(double low, double high, int maxTicks, double minimumStep)
{
    maxTicks = std::max(maxTicks, 2);
    if (!std::isfinite(low) || !std::isfinite(high))
        low = high = 0;
    if (low > high)
        std::swap(low, high);
    // A range without width is stretched to include 0, and 0..0 becomes 0..max(minimumStep, 1).
    // This keeps raw positive, so its log is defined.
    if (high == low) {
        low = std::min(low, 0.0);
        high = std::max(high, 0.0);
        if (high == low)
            high = low + std::max(minimumStep, 1.0);
    }
    const double raw = (high - low) / (maxTicks - 1);
    const int firstExponent = static_cast<int>(std::floor(std::log10(raw)));
    // Tries 1, 2 and 5 times each power of ten, from the raw step upward, skipping steps under
    // minimumStep. For 0..37 with at most five ticks, steps 1, 2 and 5 give 38, 20 and 9 ticks,
    // and step 10 gives 0, 10, 20, 30, 40.
    for (int exponent = firstExponent; exponent < firstExponent + 400 && exponent < 300; ++exponent) {
        for (const double factor : {1.0, 2.0, 5.0}) {
            if (factor * std::pow(10.0, exponent) < minimumStep)
                continue;
            std::vector<double> ticks = ticksOf(low, high, factor, exponent);
            if (static_cast<int>(ticks.size()) <= maxTicks)
                return ticks;
        }
    }
    return {low, high};
}

std::vector<int> monthTicks(int first, int last, int maxTicks)
{
    maxTicks = std::max(maxTicks, 1);
    if (last < first)
        std::swap(first, last);
    // Steps of whole years are multiples of 12, so they fall on January indexes. The longest step,
    // 6,000,000 months, still fits an int.
    std::vector<int> steps = {1, 2, 3, 6};
    for (int years = 1; years <= 100000; years *= 10)
        for (const int factor : {1, 2, 5})
            steps.push_back(12 * years * factor);
    for (const int step : steps) {
        // from is the first multiple of step at or above first, and to is the last at or below
        // last. For 24372 to 24395 with four ticks, steps 1, 2 and 3 give 24, 12 and 8 ticks, and
        // step 6 gives 24372, 24378, 24384, 24390.
        const int from = floorDiv(first + step - 1, step);
        const int to = floorDiv(last, step);
        if (to - from + 1 <= maxTicks) {
            std::vector<int> ticks;
            for (int k = from; k <= to; ++k)
                ticks.push_back(k * step);
            // A step with no multiple inside the range passes the count test with zero ticks;
            // first is returned then, so the axis keeps one label.
            return ticks.empty() ? std::vector<int>{first} : ticks;
        }
    }
    return {first};
}

QString monthYearText(int index)
{
    // floorDiv keeps the month offset in 0..11 for negative indexes too; for example, 24374 gives
    // year 2031, offset 2, "Mar 2031".
    const int year = floorDiv(index, 12);
    return QString::fromLatin1(MonthNames[index - year * 12]) + QLatin1Char(' ') + QString::number(year);
}

void paint(QPainter& painter, const QRectF& area, const ChartData& data, const Palette& palette)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(area, palette.background);
    painter.setClipRect(area);

    const QFontMetricsF fm(painter.font(), painter.device());
    const double h = fm.height();
    const double pad = 0.6 * h;
    const double lineWidth = std::max(1.0, h / 9);
    QRectF room = area.adjusted(pad, pad, -pad, -pad);

    if (!data.title.isEmpty()) {
        const QFont plain = painter.font();
        QFont bold = plain;
        bold.setBold(true);
        painter.setFont(bold);
        painter.setPen(palette.text);
        const double titleHeight = QFontMetricsF(bold, painter.device()).height();
        painter.drawText(QRectF(room.left(), room.top(), room.width(), titleHeight), Qt::AlignCenter, data.title);
        painter.setFont(plain);
        room.setTop(room.top() + titleHeight + 0.4 * h);
    }
    room.setTop(room.top()
                + paintLegend(painter, legendOf(data, palette), room.left(), room.top(), room.width(), fm, palette,
                              lineWidth)
                + 0.4 * h);

    const Extent extent = extentOf(data);
    // Without data, the empty text takes the place of the plot; the save made at entry is undone
    // before each early return.
    if (!extent.any) {
        painter.setPen(palette.text);
        painter.drawText(room, Qt::AlignCenter | Qt::TextWordWrap, data.emptyText);
        painter.restore();
        return;
    }
    if (room.height() < 3 * h || room.width() < 6 * h) { // no room for a plot
        painter.restore();
        return;
    }

    const auto valueLabel = data.valueLabel ? data.valueLabel : defaultValueLabel;
    const auto monthLabel = data.monthLabel ? data.monthLabel : monthYearText;

    // The value axis: as many ticks as fit with two lines of text between.
    const double plotHeightGuess = room.height() - 2.0 * h;
    // Allows one tick per 2.2 text heights of the estimated plot height: with h 10 and a room 200
    // high, 180 / 22 rounds down to 8, giving at most 9 ticks.
    const int maxValueTicks = std::max(2, static_cast<int>(plotHeightGuess / (2.2 * h)) + 1);
    const std::vector<double> valueTicks =
        niceTicks(extent.yLow, extent.yHigh, maxValueTicks, data.minimumValueStep);
    const double yLow = valueTicks.front();
    // The plot spans the ticks rather than just the data, so the outer grid lines sit on the plot
    // edges.
    const double yHigh = valueTicks.back() > yLow ? valueTicks.back() : yLow + 1;
    QStringList valueTexts;
    double labelWidth = 0;
    for (const double v : valueTicks) {
        valueTexts << valueLabel(v);
        labelWidth = std::max(labelWidth, fm.horizontalAdvance(valueTexts.back()));
    }

    // The month axis: labels as wide as the widest the range can show.
    const int firstMonth = static_cast<int>(std::ceil(extent.xLow));
    const int lastMonth = static_cast<int>(std::floor(extent.xHigh));
    // Only the first and last month labels are measured. The right margin leaves room for half of
    // a label centred under the last tick.
    const double monthTextWidth = std::max(fm.horizontalAdvance(monthLabel(firstMonth)),
                                           fm.horizontalAdvance(monthLabel(lastMonth)));
    const double left = room.left() + labelWidth + 0.6 * h;
    const double right = room.right() - monthTextWidth / 2;
    // The plot keeps half a text height above it for the top value label, and 1.6 heights below it
    // for the tick marks and month labels.
    const QRectF plot(left, room.top() + h / 2, std::max(right - left, 1.0), room.height() - h / 2 - 1.6 * h);
    const int maxMonthTicks = std::max(1, static_cast<int>(plot.width() / (monthTextWidth + 1.5 * h)) + 1);
    const std::vector<int> months = monthTicks(firstMonth, lastMonth, maxMonthTicks);

    // X maps the data's month extent onto the plot, and Y maps the tick range; both divisors are
    // positive after extentOf and the yHigh fallback.
    const auto X = [&](double x) { return plot.left() + (x - extent.xLow) / (extent.xHigh - extent.xLow) * plot.width(); };
    const auto Y = [&](double v) { return plot.bottom() - (v - yLow) / (yHigh - yLow) * plot.height(); };

    // Grid and value labels.
    for (std::size_t i = 0; i < valueTicks.size(); ++i) {
        const double y = Y(valueTicks[i]);
        painter.setPen(QPen(palette.grid, lineWidth * 0.7));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(palette.text);
        painter.drawText(QRectF(room.left(), y - h / 2, labelWidth, h), Qt::AlignRight | Qt::AlignVCenter,
                         valueTexts[static_cast<qsizetype>(i)]);
    }
    // Month labels, each centred under its tick; one that would overlap the
    // previous label is left out.
    double lastLabelRight = std::numeric_limits<double>::lowest();
    for (const int m : months) {
        const double x = X(m);
        if (x < plot.left() - 0.5 || x > plot.right() + 0.5)
            continue;
        painter.setPen(QPen(palette.axis, lineWidth));
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 0.3 * h));
        const QString text = monthLabel(m);
        const double w = fm.horizontalAdvance(text);
        // The tick mark above is drawn even when its label is left out.
        if (x - w / 2 < lastLabelRight + 0.5 * h)
            continue;
        painter.setPen(palette.text);
        painter.drawText(QRectF(x - w / 2 - h, plot.bottom() + 0.35 * h, w + 2 * h, h), Qt::AlignCenter, text);
        lastLabelRight = x + w / 2;
    }

    painter.save();
    // The clip is widened by the line width so that thick lines and round caps at the plot edges
    // are not cut off.
    painter.setClipRect(plot.adjusted(-lineWidth, -lineWidth * 2, lineWidth, lineWidth), Qt::IntersectClip);
    // Bars under the lines, slightly translucent so that a line behind them
    // stays visible.
    const int firstBarColour = data.bars.firstColour >= 0 ? data.bars.firstColour : static_cast<int>(data.lines.size());
    if (!data.bars.names.isEmpty())
        for (const Bar& bar : data.bars.bars) {
            const double x0 = X(bar.from);
            const double x1 = X(bar.to);
            // Each bar is inset on both sides by 12% of its width, at most one text height, so
            // neighbouring bars stay apart.
            const double inset = std::min((x1 - x0) * 0.12, h);
            double base = 0;
            // Layers beyond the number of names are not drawn, and each layer is stacked on the
            // layers below it.
            for (std::size_t k = 0; k < bar.stack.size() && k < static_cast<std::size_t>(data.bars.names.size()); ++k) {
                const double v = std::isfinite(bar.stack[k]) ? std::max(bar.stack[k], 0.0) : 0.0;
                QColor fill = seriesColour(palette, firstBarColour + static_cast<int>(k));
                fill.setAlpha(200);
                painter.fillRect(QRectF(QPointF(x0 + inset, Y(base + v)), QPointF(x1 - inset, Y(base))), fill);
                base += v;
            }
        }
    for (std::size_t i = 0; i < data.lines.size(); ++i) {
        const Line& line = data.lines[i];
        // A point less than half a pixel across and a pixel up or down from
        // the last one drawn adds nothing visible: 10,000 months over a
        // thousand pixels draw as fast as a thousand.
        QPainterPath path;
        bool started = false;
        QPointF last;
        QPointF skipped;
        bool pending = false;
        for (const QPointF& p : line.points) {
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                continue;
            const QPointF at(X(p.x()), Y(p.y()));
            if (!started) {
                path.moveTo(at);
                started = true;
            } else if (std::fabs(at.x() - last.x()) >= 0.5 || std::fabs(at.y() - last.y()) >= 1.0) {
                path.lineTo(at);
            } else {
                skipped = at;
                pending = true;
                continue;
            }
            last = at;
            pending = false;
        }
        // Draws to the final skipped point, so the line still ends at its last data point.
        if (pending)
            path.lineTo(skipped);
        const int colour = line.colour >= 0 ? line.colour : static_cast<int>(i);
        // Each line a little wider than the next, so that lines lying on top
        // of each other (two orders that pay alike) still show both colours.
        const double widening = 0.9 * static_cast<double>(std::min<std::size_t>(data.lines.size() - 1 - i, 3));
        QPen pen(seriesColour(palette, colour), lineWidth * (1.8 + widening), line.dashed ? Qt::DashLine : Qt::SolidLine,
                 Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    // Ends the plot clip, so the axes below are drawn over the bars and lines without it.
    painter.restore();

    // The axes over everything.
    painter.setPen(QPen(palette.axis, lineWidth));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.restore();
}

} // namespace larkspan::chart
