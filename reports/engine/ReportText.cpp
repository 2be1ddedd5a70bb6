/*
 * Builds the report font from a FontSpec and measures text in it. TextMeasure keeps one
 * QFontMetricsF per combination of height, bold and italic, creating each on first request.
 * lines() breaks a text with QTextLayout in the same font, so measured widths and line breaks
 * match what is drawn.
 */
#include "reports/engine/ReportText.h"

#include <QTextLayout>
#include <QTextOption>

namespace larkspan::reports {

QFont reportFont(const FontSpec& style)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(style.height);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    // No shaping: one glyph per character, so "ff" and "fi" stay two letters.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferNoShaping | QFont::PreferOutline));
    return font;
}

const QFontMetricsF& TextMeasure::metrics(const FontSpec& font) const
{
    // The key leaves out the family because reportFont always asks for Arial, so two specs with
    // the same height, bold and italic share one metrics object.
    const Key key{font.height, font.bold, font.italic};
    auto it = cache_.find(key);
    if (it == cache_.end())
        it = cache_.emplace(key, std::make_unique<QFontMetricsF>(reportFont(font))).first;
    return *it->second;
}

double TextMeasure::width(const QString& text, const FontSpec& font) const
{
    return metrics(font).horizontalAdvance(text);
}

std::vector<TextLine> TextMeasure::lines(const QString& text, const FontSpec& font, double width, bool wrap) const
{
    std::vector<TextLine> out;
    if (text.isEmpty())
        return out;
    QString laid = text;
    // "\r\n" is replaced first so a CR LF pair becomes a single separator; replacing '\n' and '\r'
    // separately would leave an empty line between them.
    laid.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    laid.replace(QLatin1Char('\n'), QChar::LineSeparator);
    laid.replace(QLatin1Char('\r'), QChar::LineSeparator);

    QTextLayout layout(laid, reportFont(font));
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Every line gets the same width; with NoWrap a line ends only at a separator, however
        // wide it is.
        line.setLineWidth(width);
        QString part = laid.mid(line.textStart(), line.textLength());
        // A line broken at a separator still holds that separator, which is dropped here so the
        // text has only visible characters.
        if (part.endsWith(QChar::LineSeparator))
            part.chop(1);
        out.push_back({part, line.naturalTextWidth()});
    }
    layout.endLayout();
    return out;
}

} // namespace larkspan::reports
