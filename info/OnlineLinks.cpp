/*
 * Holds every address in constexpr tables and builds URLs from them. A web command's URL is base,
 * then path, then an optional referral query; a mail command's is "mailto:" plus its address.
 * Lookups scan a table in order and return the first match. The home, online-version and
 * managing-debt addresses reuse the same builder with a WebCommand made on the spot.
 */
#include "info/OnlineLinks.h"

#include <QString>
#include <array>

namespace larkspan::links {

namespace {
using L = QLatin1StringView;

// Every address the program opens. The hosts are reserved example names
// until the product has sites of its own, so that no real site is implied.
constexpr L kProductSite("https://larkspan.example.com/");
constexpr L kMakerSite("https://quillmoor.example.com/");
constexpr L kOnlineVersionSite("https://larkspan-online.example.net/");
constexpr L kReferralTag("larkspan20");
// The update page of this release.
constexpr L kUpdatePage("updates/larkspan-2-0.htm");
constexpr L kManagingDebtPage("managing-debt.htm");
constexpr L kSuggestionsAddress("suggestions@larkspan.example.com");
constexpr L kSupportAddress("support@larkspan.example.com");

// The trial products are defined first so that the web table can take their objectName and
// siteBase by index. Each product's menu item and address then come from one row.
constexpr std::array<TrialProduct, 5> kTrialProducts{{
    {L("mnuTryHomeLedger"), L("Quillmoor &Home Ledger"), L("https://homeledger.example.org/")},
    {L("mnuTryRetirementPlanner"), L("Quillmoor &Retirement Planner"), L("https://retirementplanner.example.org/")},
    {L("mnuTryMortgageMatters"), L("Quillmoor &Mortgage Matters"), L("https://mortgagematters.example.org/")},
    {L("mnuTryInvoiceDesk"), L("Quillmoor &Invoice Desk"), L("https://invoicedesk.example.org/")},
    {L("mnuTrySavingsTracker"), L("Quillmoor &Savings Tracker"), L("https://savingstracker.example.org/")},
}};

// Order matters only for the first-match lookup. The two update commands are the only entries
// without the referral query.
constexpr std::array<WebCommand, 14> kWebCommands{{
    {L("mnuWOApplicationInformation"), kProductSite, L(""), true},
    {L("mnuWOOnlineVersion"), kOnlineVersionSite, L(""), true},
    {L("mnuWOHome"), kMakerSite, L(""), true},
    {L("mnuWOBlog"), kMakerSite, L("wp/"), true},
    {L("mnuWOFreeware"), kMakerSite, L("freeware.htm"), true},
    {kTrialProducts[0].objectName, kTrialProducts[0].siteBase, L(""), true},
    {kTrialProducts[1].objectName, kTrialProducts[1].siteBase, L(""), true},
    {kTrialProducts[2].objectName, kTrialProducts[2].siteBase, L(""), true},
    {kTrialProducts[3].objectName, kTrialProducts[3].siteBase, L(""), true},
    {kTrialProducts[4].objectName, kTrialProducts[4].siteBase, L(""), true},
    {L("mnuWOSuggestionBox"), kProductSite, L("suggest.htm"), true},
    {L("mnuWOSupport"), kProductSite, L("faq.htm"), true},
    {L("btnUpdate"), kProductSite, kUpdatePage, false},
    {L("mnuWOCheckForUpdate"), kProductSite, kUpdatePage, false},
}};

constexpr std::array<MailCommand, 2> kMailCommands{{
    {L("mnuWOMailSuggestions"), kSuggestionsAddress},
    {L("mnuWOMailSupport"), kSupportAddress},
}};
} // namespace

std::span<const WebCommand> webCommands()
{
    return kWebCommands;
}

std::span<const MailCommand> mailCommands()
{
    return kMailCommands;
}

std::span<const TrialProduct> trialProducts()
{
    return kTrialProducts;
}

QLatin1StringView productSite()
{
    return kProductSite;
}

QLatin1StringView onlineVersionSite()
{
    return kOnlineVersionSite;
}

QLatin1StringView referralTag()
{
    return kReferralTag;
}

QLatin1StringView supportAddress()
{
    return kSupportAddress;
}

QLatin1StringView suggestionsAddress()
{
    return kSuggestionsAddress;
}

QUrl webAddress(const WebCommand& command)
{
    // Base and path are joined with no separator added, so the base must end with "/" and the path
    // must not start with one. For example, base plus "wp/" with referral gives base + "wp/?ref="
    // + tag.
    QString address = QString(command.siteBase) + command.path;
    if (command.referral)
        address += QLatin1String("?ref=") + kReferralTag;
    // StrictMode turns a malformed string into an invalid QUrl instead of a corrected one.
    // LinkControl::activate then beeps rather than opening it.
    return QUrl(address, QUrl::StrictMode);
}

QUrl productHomeAddress()
{
    // This sender name is never matched against anything, since webAddress reads only base, path
    // and referral.
    return webAddress({L("urlHome"), kProductSite, L(""), true});
}

QUrl onlineVersionAddress()
{
    return webAddress({L("urlOnlineVersion"), kOnlineVersionSite, L(""), true});
}

QUrl managingDebtAddress()
{
    return webAddress({L("HTMLabel2"), kProductSite, kManagingDebtPage, true});
}

std::optional<QUrl> webAddressFor(QStringView sender)
{
    // The comparison is exact and case-sensitive, and the first matching entry wins.
    for (const WebCommand& command : kWebCommands)
        if (sender == command.sender)
            return webAddress(command);
    return std::nullopt;
}

std::optional<QUrl> mailAddressFor(QStringView sender)
{
    for (const MailCommand& command : kMailCommands)
        if (sender == command.sender)
            return QUrl(QLatin1String("mailto:") + command.address, QUrl::StrictMode);
    return std::nullopt;
}

} // namespace larkspan::links
