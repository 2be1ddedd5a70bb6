// The main window: navigation among the pages, the menu trios and the
// states of the frame, focus on entry, the error handler, the status bar,
// the close query and the first-run help topic.
#include "calculators/NetWorth.h"
#include "engine/Errors.h"
#include "kit/AppState.h"
#include "kit/Hints.h"
#include "kit/Pages.h"
#include "support/Fixtures.h"
#include "support/TestMain.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolTip>

using namespace larkspan;
using larkspan::test::dialogs;

namespace {
// Object name of the main-menu label. Handing it to gotoChosenCalculator returns to the menu from
// any page, so tests use it to start a walk from a known page.
const QString kMainMenuSender = QStringLiteral("lblMainMenu");
} // namespace

// All tests share one main-window fixture. init re-activates it and clears the recorded dialogs
// before each test; cleanup rebuilds it when a test has reset it to make windows of its own.
class TestNavigation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void firstStartOpensHelpTopicOnce();
    void startsOnTheMainMenu();
    void frame();
    void nextAndPreviousWalkTheRing();
    void senders_data();
    void senders();
    void outsideTheRingPreviousAndNextDoNothing_data();
    void outsideTheRingPreviousAndNextDoNothing();
    void trioAndStatesAfterNavigation();
    void amortizationPageState();
    void netWorthFocusFollowsItsTab();
    void errorHandler_data();
    void errorHandler();
    void errorEscapingAnEventKeepsTheProgramRunning();
    void hintsAndStatusBar();
    void closeQuery_data();
    void closeQuery();

private:
    // Dispatches the named child of the main window through gotoChosenCalculator as the sender,
    // the same path a click takes. An unknown name fails the check with that name as the message.
    void go(const QString& sender);
    QString active() const { return fixture_->window().activePageName(); }
    QAction* action(const QString& name) const { return fixture_->field<QAction>(name); }
    QWidget* widget(const QString& name) const { return fixture_->field<QWidget>(name); }

    // Null only from the moment a test resets it until the following cleanup rebuilds it.
    std::unique_ptr<test::MainWindowFixture> fixture_;
};

void TestNavigation::initTestCase()
{
    // Settings are removed before the first window is built, so the start-up state does not depend
    // on files left by earlier runs.
    test::removeSettings();
    dialogs().clear();
    fixture_ = std::make_unique<test::MainWindowFixture>();
}

void TestNavigation::cleanupTestCase()
{
    fixture_.reset();
}

void TestNavigation::init()
{
    // Only the dialogs raised during the current test are compared, so each test begins with an
    // empty record.
    dialogs().clear();
    if (fixture_)
        fixture_->activate();
}

// A test that needs windows of its own drops the shared one first (a main
// window's end takes the error handler with it); it comes back here.
void TestNavigation::cleanup()
{
    // init skips activation when the fixture is null, so the shared window has to be rebuilt here,
    // before the next test starts.
    if (!fixture_)
        fixture_ = std::make_unique<test::MainWindowFixture>();
}

void TestNavigation::go(const QString& sender)
{
    QObject* object = fixture_->window().findChild<QObject*>(sender);
    QVERIFY2(object, qPrintable(sender));
    fixture_->window().gotoChosenCalculator(object);
}

void TestNavigation::firstStartOpensHelpTopicOnce()
{
    // This test builds its own windows, so the shared one goes first.
    fixture_.reset();
    {
        test::removeSettings();
        dialogs().clear();
        // With no settings file, the constructor treats the start as a first run: it records the
        // help topic exactly once and sets FirstRunDone.
        TfrmMain first;
        QCOMPARE(dialogs().helpTopics, QList<int>{10000});
        QVERIFY(first.state().FirstRunDone);
        first.close(); // writes the settings file
    }
    // The second window is built only after the first has closed and left its scope. It reads
    // FirstRunDone back from the saved settings, so it shows no help topic.
    dialogs().clear();
    TfrmMain second;
    QVERIFY(!dialogs().helpTopics.contains(10000));
    second.close();
}

