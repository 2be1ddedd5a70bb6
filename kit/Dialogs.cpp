/*
 * Supplies the Qt-backed Dialogs used unless a test installs its own, along with the shared state
 * they read: a guarded parent window and a help viewer, each kept in a function-local static.
 * Message boxes show their text as plain text after displayText folds its line breaks. File,
 * preview and print dialogs open modal to that parent window. Help calls go to whichever viewer
 * the program installed, and do nothing if none was.
 */
#include "kit/Dialogs.h"

#include "kit/PrintableDocument.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>

namespace larkspan {

namespace {

QPointer<QWidget>& parentWindow()
{
    // A QPointer becomes null when the window is destroyed, so later dialogs get no parent instead
    // of a dangling one.
    static QPointer<QWidget> window;
    return window;
}

Dialogs::HelpViewer& helpViewer()
{
    static Dialogs::HelpViewer viewer;
    return viewer;
}

// The dialogs a user answers.
class QtDialogs final : public Dialogs {
public:
    void information(const QString& text) override
    {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Larkspan"), displayText(text), QMessageBox::Ok,
                        parentWindow());
        // Plain text, so that a message is never interpreted as rich-text markup.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    bool askYesNo(const QString& text) override
    {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Larkspan"), displayText(text),
                        QMessageBox::Yes | QMessageBox::No, parentWindow());
        box.setTextFormat(Qt::PlainText);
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
    void showHelp(int context) override
    {
        if (helpViewer().show)
            helpViewer().show(context);
    }
    void closeHelp() override
    {
        if (helpViewer().close)
            helpViewer().close();
    }
    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
    void printPreview(PrintableDocument& document, QPrinter& printer) override
    {
        document.preview(printer, parentWindow());
    }
    bool printerSetup(QPrinter& printer) override
    {
        // Qt's print dialog chooses the printer, and through its properties
        // the paper and the orientation; here it only sets them up, so its
        // button says OK rather than Print.
        QPrintDialog dialog(&printer, parentWindow());
        dialog.setWindowTitle(QStringLiteral("Print Setup"));
        dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
        // The OK button is found among the dialog's children; if there is none, the label stays as
        // Qt set it.
        if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
            if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
                ok->setText(QStringLiteral("OK"));
        return dialog.exec() == QDialog::Accepted;
    }
};

Dialogs*& installed()
{
    static Dialogs* dialogs = nullptr;
    return dialogs;
}

} // namespace

int Dialogs::runModal(QDialog& window)
{
    return window.exec();
}

// The base class shows no preview and reports setup as not accepted, so dialogs that show nothing
// can leave both alone.
void Dialogs::printPreview(PrintableDocument&, QPrinter&) {}

bool Dialogs::printerSetup(QPrinter&)
{
    return false;
}

Dialogs& Dialogs::current()
{
    static QtDialogs qtDialogs;
    // Installed dialogs take precedence; otherwise the single static Qt instance, created on the
    // first call, is used.
    return installed() ? *installed() : qtDialogs;
}

void Dialogs::install(Dialogs* dialogs)
{
    installed() = dialogs;
}

void Dialogs::setHelpViewer(HelpViewer viewer)
{
    helpViewer() = std::move(viewer);
}

void Dialogs::setParentWindow(QWidget* window)
{
    parentWindow() = window;
}

QString Dialogs::displayText(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) {
            shown += c;
            continue;
        }
        // A carriage return and a line feed together, in either order, are
        // one break.
        if (i + 1 < text.size()) {
            const QChar next = text.at(i + 1);
            // For example, "\r\n" and "\n\r" each become one "\n", while "\n\n" stays two breaks
            // because the second character equals the first.
            if ((next == QLatin1Char('\r') || next == QLatin1Char('\n')) && next != c)
                ++i;
        }
        shown += QLatin1Char('\n');
    }
    return shown;
}

} // namespace larkspan
