// The help, online and information commands through the real main window:
// the Help button, the right-click menu's Help and F1 open the topic of the
// page on show, the Help menu its fixed topics; every web and mail command
// of the menus and the tool bar opens its address through UrlOnline (a beep
// and nothing else when it cannot be opened); About and Disclaimer open
// from each of their places, over the main window, and are freed.
#include "info/DialogPlacement.h"
#include "info/Help.h"
#include "info/LinkControl.h"
#include "resources/Artwork.h"
#include "support/Fixtures.h"
#include "support/TestMain.h"

#include <QLabel>
#include <QMenu>
#include <QTabWidget>

using namespace larkspan;
using larkspan::test::dialogs;

namespace {
// Reset in init. It counts calls to countBeep, which init installs as LinkControl's beep, so beeps
// can be counted without sound.
int beeps = 0;
void countBeep()
{
    ++beeps;
}

const QString kProduct = QStringLiteral("https://larkspan.example.com/");
const QString kMaker = QStringLiteral("https://quillmoor.example.com/");
// The referral query added to most web addresses. The update commands and the mail addresses go
// without it.
const QString kReferral = QStringLiteral("?ref=larkspan20");
} // namespace

// One main window serves every test, so state such as the page on show carries over and each test
// shows its own page first. The recorded dialogs are cleared and the beep is replaced before each
// test.
class TestHelpCommands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void helpOpensThePagesTopic_data();
    void helpOpensThePagesTopic();
    void f1OnAFieldOpensItsPagesTopic_data();
    void f1OnAFieldOpensItsPagesTopic();
    void f1InstalledTwiceStillOpensOneTopic();
    void helpMenuTopics_data();
    void helpMenuTopics();
    void onlineCommands_data();
    void onlineCommands();
    void trialVersionsMenuHoldsTheMakersProducts();
    void pageLinksComeFromTheLinksTable_data();
    void pageLinksComeFromTheLinksTable();
    void nothingToOpenWithOnlyBeeps();
    void informationWindows_data();
    void informationWindows();
    void informationWindowsFollowAMainWindowOffTheScreen();
    void mainMenuShowsTheLogo();

private:
    // Opens the page and brings the window back to the front.
    void show(const QString& page);

    // Built once in initTestCase and freed in cleanupTestCase.
    std::unique_ptr<test::MainWindowFixture> fixture_;
    // Holds the beep function that init replaced, so cleanup can put it back.
    LinkControl::Beep previousBeep_ = nullptr;
};

void TestHelpCommands::initTestCase()
{
    // Settings are removed before the window is built, so it starts from its defaults.
    test::removeSettings();
    fixture_ = std::make_unique<test::MainWindowFixture>();
}

void TestHelpCommands::cleanupTestCase()
{
    fixture_.reset();
}

void TestHelpCommands::init()
{
    // dialogs() records help topics, opened addresses, modal windows and messages. Clearing it
    // makes each test compare only what it set off.
    dialogs().clear();
    beeps = 0;
    previousBeep_ = LinkControl::setBeep(&countBeep);
    fixture_->activate();
}

void TestHelpCommands::cleanup()
{
    // The beep is restored before the checks, because a failing QVERIFY returns from cleanup at
    // once.
    LinkControl::setBeep(previousBeep_);
    // Nothing any command opened may block or ask anything of the user.
    QVERIFY(dialogs().messages.isEmpty());
    QVERIFY(dialogs().questions.isEmpty());
}

void TestHelpCommands::show(const QString& page)
{
    fixture_->window().showPage(page);
    QCOMPARE(fixture_->window().activePageName(), page);
}

void TestHelpCommands::helpOpensThePagesTopic_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("topic");
    // Each page maps to one help topic. The main menu is 5 and the numbered pages run from 20 to
    // 100; the placeholder page has 500.
    QTest::newRow("main menu") << "pgMenu" << 5;
    QTest::newRow("net worth") << "pgDiscoverYourNetWorth" << 20;
    QTest::newRow("solutions") << "pgSolutions" << 25;
    QTest::newRow("loan debt") << "pgTallyYourLoanDebt" << 30;
    QTest::newRow("credit cards") << "pgTallyYourCreditCardDebt" << 40;
    QTest::newRow("consolidation") << "pgConsiderConsolidation" << 50;
    QTest::newRow("payoff schedules") << "pgAmortization" << 60;
    QTest::newRow("compare loans") << "pgCompareConsolidationLoans" << 70;
    QTest::newRow("payoff or save") << "pgPayoffOrSave" << 80;
    QTest::newRow("savings plan") << "pgExploreASavingsPlan" << 90;
    QTest::newRow("budget") << "pgCreateABudget" << 100;
    QTest::newRow("placeholder page") << "pgCustomCalcs" << 500;
}

