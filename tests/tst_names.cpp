// Every control name in every table of the program resolves to a control of
// the kind the table expects: a misspelt name fails here instead of losing a
// value silently in a file, a reset or a report.
#include "loantools/LoanCalculator.h"
#include "persistence/CalcFileTable.h"
#include "persistence/SettingsTable.h"
#include "reports/templates/ReportTemplates.h"
#include "kit/CalculatorPage.h"
#include "kit/ControlValues.h"
#include "kit/Pages.h"
#include "kit/RadioGroup.h"
#include "kit/ReportDeclaration.h"
#include "support/Fixtures.h"
#include "support/TestMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <set>

using namespace larkspan;

namespace {

// Whether `object` is of the kind a table binds it as.
bool isLineEdit(const QObject* o) { return qobject_cast<const QLineEdit*>(o); }
// qobject_cast yields null for a null pointer, so a name that findChild cannot resolve fails like
// a control of the wrong kind.
bool isLabel(const QObject* o) { return qobject_cast<const QLabel*>(o); }
bool isBox(const QObject* o) { return qobject_cast<const QComboBox*>(o); }
bool isTick(const QObject* o) { return qobject_cast<const QCheckBox*>(o); }
bool isGroup(const QObject* o) { return qobject_cast<const TRadioGroup*>(o); }
bool isDate(const QObject* o) { return qobject_cast<const QDateTimeEdit*>(o); }
// Matches by class name through the meta-object system and tests for null itself before calling
// inherits.
bool isGrid(const QObject* o) { return o && o->inherits("larkspan::TStringGrid"); }

using KindCheck = bool (*)(const QObject*);

// Returns null for State and None; callers skip those entries because no control kind is expected
// for them.
KindCheck checkFor(Binding binding)
{
    switch (binding) {
    case Binding::Field: return isLineEdit;
    case Binding::Label: return isLabel;
    case Binding::BoxText: return isBox;
    case Binding::Tick: return isTick;
    case Binding::ChosenItem: return isGroup;
    case Binding::DatePicker: return isDate;
    case Binding::State:
    case Binding::None: break;
    }
    return nullptr;
}

// FieldText and FieldWhole both bind line edits. Header, StateWhole and StateReal get no check and
// are skipped.
KindCheck checkFor(LineKind kind)
{
    switch (kind) {
    case LineKind::FieldText:
    case LineKind::FieldWhole: return isLineEdit;
    case LineKind::Label: return isLabel;
    case LineKind::BoxText: return isBox;
    case LineKind::Tick: return isTick;
    case LineKind::ChosenItem: return isGroup;
    case LineKind::Date: return isDate;
    case LineKind::Header:
    case LineKind::StateWhole:
    case LineKind::StateReal: break;
    }
    return nullptr;
}

} // namespace

