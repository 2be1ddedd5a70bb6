#pragma once
// The web and mail addresses of the program, as data: which command opens
// which page, the maker's other products, the referral tag and the mail
// addresses. Every address lives in OnlineLinks.cpp and nowhere else.

#include <QLatin1StringView>
#include <QUrl>
#include <optional>
#include <span>

namespace larkspan::links {

// A command that opens a web page: the site's base address, a path (empty
// for the home page), and whether the referral query goes with it.
struct WebCommand {
    QLatin1StringView sender;    // objectName of the menu item or tool button
    QLatin1StringView siteBase;  // scheme, host and a closing "/"
    QLatin1StringView path;
    bool referral;
};

// A command that starts a mail message.
struct MailCommand {
    QLatin1StringView sender;
    QLatin1StringView address;
};

// One of the maker's other products, an item of mnuInternetTry.
struct TrialProduct {
    QLatin1StringView objectName;
    QLatin1StringView caption;
    QLatin1StringView siteBase;
};

// The web commands in the order in which a sender is matched.
std::span<const WebCommand> webCommands();
std::span<const MailCommand> mailCommands();
// The five items of mnuInternetTry, in menu order.
std::span<const TrialProduct> trialProducts();

QLatin1StringView productSite();
QLatin1StringView onlineVersionSite();
QLatin1StringView referralTag();
QLatin1StringView supportAddress();
QLatin1StringView suggestionsAddress();

// The address of a web command: base, path, then "?ref=" and the referral
// tag when the command carries it.
QUrl webAddress(const WebCommand& command);
// The product's home page with the referral query (About window, status bar).
QUrl productHomeAddress();
// The home page of the online version with the referral query.
QUrl onlineVersionAddress();
// The product site's page about managing debt, with the referral query
// (the closing link of the solutions page).
QUrl managingDebtAddress();

// The address that the web command named `sender` opens; nothing when no
// web command has that name.
std::optional<QUrl> webAddressFor(QStringView sender);
// The "mailto:" address of the mail command named `sender`.
std::optional<QUrl> mailAddressFor(QStringView sender);

} // namespace larkspan::links
