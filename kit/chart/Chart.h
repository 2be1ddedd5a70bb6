#pragma once
// A line chart over months with an optional set of stacked bars, drawn with
// QPainter into any rectangle: a widget, an image or a printed page use the
// same routine. The chart knows no pages and no currency: the caller passes
// the series as data, the texts of the axis labels as functions, and the
// colours as a palette.
//
// The time axis counts months: x = year × 12 + month − 1 (January 2031 is
// 24372), so the points of any schedule or plan line up month by month.

#include <QColor>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QPainter;
class QRectF;

namespace larkspan::chart {

// The colours a chart uses. The series colours are taken in turn by the
// lines and then the bar layers (see Line::colour); they cycle when there
// are more series than colours.
struct Palette {
    QColor background;
    QColor text;
    QColor axis;
    QColor grid;
    std::vector<QColor> series;

    // Two palettes that read well on paper and on a light or a dark window.
    static Palette light();
    static Palette dark();
};

struct Line {
    QString name;                // in the legend
    std::vector<QPointF> points; // x: month index, y: amount; x ascending
    int colour = -1;             // index into Palette::series; −1: the line's own position
    bool dashed = false;
};

// One bar: its span on the time axis (from its first month to the end of
// its last, in month indexes) and the values stacked bottom up (layer k
// is named Bars::names[k]). Negative values are drawn as 0.
struct Bar {
    double from = 0;
    double to = 0;
    std::vector<double> stack;
};

struct Bars {
    QStringList names;     // one per layer; empty: no bars
    std::vector<Bar> bars;
    int firstColour = -1;  // the colour of layer 0; −1: after the lines'
};

struct ChartData {
    QString title;              // above the plot; may be empty
    std::vector<Line> lines;
    Bars bars;
    // Texts of the axis labels: an amount ("$40,000") and a month index
    // ("Mar 2031"). Defaults: the number with no decimals, monthYearText.
    std::function<QString(double)> valueLabel;
    std::function<QString(int)> monthLabel;
    // Smallest step between value ticks (1: whole currency units).
    double minimumValueStep = 1;
    // The text shown instead of the plot when there is nothing to draw.
    QString emptyText;
};

// --- Axes as data (the painter uses these; tested without pixels) ---------

// Value ticks by "nice numbers": a step of 1, 2 or 5 times a power of ten,
// at least `minimumStep`, such that the ticks from a multiple of the step
// at or below `low` to one at or above `high` are at most `maxTicks` (at
// least 2). A range without width is widened to show its value.
std::vector<double> niceTicks(double low, double high, int maxTicks, double minimumStep = 0);

// Month ticks between `first` and `last` (month indexes, inclusive): the
// multiples of the smallest step among 1, 2, 3, 6 months and 1, 2, 5, 10,
// 20, 50 … years that gives at most `maxTicks` (at least 1) of them. Steps
// of a year or more fall on Januaries.
std::vector<int> monthTicks(int first, int last, int maxTicks);

// "Mar 2031" for the month index of March 2031: the program's month names.
QString monthYearText(int monthIndex);
inline int monthIndex(int year, int month) { return year * 12 + month - 1; }

// --- Painting -----------------------------------------------------------

// Paints the chart into `area` with the painter's current font: background,
// title, legend, value grid and labels, month labels, bars, then lines.
// Everything scales with the font, so one routine serves a widget and a
// printer page alike. The painter's state is restored afterwards.
void paint(QPainter& painter, const QRectF& area, const ChartData& data, const Palette& palette);

} // namespace larkspan::chart
