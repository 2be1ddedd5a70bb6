#pragma once
// The help window: the compiled help in a text browser, with a contents
// tree, full-text search, and back and forward through the topics read.

#include <QMainWindow>
#include <QUrl>

class QHelpEngine;
class QTabWidget;
class QTextBrowser;

namespace larkspan::help {

class HelpBrowser;

class HelpWindow final : public QMainWindow {
    Q_OBJECT
public:
    // `bundleFile` is the compiled help (empty when none was found);
    // `collectionFolder` a writable folder that receives the help collection
    // and its search index.
    HelpWindow(const QString& bundleFile, const QString& collectionFolder, QWidget* parent = nullptr);
    ~HelpWindow() override;

    // Opens the topic of `context` (the contents for a number without a
    // topic), shows the window and brings it to the front.
    void showTopic(int context);
    // Opens the topic without showing the window.
    void openTopic(int context);
    // Searches the full text for `words` and shows the result on the Search
    // tab; waits for the index when it is still being built.
    void search(const QString& words);

    QHelpEngine& engine() const { return *engine_; }
    QTextBrowser& browser() const;
    // Why no help can be shown (no bundle, or one that cannot be read);
    // empty when the help is there.
    QString problem() const { return problem_; }
    bool isIndexReady() const { return indexReady_; }

Q_SIGNALS:
    void indexReady();
    void searchFinished(int hits);

private:
    void registerBundle(const QString& bundleFile);
    void buildWindow();
    void buildToolBar();
    void runSearch(const QString& words);
    void showProblem();
    void followLink(const QUrl& url);
    void syncContents(const QUrl& url);
    void updateTitle();

    QHelpEngine* engine_ = nullptr;
    QWidget* panes_ = nullptr;
    QTabWidget* sideTabs_ = nullptr;
    HelpBrowser* browser_ = nullptr;
    QString problem_;
    QString pendingSearch_;
    bool indexReady_ = false;
    bool reindex_ = false;
};

} // namespace larkspan::help
