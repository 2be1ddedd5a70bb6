#pragma once
// Printing through the main window in tests: the print command's preview
// goes to the recording dialogs, which write the report to a PDF file
// instead of opening a window. Header only.

#include "support/Fixtures.h"
#include "support/PdfText.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace larkspan::test {

// Chooses the print command (`command`: btnPrint or MnuFilePrint) on the
// page on show and returns the PDF file its preview was written to; empty
// when no preview opened.
inline QString printToPdf(MainWindowFixture& fx, const QTemporaryDir& folder,
                          const QString& fileName = QStringLiteral("report.pdf"),
                          const QString& command = QStringLiteral("btnPrint"))
{
    RecordingDialogs& recorded = dialogs();
    const qsizetype before = recorded.previews.size();
    const QString path = folder.filePath(fileName);
    QFile::remove(path);
    recorded.previewPdfFiles.enqueue(path);
    fx.click(command);
    recorded.previewPdfFiles.clear();
    return recorded.previews.size() > before ? path : QString();
}

// Where a word should stand, in report units from the paper's corner: its
// left ('L') or right ('R') end or its centre ('C') at x, its top at y.
struct Placed {
    QString word;
    char edge;
    double x;
    double y;
};

// Whether a word of `words` stands there, within 2 pt across and 3 pt down.
inline bool standsAt(const std::vector<pdf::Word>& words, const Placed& p)
{
    return std::any_of(words.begin(), words.end(), [&](const pdf::Word& w) {
        if (w.text != p.word)
            return false;
        const double x = p.edge == 'L' ? w.xMin : p.edge == 'R' ? w.xMax : (w.xMin + w.xMax) / 2;
        return std::abs(x - p.x * 0.75) < 2 && std::abs(w.yMin - p.y * 0.75) < 3;
    });
}

// Where the word stands instead, for a failure message.
inline QString whereIs(const std::vector<pdf::Word>& words, const Placed& p)
{
    QStringList found;
    for (const pdf::Word& w : words)
        if (w.text == p.word)
            found << QStringLiteral("(%1-%2, %3)").arg(w.xMin).arg(w.xMax).arg(w.yMin);
    return QStringLiteral("%1 expected at %2, %3 pt; found at %4")
        .arg(p.word)
        .arg(p.x * 0.75)
        .arg(p.y * 0.75)
        .arg(found.isEmpty() ? QStringLiteral("nowhere") : found.join(QLatin1Char(' ')));
}

} // namespace larkspan::test
