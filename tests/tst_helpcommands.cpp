// The help commands of the main window: the Help button opens the topic of
// the page on show, and F1 on any field of a page opens that page's topic.
#include "info/Help.h"
#include "support/Fixtures.h"
#include "support/TestMain.h"

#include <QTabWidget>

using namespace larkspan;
using larkspan::test::dialogs;

class TestHelpCommands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void helpButtonOpensThePagesTopic_data();
    void helpButtonOpensThePagesTopic();
    void f1OnAFieldOpensItsPagesTopic_data();
    void f1OnAFieldOpensItsPagesTopic();

private:
    std::unique_ptr<test::MainWindowFixture> fixture_;
};

void TestHelpCommands::initTestCase()
{
    test::removeSettings();
    fixture_ = std::make_unique<test::MainWindowFixture>();
    installF1Help(&fixture_->window());
    // Installing it again must not make F1 ambiguous.
    installF1Help(&fixture_->window());
}

void TestHelpCommands::cleanupTestCase()
{
    fixture_.reset();
}

void TestHelpCommands::init()
{
    dialogs().clear();
    fixture_->activate();
}

void TestHelpCommands::helpButtonOpensThePagesTopic_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("topic");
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

void TestHelpCommands::helpButtonOpensThePagesTopic()
{
    QFETCH(QString, page);
    QFETCH(int, topic);
    fixture_->window().showPage(page);
    fixture_->click(QStringLiteral("btnHelp"));
    QCOMPARE(dialogs().helpTopics, QList<int>{topic});
}

void TestHelpCommands::f1OnAFieldOpensItsPagesTopic_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("topic");
    QTest::newRow("savings plan") << "pgExploreASavingsPlan" << "edtFVInterest" << 90;
    QTest::newRow("net worth, liabilities tab") << "pgDiscoverYourNetWorth" << "edtLiability7" << 20;
    QTest::newRow("compare loans") << "pgCompareConsolidationLoans" << "edtTerm" << 70;
    QTest::newRow("budget") << "pgCreateABudget" << "edtCABExpense3" << 100;
    QTest::newRow("main menu button") << "pgMenu" << "btnCreateABudget" << 5;
}

void TestHelpCommands::f1OnAFieldOpensItsPagesTopic()
{
    QFETCH(QString, page);
    QFETCH(QString, field);
    QFETCH(int, topic);
    fixture_->window().showPage(page);
    QWidget* control = fixture_->field<QWidget>(field);
    QVERIFY(control);
    // A field on a tab of its page that is not on show is shown first.
    for (QWidget* w = control; w; w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->widget(i)->isAncestorOf(control))
                    tabs->setCurrentIndex(i);
    control->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), control);
    QTest::keyClick(control, Qt::Key_F1);
    QCOMPARE(dialogs().helpTopics, QList<int>{topic});
}

LARKSPAN_TEST_MAIN(TestHelpCommands)
#include "tst_helpcommands.moc"
