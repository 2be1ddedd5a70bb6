// "Plan Your Way Out of Debt" through the real window: every way to the
// page and the state of the frame there, the tallies feeding it, the worked
// example cent for cent, the orders and the user's own order, the refused
// and the never-ending amounts, resets, the settings file, calculation
// files with and without the page's values, and the printed report.
#include "calculators/PayoffPlan.h"
#include "calculators/PayoffPlanText.h"
#include "kit/AppState.h"
#include "kit/ChartView.h"
#include "kit/ControlValues.h"
#include "kit/EditField.h"
#include "kit/Hints.h"
#include "kit/Pages.h"
#include "kit/RadioGroup.h"
#include "kit/StringGrid.h"
#include "loantools/LoanCalculator.h"
#include "persistence/CalcFiles.h"
#include "persistence/TextFiles.h"
#include "reports/Reports.h"
#include "support/Fixtures.h"
#include "support/Printing.h"
#include "support/TestMain.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace larkspan;
using larkspan::test::MainWindowFixture;

namespace {

const QString kPage = QStringLiteral("pgPayoffPlan");

QStringList column(const TStringGrid* grid, int c)
{
    QStringList out;
    for (int r = 1; r < grid->rowCount(); ++r)
        out << grid->cell(c, r);
    return out;
}

QStringList row(const TStringGrid* grid, int r)
{
    QStringList out;
    for (int c = 0; c < grid->colCount(); ++c)
        out << grid->cell(c, r);
    return out;
}

// The enabled state of an action, found by name.
bool enabled(MainWindowFixture& f, const QString& name)
{
    return f.field<QAction>(name)->isEnabled();
}

// The last calculator item of a menu: the last item before the separator
// that ends the calculators (or the menu's last item).
QAction* lastCalculatorItem(const QMenu* menu)
{
    QAction* last = nullptr;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() && last && !last->objectName().endsWith(QLatin1String("Main")))
            return last;
        if (!a->isSeparator())
            last = a;
    }
    return last;
}

} // namespace

class TestPayoffPlan : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void reachedFromEveryPlace_data();
    void reachedFromEveryPlace();
    void buttonMenusAndHelp();
    void workedExampleCentForCent();
    void rateZeroAndNeverPaysOff();
    void refusedAmountIsSaid();
    void talliesFeedThePage();
    void ordersAndTheUsersOwnOrder();
    void resetToZeroAndSamples();
    void settingsSurviveARestart();
    void calculationFileWithAndWithoutThePage();
    void reportPrintsThePlan();
    void chartFollowsTheWindowColours();

private:
    MainWindowFixture& fx() { return *fixture_; }
    TfrmMain& window() { return fixture_->window(); }
    PayoffPlanPage& page() { return *window().payoffPlanPage(); }
    TStringGrid* grid(const char* name) { return fx().field<TStringGrid>(QLatin1String(name)); }
    QString label(const char* name) { return fx().field<QLabel>(QLatin1String(name))->text(); }
    void go(const QString& sender) { fx().click(sender); }
    // Enters the page (from the main menu when it is on show already, since
    // its own menu items are off there).
    void enterPlan()
    {
        if (window().activePageName() == kPage)
            go(QStringLiteral("mnuPopCalcsMain"));
        go(QStringLiteral("mnuCalculatorsPayoffPlan"));
    }
    // The sample loans and cards, through the reset menu of each tally.
    void sampleTallies();
    // One loan and one card, every other row empty.
    void twoDebts(const payoffplan::TallyRow& loan, const payoffplan::TallyRow& card);
    // The plan's inputs, typed into the page.
    void planWith(const QString& amount, const QString& month, const QString& year, int order);

    std::unique_ptr<MainWindowFixture> fixture_;
};

void TestPayoffPlan::init()
{
    test::removeSettings();
    fixture_ = std::make_unique<MainWindowFixture>();
    test::dialogs().clear(); // the first start's help topic
}

void TestPayoffPlan::cleanup()
{
    fixture_.reset();
}

