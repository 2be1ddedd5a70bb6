// The online commands: the address each web and mail command opens, the
// link control that keeps its target, the beep when nothing can open it,
// and the trial-version items of the Online Resources menu.
#include "info/LinkControl.h"
#include "info/OnlineCommands.h"
#include "info/OnlineLinks.h"
#include "kit/Dialogs.h"

#include <QAction>
#include <QMenu>
#include <QtTest>

using namespace larkspan;

namespace {
// Dialogs that record the addresses asked for and answer whether they
// could be opened.
class LinkDialogs final : public Dialogs {
public:
    // Every address handed to openUrl, in call order; the tests compare the whole list, so one
    // extra open would fail them.
    QList<QUrl> urls;
    // Counts calls to information and askYesNo, so a test can show that no message box was raised.
    int boxes = 0;
    // The answer openUrl gives; setting it to false stands for having no program that can open the
    // address.
    bool opens = true;

    void information(const QString&) override { ++boxes; }
    bool askYesNo(const QString&) override
    {
        ++boxes;
        return false;
    }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    void showHelp(int) override {}
    void closeHelp() override {}
    // The address is recorded before the answer is returned, so a failed open still appears in
    // urls.
    bool openUrl(const QUrl& url) override
    {
        urls << url;
        return opens;
    }
};

// Counts calls to countBeep, which init installs as LinkControl's beep, so tests can tell how many
// times a command beeped.
int beeps = 0;
void countBeep()
{
    ++beeps;
}
} // namespace

class TestOnlineLinks : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void webCommands_data();
    void webCommands();
    void mailCommands_data();
    void mailCommands();
    void aSenderOfTheOtherKindOrNoneOpensNothing();
    void nothingToOpenWithBeepsAndKeepsTheTarget();
    void everyAddressIsSecureOnAReservedHost();
    void trialItemsFillTheMenu();

private:
    LinkDialogs dialogs_;
    // The beep that setBeep replaced, kept so cleanup can put it back.
    LinkControl::Beep previousBeep_ = nullptr;
};

// QtTest runs every test on this one object, so the fake's state is reset here before each test,
// then the fake and the counting beep are installed.
void TestOnlineLinks::init()
{
    dialogs_.urls.clear();
    dialogs_.boxes = 0;
    dialogs_.opens = true;
    Dialogs::install(&dialogs_);
    beeps = 0;
    previousBeep_ = LinkControl::setBeep(&countBeep);
}

// Puts back the earlier beep and uninstalls the fake, so no later code reaches this object's
// dialogs.
void TestOnlineLinks::cleanup()
{
    LinkControl::setBeep(previousBeep_);
    Dialogs::install(nullptr);
}

// Each row pairs a sender's object name with the exact address it must open; every web command
// carries the referral query except the two update commands.
void TestOnlineLinks::webCommands_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("address");
    const QString product = QStringLiteral("https://larkspan.example.com/");
    const QString maker = QStringLiteral("https://quillmoor.example.com/");
    const QString ref = QStringLiteral("?ref=larkspan20");
    QTest::newRow("product information") << "mnuWOApplicationInformation" << product + ref;
    QTest::newRow("online version") << "mnuWOOnlineVersion" << "https://larkspan-online.example.net/" + ref;
    QTest::newRow("maker's home page") << "mnuWOHome" << maker + ref;
    QTest::newRow("maker's blog") << "mnuWOBlog" << maker + "wp/" + ref;
    QTest::newRow("free utilities") << "mnuWOFreeware" << maker + "freeware.htm" + ref;
    QTest::newRow("suggestion box") << "mnuWOSuggestionBox" << product + "suggest.htm" + ref;
    QTest::newRow("online support") << "mnuWOSupport" << product + "faq.htm" + ref;
    QTest::newRow("update button, no referral") << "btnUpdate" << product + "updates/larkspan-2-0.htm";
    QTest::newRow("update menu item, no referral") << "mnuWOCheckForUpdate" << product + "updates/larkspan-2-0.htm";
    QTest::newRow("first trial version") << "mnuTryHomeLedger" << "https://homeledger.example.org/" + ref;
    QTest::newRow("last trial version") << "mnuTrySavingsTracker" << "https://savingstracker.example.org/" + ref;
}

void TestOnlineLinks::webCommands()
{
    QFETCH(QString, sender);
    QFETCH(QString, address);
    // The commands are chosen by object name: the actions in
    // aSenderOfTheOtherKindOrNoneOpensNothing have no text at all.
    QAction item(sender);
    item.setObjectName(sender);
    LinkControl urlOnline(QStringLiteral("UrlOnline"));

    // A handled web command returns true, opens its address exactly once, leaves that address as
    // the link control's target and does not beep.
    QVERIFY(GoOnline(&item, urlOnline));
    QCOMPARE(dialogs_.urls, QList<QUrl>{QUrl(address)});
    QCOMPARE(urlOnline.target(), QUrl(address));
    QCOMPARE(beeps, 0);
}

void TestOnlineLinks::mailCommands_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("address");
    QTest::newRow("suggestions") << "mnuWOMailSuggestions" << "mailto:suggestions@larkspan.example.com";
    QTest::newRow("support") << "mnuWOMailSupport" << "mailto:support@larkspan.example.com";
}

