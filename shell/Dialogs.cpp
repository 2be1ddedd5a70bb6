/*
 * Holds the dialog service for the whole program: the one given to install, or else a built-in one
 * that shows Qt message boxes and file dialogs over the window given to setParentWindow. Both
 * settings live in function-local statics.
 */
#include "shell/Dialogs.h"

#include "info/help/HelpViewer.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>

namespace larkspan {

namespace {

QPointer<QWidget>& parentWindow()
{
    // A QPointer turns null once its window is destroyed, so dialogs then open with no parent.
    static QPointer<QWidget> window;
    return window;
}

// The dialogs a user answers.
class QtDialogs final : public Dialogs {
public:
    void information(const QString& text) override
    {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Larkspan"), text, QMessageBox::Ok, parentWindow());
        // Plain text, so any markup in a message is shown as typed.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    bool askYesNo(const QString& text) override
    {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Larkspan"), text, QMessageBox::Yes | QMessageBox::No, parentWindow());
        box.setTextFormat(Qt::PlainText);
        // Any answer but Yes, closing the box included, counts as no.
        return box.exec() == QMessageBox::Yes;
    }
    QString openFileName(const QString& title, const QString& folder, const QString& filter) override
    {
        return QFileDialog::getOpenFileName(parentWindow(), title, folder, filter);
    }
    QString saveFileName(const QString& title, const QString& initialPath, const QString& filter) override
    {
        // The program asks about overwriting itself.
        return QFileDialog::getSaveFileName(parentWindow(), title, initialPath, filter, nullptr, QFileDialog::DontConfirmOverwrite);
    }
    void showHelp(int context) override { help::showHelpTopic(context); }
    void closeHelp() override { help::closeHelpWindow(); }
    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

Dialogs*& installed()
{
    static Dialogs* dialogs = nullptr;
    return dialogs;
}

} // namespace

Dialogs& Dialogs::current()
{
    static QtDialogs qtDialogs;
    // install(nullptr) switches back to the built-in dialogs.
    return installed() ? *installed() : qtDialogs;
}

void Dialogs::install(Dialogs* dialogs)
{
    installed() = dialogs;
}

void Dialogs::setParentWindow(QWidget* window)
{
    parentWindow() = window;
}

} // namespace larkspan