void TestPayoffPlan::sampleTallies()
{
    for (const char* tally : {"btnTallyYourLoanDebt", "btnTallyYourCreditCardDebt"}) {
        go(QLatin1String(tally));
        go(QStringLiteral("mnuResetSamples"));
    }
}

void TestPayoffPlan::twoDebts(const payoffplan::TallyRow& loan, const payoffplan::TallyRow& card)
{
    writeValues(&window(), {{QStringLiteral("edtTDCreditor1"), QString::fromStdString(loan.creditor)},
                            {QStringLiteral("edtTDCurrentBalance1"), loan.balance},
                            {QStringLiteral("edtTDIR1"), loan.ratePercent},
                            {QStringLiteral("edtTDPayment1"), loan.payment},
                            {QStringLiteral("edtTCAccount1"), QString::fromStdString(card.creditor)},
                            {QStringLiteral("edtTCBalance1"), card.balance},
                            {QStringLiteral("edtTCIR1"), card.ratePercent},
                            {QStringLiteral("edtTCMinimumPayment1"), card.payment}});
}

void TestPayoffPlan::planWith(const QString& amount, const QString& month, const QString& year, int order)
{
    enterPlan();
    fx().field<TRadioGroup>(QStringLiteral("rgPPOrder"))->setItemIndex(order);
    controls::setText(fx().field<QComboBox>(QStringLiteral("cbPPStartMonth")), month);
    fx().typeAndLeave(QStringLiteral("edtPPStartYear"), year);
    fx().typeAndLeave(QStringLiteral("edtPPMonthlyAmount"), amount);
}

// ------------------------------------------------------------ navigation

void TestPayoffPlan::reachedFromEveryPlace_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("sender");
    QTest::newRow("main-menu button") << QString() << "btnPayoffPlan";
    QTest::newRow("Calculators menu") << "btnSolutions" << "mnuCalculatorsPayoffPlan";
    QTest::newRow("right-click menu") << "btnCreateABudget" << "mnuPopPayoffPlan";
    QTest::newRow("calculator menu") << "btnDiscoverYourNetWorth" << "mnuPopCalcsPayoffPlan";
    QTest::newRow("loan tally's button") << "btnTallyYourLoanDebt" << "btnTDPayoffPlan";
    QTest::newRow("card tally's button") << "btnTallyYourCreditCardDebt" << "btnTCPayoffPlan";
}

// The page is a calculator page in every way but one: it has no place in
// the Next ring, so Previous and Next are off there and lead nowhere.
void TestPayoffPlan::reachedFromEveryPlace()
{
    QFETCH(QString, from);
    QFETCH(QString, sender);
    if (!from.isEmpty())
        go(from);
    go(sender);
    QCOMPARE(window().activePageName(), kPage);
    QCOMPARE(label("lblCalculatorName"), QStringLiteral("> Plan Your Way Out of Debt"));
    QVERIFY(fx().field<QLabel>(QStringLiteral("lblMainMenu"))->font().underline());
    QCOMPARE(QApplication::focusWidget(), fx().field<QWidget>(QStringLiteral("edtPPMonthlyAmount")));
    for (const PageInfo& p : pageTable())
        for (const QLatin1StringView item : {p.calculatorsItem, p.popItem, p.popCalcsItem})
            if (!item.isEmpty())
                QVERIFY2(enabled(fx(), QString(item)) == (p.name != pages::PayoffPlan), item.data());
    for (const char* on : {"btnReset", "btnPrint"})
        QVERIFY2(fx().field<QWidget>(QLatin1String(on))->isEnabled(), on);
    for (const char* off : {"btnPrevCalc", "btnNextCalc"}) {
        QVERIFY2(!fx().field<QWidget>(QLatin1String(off))->isEnabled(), off);
        window().gotoChosenCalculator(fx().field<QObject>(QLatin1String(off)));
        QCOMPARE(window().activePageName(), kPage);
    }
    // Leaving it puts Previous and Next back.
    go(QStringLiteral("mnuPopCalcsSolutions"));
    QVERIFY(fx().field<QWidget>(QStringLiteral("btnNextCalc"))->isEnabled());
    QVERIFY(enabled(fx(), QStringLiteral("mnuCalculatorsPayoffPlan")));
}

