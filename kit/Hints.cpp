/*
 * Stores a "short|long" hint as a dynamic property on the widget and shows its short part,
 * HTML-escaped, as the tool tip. hintOf reads that property back, and shortHint and longHint split
 * the hint at its first bar. wrappedToolTip packs words greedily into lines that fit a pixel
 * width.
 */
#include "kit/Hints.h"

#include <QFontMetrics>
#include <QStringList>
#include <QVariant>
#include <QWidget>

namespace larkspan {

namespace {
constexpr const char* kHintProperty = "larkspanHint";
}

void setHint(QWidget* widget, const QString& hint)
{
    widget->setProperty(kHintProperty, hint);
    widget->setToolTip(shortHint(hint).toHtmlEscaped());
}

QString hintOf(const QObject* object)
{
    return object ? object->property(kHintProperty).toString() : QString();
}

QString shortHint(const QString& hint)
{
    // Only the first bar splits, so "a|b|c" gives the short part "a" and the long part "b|c".
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.left(bar);
}

QString longHint(const QString& hint)
{
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}

QString wrappedToolTip(const QString& text, const QFontMetrics& metrics, int maxWidth)
{
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '))) {
        const QString wider = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // The width check is skipped while the line is empty, so a single word wider than maxWidth
        // still gets a line of its own and can overflow it.
        if (!line.isEmpty() && metrics.horizontalAdvance(wider) > maxWidth) {
            lines << line;
            line = word;
        } else {
            line = wider;
        }
    }
    // The last line is always added, so empty text yields "<qt></qt>".
    lines << line;
    // Rich text with every line escaped: a hint is never read as markup.
    for (QString& l : lines)
        l = l.toHtmlEscaped();
    return QStringLiteral("<qt>") + lines.join(QStringLiteral("<br>")) + QStringLiteral("</qt>");
}

} // namespace larkspan
