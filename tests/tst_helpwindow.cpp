// The help window on the real help engine and the compiled help: topics by
// context number, the contents tree, full-text search, back and forward,
// finding the bundle, and a collection that follows a moved bundle.
#include "info/help/HelpBundle.h"
#include "info/help/HelpTopics.h"
#include "info/help/HelpViewer.h"
#include "info/help/HelpWindow.h"

#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

using namespace larkspan::help;

namespace {
// The page of each context number, and a phrase of its text.
struct ExpectedTopic {
    // The number given to openTopic or showTopic; file is the page name the browser must then
    // show, and phrase is a piece of text that the rendered page must contain.
    int context;
    const char* file;
    const char* phrase;
};
// Both the data-driven test and the contents test walk this table. contentsTreeListsEveryTopic
// compares its length with topicContexts(), so a context number added to the program needs a row
// here too.
constexpr ExpectedTopic kTopics[] = {
    {5, "index.html", "Debt Management Tools"},
    {20, "networth.html", "Total Liabilities"},
    {25, "solutions.html", "Increase your income"},
    {30, "loandebt.html", "Total Principal Paid"},
    {40, "creditcards.html", "Minimum Monthly Payment"},
    {50, "consolidation.html", "Reduction in Monthly Payment"},
    {60, "schedules.html", "Add Prepayments"},
    {70, "compareloans.html", "Loan Increment"},
    {80, "payofforsave.html", "Expected Annual Return of Your Investment"},
    {90, "savingsplan.html", "Increment Interest Rates"},
    {100, "budget.html", "Restore Default Budget Items"},
    {110, "payoffplan.html", "Move Up"},
    {500, "blankpage.html", "Return to Main Menu"},
    {4999, "closeaccount.html", "Please close the account named above"},
    {10000, "welcome.html", "Where to begin"},
};

// Walks the tree depth first and appends the file name of each item's URL, so nested topics are
// found as well as top-level ones. The static_cast holds only for the engine's QHelpContentModel,
// which is the only model passed in.
void collectFiles(const QAbstractItemModel& model, const QModelIndex& parent, QStringList& files)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        if (const QHelpContentItem* item = static_cast<const QHelpContentModel&>(model).contentItemAt(index))
            files << item->url().fileName();
        collectFiles(model, index, files);
    }
}
} // namespace

// Most tests share the one window_ built in initTestCase, so a test that shows the window hides it
// again before it ends. The moved-bundle, missing-bundle and program-window tests build their own
// windows and collections.
class TestHelpWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void findsTheBundleBesideTheProgramOrInShare();
    void opensTheTopicOfEachContextNumber_data();
    void opensTheTopicOfEachContextNumber();
    void showTopicShowsTheWindowAndKeepsHistory();
    void contentsTreeListsEveryTopic();
    void searchFindsAWordOfOneTopic();
    void aMovedBundleIsRegisteredAgain();
    void missingBundleIsReportedInTheWindow();
    void theProgramsHelpWindowIsOneWindow();

private:
    // The bundle found beside the program; the tests copy it into their own folders.
    QString bundle_;
    // The shared window's collection lives in this folder, which is deleted with the test object,
    // so runs do not reuse each other's registrations.
    QTemporaryDir collection_;
    std::unique_ptr<HelpWindow> window_;
};

void TestHelpWindow::initTestCase()
{
    QVERIFY(collection_.isValid());
    // LARKSPAN_PROGRAM_DIR comes from the build. An empty result means no bundle was found, as
    // findsTheBundleBesideTheProgramOrInShare shows.
    bundle_ = findHelpBundle(QStringLiteral(LARKSPAN_PROGRAM_DIR));
    QVERIFY2(!bundle_.isEmpty(), "larkspan.qch was not built beside the program");
    window_ = std::make_unique<HelpWindow>(bundle_, collection_.path());
    // An empty problem() means the window loaded the bundle without an error.
    QCOMPARE(window_->problem(), QString());
    // The pages' style sheet is part of the bundle.
    const QUrl contents = topicUrl(window_->engine(), topic::Contents);
    // Resolving "help.css" against the contents page's URL names the file in the same folder
    // inside the bundle. Non-empty data shows that the style sheet was packed with the pages.
    QVERIFY(!window_->engine().fileData(contents.resolved(QUrl(QStringLiteral("help.css")))).isEmpty());
}