void TestPayoffPlan::buttonMenusAndHelp()
{
    auto* button = fx().field<QPushButton>(QStringLiteral("btnPayoffPlan"));
    const auto* budget = fx().field<QPushButton>(QStringLiteral("btnCreateABudget"));
    QCOMPARE(button->geometry(), QRect(487, 455, 279, 42));
    QCOMPARE(button->text(), QStringLiteral("Plan Your Way Out of Debt"));
    QCOMPARE(hintOf(button), QStringLiteral("Plan Your Way Out of Debt"));
    QCOMPARE(button->font(), budget->font());
    QCOMPARE(budget->nextInFocusChain(), button); // the tenth stop of the menu's Tab order
    for (const char* menu : {"MnuCalculators", "MnuPopup", "mnuPopCalcs"}) {
        const QAction* last = lastCalculatorItem(fx().field<QMenu>(QLatin1String(menu)));
        QVERIFY2(last && last->objectName().endsWith(QLatin1String("PayoffPlan")), menu);
        QCOMPARE(last->text(), QStringLiteral("Plan Your &Way Out of Debt"));
    }
    go(QStringLiteral("btnPayoffPlan"));
    go(QStringLiteral("btnHelp"));
    QCOMPARE(test::dialogs().helpTopics, QList<int>{110});
}

// ------------------------------------------------------------ the plan

// The example of the arithmetic's documentation, figured by hand: a store
// card of 250.00 at 12 % and a car loan of 600.00 at 6 %, 100.00 each, and
// 300.00 a month from January 2025.
void TestPayoffPlan::workedExampleCentForCent()
{
    twoDebts({"Car loan", 600, 6, 100}, {"Store card", 250, 12, 100});
    planWith(QStringLiteral("300"), QStringLiteral("Jan"), QStringLiteral("2025"), 0);
    QVERIFY(test::dialogs().messages.isEmpty());

    const TStringGrid* comparison = grid("grdPPComparison");
    const QStringList plan{"Mar 2025", "3", "$9.84", "$859.84", "$5.47", "4"};
    QCOMPARE(column(comparison, 1), plan); // snowball
    QCOMPARE(column(comparison, 2), plan); // avalanche: the card first too
    QCOMPARE(column(comparison, 4), (QStringList{"Jul 2025", "7", "$15.31", "$865.31", "", ""}));
    QCOMPARE(label("lblPPMessage"), QStringLiteral("Debt-free in Mar 2025, after 3 months, paying $9.84 of interest: "
                                                   "$5.47 less interest and 4 months sooner than paying only each "
                                                   "debt's own payment."));
    QCOMPARE(label("lblPPPaymentsSum"), QStringLiteral("Your debts' own payments: $200.00 a month"));

    const TStringGrid* debts = grid("grdPPDebts");
    QCOMPARE(row(debts, 1), (QStringList{"1", "Store card", "$250.00", "12%", "$100.00", "Feb 2025"}));
    QCOMPARE(row(debts, 2), (QStringList{"2", "Car loan", "$600.00", "6%", "$100.00", "Mar 2025"}));

    // Month by month: the loans' rows come first, then the cards'.
    const TStringGrid* months = grid("grdPPMonthly");
    QCOMPARE(months->rowCount(), 4);
    QCOMPARE(row(months, 0), (QStringList{"Month", "Car loan", "Store card", "Total Owed"}));
    QCOMPARE(row(months, 1), (QStringList{"Jan 2025", "$100.00", "$200.00", "$555.50"}));
    QCOMPARE(row(months, 2), (QStringList{"Feb 2025", "$246.97", "$53.03", "$258.55"}));
    QCOMPARE(row(months, 3), (QStringList{"Mar 2025", "$259.84", "", "$0.00"}));
}

