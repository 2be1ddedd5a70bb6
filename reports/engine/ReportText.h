#pragma once
// Fonts and text measurement of reports. Layout and painting take their
// fonts from here, so what is measured is what is drawn: Arial (Liberation
// Sans where Arial itself is missing) at a pixel size in report units,
// unhinted and unshaped, so that widths do not depend on the device and the
// characters reach a PDF as typed (no ligature glyphs).

#include "reports/engine/ReportTemplate.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace larkspan::reports {

QFont reportFont(const FontSpec& style);

// One line of a text broken to a width.
struct TextLine {
    QString text;
    double width = 0; // trailing blanks not counted
};

// Measures texts in report units, keeping one metrics object per font.
class TextMeasure {
public:
    double ascent(const FontSpec& font) const { return metrics(font).ascent(); }
    double descent(const FontSpec& font) const { return metrics(font).descent(); }
    // Distance from one baseline to the next.
    double lineSpacing(const FontSpec& font) const { return metrics(font).lineSpacing(); }
    double width(const QString& text, const FontSpec& font) const;

    // The text's lines: broken at line feeds, and at word boundaries to fit
    // `width` when `wrap` is set (a word longer than the width keeps its own
    // line). An empty text has no line.
    std::vector<TextLine> lines(const QString& text, const FontSpec& font, double width, bool wrap) const;

private:
    const QFontMetricsF& metrics(const FontSpec& font) const;

    struct Key {
        int height;
        bool bold;
        bool italic;
        bool operator<(const Key& o) const
        {
            return std::tie(height, bold, italic) < std::tie(o.height, o.bold, o.italic);
        }
    };
    mutable std::map<Key, std::unique_ptr<QFontMetricsF>> cache_;
};

} // namespace larkspan::reports