void TestHelpWindow::findsTheBundleBesideTheProgramOrInShare()
{
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")));
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("share/larkspan")));
    const QString program = root.filePath(QStringLiteral("bin"));
    // With neither bin/larkspan.qch nor share/larkspan/larkspan.qch present, the search finds
    // nothing and returns an empty string.
    QCOMPARE(findHelpBundle(program), QString());

    const QString installed = root.filePath(QStringLiteral("share/larkspan/larkspan.qch"));
    QVERIFY(QFile::copy(bundle_, installed));
    // From root/bin the search reaches root/share/larkspan when no bundle lies beside the program.
    QCOMPARE(findHelpBundle(program), installed);

    const QString beside = root.filePath(QStringLiteral("bin/larkspan.qch"));
    QVERIFY(QFile::copy(bundle_, beside));
    // When both copies exist, the one beside the program wins over the one in share.
    QCOMPARE(findHelpBundle(program), beside);
}

void TestHelpWindow::opensTheTopicOfEachContextNumber_data()
{
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("phrase");
    // Each row is named after its context number, for example "4999", so a failure names the
    // topic.
    for (const ExpectedTopic& t : kTopics)
        QTest::addRow("%d", t.context) << t.context << QString::fromLatin1(t.file) << QString::fromLatin1(t.phrase);
    // An unknown number such as 12345 falls back to the contents page, index.html, whose text
    // contains "Contents".
    QTest::addRow("a number without a topic opens the contents") << 12345 << QStringLiteral("index.html")
                                                                 << QStringLiteral("Contents");
}

void TestHelpWindow::opensTheTopicOfEachContextNumber()
{
    QFETCH(int, context);
    QFETCH(QString, file);
    QFETCH(QString, phrase);
    // openTopic only loads the page into the browser; the window's visibility is tested through
    // showTopic below.
    window_->openTopic(context);
    QCOMPARE(window_->browser().source().fileName(), file);
    QVERIFY2(window_->browser().toPlainText().contains(phrase), qPrintable(phrase));
}

void TestHelpWindow::showTopicShowsTheWindowAndKeepsHistory()
{
    // Unlike openTopic, showTopic also makes the window visible, and the title ends with the
    // topic's heading.
    window_->showTopic(topic::SavingsPlan);
    QVERIFY(window_->isVisible());
    QVERIFY(window_->windowTitle().endsWith(QStringLiteral("Explore A Savings Plan")));
    window_->showTopic(topic::PayoffSchedules);
    QCOMPARE(window_->browser().source().fileName(), QStringLiteral("schedules.html"));

    // The history actions are found by object name. Back is enabled only because two topics were
    // shown in a row.
    auto* back = window_->findChild<QAction*>(QStringLiteral("helpBack"));
    auto* forward = window_->findChild<QAction*>(QStringLiteral("helpForward"));
    QVERIFY(back && forward);
    QVERIFY(back->isEnabled());
    back->trigger();
    QCOMPARE(window_->browser().source().fileName(), QStringLiteral("savingsplan.html"));
    QVERIFY(forward->isEnabled());
    forward->trigger();
    QCOMPARE(window_->browser().source().fileName(), QStringLiteral("schedules.html"));
    // The window is hidden again so that later tests on the shared window start with it hidden.
    window_->hide();
}

