// Tables to spreadsheets through the real window: every kind of grid copies
// its selection, or the whole table, with Ctrl+C and with its own
// right-click menu; "Export Table as CSV ..." writes the page's table,
// which reads back with its amounts as plain numbers (negative ones, a
// creditor's name with a comma and a quote, a schedule of 9999 payments);
// the menu item follows the page; an existing file is replaced only after a
// Yes, and a failure is said, never claimed as done.

#include "support/Fixtures.h"
#include "support/Schedules.h"
#include "support/TestMain.h"

#include "kit/ControlValues.h"
#include "kit/amounts/Regional.h"
#include "kit/StringGrid.h"
#include "kit/tabletext/TableText.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using namespace larkspan;
using tabletext::Table;

namespace {

using Setup = std::function<void(test::MainWindowFixture&)>;

void loanSpreadWithNegativeAmounts(test::MainWindowFixture& fx)
{
    // Loan amounts step by $1,000 around $2,000: the top rows borrow less
    // than nothing.
    test::setUpCalculator(fx, 0, {{"rgLoan", "3"}, {"edtLoan", "2000"}, {"edtInterest", "8.75"}, {"edtTerm", "60"}});
}

void savingsPlan(test::MainWindowFixture& fx)
{
    fx.click(QStringLiteral("btnExploreASavingsPlan"));
}

void monthlySchedule(test::MainWindowFixture& fx)
{
    test::openSampleSchedule(fx, QStringLiteral("Jan"));
}

void annualSchedule(test::MainWindowFixture& fx)
{
    monthlySchedule(fx);
    fx.click(QStringLiteral("btnAnnualMonthly"));
}

void scheduleChart(test::MainWindowFixture& fx)
{
    monthlySchedule(fx);
    fx.click(QStringLiteral("btnAmortizationChart"));
}

// Two debts whose names a CSV file must quote or keep from being read as a
// formula.
void payoffPlan(test::MainWindowFixture& fx, const QString& tab)
{
    writeValues(&fx.window(), {{QStringLiteral("edtTDCreditor1"), QStringLiteral("Smith, \"Ace\" Loans")},
                               {QStringLiteral("edtTDCurrentBalance1"), 2500.0},
                               {QStringLiteral("edtTDIR1"), 18.0},
                               {QStringLiteral("edtTDPayment1"), 50.0},
                               {QStringLiteral("edtTCAccount1"), QStringLiteral("-Visa")},
                               {QStringLiteral("edtTCBalance1"), 900.0},
                               {QStringLiteral("edtTCIR1"), 21.5},
                               {QStringLiteral("edtTCMinimumPayment1"), 25.0}});
    fx.click(QStringLiteral("btnPayoffPlan"));
    fx.typeAndLeave(QStringLiteral("edtPPMonthlyAmount"), QStringLiteral("300"));
    auto* tabs = fx.field<QTabWidget>(QStringLiteral("nbkPayoffPlan"));
    tabs->setCurrentWidget(fx.field<QWidget>(tab));
}

QStringList rowOf(const TStringGrid* grid, int row)
{
    QStringList out;
    for (int c = 0; c < grid->colCount(); ++c)
        out << grid->cell(c, row);
    return out;
}

// The grid's rows `first`..`last` (0: the heading row), the columns given
// (all when empty), as tab-separated lines of the cells without the blanks
// that pad them.
QString linesOf(const TStringGrid* grid, int first, int last, const QList<int>& columns = {})
{
    QString out;
    for (int r = first; r <= last; ++r) {
        QStringList cells;
        QStringList row = rowOf(grid, r);
        for (QString& cell : row)
            cell = cell.trimmed();
        if (columns.isEmpty())
            cells = row;
        else
            for (const int c : columns)
                cells << row.at(c);
        out += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return out;
}

QString clipboard()
{
    return QGuiApplication::clipboard()->text();
}

// Chooses an item of the grid's right-click menu.
void rightClickChoose(TStringGrid* grid, const QString& action)
{
    const QPoint at = grid->viewport()->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid->viewport(), &event);
    // The one open now (a closed one waits to be deleted).
    QMenu* menu = nullptr;
    for (QMenu* m : grid->findChildren<QMenu*>(QStringLiteral("mnuGridCopy")))
        if (m->isVisible())
            menu = m;
    QVERIFY(menu);
    QAction* item = nullptr;
    for (QAction* a : menu->actions())
        if (a->objectName() == action)
            item = a;
    QVERIFY(item);
    item->trigger();
    menu->close();
}

Table readCsv(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return {};
    return tabletext::parseCsv(QString::fromUtf8(bytes));
}

} // namespace

Q_DECLARE_METATYPE(Setup)

