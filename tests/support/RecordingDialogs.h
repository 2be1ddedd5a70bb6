#pragma once
// Dialogs that record what the program shows and answer as the test says.

#include "kit/Dialogs.h"
#include "kit/PrintableDocument.h"

#include <QDialog>
#include <QQueue>
#include <QRect>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace larkspan::test {

class RecordingDialogs final : public Dialogs {
public:
    // Everything shown, in order.
    QStringList messages;   // information boxes
    QStringList questions;  // Yes/No boxes
    QStringList fileDialogTitles;
    QStringList savePathsOffered; // the name a save dialog suggests
    QList<int> helpTopics;
    QList<QUrl> urls;
    int helpClosed = 0;
    // Modal windows by objectName, and where each was placed.
    QStringList modalWindows;
    QList<QRect> modalFrames;
    // Print previews: the report's template name and page count, and the
    // printer each was shown on; Print Setup: the printer it was opened on.
    QStringList previews;
    QList<int> previewPageCounts;
    QList<const QPrinter*> previewPrinters;
    QList<const QPrinter*> setupPrinters;

    // Answers, used in order; when empty: No, and a cancelled file dialog.
    QQueue<bool> yesNoAnswers;
    QQueue<QString> fileAnswers;
    // Whether an address can be opened (false: no browser or mail program).
    bool urlsOpen = true;
    // Where the next previews write their report as PDF (in order; none:
    // nothing written), and what Print Setup does to the printer before it
    // is accepted (none: it is cancelled).
    QQueue<QString> previewPdfFiles;
    std::function<void(QPrinter&)> setupAnswer;

    void information(const QString& text) override { messages << text; }
    bool askYesNo(const QString& text) override
    {
        questions << text;
        return yesNoAnswers.isEmpty() ? false : yesNoAnswers.dequeue();
    }
    QString openFileName(const QString& title, const QString&, const QString&) override
    {
        fileDialogTitles << title;
        return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
    }
    QString saveFileName(const QString& title, const QString& initialPath, const QString&) override
    {
        fileDialogTitles << title;
        savePathsOffered << initialPath;
        return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
    }
    void showHelp(int context) override { helpTopics << context; }
    void closeHelp() override { ++helpClosed; }
    bool openUrl(const QUrl& url) override
    {
        urls << url;
        return urlsOpen;
    }
    // The window is recorded and closed at once, as if the user had closed
    // it, so that no test waits on a modal loop.
    int runModal(QDialog& window) override
    {
        modalWindows << window.objectName();
        modalFrames << window.frameGeometry();
        window.close();
        return QDialog::Rejected;
    }
    void printPreview(PrintableDocument& document, QPrinter& printer) override
    {
        previews << document.name();
        previewPageCounts << document.pageCount();
        previewPrinters << &printer;
        if (!previewPdfFiles.isEmpty())
            document.writePdf(previewPdfFiles.dequeue());
    }
    bool printerSetup(QPrinter& printer) override
    {
        setupPrinters << &printer;
        if (!setupAnswer)
            return false;
        setupAnswer(printer);
        return true;
    }
    void clear()
    {
        messages.clear();
        questions.clear();
        fileDialogTitles.clear();
        savePathsOffered.clear();
        helpTopics.clear();
        urls.clear();
        helpClosed = 0;
        modalWindows.clear();
        modalFrames.clear();
        urlsOpen = true;
        previews.clear();
        previewPageCounts.clear();
        previewPrinters.clear();
        setupPrinters.clear();
        yesNoAnswers.clear();
        fileAnswers.clear();
        previewPdfFiles.clear();
        setupAnswer = nullptr;
    }
};

// The recording dialogs installed for the test program.
RecordingDialogs& dialogs();

} // namespace larkspan::test