void TestPayoffPlan::rateZeroAndNeverPaysOff()
{
    // 1,200.00 at 0 % with 100.00 a month: twelve payments, no interest.
    twoDebts({"", 0, 0, 0}, {"Interest-free", 1200, 0, 100});
    planWith(QStringLiteral("100"), QStringLiteral("Jan"), QStringLiteral("2025"), 1);
    QCOMPARE(column(grid("grdPPComparison"), 2), (QStringList{"Dec 2025", "12", "$0.00", "$1,200.00", "$0.00", "0"}));
    QCOMPARE(grid("grdPPMonthly")->rowCount(), 13);

    // 10,000.00 at 24 % costs 200.00 a month: 150.00 never pays it off. The
    // page says so at once, with no plan to show (the plan stops as soon as
    // it cannot end, rather than running out its hundred years).
    twoDebts({"", 0, 0, 0}, {"Store card", 10000, 24, 150});
    planWith(QStringLiteral("150"), QStringLiteral("Jan"), QStringLiteral("2025"), 0);
    QCOMPARE(label("lblPPMessage"), payoffplan::neverText());
    QCOMPARE(column(grid("grdPPComparison"), 1), (QStringList{"Never", "Never", "", "", "", ""}));
    QVERIFY(test::dialogs().messages.isEmpty());
    QVERIFY(!page().plans().snowball.paidOff);
}

void TestPayoffPlan::refusedAmountIsSaid()
{
    // No debts at all: the page says so, and asks nothing.
    enterPlan();
    QVERIFY(label("lblPPMessage").startsWith(QStringLiteral("There are no debts to plan.")));
    QVERIFY(test::dialogs().messages.isEmpty());

    sampleTallies();
    enterPlan();
    fx().typeAndLeave(QStringLiteral("edtPPMonthlyAmount"), QStringLiteral("3660.78"));
    const QString refusal = QStringLiteral("The monthly amount must be at least $3,660.79, the sum of your debts' "
                                           "monthly payments.");
    QCOMPARE(test::dialogs().messages, QStringList{refusal});
    QCOMPARE(label("lblPPMessage"), refusal);
    QCOMPARE(column(grid("grdPPComparison"), 2), QStringList(6, QString()));
    QCOMPARE(grid("grdPPMonthly")->rowCount(), 1);
    QCOMPARE(column(grid("grdPPDebts"), 5), QStringList(6, QString()));

    fx().activate();
    test::dialogs().clear();
    fx().typeAndLeave(QStringLiteral("edtPPMonthlyAmount"), QStringLiteral("3660.79"));
    QVERIFY(test::dialogs().messages.isEmpty());
    QVERIFY(label("lblPPMessage").startsWith(QStringLiteral("Debt-free in ")));
}

