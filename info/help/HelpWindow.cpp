/*
 * Shows a compiled help bundle in a main window. The constructor registers the bundle into a
 * collection in the given folder, builds Contents and Search tabs beside a text browser, then sets
 * up the engine, starts indexing and opens the contents topic. Any failure on the way is kept in
 * problem_: the window is still built, but it shows the problem text, and openTopic and runSearch
 * do nothing. A search asked for before the index is finished waits in pendingSearch_ and runs
 * from the indexingFinished handler. Pages inside the help load through the engine's qthelp
 * addresses, and other addresses go to the system.
 */
#include "info/help/HelpWindow.h"

#include "info/help/HelpBundle.h"
#include "info/help/HelpTopics.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

namespace larkspan::help {

namespace {
const QString kTitle = QStringLiteral("Larkspan Help");
// The collection remembers which build of the bundle it registered, so that
// a newer bundle (or one moved with the program) is registered afresh.
const QString kStampKey = QStringLiteral("larkspanBundleStamp");

QString bundleStamp(const QFileInfo& bundle)
{
    // Path, size and modification time in milliseconds, joined with '|'. A bundle that is moved,
    // resized or rewritten gives a different stamp.
    return bundle.absoluteFilePath() + QLatin1Char('|') + QString::number(bundle.size()) + QLatin1Char('|')
        + QString::number(bundle.lastModified().toMSecsSinceEpoch());
}
} // namespace

// A text browser that reads the help's own pages, style sheet and pictures
// from the engine and leaves every other address to the system.
class HelpBrowser final : public QTextBrowser {
public:
    HelpBrowser(QHelpEngine& engine, QWidget* parent) : QTextBrowser(parent), engine_(engine)
    {
        // The browser follows no links itself; anchorClicked goes to HelpWindow::followLink, which
        // chooses between the engine and the system.
        setOpenLinks(false);
        setFrameShape(QFrame::NoFrame);
    }

