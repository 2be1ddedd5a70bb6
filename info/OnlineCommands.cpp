/*
 * Turns a sender's objectName into a web or mail address from the links table and opens it through
 * the link control. The trial-product menu is filled from that same table.
 */
#include "info/OnlineCommands.h"

#include "info/LinkControl.h"
#include "info/OnlineLinks.h"

#include <QAction>
#include <QMenu>

namespace larkspan {

namespace {
bool openAddress(const std::optional<QUrl>& address, LinkControl& urlOnline)
{
    if (!address)
        return false;
    urlOnline.setTarget(*address);
    // The result of activate is dropped. True means only that the sender matched, even if the open
    // failed and beeped.
    urlOnline.activate();
    return true;
}
} // namespace

bool GoOnline(const QObject* sender, LinkControl& urlOnline)
{
    return sender && openAddress(links::webAddressFor(sender->objectName()), urlOnline);
}

bool SendEmail(const QObject* sender, LinkControl& urlOnline)
{
    return sender && openAddress(links::mailAddressFor(sender->objectName()), urlOnline);
}

void addTrialProductItems(QMenu* mnuInternetTry)
{
    for (const links::TrialProduct& product : links::trialProducts()) {
        QAction* item = mnuInternetTry->addAction(QString(product.caption));
        item->setObjectName(QString(product.objectName));
    }
}

} // namespace larkspan
