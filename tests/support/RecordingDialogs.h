#pragma once
// Dialogs that record what the program shows and answer as the test says.

#include "kit/Dialogs.h"

#include <QDialog>
#include <QQueue>
#include <QRect>
#include <QStringList>
#include <QUrl>

namespace larkspan::test {

class RecordingDialogs final : public Dialogs {
public:
    // Everything shown, in order.
    QStringList messages;   // information boxes
    QStringList questions;  // Yes/No boxes
    QStringList fileDialogTitles;
    QList<int> helpTopics;
    QList<QUrl> urls;
    int helpClosed = 0;
    // Modal windows by objectName, and where each was placed.
    QStringList modalWindows;
    QList<QRect> modalFrames;

    // Answers, used in order; when empty: No, and a cancelled file dialog.
    QQueue<bool> yesNoAnswers;
    QQueue<QString> fileAnswers;
    // Whether an address can be opened (false: no browser or mail program).
    bool urlsOpen = true;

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
    QString saveFileName(const QString& title, const QString&, const QString&) override
    {
        fileDialogTitles << title;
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
    void clear()
    {
        messages.clear();
        questions.clear();
        fileDialogTitles.clear();
        helpTopics.clear();
        urls.clear();
        helpClosed = 0;
        modalWindows.clear();
        modalFrames.clear();
        yesNoAnswers.clear();
        fileAnswers.clear();
        urlsOpen = true;
    }
};

// The recording dialogs installed for the test program.
RecordingDialogs& dialogs();

} // namespace larkspan::test