    QVariant loadResource(int type, const QUrl& name) override
    {
        // The style sheet and pictures come with addresses relative to the
        // page that names them.
        const QUrl url = name.isRelative() ? source().resolved(name) : name;
        // qthelp addresses are read from the collection through the engine; any other address
        // falls to the text browser's own loading.
        if (url.scheme() == QLatin1String("qthelp"))
            return engine_.fileData(url);
        return QTextBrowser::loadResource(type, name);
    }

private:
    // This is the window's engine. It outlives the browser because the window's destructor deletes
    // the panes first.
    QHelpEngine& engine_;
};

HelpWindow::HelpWindow(const QString& bundleFile, const QString& collectionFolder, QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(kTitle);
    // mkpath creates the folder and any missing parents so that the collection file can be made
    // there.
    QDir().mkpath(collectionFolder);
    // The engine is a child of the window, so it is freed with the window, after the panes that
    // the destructor deletes.
    engine_ = new QHelpEngine(QDir(collectionFolder).filePath(QStringLiteral("larkspan.qhc")), this);
    // Qt's engine starts read-only and would refuse to register the bundle.
    engine_->setReadOnly(false);
    QHelpSearchEngine* search = engine_->searchEngine();
    // The index can finish after search() has stored a query. That query runs here once, and
    // std::exchange empties pendingSearch_ so it cannot run again.
    connect(search, &QHelpSearchEngine::indexingFinished, this, [this] {
        indexReady_ = true;
        Q_EMIT indexReady();
        if (!pendingSearch_.isEmpty())
            runSearch(std::exchange(pendingSearch_, QString()));
    });
    connect(search, &QHelpSearchEngine::searchingFinished, this, &HelpWindow::searchFinished);

    // With no bundle nothing is registered, and problem_ set here makes the finished window show
    // the message.
    if (bundleFile.isEmpty())
        problem_ = QStringLiteral("The help file %1 was not found beside the program.").arg(BundleFileName);
    else
        registerBundle(bundleFile);

    // The window is built even when problem_ is set, because showProblem writes into the browser
    // and disables the side tabs.
    buildWindow();
    if (!problem_.isEmpty()) {
        showProblem();
        return;
    }
    engine_->setupData();
    // A newly registered bundle is indexed from scratch; otherwise the search engine is only asked
    // to schedule indexing of the collection.
    if (reindex_)
        search->reindexDocumentation();
    else
        search->scheduleIndexDocumentation();
    openTopic(topic::Contents);
}

HelpWindow::~HelpWindow()
{
    // The contents tree and the search widgets belong to the engine's
    // models: remove them while the engine still exists.
    delete panes_;
}

void HelpWindow::registerBundle(const QString& bundleFile)
{
    const QFileInfo bundle(bundleFile);
    // namespaceName reads the namespace from the bundle file. An empty result means the file
    // cannot be used as a bundle, and registration stops there.
    const QString ns = QHelpEngineCore::namespaceName(bundle.absoluteFilePath());
    if (ns.isEmpty()) {
        problem_ = QStringLiteral("The help file %1 cannot be read.").arg(bundle.fileName());
        return;
    }
    // The collection must be set up before its registrations and custom values can be read below.
    if (!engine_->setupData()) {
        problem_ = QStringLiteral("The help cannot be prepared: %1").arg(engine_->error());
        return;
    }
    const QString stamp = bundleStamp(bundle);
    // Example: the collection holds only this namespace and the stored stamp matches. Then nothing
    // changes, reindex_ stays false, and the existing index is kept.
    if (engine_->registeredDocumentations() == QStringList{ns} && engine_->customValue(kStampKey).toString() == stamp)
        return;
    // Every registration already in the collection is removed before the bundle is registered
    // afresh.
    for (const QString& old : engine_->registeredDocumentations())
        engine_->unregisterDocumentation(old);
    if (!engine_->registerDocumentation(bundle.absoluteFilePath())) {
        problem_ = QStringLiteral("The help file %1 cannot be used: %2").arg(bundle.fileName(), engine_->error());
        return;
    }
    // The stamp is stored only after a successful registration, and reindex_ tells the constructor
    // to rebuild the search index.
    engine_->setCustomValue(kStampKey, stamp);
    reindex_ = true;
}

void HelpWindow::buildWindow()
{
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    // The splitter is kept in panes_ so the destructor can delete it, with the engine's widgets
    // inside it, while the engine still exists.
    panes_ = splitter;
    sideTabs_ = new QTabWidget(splitter);
    sideTabs_->setObjectName(QStringLiteral("helpSideTabs"));
    sideTabs_->setDocumentMode(true);

    // The contents tree and the search widgets are supplied by the engine and placed in this
    // window's tabs.
    QHelpContentWidget* contents = engine_->contentWidget();
    contents->setObjectName(QStringLiteral("helpContents"));
    contents->setHeaderHidden(true);
    sideTabs_->addTab(contents, QStringLiteral("Contents"));

    auto* searchPane = new QWidget;
    auto* searchLayout = new QVBoxLayout(searchPane);
    searchLayout->setContentsMargins(4, 4, 4, 4);
    QHelpSearchQueryWidget* query = engine_->searchEngine()->queryWidget();
    QHelpSearchResultWidget* results = engine_->searchEngine()->resultWidget();
    query->setObjectName(QStringLiteral("helpSearchQuery"));
    results->setObjectName(QStringLiteral("helpSearchResults"));
    searchLayout->addWidget(query);
    searchLayout->addWidget(results, 1);
    // The Search tab is index 1, and search() switches to it by that index, so the order of the
    // tabs matters.
    sideTabs_->addTab(searchPane, QStringLiteral("Search"));

    browser_ = new HelpBrowser(*engine_, splitter);
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    browser_->document()->setDocumentMargin(14);
    // Only the browser side grows when the window is resized; 300 and 600 are the starting widths.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({300, 600});
    setCentralWidget(splitter);

    connect(contents, &QHelpContentWidget::linkActivated, this, &HelpWindow::followLink);
    connect(results, &QHelpSearchResultWidget::requestShowLink, this, &HelpWindow::followLink);
    // The query widget's search signal carries no words, so they are read from the widget when it
    // fires.
    connect(query, &QHelpSearchQueryWidget::search, this, [this, query] { runSearch(query->searchInput()); });
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
    // Each new page selects its entry in the contents tree and also sets the window title.
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::syncContents);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::updateTitle);
    // The contents tree can be built after the first page has opened; once it exists, the current
    // page is selected in it.
    connect(engine_->contentModel(), &QHelpContentModel::contentsCreated, this,
            [this] { syncContents(browser_->source()); });

    buildToolBar();
    resize(900, 640);
}

