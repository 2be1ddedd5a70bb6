// The main window's help, online and information commands. What each one
// opens is decided in info/ (the topics, the links table, the About and
// Disclaimer windows); here every menu item, tool button and picture that
// carries such a command is connected to it.
#include "shell/Main.h"

#include "info/Help.h"
#include "info/LinkControl.h"
#include "info/OnlineCommands.h"
#include "info/OnlineLinks.h"
#include "info/uFrmAbout.h"
#include "info/uFrmDisclaim.h"
#include "kit/Application.h"
#include "shell/TextPages.h"

#include <QAbstractButton>
#include <QAction>
#include <QFrame>
#include <QLabel>

namespace larkspan {

namespace {
// Calls `handler` with the control named `name` whenever it is clicked or
// triggered. False when the window has no button or menu item of that name.
template <class Handler>
bool onCommand(TfrmMain* window, QLatin1StringView name, Handler handler)
{
    // One lookup by name, then by type: asking for a button first would
    // walk the whole window for every menu item, which is not one.
    QObject* const named = window->named<QObject>(QString(name));
    if (auto* button = qobject_cast<QAbstractButton*>(named)) {
        QObject::connect(button, &QAbstractButton::clicked, window, handleErrors([button, handler] { handler(button); }));
        return true;
    }
    if (auto* item = qobject_cast<QAction*>(named)) {
        QObject::connect(item, &QAction::triggered, window, handleErrors([item, handler] { handler(item); }));
        return true;
    }
    qWarning("No button or menu item named %s", name.data());
    return false;
}
} // namespace

void TfrmMain::connectInfoCommands()
{
    // The hidden link control on the tool bar through which every web and
    // mail command opens its address.
    UrlOnline_ = new LinkControl(QStringLiteral("UrlOnline"), pnlButtonBar_);

    installF1Help(this);
    onCommand(this, QLatin1StringView("MnuHelpContents"), [](QObject*) { ShowHelpContents(); });
    onCommand(this, QLatin1StringView("mnuHelpSampleCloseText"), [](QObject*) { ShowSampleCloseAccountLetter(); });

    // Every command of the links table that this window carries.
    for (const links::WebCommand& command : links::webCommands())
        onCommand(this, command.sender, [this](QObject* sender) { GoOnline(sender); });
    for (const links::MailCommand& command : links::mailCommands())
        onCommand(this, command.sender, [this](QObject* sender) { SendEmail(sender); });
    connect(statusPanel0_, &QLabel::linkActivated, this, handleErrors([this] { openOnline(links::productHomeAddress()); }));

    for (const char* name : {"btnAbout", "MnuHelpAbout"})
        onCommand(this, QLatin1StringView(name), [this](QObject*) { MnuHelpAboutClick(); });
    if (auto* menuPage = findChild<MenuPage*>())
        connect(menuPage, &MenuPage::logoClicked, this, handleErrors([this] { MnuHelpAboutClick(); }));
    for (const char* name : {"MnuHelpDisclaimer", "MnuPopDisclaimer", "mnuPopCalcsDisclaimer"})
        onCommand(this, QLatin1StringView(name), [this](QObject*) { MnuHelpDisclaimerClick(); });
}

void TfrmMain::MnuHelpAboutClick()
{
    showAboutWindow(this);
}

void TfrmMain::MnuHelpDisclaimerClick()
{
    showDisclaimerWindow(this);
}

void TfrmMain::GoOnline(QObject* sender)
{
    larkspan::GoOnline(sender, *UrlOnline_);
}

void TfrmMain::SendEmail(QObject* sender)
{
    larkspan::SendEmail(sender, *UrlOnline_);
}

void TfrmMain::openOnline(const QUrl& address)
{
    UrlOnline_->setTarget(address);
    UrlOnline_->activate();
}

} // namespace larkspan