void TestHelpCommands::helpOpensThePagesTopic()
{
    QFETCH(QString, page);
    QFETCH(int, topic);
    show(page);
    // The tool button and the right-click menu's item do the same.
    fixture_->click(QStringLiteral("btnHelp"));
    fixture_->click(QStringLiteral("MnuPopHelp"));
    // Two presses record the topic twice, in order.
    QCOMPARE(dialogs().helpTopics, (QList<int>{topic, topic}));
}

void TestHelpCommands::f1OnAFieldOpensItsPagesTopic_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("topic");
    QTest::newRow("savings plan") << "pgExploreASavingsPlan" << "edtFVInterest" << 90;
    QTest::newRow("net worth, liabilities tab") << "pgDiscoverYourNetWorth" << "edtLiability7" << 20;
    QTest::newRow("compare loans") << "pgCompareConsolidationLoans" << "edtTerm" << 70;
    QTest::newRow("payoff schedules") << "pgAmortization" << "edtYear" << 60;
    QTest::newRow("budget") << "pgCreateABudget" << "edtCABExpense3" << 100;
    QTest::newRow("placeholder page") << "pgCustomCalcs" << "btnReturnToMainMenu" << 500;
    QTest::newRow("main menu button") << "pgMenu" << "btnCreateABudget" << 5;
}

void TestHelpCommands::f1OnAFieldOpensItsPagesTopic()
{
    QFETCH(QString, page);
    QFETCH(QString, field);
    QFETCH(int, topic);
    show(page);
    // Walks up from the control through its parents and selects, in every tab widget on the way,
    // the tab holding the control. Nested tabs are handled too, since the walk goes on past the
    // first tab widget.
    QWidget* control = fixture_->field<QWidget>(field);
    // A field on a tab of its page that is not on show is shown first.
    for (QWidget* w = control; w; w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->widget(i)->isAncestorOf(control))
                    tabs->setCurrentIndex(i);
    control->setFocus();
    // Focus changes are asynchronous, so QTRY_COMPARE waits for them.
    QTRY_COMPARE(QApplication::focusWidget(), control);
    QTest::keyClick(control, Qt::Key_F1);
    QCOMPARE(dialogs().helpTopics, QList<int>{topic});
}

void TestHelpCommands::f1InstalledTwiceStillOpensOneTopic()
{
    // Installing F1 help a second time must not open the topic twice. The extra install stays for
    // later tests, since the window is shared.
    installF1Help(&fixture_->window());
    show(QStringLiteral("pgPayoffOrSave"));
    QWidget* field = fixture_->field<QWidget>(QStringLiteral("edtCash"));
    field->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), field);
    QTest::keyClick(field, Qt::Key_F1);
    QCOMPARE(dialogs().helpTopics, QList<int>{80});
}

void TestHelpCommands::helpMenuTopics_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("topic");
    QTest::newRow("contents") << "MnuHelpContents" << 5;
    QTest::newRow("sample close-account letter") << "mnuHelpSampleCloseText" << 4999;
}

void TestHelpCommands::helpMenuTopics()
{
    QFETCH(QString, item);
    QFETCH(int, topic);
    // Whatever the page on show.
    show(QStringLiteral("pgCreateABudget"));
    fixture_->click(item);
    QCOMPARE(dialogs().helpTopics, QList<int>{topic});
}