void HelpWindow::buildToolBar()
{
    QToolBar* bar = addToolBar(QStringLiteral("Navigation"));
    bar->setObjectName(QStringLiteral("helpToolBar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    QAction* back = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Back"));
    back->setObjectName(QStringLiteral("helpBack"));
    // Back and Forward start disabled and then follow the browser's history signals.
    back->setShortcut(QKeySequence::Back);
    back->setEnabled(false);
    connect(back, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);

    QAction* forward = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Forward"));
    forward->setObjectName(QStringLiteral("helpForward"));
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    connect(forward, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    QAction* home = bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("Contents"));
    home->setObjectName(QStringLiteral("helpHome"));
    // This goes through openTopic, so it does nothing while a problem is shown.
    connect(home, &QAction::triggered, this, [this] { openTopic(topic::Contents); });
}

QTextBrowser& HelpWindow::browser() const
{
    return *browser_;
}

void HelpWindow::openTopic(int context)
{
    // While a problem is shown, the browser keeps the problem text instead of loading a topic.
    if (!problem_.isEmpty())
        return;
    const QUrl url = topicUrl(*engine_, context);
    // An invalid URL, when neither the topic nor the contents page is in the bundle, leaves the
    // current page in place.
    if (url.isValid())
        browser_->setSource(url);
}

void HelpWindow::showTopic(int context)
{
    openTopic(context);
    // showNormal restores a minimised window; show, raise and activateWindow then bring it to the
    // front and give it focus.
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void HelpWindow::search(const QString& words)
{
    // The words go into the query widget so that the Search tab shows what was searched, even
    // before the index is ready.
    engine_->searchEngine()->queryWidget()->setSearchInput(words);
    sideTabs_->setCurrentIndex(1);
    // Before the index is ready only the latest words are kept, and an earlier pending search is
    // replaced.
    if (indexReady_)
        runSearch(words);
    else
        pendingSearch_ = words;
}

void HelpWindow::runSearch(const QString& words)
{
    // Blank or space-only words start no search, and neither does a window that shows a problem.
    if (!problem_.isEmpty() || words.trimmed().isEmpty())
        return;
    engine_->searchEngine()->search(words);
}

void HelpWindow::followLink(const QUrl& url)
{
    // Help pages and relative links are resolved against the current page, so they stay inside the
    // bundle. Any other address goes to the system's default handler.
    if (url.scheme() == QLatin1String("qthelp") || url.isRelative())
        browser_->setSource(browser_->source().resolved(url));
    else
        QDesktopServices::openUrl(url);
}

void HelpWindow::syncContents(const QUrl& url)
{
    QHelpContentWidget* contents = engine_->contentWidget();
    // indexOf gives an invalid index for a page with no contents entry, and the tree selection is
    // then left as it was.
    const QModelIndex index = contents->indexOf(url);
    if (!index.isValid())
        return;
    contents->setCurrentIndex(index);
    contents->scrollTo(index);
}

void HelpWindow::updateTitle()
{
    const QString topicTitle = browser_->documentTitle();
    // Example: a page titled "Budget" gives kTitle followed by " - Budget". A page without a title
    // gives kTitle alone.
    setWindowTitle(topicTitle.isEmpty() ? kTitle : kTitle + QStringLiteral(" - ") + topicTitle);
}

void HelpWindow::showProblem()
{
    // The side tabs are disabled so that contents and search cannot be used. toHtmlEscaped keeps a
    // file name or an engine error from being read as markup.
    sideTabs_->setEnabled(false);
    browser_->setHtml(QStringLiteral("<h2>Help is not available</h2><p>%1</p>"
                                     "<p>Installing Larkspan again puts the help file back in place.</p>")
                          .arg(problem_.toHtmlEscaped()));
}

} // namespace larkspan::help