class TestNames : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each test gets a fresh main window, so clicked buttons, changed radio items and added labels
    // do not carry into the next test.
    void init() { fx_ = std::make_unique<test::MainWindowFixture>(); }
    void cleanup() { fx_.reset(); }

    void settingsKeys()
    {
        for (const SettingsKey& k : settingsTable()) {
            const KindCheck check = checkFor(k.binding);
            if (!check)
                continue;
            // The failure text names the settings section, the key and the control it points at.
            QVERIFY2(check(window().findChild<QWidget*>(k.control)),
                     qPrintable(k.section + QLatin1Char('/') + k.key + QStringLiteral(" -> ") + k.control));
        }
    }

    void calculationFileLines()
    {
        const QVector<CalcLine>& table = calcFileTable();
        // The table must have exactly kCalcValueLines entries before each line's control is
        // checked.
        QCOMPARE(table.size(), kCalcValueLines);
        for (int i = 0; i < table.size(); ++i) {
            const KindCheck check = checkFor(table.at(i).kind);
            if (!check)
                continue;
            QVERIFY2(check(window().findChild<QWidget*>(table.at(i).control)),
                     qPrintable(QStringLiteral("line %1 -> %2").arg(i).arg(table.at(i).control)));
        }
        // The amortization grid is checked separately by name.
        QVERIFY(isGrid(window().findChild<QWidget*>(QStringLiteral("grdMonthlyAmortization"))));
    }

    void resetValueSets()
    {
        // Both reset choices of every page are checked. Each target must exist and accept the
        // value the reset would write into it.
        for (CalculatorPage* page : window().pages())
            for (const ResetChoice choice : {ResetChoice::Zero, ResetChoice::Samples})
                for (const ControlSetting& setting : page->resetValues(choice)) {
                    const QWidget* control = window().findChild<QWidget*>(setting.control);
                    QVERIFY2(control && controls::accepts(control, setting.value),
                             qPrintable(page->pageName() + QStringLiteral(" -> ") + setting.control));
                }
    }

    void loanCalculatorTables()
    {
        // Only existence is checked here, as any widget type.
        for (const QString& name : LoanCalculatorPage::tableControlNames())
            QVERIFY2(window().findChild<QWidget*>(name), qPrintable(name));
    }

    void pageTable()
    {
        const QList<CalculatorPage*> pages = window().pages();
        // Pages must match the table one to one and in the same order.
        QCOMPARE(pages.size(), static_cast<qsizetype>(larkspan::pageTable().size()));
        for (std::size_t i = 0; i < larkspan::pageTable().size(); ++i) {
            const PageInfo& p = larkspan::pageTable()[i];
            QCOMPARE(pages.at(static_cast<qsizetype>(i))->pageName(), QString(p.name));
            // Empty button and menu names are optional and skipped.
            if (!p.button.isEmpty())
                QVERIFY2(window().findChild<QAbstractButton*>(p.button), qPrintable(QString(p.button)));
            for (const QLatin1StringView item : {p.calculatorsItem, p.popItem, p.popCalcsItem})
                if (!item.isEmpty())
                    QVERIFY2(window().findChild<QAction*>(item), qPrintable(QString(item)));
        }
    }

    // Every report mapping of every page, in each state that changes it (the
    // chart's four compute choices, the schedule's three views): the template
    // exists and prints that page, every mapped object and picture is in it,
    // every source control reads in its format, and the grid is a grid the
    // template has a table for. Together the pages declare every report.
    void reportMappings()
    {
        // A set, so a template declared in several states counts once; its size is compared with
        // the report table at the end.
        std::set<QString> declared;
        for (CalculatorPage* page : window().pages()) {
            QList<ReportDeclaration> declarations;
            // Adds the page's current declaration, if it has one, after each state change.
            const auto take = [&] {
                if (const std::optional<ReportDeclaration> d = page->reportDeclaration())
                    declarations << *d;
            };
            if (page->pageName() == pages::CompareLoans) {
                auto* choice = page->findChild<TRadioGroup*>(QStringLiteral("rgCalculate"));
                for (int i = 0; i < choice->count(); ++i) {
                    // Changing the chosen item changes the page's state before its declaration is
                    // read again.
                    choice->setItemIndex(i);
                    take();
                }
            } else if (page->pageName() == pages::Amortization) {
                // Monthly, annual, then the chart.
                take();
                for (const char* button : {"btnAnnualMonthly", "btnAmortizationChart"}) {
                    // Each click switches the view, so the order decides which declaration is read
                    // in which state; the first read is taken before any click.
                    page->findChild<QPushButton*>(QLatin1String(button))->click();
                    take();
                }
            } else {
                take();
            }
            for (const ReportDeclaration& d : declarations) {
                const QString where = page->pageName() + QStringLiteral(" -> ") + d.templateName;
                const reports::ReportInfo* info = reports::reportByTemplateName(d.templateName);
                // QVERIFY2 returns on failure, so info is non-null when templateFor dereferences
                // it below.
                QVERIFY2(info && page->pageName() == QLatin1String(info->pageName), qPrintable(where));
                declared.insert(d.templateName);
                const reports::ReportTemplate t = reports::templateFor(info->id);
                for (const ReportItem& item : d.items) {
                    QVERIFY2(t.findText(item.object), qPrintable(where + QStringLiteral(": ") + item.object));
                    // Only items sourced from a control are read back; other kinds of source are
                    // not checked here.
                    if (const auto* source = std::get_if<SourceControl>(&item.source))
                        QVERIFY2(readReportSource(page->findChild<QWidget*>(source->objectName), item.format),
                                 qPrintable(where + QStringLiteral(": ") + item.object + QStringLiteral(" <- ") +
                                            source->objectName + QStringLiteral(" as ") + formatLabel(item.format)));
                }
                for (const ReportPicture& picture : d.pictures)
                    QVERIFY2(t.findPicture(picture.object), qPrintable(where + QStringLiteral(": ") + picture.object));
                // A grid control must be declared exactly when the template has a cross table.
                QCOMPARE(d.gridControl.isEmpty(), t.crossTable() == nullptr);
                if (!d.gridControl.isEmpty())
                    QVERIFY2(isGrid(page->findChild<QWidget*>(d.gridControl)), qPrintable(where));
            }
        }
        QCOMPARE(declared.size(), reports::reportTable().size());
    }

    // A name that resolves to nothing is refused loudly wherever the program
    // writes values by name.
    void unknownNameThrows()
    {
        const ShellServices& shell = window();
        // writeValues is called both with the shell services and with a pointer to the window, and
        // both forms must throw.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, writeValues(shell, {{QStringLiteral("edtNoSuchField"), 1.0}}));
        // Here the name is paired with a boolean rather than a number, and the call must also
        // throw.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, writeValues(shell, {{QStringLiteral("lblTDTotalDebt"), true}}));
        QVERIFY_THROWS_EXCEPTION(std::logic_error,
                                 writeValues(&window(), {{QStringLiteral("edtNoSuchField"), 1.0}}));
    }

    // The main window's table of names answers as findChild does, also for
    // a control made, renamed or deleted after the table was built, and for
    // a name that two controls carry.
    void registryAnswersAsFindChild()
    {
        TfrmMain& w = window();
        const auto same = [&](const QString& name) {
            // Compares both lookups against findChild: control() for widgets and named<QAction>
            // for actions.
            return w.control(name) == w.findChild<QWidget*>(name) && w.named<QAction>(name) == w.findChild<QAction*>(name);
        };
        for (const QString& name : {QStringLiteral("edtLoan"), QStringLiteral("mnuFileOpen"), QStringLiteral("btnPrint")})
            QVERIFY2(same(name), qPrintable(name));
        QVERIFY(w.named<QAction>(QStringLiteral("mnuFileOpen")));
        // named<T> filters by type, so an action's name finds no QLineEdit.
        QVERIFY(!w.named<QLineEdit>(QStringLiteral("mnuFileOpen")));

        // Created after the registry was built, under the page widget found through control().
        auto* later = new QLabel(w.control(QStringLiteral("pgCreateABudget")));
        later->setObjectName(QStringLiteral("lblMadeLater"));
        QCOMPARE(w.control(QStringLiteral("lblMadeLater")), later);
        later->setObjectName(QStringLiteral("lblRenamed"));
        // After renaming, the old name must resolve to nothing.
        QVERIFY(!w.control(QStringLiteral("lblMadeLater")));
        QCOMPARE(w.control(QStringLiteral("lblRenamed")), later);
        auto* twin = new QLabel(w.control(QStringLiteral("pgMenu")));
        twin->setObjectName(QStringLiteral("lblRenamed"));
        // With two widgets named alike, the registry must pick the same one that findChild picks.
        QVERIFY(same(QStringLiteral("lblRenamed")));
        delete later;
        // Deleting one twin leaves the other reachable by the shared name.
        QCOMPARE(w.control(QStringLiteral("lblRenamed")), twin);
        delete twin;
        QVERIFY(!w.control(QStringLiteral("lblRenamed")));
    }

private:
    // fx_ is created in init() and released in cleanup(), so this is valid only while a test
    // function runs.
    TfrmMain& window() { return fx_->window(); }
    std::unique_ptr<test::MainWindowFixture> fx_;
};

LARKSPAN_TEST_MAIN(TestNames)
#include "tst_names.moc"
