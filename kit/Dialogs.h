#pragma once
// Every modal box, file dialog, help window and link of the program goes
// through this interface, so that tests can answer them instead of a user.

#include <QString>
#include <QUrl>
#include <functional>

class QDialog;
class QPrinter;
class QWidget;

namespace larkspan {

class PrintableDocument;

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // An information box with an OK button.
    virtual void information(const QString& text) = 0;
    // A confirmation box with Yes and No buttons; true for Yes.
    virtual bool askYesNo(const QString& text) = 0;
    // File dialogs; an empty result means the user cancelled.
    virtual QString openFileName(const QString& title, const QString& folder, const QString& filter) = 0;
    virtual QString saveFileName(const QString& title, const QString& initialPath, const QString& filter) = 0;
    // The help viewer at a topic context number, and its closing.
    virtual void showHelp(int context) = 0;
    virtual void closeHelp() = 0;
    // A web or mail address in the system's default handler; false when
    // nothing could open it.
    virtual bool openUrl(const QUrl& url) = 0;
    // A window of the program's own shown modally (About, Disclaimer): it
    // runs until the user closes it. Returns the window's result code.
    virtual int runModal(QDialog& window);

    // The modal print preview of a report on the program's printer; returns
    // when it is closed. (Quiet dialogs that show nothing need not override
    // this or the next.)
    virtual void printPreview(PrintableDocument& document, QPrinter& printer);
    // The printer set-up dialog (printer, paper, orientation) on the
    // program's printer; true when the user accepted the choice.
    virtual bool printerSetup(QPrinter& printer);

    // The dialogs in force: Qt's own, unless a test installed others.
    static Dialogs& current();
    // Installs `dialogs` (not owned) in place of Qt's; nullptr restores them.
    static void install(Dialogs* dialogs);
    // The help viewer that Qt's dialogs open: the program entry installs it
    // (the help window lives in a layer above this one).
    struct HelpViewer {
        std::function<void(int context)> show;
        std::function<void()> close;
    };
    static void setHelpViewer(HelpViewer viewer);
    // The window the real dialogs are modal to.
    static void setParentWindow(QWidget* window);

    // A message's text as a box shows it: every line break the program's
    // texts carry ("\r\n", "\n\r", or "\r" or "\n" alone) becomes one
    // "\n". The texts themselves keep their breaks; only the display
    // changes.
    static QString displayText(const QString& text);
};

} // namespace larkspan