class TestTableExport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        test::dialogs().clear();
        QGuiApplication::clipboard()->clear();
        fx_ = std::make_unique<test::MainWindowFixture>();
    }
    void cleanup() { fx_.reset(); }

    void copySelectionAndWholeTable_data();
    void copySelectionAndWholeTable();
    void exportEachPagesTable_data();
    void exportEachPagesTable();
    void exportOf9999Payments();
    void exportUnderOtherConventions();
    void menuItemFollowsThePage_data();
    void menuItemFollowsThePage();
    void replaceOnlyAfterYesAndSayFailures();

private:
    test::MainWindowFixture& fx() { return *fx_; }
    TfrmMain& window() { return fx_->window(); }

    std::unique_ptr<test::MainWindowFixture> fx_;
    QTemporaryDir folder_;
};

// Each kind of grid: cells or whole rows, with or without a heading column.
// `first`..`last` and `columns` are the block selected; a grid that selects
// whole rows copies them with their heading cell.
void TestTableExport::copySelectionAndWholeTable_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QList<int>>("columns");
    QTest::newRow("loan spread: cells, heading column")
        << Setup(loanSpreadWithNegativeAmounts) << "grdMG" << 2 << 4 << QList<int>{3, 4};
    QTest::newRow("savings table: cells, heading column") << Setup(savingsPlan) << "grdFV" << 1 << 1 << QList<int>{2};
    QTest::newRow("monthly schedule: rows") << Setup(monthlySchedule) << "grdMonthlyAmortization" << 3 << 5
                                            << QList<int>{0, 1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("annual schedule: rows") << Setup(annualSchedule) << "grdAnnualAmortization" << 5 << 5
                                           << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("payoff plan: rows, heading column")
        << Setup([](test::MainWindowFixture& f) { payoffPlan(f, QStringLiteral("tabPPMonths")); }) << "grdPPMonthly" << 2
        << 3 << QList<int>{0, 1, 2, 3};
}

void TestTableExport::copySelectionAndWholeTable()
{
    QFETCH(Setup, setup);
    QFETCH(QString, grid);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QList<int>, columns);
    setup(fx());
    auto* g = fx().field<TStringGrid>(grid);
    QVERIFY(g->isVisible());
    QVERIFY(g->rowCount() > last);
    const QString whole = linesOf(g, 0, g->rowCount() - 1);

    // Nothing selected: the whole table, heading row first.
    g->clearSelection();
    g->setFocus();
    QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard(), whole);
    QGuiApplication::clipboard()->clear();
    rightClickChoose(g, QStringLiteral("actCopy"));
    QCOMPARE(clipboard(), whole);

    // A block: its cells only, by either way.
    const bool rows = g->selectionBehavior() == QAbstractItemView::SelectRows;
    QItemSelection block(g->model()->index(first, rows ? 0 : columns.first()),
                         g->model()->index(last, rows ? g->colCount() - 1 : columns.last()));
    g->selectionModel()->select(block, QItemSelectionModel::ClearAndSelect);
    const QString part = linesOf(g, first, last, columns);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard(), part);
    QGuiApplication::clipboard()->clear();
    rightClickChoose(g, QStringLiteral("actCopy"));
    QCOMPARE(clipboard(), part);
    // "Copy Whole Table" whatever is selected; the page's own menu stays shut.
    rightClickChoose(g, QStringLiteral("actCopyTable"));
    QCOMPARE(clipboard(), whole);
    QVERIFY(!fx().field<QMenu>(QStringLiteral("MnuPopup"))->isVisible());
}

// Each page's table through the menu item and back: the heading row as
// text, the named cells as the plain numbers or texts given.
void TestTableExport::exportEachPagesTable_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("suggested");
    QTest::addColumn<QList<QPair<QPoint, QString>>>("cells"); // (column, row of the file)
    using Cells = QList<QPair<QPoint, QString>>;
    QTest::newRow("loan spread, negative amounts")
        << Setup(loanSpreadWithNegativeAmounts) << "grdMG" << "Loan Spread Table"
        << Cells{{{0, 1}, "-5000"}, {{0, 8}, "2000"}, {{5, 8}, "41.27"}};
    QTest::newRow("savings table") << Setup(savingsPlan) << "grdFV" << "Savings Plan Table" << Cells{};
    QTest::newRow("monthly schedule") << Setup(monthlySchedule) << "grdMonthlyAmortization"
                                      << "Monthly Amortization Schedule"
                                      << Cells{{{0, 1}, "1"}, {{1, 1}, "Jan 2009"}, {{2, 1}, "667.28"},
                                               {{3, 1}, "364.58"}, {{6, 1}, "0.00"}, {{7, 1}, "49332.72"},
                                               {{7, 60}, "0.12"}};
    QTest::newRow("annual schedule") << Setup(annualSchedule) << "grdAnnualAmortization"
                                     << "Annual Amortization Schedule"
                                     << Cells{{{1, 1}, "Jan - Dec 2009"}, {{1, 5}, "Jan - Dec 2013"}};
    QTest::newRow("the chart's schedule") << Setup(scheduleChart) << "grdMonthlyAmortization"
                                          << "Monthly Amortization Schedule" << Cells{{{1, 60}, "Dec 2013"}};
    QTest::newRow("payoff plan by month, awkward names")
        << Setup([](test::MainWindowFixture& f) { payoffPlan(f, QStringLiteral("tabPPMonths")); }) << "grdPPMonthly"
        << "Payoff Plan by Month"
        << Cells{{{1, 0}, "Smith, \"Ace\" Loans"}, {{2, 0}, "'-Visa"}};
    QTest::newRow("payoff plan's debts, awkward names")
        << Setup([](test::MainWindowFixture& f) { payoffPlan(f, QStringLiteral("tabPPDebts")); }) << "grdPPDebts"
        << "Payoff Plan Debts" << Cells{{{2, 1}, "900.00"}, {{3, 1}, "21.5"}};
}