void TestNavigation::startsOnTheMainMenu()
{
    // State right after start-up, before any navigation: no caption, a plain main-menu label, the
    // three Main Menu trio items off, and Reset off.
    TfrmMain& w = fixture_->window();
    QCOMPARE(w.activePageName(), QStringLiteral("pgMenu"));
    QCOMPARE(fixture_->field<QLabel>(QStringLiteral("lblCalculatorName"))->text(), QString());
    QVERIFY(!fixture_->field<QLabel>(QStringLiteral("lblMainMenu"))->font().underline());
    for (const char* name : {"mnuCalculatorsMain", "mnuPopMain", "mnuPopCalcsMain"})
        QVERIFY2(!action(QLatin1String(name))->isEnabled(), name);
    QVERIFY(!widget(QStringLiteral("btnReset"))->isEnabled());
    // Printing is on after start-up until the first navigation.
    QVERIFY(widget(QStringLiteral("btnPrint"))->isEnabled());
    QVERIFY(action(QStringLiteral("MnuFilePrint"))->isEnabled());
    QCOMPARE(w.windowTitle(), QStringLiteral("Larkspan 2.0"));
    QCOMPARE(action(QStringLiteral("mnuFileSave"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
}

void TestNavigation::frame()
{
    TfrmMain& w = fixture_->window();
    // The client area has a fixed size in pixels.
    QCOMPARE(w.centralWidget()->size(), QSize(787, 625));
    // The border is not sizeable: the window keeps its size.
    QCOMPARE(w.minimumSize(), w.size());
    QCOMPARE(w.maximumSize(), w.size());
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    // Left edges, in pixels, of the toolbar buttons in the fixed frame.
    const std::pair<const char*, int> lefts[] = {
        {"btnOpen", 4}, {"btnPrint", 54}, {"btnHelp", 154},
        {"btnPrevCalc", 543}, {"btnNextCalc", 569}, {"btnCalculators", 630}, {"btnExit", 758}};
    for (const auto& [name, left] : lefts)
        QCOMPARE(widget(QLatin1String(name))->x(), left);
    // A button with no focus policy does not take focus when clicked, so the focused field on the
    // page keeps it.
    QCOMPARE(widget(QStringLiteral("btnCalculators"))->focusPolicy(), Qt::NoFocus);
    for (const char* memo : {"memPrepayments", "memFileContents"})
        QVERIFY(!widget(QLatin1String(memo))->isVisible());
}

void TestNavigation::nextAndPreviousWalkTheRing()
{
    go(kMainMenuSender);
    // The checks assume ring[0] is the main menu page, where go(kMainMenuSender) leaves the
    // window. With four pages, Next lands on indexes 1, 2, 3 and then 4 % 4 = 0, back on the menu.
    const auto ring = nextRing();
    for (std::size_t i = 1; i <= ring.size(); ++i) {
        go(QStringLiteral("btnNextCalc"));
        QCOMPARE(active(), QString(ring[i % ring.size()]));
    }
    const std::size_t n = ring.size();
    // Previous walks the ring backwards. k = 1 gives ring[n - 1], and k = n gives ring[0], the
    // menu again.
    for (std::size_t k = 1; k <= n; ++k) {
        go(QStringLiteral("btnPrevCalc"));
        QCOMPARE(active(), QString(ring[(n - k) % n]));
    }
}

void TestNavigation::senders_data()
{
    // Each row gives the page to start on, the object name to dispatch and the page expected
    // afterwards.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("expected");
    // Every main-menu button and trio item leads to its page.
    for (const PageInfo& p : pageTable())
        for (const QLatin1StringView item : {p.button, p.calculatorsItem, p.popItem, p.popCalcsItem})
            if (!item.isEmpty())
                QTest::addRow("%s", item.data()) << "pgMenu" << QString(item) << QString(p.name);
    // The main menu, from a calculator page.
    for (const char* s : {"mnuPopCalcsMain", "mnuPopMain", "mnuCalculatorsMain", "lblMainMenu", "btnReturnToMainMenu"})
        QTest::addRow("%s from loan debt", s) << "pgTallyYourLoanDebt" << s << "pgMenu";
    // These four rows cover the wrap at both ends of the ring: Next on the budget page and
    // Previous on the net worth page both return to the main menu.
    QTest::newRow("next on budget") << "pgCreateABudget" << "btnNextCalc" << "pgMenu";
    QTest::newRow("previous on net worth") << "pgDiscoverYourNetWorth" << "btnPrevCalc" << "pgMenu";
    QTest::newRow("next on main menu") << "pgMenu" << "btnNextCalc" << "pgDiscoverYourNetWorth";
    QTest::newRow("previous on main menu") << "pgMenu" << "btnPrevCalc" << "pgCreateABudget";
    // The schedule page lies outside the ring, so Next from CompareConsolidationLoans goes
    // straight to PayoffOrSave.
    QTest::newRow("next skips the schedules") << "pgCompareConsolidationLoans" << "btnNextCalc" << "pgPayoffOrSave";
    QTest::newRow("previous from payoff") << "pgPayoffOrSave" << "btnPrevCalc" << "pgCompareConsolidationLoans";
    // btnOpen exists but is not a navigation sender, so the page stays where it was.
    QTest::newRow("no such sender") << "pgSolutions" << "btnOpen" << "pgSolutions";
}

void TestNavigation::senders()
{
    QFETCH(QString, from);
    QFETCH(QString, sender);
    QFETCH(QString, expected);
    // showPage switches pages directly without sender dispatch. It only sets the starting page.
    fixture_->window().showPage(from);
    go(sender);
    QCOMPARE(active(), expected);
}

void TestNavigation::outsideTheRingPreviousAndNextDoNothing_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("sender");
    for (const char* page : {"pgAmortization", "pgCustomCalcs"})
        for (const char* sender : {"btnNextCalc", "btnPrevCalc"})
            QTest::addRow("%s %s", page, sender) << page << sender;
}

void TestNavigation::outsideTheRingPreviousAndNextDoNothing()
{
    QFETCH(QString, page);
    QFETCH(QString, sender);
    // A real navigation comes first, so the enabled state of Previous/Next and the caption come
    // from gotoChosenCalculator before showPage moves to the page outside the ring.
    go(QStringLiteral("btnTallyYourLoanDebt"));
    fixture_->window().showPage(page);
    // The refused move must leave the page, the button state and the caption exactly as they were
    // captured here.
    const bool prevNextBefore = widget(QStringLiteral("btnNextCalc"))->isEnabled();
    const QString caption = fixture_->field<QLabel>(QStringLiteral("lblCalculatorName"))->text();
    go(sender);
    QCOMPARE(active(), page);
    QCOMPARE(widget(QStringLiteral("btnNextCalc"))->isEnabled(), prevNextBefore);
    QCOMPARE(fixture_->field<QLabel>(QStringLiteral("lblCalculatorName"))->text(), caption);
}

void TestNavigation::trioAndStatesAfterNavigation()
{
    // By button, by menu item and by Next: the page's own trio is off, every
    // other trio and the Main Menu trio are on.
    const std::pair<const char*, const char*> ways[] = {
        {"btnTallyYourCreditCardDebt", "pgTallyYourCreditCardDebt"},
        {"mnuPopConsiderConsolidation", "pgConsiderConsolidation"},
        {"btnNextCalc", "pgCompareConsolidationLoans"},
        {"btnPrevCalc", "pgConsiderConsolidation"},
    };
    // The rows run in order, each starting where the last one left off. Next and Previous
    // therefore act from ConsiderConsolidation and CompareConsolidationLoans.
    for (const auto& [sender, pageName] : ways) {
        go(QLatin1String(sender));
        QCOMPARE(active(), QLatin1String(pageName));
        // Each trio item is enabled exactly when its page is not the active one.
        for (const PageInfo& p : pageTable())
            for (const QLatin1StringView item : {p.calculatorsItem, p.popItem, p.popCalcsItem})
                if (!item.isEmpty())
                    QVERIFY2(action(item)->isEnabled() == (p.name != QLatin1String(pageName)), item.data());
        QCOMPARE(fixture_->field<QLabel>(QStringLiteral("lblCalculatorName"))->text(), QString(pageInfo(QLatin1String(pageName))->caption));
        QVERIFY(fixture_->field<QLabel>(QStringLiteral("lblMainMenu"))->font().underline());
        QVERIFY(widget(QStringLiteral("btnReset"))->isEnabled());
        QVERIFY(widget(QStringLiteral("btnPrint"))->isEnabled());
        QVERIFY(action(QStringLiteral("MnuFilePrint"))->isEnabled());
        QVERIFY(widget(QStringLiteral("btnPrevCalc"))->isEnabled() && widget(QStringLiteral("btnNextCalc"))->isEnabled());
    }
    // Triggers the action through the fixture rather than go, so the menu action's own signal path
    // is exercised as well.
    fixture_->click(QStringLiteral("mnuPopCalcsMain"));
    QCOMPARE(active(), QStringLiteral("pgMenu"));
    // Back on the main menu, the menu's own trio items go off and every calculator item comes on.
    // Unlike at start-up, Print and its menu item are off here too.
    for (const PageInfo& p : pageTable())
        for (const QLatin1StringView item : {p.calculatorsItem, p.popItem, p.popCalcsItem})
            if (!item.isEmpty())
                QVERIFY2(action(item)->isEnabled() == (p.name != pages::Menu), item.data());
    QVERIFY(!widget(QStringLiteral("btnReset"))->isEnabled());
    QVERIFY(!widget(QStringLiteral("btnPrint"))->isEnabled());
    QVERIFY(!action(QStringLiteral("MnuFilePrint"))->isEnabled());
    QVERIFY(!fixture_->field<QLabel>(QStringLiteral("lblMainMenu"))->font().underline());
    QCOMPARE(fixture_->field<QLabel>(QStringLiteral("lblCalculatorName"))->text(), QString());
}

void TestNavigation::amortizationPageState()
{
    // A real navigation comes before showPage, as in the ring test above, so the schedule page is
    // entered from a calculator page.
    go(QStringLiteral("btnCompareConsolidationLoans"));
    fixture_->window().showPage(QStringLiteral("pgAmortization"));
    QCOMPARE(fixture_->field<QLabel>(QStringLiteral("lblCalculatorName"))->text(),
             QStringLiteral("> Review Amortization / Payment Schedules"));
    // On the schedule page, Previous and Next are off while Print stays on. The trio item that
    // returns to CompareConsolidationLoans and the Main Menu item stay enabled.
    QVERIFY(!widget(QStringLiteral("btnPrevCalc"))->isEnabled());
    QVERIFY(!widget(QStringLiteral("btnNextCalc"))->isEnabled());
    QVERIFY(widget(QStringLiteral("btnPrint"))->isEnabled());
    for (const char* item : {"mnuPopCalcsCompareConsolidationLoans", "mnuPopCalcsMain"})
        QVERIFY2(action(QLatin1String(item))->isEnabled(), item);
    // Any navigation leaves it and enables Previous and Next again.
    go(QStringLiteral("mnuCalculatorsSolutions"));
    QCOMPARE(active(), QStringLiteral("pgSolutions"));
    QVERIFY(widget(QStringLiteral("btnPrevCalc"))->isEnabled());
}

void TestNavigation::netWorthFocusFollowsItsTab()
{
    auto* tabs = fixture_->field<QTabWidget>(QStringLiteral("nbkDiscoverYourNetWorth"));
    // Tab 1 comes first, so the second row has to switch the hidden notebook back to tab 0. Each
    // time, reopening the page must focus the first field of the tab that is showing.
    for (const auto& [tab, focus] : {std::pair{1, "edtLiability1"}, std::pair{0, "edtAsset1"}}) {
        go(kMainMenuSender);
        tabs->setCurrentIndex(tab);
        go(QStringLiteral("btnDiscoverYourNetWorth"));
        QCOMPARE(QApplication::focusWidget(), widget(QLatin1String(focus)));
    }
}

void TestNavigation::errorHandler_data()
{
    QTest::addColumn<bool>("arithmetic");
    QTest::addColumn<QString>("message");
    // The arithmetic message uses "\n\r" pairs as line breaks, whereas the generic message splits
    // on "\r\n".
    QTest::newRow("arithmetic") << true
                                << "An answer cannot be calculated using\n\rthe values you have entered.\n\r\n\rPlease try again with different values.";
    QTest::newRow("any other") << false << TfrmMain::genericErrorMessage();
}

void TestNavigation::errorHandler()
{
    QFETCH(bool, arithmetic);
    QFETCH(QString, message);
    // The page is set first so the test can show that the handler does not navigate.
    go(QStringLiteral("btnSolutions"));
    // An ArithmeticError gets its own fixed message. Any other exception, here a ConversionError,
    // gets the generic one. The exception's own text never appears, because exactly one message
    // equal to the expected one is recorded.
    std::exception_ptr error = arithmetic ? std::make_exception_ptr(ArithmeticError(ArithmeticError::Kind::DivisionByZero, "x / 0"))
                                          : std::make_exception_ptr(ConversionError("abc is not a valid currency value!"));
    fixture_->window().AppOnException(error);
    QCOMPARE(dialogs().messages, QStringList{message});
    QVERIFY(message.startsWith(arithmetic ? QLatin1String("An answer cannot be calculated using") : QLatin1String("An error has occurred.")));
    if (!arithmetic) {
        const QStringList lines = message.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.at(2), QStringLiteral("Please contact Quillmoor Software    "));
        QCOMPARE(lines.at(4), QStringLiteral("at:  support@larkspan.example.com"));
    }
    QCOMPARE(active(), QStringLiteral("pgSolutions"));
}

void TestNavigation::errorEscapingAnEventKeepsTheProgramRunning()
{
    // An error thrown by a handler reaches the handler through the event
    // loop; the action stops there and the window keeps working.
    QTimer::singleShot(0, &fixture_->window(), [] { throw std::runtime_error("broken"); });
    // QTRY_COMPARE keeps running the event loop until the zero-delay timer has fired, the handler
    // has caught the throw and the generic message has been recorded.
    QTRY_COMPARE(dialogs().messages, QStringList{TfrmMain::genericErrorMessage()});
    // Navigation still works after the caught error.
    go(QStringLiteral("btnDiscoverYourNetWorth"));
    QCOMPARE(active(), QStringLiteral("pgDiscoverYourNetWorth"));
}

void TestNavigation::hintsAndStatusBar()
{
    TfrmMain& w = fixture_->window();
    QCOMPARE(widget(QStringLiteral("btnPrint"))->toolTip(), QStringLiteral("Print Preview"));
    // A synthetic enter event is enough for the button's hint to reach the status bar, prefixed
    // with a space and followed by " ...".
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(widget(QStringLiteral("btnPrint")), &enter);
    QCOMPARE(w.statusText(), QStringLiteral(" Display Print Preview ..."));
    QApplication::sendEvent(widget(QStringLiteral("btnCalculators")), &enter);
    QCOMPARE(w.statusText(), QStringLiteral(" Display Calculator Menu ..."));

    QWidget* bar = widget(QStringLiteral("statusBar"));
    // The first panel takes the bar width less 120 pixels and 2 more, which leaves 120 pixels for
    // the rest of the bar.
    QCOMPARE(widget(QStringLiteral("statusPanel1"))->width(), bar->width() - 120 - 2);
    struct Row {
        int x;
        Qt::CursorShape cursor;
        bool visitPrompt;
    };
    // At x up to 114 the pointer is a hand; from 115 on it is the arrow. Up to x = 120 the status
    // shows the visit prompt, and from 121 on the text starts with the window title again.
    // visitPrompt true means the text does not start with that title.
    const Row rows[] = {{10, Qt::PointingHandCursor, true}, {114, Qt::PointingHandCursor, true},
                        {115, Qt::ArrowCursor, true}, {120, Qt::ArrowCursor, true}, {121, Qt::ArrowCursor, false},
                        {400, Qt::ArrowCursor, false}};
    for (const Row& r : rows) {
        // The global position is mapped from the same local point, so both coordinates of the
        // event agree.
        QMouseEvent move(QEvent::MouseMove, QPointF(r.x, 5), bar->mapToGlobal(QPointF(r.x, 5)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
        QCOMPARE(bar->cursor().shape(), r.cursor);
        QCOMPARE(w.statusText().startsWith(QLatin1String(" Larkspan 2.0")), !r.visitPrompt);
    }
    QCOMPARE(fixture_->field<QLabel>(QStringLiteral("lblMainMenu"))->cursor().shape(), Qt::PointingHandCursor);

    // Tool tips come after 400 ms, in a hint window at most 300 pixels wide.
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 400);
    const QFontMetrics metrics(QToolTip::font());
    const QString longHint = QStringLiteral("Enter the additional amount you wish to apply as a prepayment towards the principal.");
    const QString wrapped = wrappedToolTip(longHint, metrics, 300);
    // The tip is wrapped in "<qt>" (4 characters) and "</qt>" (5 characters). For
    // "<qt>a<br>b</qt>", of size 15, mid(4, 6) leaves "a<br>b", which splits into two lines.
    const QStringList lines = wrapped.mid(4, wrapped.size() - 9).split(QStringLiteral("<br>"));
    QVERIFY(lines.size() > 1);
    for (const QString& line : lines)
        QVERIFY2(metrics.horizontalAdvance(line) <= 300, qPrintable(line));
    // Joining the lines with single spaces gives back the original hint, so each break replaces
    // one space and no word is lost or split.
    QCOMPARE(lines.join(QLatin1Char(' ')), longHint);
    // The text is HTML-escaped before wrapping, so "&" and "<b>" show literally instead of being
    // read as markup.
    QCOMPARE(wrappedToolTip(QStringLiteral("P&I <b>"), metrics, 300), QStringLiteral("<qt>P&amp;I &lt;b&gt;</qt>"));
}

void TestNavigation::closeQuery_data()
{
    // withFile sets a current file name before closing. answer is the queued reply to the save
    // question.
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<bool>("answer");
    QTest::newRow("no current file asks nothing") << false << false;
    QTest::newRow("current file, No") << true << false;
    QTest::newRow("current file, Yes saves") << true << true;
}

void TestNavigation::closeQuery()
{
    QFETCH(bool, withFile);
    QFETCH(bool, answer);
    // Closing ends the window, so this test uses its own window instead of the shared one.
    fixture_.reset();
    QTemporaryDir folder;
    // The path lies inside a temporary folder, so any saved file goes away with the folder.
    const QString path = folder.filePath(QStringLiteral("plan.lkp"));
    TfrmMain w;
    w.show();
    // Clearing after construction means only the questions raised by close are compared.
    dialogs().clear();
    if (withFile)
        w.state().CurrentFileName = path;
    // The answer is queued even for the row with no file. That row shows that no question is asked
    // at all.
    dialogs().yesNoAnswers.enqueue(answer);
    QVERIFY(w.close());
    QCOMPARE(dialogs().questions, withFile ? QStringList{QStringLiteral("Save changes to ") + path} : QStringList{});
    // The file is written only when a current name is set and the answer is Yes. With No, close
    // still succeeds without saving.
    QCOMPARE(QFile::exists(path), withFile && answer);
    QVERIFY(!w.isVisible());
}

LARKSPAN_TEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