void TestOnlineLinks::mailCommands()
{
    QFETCH(QString, sender);
    QFETCH(QString, address);
    QAction item(sender);
    item.setObjectName(sender);
    LinkControl urlOnline(QStringLiteral("UrlOnline"));

    // A mail command behaves the same way, with a mailto address in place of a web one.
    QVERIFY(SendEmail(&item, urlOnline));
    QCOMPARE(dialogs_.urls, QList<QUrl>{QUrl(address)});
    QCOMPARE(urlOnline.target().scheme(), QStringLiteral("mailto"));
    // No subject and no text: the mail program fills in the rest.
    QVERIFY(!urlOnline.target().hasQuery());
}

// Each command accepts only its own kind of sender: a mail item sent to GoOnline, a web item sent
// to SendEmail, an unknown name or a null sender all return false, open nothing and leave the
// target empty.
void TestOnlineLinks::aSenderOfTheOtherKindOrNoneOpensNothing()
{
    LinkControl urlOnline(QStringLiteral("UrlOnline"));
    QAction mail;
    mail.setObjectName(QStringLiteral("mnuWOMailSupport"));
    QAction web;
    web.setObjectName(QStringLiteral("mnuWOHome"));
    QAction other;
    other.setObjectName(QStringLiteral("MnuFileExit"));

    QVERIFY(!GoOnline(&mail, urlOnline));
    QVERIFY(!SendEmail(&web, urlOnline));
    QVERIFY(!GoOnline(&other, urlOnline));
    QVERIFY(!GoOnline(nullptr, urlOnline));
    QVERIFY(dialogs_.urls.isEmpty());
    QVERIFY(urlOnline.target().isEmpty());
    QCOMPARE(beeps, 0);
}

// When the address cannot be opened, the command still returns true, beeps once and keeps the
// target it would have opened.
void TestOnlineLinks::nothingToOpenWithBeepsAndKeepsTheTarget()
{
    dialogs_.opens = false;
    LinkControl urlOnline(QStringLiteral("UrlOnline"));
    QAction support;
    support.setObjectName(QStringLiteral("mnuWOSupport"));
    QAction mail;
    mail.setObjectName(QStringLiteral("mnuWOMailSuggestions"));

    QVERIFY(GoOnline(&support, urlOnline));
    QCOMPARE(beeps, 1);
    QCOMPARE(urlOnline.target(), QUrl(QStringLiteral("https://larkspan.example.com/faq.htm?ref=larkspan20")));
    QVERIFY(SendEmail(&mail, urlOnline));
    QCOMPARE(beeps, 2);
    // The beep and nothing else: no message box.
    QCOMPARE(dialogs_.boxes, 0);
    // Both addresses were still passed to openUrl before the failure was reported.
    QCOMPARE(dialogs_.urls.size(), 2);
}

// Gathers the three standalone addresses and the address of each web command, then checks that
// each is valid, uses https and lies on a reserved example domain.
void TestOnlineLinks::everyAddressIsSecureOnAReservedHost()
{
    QList<QUrl> addresses{links::productHomeAddress(), links::onlineVersionAddress(), links::managingDebtAddress()};
    for (const links::WebCommand& command : links::webCommands())
        addresses << links::webAddress(command);
    for (const QUrl& url : addresses) {
        QVERIFY2(url.isValid(), qPrintable(url.toString()));
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        const QString host = url.host();
        QVERIFY2(host.endsWith(QLatin1String(".example.com")) || host.endsWith(QLatin1String(".example.net"))
                     || host.endsWith(QLatin1String(".example.org")),
                 qPrintable(host));
    }
    // The mail addresses are bare addresses without a scheme, so only their domain is checked.
    for (const QLatin1StringView address : {links::supportAddress(), links::suggestionsAddress()})
        QVERIFY(QString(address).endsWith(QLatin1String("@larkspan.example.com")));
}

// addTrialProductItems fills the menu with five items, and each must open through GoOnline with
// the referral query.
void TestOnlineLinks::trialItemsFillTheMenu()
{
    QMenu mnuInternetTry;
    addTrialProductItems(&mnuInternetTry);
    const QList<QAction*> items = mnuInternetTry.actions();
    QCOMPARE(items.size(), 5);

    QSet<QString> captions;
    QSet<QString> hosts;
    LinkControl urlOnline(QStringLiteral("UrlOnline"));
    for (QAction* item : items) {
        captions << item->text();
        QVERIFY(GoOnline(item, urlOnline));
        hosts << urlOnline.target().host();
        QCOMPARE(urlOnline.target().query(), QStringLiteral("ref=larkspan20"));
    }
    // Sets drop duplicates, so a size of 5 shows that the five captions and the five hosts are all
    // different.
    QCOMPARE(captions.size(), 5);
    QCOMPARE(hosts.size(), 5);
    // No trial item may lead to the product's own site.
    QVERIFY(!hosts.contains(QStringLiteral("larkspan.example.com")));
}

QTEST_MAIN(TestOnlineLinks)
#include "tst_onlinelinks.moc"
