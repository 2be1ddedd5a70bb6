#pragma once
// Reading a PDF file back with the poppler tools: its text, its page count
// and paper, and where each word stands (pdftotext -bbox, in points from
// the page's top left corner; 1 report unit = 0.75 pt). Header only.

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <vector>

namespace larkspan::test::pdf {

inline bool toolsMissing()
{
    return QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
           QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// The tool's output, or a null string when it cannot run or fails.
inline QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString info(const QString& file)
{
    return run(QStringLiteral("pdfinfo"), {file});
}

inline int pageCount(const QString& file)
{
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    const auto m = pages.match(info(file));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// The text of the pages `first` to `last` (0: to the end), in reading
// order; pages are separated by a form feed.
inline QString text(const QString& file, int first = 1, int last = 0, bool layout = false)
{
    QStringList args{QStringLiteral("-f"), QString::number(first)};
    if (last > 0)
        args << QStringLiteral("-l") << QString::number(last);
    if (layout)
        args << QStringLiteral("-layout");
    args << file << QStringLiteral("-");
    return run(QStringLiteral("pdftotext"), args);
}

struct Word {
    QString text;
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
    int page = 0; // from 1
};

// Every word of the file with its box.
inline std::vector<Word> words(const QString& file)
{
    const QString bbox = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    static const QRegularExpression item(QStringLiteral(
        "<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<Word> out;
    int page = 0;
    for (auto it = item.globalMatch(bbox); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        QString word = m.captured(5);
        word.replace(QLatin1String("&amp;"), QLatin1String("&"))
            .replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&apos;"), QLatin1String("'"));
        out.push_back({word, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                       m.captured(4).toDouble(), page});
    }
    return out;
}

// The words of one page.
inline std::vector<Word> onPage(const std::vector<Word>& all, int page)
{
    std::vector<Word> out;
    for (const Word& w : all)
        if (w.page == page)
            out.push_back(w);
    return out;
}

} // namespace larkspan::test::pdf