void TestHelpCommands::onlineCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("address");
    QTest::newRow("maker's home page") << "mnuWOHome" << kMaker + kReferral;
    QTest::newRow("online version") << "mnuWOOnlineVersion" << "https://larkspan-online.example.net/" + kReferral;
    QTest::newRow("product information") << "mnuWOApplicationInformation" << kProduct + kReferral;
    QTest::newRow("maker's blog") << "mnuWOBlog" << kMaker + "wp/" + kReferral;
    QTest::newRow("free utilities") << "mnuWOFreeware" << kMaker + "freeware.htm" + kReferral;
    QTest::newRow("trial: home ledger") << "mnuTryHomeLedger" << "https://homeledger.example.org/" + kReferral;
    QTest::newRow("trial: retirement planner") << "mnuTryRetirementPlanner" << "https://retirementplanner.example.org/" + kReferral;
    QTest::newRow("trial: mortgage matters") << "mnuTryMortgageMatters" << "https://mortgagematters.example.org/" + kReferral;
    QTest::newRow("trial: invoice desk") << "mnuTryInvoiceDesk" << "https://invoicedesk.example.org/" + kReferral;
    QTest::newRow("trial: savings tracker") << "mnuTrySavingsTracker" << "https://savingstracker.example.org/" + kReferral;
    // The update commands, from the menu and from the button, go to the same address without the
    // referral.
    QTest::newRow("update menu item, no referral") << "mnuWOCheckForUpdate" << kProduct + "updates/larkspan-2-0.htm";
    QTest::newRow("update button, no referral") << "btnUpdate" << kProduct + "updates/larkspan-2-0.htm";
    QTest::newRow("suggestion box") << "mnuWOSuggestionBox" << kProduct + "suggest.htm" + kReferral;
    QTest::newRow("online support") << "mnuWOSupport" << kProduct + "faq.htm" + kReferral;
    QTest::newRow("mail suggestions") << "mnuWOMailSuggestions" << "mailto:suggestions@larkspan.example.com";
    QTest::newRow("mail support") << "mnuWOMailSupport" << "mailto:support@larkspan.example.com";
}

void TestHelpCommands::onlineCommands()
{
    QFETCH(QString, command);
    QFETCH(QString, address);
    fixture_->click(command);
    // Each command records exactly one address, with no beep, help topic or modal window.
    QCOMPARE(dialogs().urls, QList<QUrl>{QUrl(address)});
    // Through the main window's link control, which keeps the target.
    QCOMPARE(fixture_->field<LinkControl>(QStringLiteral("UrlOnline"))->target(), QUrl(address));
    QCOMPARE(beeps, 0);
    QVERIFY(dialogs().helpTopics.isEmpty());
    QVERIFY(dialogs().modalWindows.isEmpty());
}

void TestHelpCommands::trialVersionsMenuHoldsTheMakersProducts()
{
    QStringList items;
    // The items must be exactly these five actions, in this order.
    for (const QAction* item : fixture_->field<QMenu>(QStringLiteral("mnuInternetTry"))->actions())
        items << item->objectName();
    QCOMPARE(items, (QStringList{"mnuTryHomeLedger", "mnuTryRetirementPlanner", "mnuTryMortgageMatters", "mnuTryInvoiceDesk",
                                 "mnuTrySavingsTracker"}));
}

void TestHelpCommands::pageLinksComeFromTheLinksTable_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("address");
    QTest::newRow("status bar") << "pgMenu" << "statusPanel0" << kProduct + kReferral;
    QTest::newRow("solutions page") << "pgSolutions" << "HTMLabel2" << kProduct + "managing-debt.htm" + kReferral;
}

void TestHelpCommands::pageLinksComeFromTheLinksTable()
{
    QFETCH(QString, page);
    QFETCH(QString, label);
    QFETCH(QString, address);
    show(page);
    auto* link = fixture_->field<QLabel>(label);
    // The label text holds the address as an href, and activating the link opens that same
    // address.
    QVERIFY2(link->text().contains(QStringLiteral("href=\"%1\"").arg(address)), qPrintable(link->text()));
    // Emitting linkActivated runs the same handler a click on the link would.
    Q_EMIT link->linkActivated(address);
    QCOMPARE(dialogs().urls, QList<QUrl>{QUrl(address)});
}

void TestHelpCommands::nothingToOpenWithOnlyBeeps()
{
    // No browser or mail program: each command beeps once and the program
    // carries on without a message of its own (cleanup checks that none
    // was shown).
    dialogs().urlsOpen = false;
    show(QStringLiteral("pgSolutions"));
    const QStringList commands{"mnuWOSupport", "btnUpdate", "mnuTryInvoiceDesk", "mnuWOMailSuggestions"};
    for (const QString& command : commands)
        fixture_->click(command);
    Q_EMIT fixture_->field<QLabel>(QStringLiteral("HTMLabel2"))->linkActivated(QString());
    QCOMPARE(dialogs().urls.size(), commands.size() + 1);
    QCOMPARE(beeps, commands.size() + 1);
    QCOMPARE(fixture_->field<LinkControl>(QStringLiteral("UrlOnline"))->target(),
             QUrl(QStringLiteral("mailto:suggestions@larkspan.example.com")));
    QCOMPARE(fixture_->window().activePageName(), QStringLiteral("pgSolutions"));
}