void TestTableExport::exportEachPagesTable()
{
    QFETCH(Setup, setup);
    QFETCH(QString, grid);
    QFETCH(QString, suggested);
    using Cells = QList<QPair<QPoint, QString>>;
    QFETCH(Cells, cells);
    setup(fx());
    const auto* g = fx().field<TStringGrid>(grid);
    const QString path = folder_.filePath(grid + QStringLiteral(".csv"));
    test::dialogs().fileAnswers.enqueue(folder_.filePath(grid)); // ".csv" is added
    fx().click(QStringLiteral("mnuFileExportCsv"));
    QCOMPARE(test::dialogs().fileDialogTitles, QStringList{QStringLiteral("Export Table as CSV")});
    QCOMPARE(test::dialogs().savePathsOffered, QStringList{suggested + QStringLiteral(".csv")});
    QVERIFY2(test::dialogs().messages.isEmpty(), qPrintable(test::dialogs().messages.join(QLatin1Char('\n'))));

    const Table back = readCsv(path);
    QCOMPARE(back.size(), g->rowCount());
    for (int r = 0; r < back.size(); ++r)
        QCOMPARE(back[r].size(), g->colCount());
    // Every cell is the grid's text (kept from being read as a formula), or
    // the number it shows.
    for (int r = 1; r < back.size(); ++r)
        for (int c = 0; c < g->colCount(); ++c) {
            const QString shown = g->cell(c, r).trimmed();
            const QString written = back[r][c];
            if (written == shown || written == QLatin1Char('\'') + shown)
                continue;
            bool isNumber = false;
            written.toDouble(&isNumber);
            QVERIFY2(isNumber && !written.contains(QLatin1Char(',')),
                     qPrintable(QStringLiteral("row %1 column %2: %3 for %4").arg(r).arg(c).arg(written, shown)));
        }
    for (const auto& [at, text] : cells)
        QCOMPARE(back.value(at.y()).value(at.x()), text);
    // The creditor's name keeps its comma and quote in the grid's heading
    // row and list alike.
    if (grid == QLatin1String("grdPPDebts"))
        QCOMPARE(back[2][1], QStringLiteral("Smith, \"Ace\" Loans"));
}

// The longest schedule the page builds: every payment, in order, with its
// balance as a plain number.
void TestTableExport::exportOf9999Payments()
{
    test::openSchedule(fx(), QStringLiteral("Jan"), QStringLiteral("100000"), QStringLiteral("5"), QStringLiteral("9999"));
    const auto* monthly = fx().field<TStringGrid>(QStringLiteral("grdMonthlyAmortization"));
    QCOMPARE(monthly->rowCount(), 10000);
    const QString path = folder_.filePath(QStringLiteral("long.csv"));
    test::dialogs().fileAnswers.enqueue(path);
    fx().click(QStringLiteral("mnuFileExportCsv"));
    const Table back = readCsv(path);
    QCOMPARE(back.size(), 10000);
    QCOMPARE(back[0], rowOf(monthly, 0));
    for (int r = 1; r < back.size(); ++r)
        if (back[r][0] != QString::number(r))
            QFAIL(qPrintable(QStringLiteral("row %1 reads %2").arg(r).arg(back[r][0])));
    QCOMPARE(back[9999][1], monthly->cell(1, 9999));
    QVERIFY(!back[9999][7].contains(QLatin1Char('$')));
}

