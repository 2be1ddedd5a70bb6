#pragma once
// The online commands of the main window: web pages and mail messages
// chosen by the menu item or tool button that sent the command, opened
// through the main window's link control `UrlOnline`.

#include <QString>

class QMenu;
class QObject;

namespace larkspan {

class LinkControl;

// GoOnline: when `sender` is one of the web commands (btnUpdate, the
// mnuWO... web items, the items of mnuInternetTry), points `urlOnline` at
// its address and activates it. False when the sender is no web command.
bool GoOnline(const QObject* sender, LinkControl& urlOnline);
// SendEmail: the same for mnuWOMailSuggestions and mnuWOMailSupport, with
// a "mailto:" address.
bool SendEmail(const QObject* sender, LinkControl& urlOnline);

// Fills mnuInternetTry with one item for each of the maker's other products
// (objectName and caption from the links table). The items still need to
// be connected to GoOnline.
void addTrialProductItems(QMenu* mnuInternetTry);

} // namespace larkspan