void TestHelpCommands::informationWindows_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("window");
    QTest::newRow("About: tool button") << "btnAbout" << "frmAbout";
    QTest::newRow("About: Help menu") << "MnuHelpAbout" << "frmAbout";
    QTest::newRow("About: main menu logo") << "imgLogo" << "frmAbout";
    QTest::newRow("Disclaimer: Help menu") << "MnuHelpDisclaimer" << "frmDisclaim";
    QTest::newRow("Disclaimer: right-click menu") << "MnuPopDisclaimer" << "frmDisclaim";
    QTest::newRow("Disclaimer: calculator menu") << "mnuPopCalcsDisclaimer" << "frmDisclaim";
}

void TestHelpCommands::informationWindows()
{
    QFETCH(QString, place);
    QFETCH(QString, window);
    TfrmMain& main = fixture_->window();
    show(QStringLiteral("pgMenu"));
    // The logo is a label, not a command, so it takes a real mouse click.
    if (place == QLatin1String("imgLogo"))
        QTest::mouseClick(fixture_->field<QLabel>(place), Qt::LeftButton);
    else
        fixture_->click(place);

    QCOMPARE(dialogs().modalWindows, QStringList{window});
    const QRect frame = dialogs().modalFrames.constFirst();
    // Each window is placed where dialogPosition puts a frame of its size over the main window's
    // frame.
    QCOMPARE(frame.topLeft(), dialogPosition(main.frameGeometry(), frame.size()));
    // Freed once closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(main.findChildren<QDialog*>().isEmpty());
    QVERIFY(dialogs().urls.isEmpty());
    QVERIFY(dialogs().helpTopics.isEmpty());
}

void TestHelpCommands::informationWindowsFollowAMainWindowOffTheScreen()
{
    TfrmMain& main = fixture_->window();
    const QPoint home = main.pos();
    // Moved to (-400, -400), the main window still takes both information windows with it, so
    // their corners are negative. CenterForm instead keeps a 456 by 233 form at (0, 0).
    main.move(-400, -400);
    fixture_->click(QStringLiteral("btnAbout"));
    fixture_->click(QStringLiteral("MnuHelpDisclaimer"));
    QCOMPARE(dialogs().modalWindows, (QStringList{"frmAbout", "frmDisclaim"}));
    for (const QRect& frame : dialogs().modalFrames) {
        QCOMPARE(frame.topLeft(), dialogPosition(main.frameGeometry(), frame.size()));
        QVERIFY(frame.left() < 0 && frame.top() < 0);
    }
    // CenterForm keeps a window it centres on the screen.
    QWidget form;
    form.resize(456, 233);
    main.CenterForm(&form);
    QCOMPARE(form.pos(), QPoint(0, 0));
    // The main window goes back home, and pending deletes are run so no dialog is left for the
    // next test.
    main.move(home);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestHelpCommands::mainMenuShowsTheLogo()
{
    const auto* logo = fixture_->field<QLabel>(QStringLiteral("imgLogo"));
    // The logo has a fixed place and size, and its pixmap fills the label in device-independent
    // pixels.
    QCOMPARE(logo->geometry(), QRect(19, 21, 420, 100));
    const QPixmap shown = logo->pixmap();
    QCOMPARE(shown.deviceIndependentSize().toSize(), logo->size());
    // The drawing of the SVG logo; its picture part is compared, since text
    // may be antialiased a little differently from one rendering to the next.
    const QRect picture(0, 0, 100, 100);
    QCOMPARE(shown.toImage().copy(picture),
             artwork::logoPixmap(logo->size(), logo->devicePixelRatioF()).toImage().copy(picture));
    // The logo opens About when clicked, yet keeps the arrow cursor.
    QCOMPARE(logo->cursor().shape(), Qt::ArrowCursor);
}

LARKSPAN_TEST_MAIN(TestHelpCommands)
#include "tst_helpcommands.moc"