void TestHelpWindow::contentsTreeListsEveryTopic()
{
    QHelpContentModel* model = window_->engine().contentModel();
    // The content model is built asynchronously, so the test polls for up to 10 seconds until
    // building has stopped and rows exist.
    QTRY_VERIFY_WITH_TIMEOUT(!model->isCreatingContents() && model->rowCount() > 0, 10000);
    QStringList files;
    collectFiles(*model, {}, files);
    for (const ExpectedTopic& t : kTopics)
        QVERIFY2(files.contains(QString::fromLatin1(t.file)), t.file);
    // Every context number the program uses has its page in the tree.
    QCOMPARE(std::size(kTopics), topicContexts().size());
    for (const int context : topicContexts())
        QVERIFY(files.contains(topicUrl(window_->engine(), context).fileName()));
}

void TestHelpWindow::searchFindsAWordOfOneTopic()
{
    // The spy is connected before the search starts, so a finish signal emitted quickly is still
    // caught.
    QSignalSpy finished(window_.get(), &HelpWindow::searchFinished);
    window_->search(QStringLiteral("certified"));
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
    // The first argument of the last emission must be 1, matching the single result read back
    // below.
    QCOMPARE(finished.last().at(0).toInt(), 1);
    const QList<QHelpSearchResult> results = window_->engine().searchEngine()->searchResults(0, 10);
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().url().fileName(), QStringLiteral("closeaccount.html"));
}

void TestHelpWindow::aMovedBundleIsRegisteredAgain()
{
    QTemporaryDir folder;
    QTemporaryDir collection;
    // a.qch and b.qch are copies of one bundle, so both carry the same namespace.
    const QString first = folder.filePath(QStringLiteral("a.qch"));
    const QString second = folder.filePath(QStringLiteral("b.qch"));
    QVERIFY(QFile::copy(bundle_, first));
    QVERIFY(QFile::copy(bundle_, second));
    {
        // The first window registers a.qch in the collection. Closing the block destroys it before
        // the second window opens the same collection.
        HelpWindow w(first, collection.path());
        QCOMPARE(w.problem(), QString());
    }
    HelpWindow w(second, collection.path());
    QCOMPARE(w.problem(), QString());
    const QString ns = QHelpEngineCore::namespaceName(second);
    // After the bundle moves, the namespace is registered once and points to b.qch, not to the
    // copy registered first.
    QCOMPARE(w.engine().registeredDocumentations(), QStringList{ns});
    QCOMPARE(w.engine().documentationFileName(ns), second);
    w.openTopic(topic::Budget);
    QCOMPARE(w.browser().source().fileName(), QStringLiteral("budget.html"));
}

void TestHelpWindow::missingBundleIsReportedInTheWindow()
{
    QTemporaryDir collection;
    // An empty bundle path makes problem() name the missing larkspan.qch.
    HelpWindow w(QString(), collection.path());
    QVERIFY(w.problem().contains(QStringLiteral("larkspan.qch")));
    // showTopic still works without a bundle: the browser shows text naming the missing file
    // instead of a page.
    w.showTopic(topic::NetWorth);
    QVERIFY(w.browser().toPlainText().contains(QStringLiteral("larkspan.qch")));
}

void TestHelpWindow::theProgramsHelpWindowIsOneWindow()
{
    // The collection goes to the user's application data: here a folder of
    // the test's own. No bundle lies beside the test program, so the window
    // reports that; the program's window is the same on every request.
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    showHelpTopic(topic::SavingsPlan);
    QPointer<HelpWindow> first = openHelpWindow();
    QVERIFY(first && first->isVisible());
    QVERIFY(defaultCollectionFolder().startsWith(data.path()));
    showHelpTopic(topic::Budget);
    // A second request reuses the window that is already open instead of creating a new one.
    QCOMPARE(openHelpWindow(), first.data());
    closeHelpWindow();
    QVERIFY(!first);
    // After closing, the program holds no window until the next request.
    QCOMPARE(openHelpWindow(), nullptr);
}

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