// Amounts written as "49.332,72 €" are read with the conventions they were
// written in.
void TestTableExport::exportUnderOtherConventions()
{
    const RegionalConventions saved = RegionalConventions::current();
    RegionalConventions european;
    european.currencySymbol = QStringLiteral("€");
    european.positivePattern = QStringLiteral("n ¤");
    european.negativePattern = QStringLiteral("-n ¤");
    european.decimalSeparator = QLatin1Char(',');
    european.thousandsSeparator = QLatin1Char('.');
    monthlySchedule(fx());
    RegionalConventions::setCurrent(european);
    fx().click(QStringLiteral("btnCalculate")); // the grids written again
    const auto* monthly = fx().field<TStringGrid>(QStringLiteral("grdMonthlyAmortization"));
    const QString path = folder_.filePath(QStringLiteral("european.csv"));
    test::dialogs().fileAnswers.enqueue(path);
    fx().click(QStringLiteral("mnuFileExportCsv"));
    RegionalConventions::setCurrent(saved);
    QCOMPARE(monthly->cell(7, 1), QStringLiteral("49.332,72 €"));
    const Table back = readCsv(path);
    QCOMPARE(back.value(1), (QStringList{"1", "Jan 2009", "667.28", "364.58", "667.28", "364.58", "0.00", "49332.72"}));
}

void TestTableExport::menuItemFollowsThePage_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("main menu") << QString() << false;
    QTest::newRow("net worth") << "btnDiscoverYourNetWorth" << false;
    QTest::newRow("loan debt") << "btnTallyYourLoanDebt" << false;
    QTest::newRow("loan spread") << "btnCompareConsolidationLoans" << true;
    QTest::newRow("savings plan") << "btnExploreASavingsPlan" << true;
    QTest::newRow("budget") << "btnCreateABudget" << false;
    QTest::newRow("payoff plan") << "btnPayoffPlan" << true;
}

void TestTableExport::menuItemFollowsThePage()
{
    QFETCH(QString, button);
    QFETCH(bool, enabled);
    if (!button.isEmpty())
        fx().click(button);
    auto* item = fx().field<QAction>(QStringLiteral("mnuFileExportCsv"));
    QCOMPARE(item->isEnabled(), enabled);
    QCOMPARE(item->text(), QStringLiteral("Export Table as CSV ..."));
    // Next to the PDF export in the File menu.
    const QList<QAction*> items = fx().field<QMenu>(QStringLiteral("MnuFile"))->actions();
    QCOMPARE(items.indexOf(item), items.indexOf(fx().field<QAction>(QStringLiteral("mnuFileExportPdf"))) + 1);
    // A disabled item does nothing even when triggered.
    fx().click(QStringLiteral("mnuFileExportCsv"));
    QCOMPARE(test::dialogs().fileDialogTitles.size(), enabled ? 1 : 0);
}

void TestTableExport::replaceOnlyAfterYesAndSayFailures()
{
    test::RecordingDialogs& d = test::dialogs();
    monthlySchedule(fx());
    const QString path = folder_.filePath(QStringLiteral("kept.csv"));
    QFile existing(path);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("kept");
    existing.close();
    const auto contents = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    d.fileAnswers.enqueue(path);
    d.yesNoAnswers.enqueue(false);
    fx().click(QStringLiteral("mnuFileExportCsv"));
    QCOMPARE(d.questions.size(), 1);
    QVERIFY(d.questions.front().contains(QStringLiteral("already exists")));
    QCOMPARE(contents(), QByteArray("kept"));

    d.fileAnswers.enqueue(path);
    d.yesNoAnswers.enqueue(true);
    fx().click(QStringLiteral("mnuFileExportCsv"));
    QVERIFY(contents().startsWith("\xEF\xBB\xBFPMT,Month,"));
    QVERIFY(d.messages.isEmpty());

    // A folder that is not there, and a folder in place of a file: said in
    // a box, nothing written, the folder untouched.
    const QString folderInTheWay = folder_.filePath(QStringLiteral("in the way.csv"));
    QVERIFY(QDir().mkpath(folderInTheWay));
    for (const QString& bad : {folder_.filePath(QStringLiteral("no/such/folder/x.csv")), folderInTheWay}) {
        d.messages.clear();
        d.fileAnswers.enqueue(bad);
        d.yesNoAnswers.enqueue(true);
        fx().click(QStringLiteral("mnuFileExportCsv"));
        QCOMPARE(d.messages.size(), 1);
        QVERIFY2(d.messages.front().startsWith(QStringLiteral("The table could not be written to ")),
                 qPrintable(d.messages.front()));
    }
    QVERIFY(QFileInfo(folderInTheWay).isDir());
    QVERIFY(!QFile::exists(folder_.filePath(QStringLiteral("no"))));
    QCOMPARE(contents().left(3), QByteArray("\xEF\xBB\xBF"));
}

LARKSPAN_TEST_MAIN(TestTableExport)
#include "tst_tableexport.moc"