// The debts are read from the tallies afresh on every entry.
void TestPayoffPlan::talliesFeedThePage()
{
    const auto creditors = [this] {
        QStringList names;
        for (const payoffplan::Debt& d : page().planInputs().debts)
            names << QString::fromStdString(d.creditor);
        return names;
    };
    sampleTallies();
    enterPlan();
    QCOMPARE(creditors(), (QStringList{"Lender 1", "Lender 2", "Lender 3", "Lender 4", "Credit Card 1", "Credit Card 2"}));
    QCOMPARE(label("lblPPPaymentsSum"), QStringLiteral("Your debts' own payments: $3,660.79 a month"));

    go(QStringLiteral("btnTallyYourCreditCardDebt"));
    fx().typeAndLeave(QStringLiteral("edtTCBalance2"), QStringLiteral("5000"));
    go(QStringLiteral("btnTCPayoffPlan"));
    QCOMPARE(page().planInputs().debts.at(5).balance, payoffplan::Cents(5000'00));
    QVERIFY(column(grid("grdPPDebts"), 2).contains(QStringLiteral("$5,000.00")));
    // 177,375.80 of loans and 19,000.00 of cards.
    payoffplan::Cents owed = 0;
    for (const payoffplan::Debt& d : page().planInputs().debts)
        owed += d.balance;
    QCOMPARE(owed, payoffplan::Cents(196'375'80));

    // A loan paid down to nothing leaves the plan, its payment with it.
    go(QStringLiteral("btnTallyYourLoanDebt"));
    fx().typeAndLeave(QStringLiteral("edtTDCurrentBalance4"), QStringLiteral("0"));
    go(QStringLiteral("btnTDPayoffPlan"));
    QCOMPARE(creditors(), (QStringList{"Lender 1", "Lender 2", "Lender 3", "Credit Card 1", "Credit Card 2"}));
    QVERIFY(!column(grid("grdPPDebts"), 1).contains(QStringLiteral("Lender 4")));
    QCOMPARE(label("lblPPPaymentsSum"), QStringLiteral("Your debts' own payments: $3,547.02 a month"));
}

void TestPayoffPlan::ordersAndTheUsersOwnOrder()
{
    sampleTallies();
    planWith(QStringLiteral("4000"), QStringLiteral("Jan"), QStringLiteral("2025"), 0);
    auto* order = fx().field<TRadioGroup>(QStringLiteral("rgPPOrder"));
    auto* up = fx().field<QPushButton>(QStringLiteral("btnPPMoveUp"));
    // Snowball: smallest balance first; avalanche: highest rate first.
    QCOMPARE(column(grid("grdPPDebts"), 1),
             (QStringList{"Lender 4", "Credit Card 2", "Credit Card 1", "Lender 3", "Lender 2", "Lender 1"}));
    QVERIFY(!up->isEnabled());
    fx().click(QStringLiteral("rgPPOrderItem1"));
    QCOMPARE(order->itemIndex(), 1);
    QCOMPARE(column(grid("grdPPDebts"), 1),
             (QStringList{"Credit Card 2", "Credit Card 1", "Lender 4", "Lender 3", "Lender 2", "Lender 1"}));
    QCOMPARE(grid("grdPPComparison")->cells().cellColor(2, 1).isValid(), true);
    QCOMPARE(grid("grdPPComparison")->cells().cellColor(1, 1).isValid(), false);
    QVERIFY(page().plans().snowball.totalInterest != page().plans().avalanche.totalInterest);

    // My own order starts as the tallies' order; Move Up ranks a debt
    // sooner, and the order is kept by tally row.
    fx().click(QStringLiteral("rgPPOrderItem2"));
    QVERIFY(up->isEnabled());
    TStringGrid* debts = grid("grdPPDebts");
    QCOMPARE(column(debts, 1),
             (QStringList{"Lender 1", "Lender 2", "Lender 3", "Lender 4", "Credit Card 1", "Credit Card 2"}));
    debts->selectCell(1, 6);
    fx().click(QStringLiteral("btnPPMoveUp"));
    fx().click(QStringLiteral("btnPPMoveUp"));
    QCOMPARE(debts->selectedRow(), 4);
    QCOMPARE(column(debts, 1),
             (QStringList{"Lender 1", "Lender 2", "Lender 3", "Credit Card 2", "Lender 4", "Credit Card 1"}));
    QCOMPARE(controls::text(fx().field<QWidget>(QStringLiteral("edtPPCustomOrder"))), QStringLiteral("L1 L2 L3 C2 L4 C1"));
    fx().click(QStringLiteral("btnPPMoveDown"));
    QCOMPARE(debts->cell(1, 5), QStringLiteral("Credit Card 2"));
    // The comparison's third column is that order's plan.
    QCOMPARE(page().plans().custom.order, (std::vector<int>{0, 1, 2, 3, 5, 4}));
    QCOMPARE(grid("grdPPComparison")->cell(3, 2), QString::number(page().plans().custom.months));
}

void TestPayoffPlan::resetToZeroAndSamples()
{
    sampleTallies();
    enterPlan();
    go(QStringLiteral("mnuResetSamples"));
    const AppState& s = window().state();
    QCOMPARE(controls::text(fx().field<QWidget>(QStringLiteral("edtPPMonthlyAmount"))), QStringLiteral("4,000.00"));
    QCOMPARE(fx().field<TRadioGroup>(QStringLiteral("rgPPOrder"))->itemIndex(), 1);
    QCOMPARE(fx().field<QComboBox>(QStringLiteral("cbPPStartMonth"))->currentText(), s.TodayMonthShort);
    QCOMPARE(controls::fieldWholeValue(fx().field<QWidget>(QStringLiteral("edtPPStartYear"))), s.TodayYear);
    // 3,660.79 of own payments and 339.21 more each month.
    QCOMPARE(page().planInputs().monthlyAmount, payoffplan::Cents(4000'00));
    QVERIFY(label("lblPPMessage").startsWith(QStringLiteral("Debt-free in ")));
    QVERIFY(s.UseSampleValues);

    go(QStringLiteral("mnuResetThisZero"));
    QCOMPARE(controls::text(fx().field<QWidget>(QStringLiteral("edtPPMonthlyAmount"))), QStringLiteral("0.00"));
    QCOMPARE(fx().field<TRadioGroup>(QStringLiteral("rgPPOrder"))->itemIndex(), 0);
    QCOMPARE(label("lblPPMessage"), payoffplan::refusalText(payoffplan::Refusal::BelowPayments, page().planInputs()));
    QVERIFY(test::dialogs().messages.isEmpty()); // a reset asks nothing
    QVERIFY(!s.UseSampleValues);
}

// ------------------------------------------------------------ keeping it

void TestPayoffPlan::settingsSurviveARestart()
{
    // A first start: this month, no amount.
    const QDate today = QDate::currentDate();
    enterPlan();
    QCOMPARE(fx().field<QComboBox>(QStringLiteral("cbPPStartMonth"))->currentIndex(), today.month() - 1);
    QCOMPARE(page().planInputs().start.year, today.year());

    sampleTallies();
    planWith(QStringLiteral("3900.5"), QStringLiteral("Mar"), QStringLiteral("2030"), 2);
    grid("grdPPDebts")->selectCell(1, 6);
    go(QStringLiteral("btnPPMoveUp"));
    window().close();
    fixture_.reset();
    fixture_ = std::make_unique<MainWindowFixture>();

    QCOMPARE(controls::text(fx().field<QWidget>(QStringLiteral("edtPPMonthlyAmount"))), QStringLiteral("3,900.50"));
    QCOMPARE(fx().field<QComboBox>(QStringLiteral("cbPPStartMonth"))->currentText(), QStringLiteral("Mar"));
    QCOMPARE(controls::text(fx().field<QWidget>(QStringLiteral("edtPPStartYear"))), QStringLiteral("2030"));
    QCOMPARE(fx().field<TRadioGroup>(QStringLiteral("rgPPOrder"))->itemIndex(), 2);
    enterPlan();
    QCOMPARE(column(grid("grdPPDebts"), 1),
             (QStringList{"Lender 1", "Lender 2", "Lender 3", "Lender 4", "Credit Card 2", "Credit Card 1"}));
    QCOMPARE(grid("grdPPMonthly")->cell(0, 1), QStringLiteral("Mar 2030"));

    // Values that are none: the page shows what it would take by default.
    fixture_.reset();
    const QString ini = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                            .filePath(QStringLiteral("Larkspan/larkspan.ini"));
    textfiles::writeAll(ini, "[PayoffPlan]\r\nMonthlyAmount=lots\r\nStartMonth=Foo\r\nStartYear=abc\r\nOrder=7\r\n");
    fixture_ = std::make_unique<MainWindowFixture>();
    enterPlan();
    QCOMPARE(controls::text(fx().field<QWidget>(QStringLiteral("edtPPMonthlyAmount"))), QStringLiteral("0.00"));
    QCOMPARE(fx().field<QComboBox>(QStringLiteral("cbPPStartMonth"))->currentIndex(), today.month() - 1);
    QCOMPARE(page().planInputs().start.year, today.year());
    QCOMPARE(fx().field<TRadioGroup>(QStringLiteral("rgPPOrder"))->itemIndex(), 0);
    QVERIFY(fx().field<QRadioButton>(QStringLiteral("rgPPOrderItem0"))->isChecked());
}

void TestPayoffPlan::calculationFileWithAndWithoutThePage()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("plan.lkp"));
    // A schedule in the grid, so that the file has rows after its 304 lines.
    go(QStringLiteral("btnCompareConsolidationLoans"));
    go(QStringLiteral("mnuResetSamples"));
    window().state().ClickedColumn = 5;
    window().state().ClickedRow = 8;
    window().loanCalculatorPage()->grdMGDblClick();
    sampleTallies();
    planWith(QStringLiteral("3900.5"), QStringLiteral("Mar"), QStringLiteral("2030"), 1);
    test::dialogs().fileAnswers << path;
    SaveCalculationFile(window());

    QStringList lines = textfiles::decode(textfiles::readAll(path)).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.takeLast(), QString()); // the last line's break
    const CalcFileContents saved = decodeCalcFile(textfiles::readAll(path));
    QVERIFY(saved.scheduleRows.size() > 0);
    const qsizetype schedule = saved.scheduleRows.size();
    QCOMPARE(lines.size(), 304 + schedule + 5);
    QCOMPARE(lines.mid(304 + schedule),
             (QStringList{" PayoffPlan MonthlyAmount $0 $0 $0 $0 $0 3900.5", " PayoffPlan StartMonth $0 $0 $0 $0 $0 Mar",
                          " PayoffPlan StartYear $0 $0 $0 $0 $0 2030", " PayoffPlan Order $0 $0 $0 $0 $0 1",
                          " PayoffPlan CustomOrder $0 $0 $0 $0 $0 "}));

    // With the page's values: they come back.
    planWith(QStringLiteral("5000"), QStringLiteral("Jul"), QStringLiteral("2031"), 0);
    test::dialogs().fileAnswers << path;
    OpenCalculationFile(window());
    QCOMPARE(controls::text(fx().field<QWidget>(QStringLiteral("edtPPMonthlyAmount"))), QStringLiteral("3,900.50"));
    QCOMPARE(fx().field<QComboBox>(QStringLiteral("cbPPStartMonth"))->currentText(), QStringLiteral("Mar"));
    QCOMPARE(fx().field<TRadioGroup>(QStringLiteral("rgPPOrder"))->itemIndex(), 1);
    QCOMPARE(page().planInputs().start, (payoffplan::MonthYear{2030, 3}));
    QCOMPARE(gatherCalcFile(window()).scheduleRows, saved.scheduleRows);

    // Without them (a file of before): the page takes its defaults, the
    // rest of the file opens as ever.
    const QString older = folder.filePath(QStringLiteral("older.lkp"));
    textfiles::writeAll(older, textfiles::encode(lines.mid(0, 304 + schedule).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    test::dialogs().fileAnswers << older;
    OpenCalculationFile(window());
    QVERIFY(test::dialogs().messages.isEmpty());
    QCOMPARE(window().state().CurrentFileName, older);
    QCOMPARE(controls::text(fx().field<QWidget>(QStringLiteral("edtPPMonthlyAmount"))), QStringLiteral("0.00"));
    QCOMPARE(fx().field<TRadioGroup>(QStringLiteral("rgPPOrder"))->itemIndex(), 0);
    QCOMPARE(page().planInputs().start.month, QDate::currentDate().month());
    QCOMPARE(gatherCalcFile(window()).scheduleRows, saved.scheduleRows);

    // An older Larkspan takes the page's lines for schedule rows: with no
    // payment number and amounts of 0 they change nothing and raise nothing.
    QVector<QStringList> asRows = saved.scheduleRows;
    for (const QString& line : lines.mid(304 + schedule))
        asRows << scheduleRowCells(line);
    applyCalcFile(window(), checkCalcValues(saved.values), asRows);
    for (CalculatorPage* p : window().pages())
        p->calculationFileOpened();
    QVERIFY(test::dialogs().messages.isEmpty());
    QCOMPARE(gatherCalcFile(window()).scheduleRows, saved.scheduleRows);
}

void TestPayoffPlan::reportPrintsThePlan()
{
    if (test::pdf::toolsMissing())
        QSKIP("the poppler tools are not installed");
    sampleTallies();
    planWith(QStringLiteral("4000"), QStringLiteral("Jan"), QStringLiteral("2025"), 1);
    QTemporaryDir folder;
    const QString file = test::printToPdf(fx(), folder);
    QCOMPARE(test::dialogs().previews, QStringList{QStringLiteral("frxPayoffPlan")});
    QVERIFY(!file.isEmpty());

    const TStringGrid* comparison = grid("grdPPComparison");
    const TStringGrid* months = grid("grdPPMonthly");
    const QString first = test::pdf::text(file, 1, 1).simplified();
    const QStringList onFirstPage = {
        QStringLiteral("Plan Your Way Out of Debt"), QStringLiteral("Each month, toward all your debts: $4,000.00"),
        QStringLiteral("First payment in: Jan 2025"), QStringLiteral("Avalanche — highest rate first"),
        label("lblPPMessage").simplified(), comparison->cell(2, 3), comparison->cell(4, 1), QStringLiteral("Interest saved"),
        // The chart: its title and legend.
        QStringLiteral("What You Still Owe"), QStringLiteral("Own payments only"),
        QStringLiteral("Credit Card 2"), QStringLiteral("Paid Off")};
    for (const QString& text : onFirstPage)
        QVERIFY2(first.contains(text), qPrintable(QStringLiteral("\"%1\" missing from:\n%2").arg(text, first)));
    // The month-by-month grid from the second page on, to its last month.
    const QString rest = test::pdf::text(file, 2).simplified();
    QVERIFY(rest.contains(QStringLiteral("Month Lender 1 Lender 2")));
    QVERIFY(rest.contains(months->cell(0, months->rowCount() - 1) + QLatin1Char(' ')));
    QVERIFY(!first.contains(QStringLiteral("Total Owed")));

    // Exported without the preview, the same report.
    const QString exported = folder.filePath(QStringLiteral("export.pdf"));
    QString error;
    QVERIFY2(ExportReportPdf(window(), exported, &error), qPrintable(error));
    QCOMPARE(test::pdf::pageCount(exported), test::pdf::pageCount(file));
}

// The chart shows a line per order and the dashed baseline, on the
// control's own base colour, in the dark palette on a dark window.
void TestPayoffPlan::chartFollowsTheWindowColours()
{
    sampleTallies();
    planWith(QStringLiteral("4000"), QStringLiteral("Jan"), QStringLiteral("2025"), 1);
    auto* view = fx().field<TChartView>(QStringLiteral("pnlPPChart"));
    QCOMPARE(view->chart().lines.size(), std::size_t(4));
    QVERIFY(view->chart().lines.back().dashed);
    QCOMPARE(view->chartPalette().series, chart::Palette::light().series);

    QPalette dark = view->palette();
    dark.setColor(QPalette::Base, QColor(0x20, 0x22, 0x26));
    view->setPalette(dark);
    QCOMPARE(view->chartPalette().series, chart::Palette::dark().series);
    QCOMPARE(view->chartPalette().background, QColor(0x20, 0x22, 0x26));
    fx().field<QTabWidget>(QStringLiteral("nbkPayoffPlan"))->setCurrentIndex(0);
    const QImage picture = view->grab().toImage();
    QCOMPARE(picture.pixelColor(3, 3), QColor(0x20, 0x22, 0x26));
}

LARKSPAN_TEST_MAIN(TestPayoffPlan)
#include "tst_payoffplan.moc"
