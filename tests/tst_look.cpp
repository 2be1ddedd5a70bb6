// How the pages look and how the keyboard walks them: every text readable
// on what it is drawn on in a light and a dark palette, disabled fields
// that look disabled, one Tab stop per radio group, grid and date picker,
// message texts with single line breaks, and tool pictures drawn for the
// screen's scale.
#include "kit/Application.h"
#include "kit/CalculatorPage.h"
#include "kit/DatePicker.h"
#include "kit/Dialogs.h"
#include "kit/EditField.h"
#include "kit/RadioGroup.h"
#include "kit/StringGrid.h"
#include "kit/Theme.h"
#include "support/Fixtures.h"
#include "support/TestMain.h"

#include "shell/Main.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

using namespace larkspan;

class TestLook : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void themeColourPairs_data();
    void themeColourPairs();
    void everyTextReadsOnItsBackground_data();
    void everyTextReadsOnItsBackground();
    void disabledFieldsLookDisabled();
    void tabEntersARadioGroupOnItsChoice();
    void tabLeavesAGridInOneStep();
    void datePickerIsOneTabStop();
    void messagesShowSingleLineBreaks_data();
    void messagesShowSingleLineBreaks();
    void toolPicturesAreDrawnForTheScale();

private:
    QPalette light_;
};

namespace {

using Palettes = QList<QPair<QString, QPalette>>;

// The page `w` lies on, or nullptr for the frame's controls.
const CalculatorPage* pageOf(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (auto* page = qobject_cast<const CalculatorPage*>(p))
            return page;
    return nullptr;
}

// The colour most of `area` of `picture` shows: the background a text is
// drawn on (its glyphs cover the lesser part).
QColor dominantColour(const QImage& picture, const QRect& area)
{
    QHash<QRgb, int> counts;
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y)];
    QRgb most = 0;
    int mostCount = -1;
    for (auto i = counts.cbegin(); i != counts.cend(); ++i)
        if (i.value() > mostCount) {
            most = i.key();
            mostCount = i.value();
        }
    return QColor::fromRgb(most);
}

struct Failure {
    QString where;
    double ratio;
};

// Checks `text` on `background` against the threshold of the state `w` is in.
void check(QList<Failure>& failures, const QWidget* w, const QString& what, const QColor& text, const QColor& background)
{
    const double minimum = w->isEnabled() ? theme::MinimumContrast : theme::DisabledContrast;
    const double ratio = theme::contrastRatio(text, background);
    if (ratio < minimum)
        failures.append({w->objectName() + QLatin1Char(' ') + what + QStringLiteral(" (") + text.name() + QStringLiteral(" on ")
                             + background.name() + QLatin1Char(')'),
                         ratio});
}

// The texts of `page` (the frame's when nullptr) that show with it,
// checked against `picture` of the client area with that page shown.
void checkTexts(QList<Failure>& failures, const TfrmMain& window, const CalculatorPage* page, const QImage& picture)
{
    const QWidget* client = window.centralWidget();
    for (const QWidget* w : client->findChildren<QWidget*>()) {
        if (pageOf(w) != page || !w->isVisibleTo(page ? static_cast<const QWidget*>(page) : client))
            continue;
        const QPalette::ColorGroup group = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
        const QPalette& p = w->palette();
        const QRect area(w->mapTo(client, QPoint(0, 0)), w->size());
        const auto behind = [&picture](const QRect& part) { return dominantColour(picture, part); };
        if (auto* label = qobject_cast<const QLabel*>(w); label && !label->text().trimmed().isEmpty())
            check(failures, w, label->text().left(30), p.color(group, label->foregroundRole()), behind(area));
        else if (auto* box = qobject_cast<const QGroupBox*>(w); box && !box->title().trimmed().isEmpty())
            check(failures, w, box->title(), p.color(group, QPalette::WindowText),
                  behind(QRect(area.topLeft(), QSize(area.width(), box->fontMetrics().height()))));
        else if (auto* button = qobject_cast<const QAbstractButton*>(w); button && !button->text().isEmpty()) {
            const bool push = qobject_cast<const QPushButton*>(w) != nullptr;
            check(failures, w, button->text(), p.color(group, push ? QPalette::ButtonText : QPalette::WindowText), behind(area));
        } else if (auto* edit = qobject_cast<const QLineEdit*>(w))
            check(failures, w, edit->text(), p.color(group, QPalette::Text), behind(area.adjusted(3, 3, -3, -3)));
        else if (auto* grid = qobject_cast<const TStringGrid*>(w)) {
            check(failures, w, QStringLiteral("cells"), p.color(group, QPalette::Text), p.color(group, QPalette::Base));
            check(failures, w, QStringLiteral("selected cell"), p.color(group, QPalette::HighlightedText),
                  p.color(group, QPalette::Highlight));
            const StringGridModel& cells = grid->cells();
            for (int r = 0; r < cells.rowCount(); ++r)
                for (int c = 0; c < cells.columnCount(); ++c) {
                    const QModelIndex i = cells.index(r, c);
                    const QVariant background = cells.data(i, Qt::BackgroundRole);
                    const QVariant foreground = cells.data(i, Qt::ForegroundRole);
                    if (background.isValid())
                        check(failures, w, QStringLiteral("cell %1,%2").arg(c).arg(r),
                              foreground.isValid() ? foreground.value<QColor>() : p.color(group, QPalette::Text),
                              background.value<QColor>());
                }
        }
    }
}

// Shows every page in turn, renders the client area and checks every text
// of the page and of the frame against the colour it is drawn on there.
QList<Failure> unreadableTexts(TfrmMain& window)
{
    auto* notebook = window.findChild<QStackedWidget*>(QStringLiteral("nbkMain"));
    QList<Failure> failures;
    for (int i = 0; i < notebook->count(); ++i) {
        notebook->setCurrentIndex(i);
        // A page with tabs of its own (net worth) is checked on each tab.
        auto* tabs = notebook->widget(i)->findChild<QTabWidget*>();
        for (int t = 0; t < (tabs ? tabs->count() : 1); ++t) {
            if (tabs)
                tabs->setCurrentIndex(t);
            const QImage picture = window.centralWidget()->grab().toImage();
            if (i == 0)
                checkTexts(failures, window, nullptr, picture);
            checkTexts(failures, window, qobject_cast<const CalculatorPage*>(notebook->widget(i)), picture);
        }
        if (tabs)
            tabs->setCurrentIndex(0);
    }
    return failures;
}

// Each calculator page with its sample values, and the payoff schedule of
// the sample loan with its prepayment panel open on a single payment.
void fillEveryPage(test::MainWindowFixture& fx)
{
    for (const char* button : {"btnDiscoverYourNetWorth", "btnTallyYourLoanDebt", "btnTallyYourCreditCardDebt",
                               "btnConsiderConsolidation", "btnPayoffOrSave", "btnExploreASavingsPlan", "btnCreateABudget",
                               "btnPayoffPlan", "btnCompareConsolidationLoans"}) {
        fx.click(QLatin1String(button));
        fx.click(QStringLiteral("mnuResetSamples"));
    }
    auto* grid = fx.field<TStringGrid>(QStringLiteral("grdMG"));
    const QPoint centre = grid->visualRect(grid->model()->index(8, 5)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
    fx.click(QStringLiteral("btnAddExtra"));
    fx.click(QStringLiteral("rbSinglePayment"));
}

QWidget* focused()
{
    return QApplication::focusWidget();
}

} // namespace

void TestLook::initTestCase()
{
    light_ = QApplication::palette();
}

void TestLook::cleanup()
{
    LarkspanApplication::applyLook(light_);
}

void TestLook::themeColourPairs_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << QPalette(QApplication::palette());
    QTest::newRow("dark") << theme::darkPalette();
}

void TestLook::themeColourPairs()
{
    QFETCH(QPalette, palette);
    LarkspanApplication::applyLook(palette);
    struct Pair {
        const char* what;
        QColor text;
        QColor background;
    };
    const QColor result = theme::activeCaption();
    const Pair pairs[] = {
        {"page text", theme::windowText(), theme::pageBackground()},
        {"green on the page", theme::green(), theme::pageBackground()},
        {"red on the page", theme::red(), theme::pageBackground()},
        {"navy on the page", theme::navy(), theme::pageBackground()},
        {"result text", theme::captionText(), result},
        {"red result", theme::ink(theme::Ink::Red, result), result},
        {"navy result", theme::ink(theme::Ink::Navy, result), result},
        {"text on the yellow cross", theme::contrastingText(theme::yellow()), theme::yellow()},
        {"red selection on yellow", theme::ink(theme::Ink::Red, theme::yellow()), theme::yellow()},
        {"heading text", theme::ink(theme::Ink::Text, theme::buttonFace()), theme::buttonFace()},
        {"link", theme::link(), theme::pageBackground()},
    };
    for (const Pair& p : pairs)
        QVERIFY2(theme::contrastRatio(p.text, p.background) >= theme::MinimumContrast,
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(p.what)).arg(theme::contrastRatio(p.text, p.background))));
    // The meanings stay recognisable: red stays red, the cross stays yellow.
    QCOMPARE(theme::red().hue(), 0);
    QCOMPARE(theme::ink(theme::Ink::Red, result).hue(), 0);
    QCOMPARE(theme::yellow(), QColor(Qt::yellow));
    // Disabled text is greyer than enabled text, and still legible.
    const QColor disabled = theme::disabledText(theme::pageBackground());
    QVERIFY(theme::contrastRatio(disabled, theme::pageBackground()) >= theme::DisabledContrast);
    QVERIFY(theme::contrastRatio(disabled, theme::pageBackground())
            < theme::contrastRatio(theme::windowText(), theme::pageBackground()));
}

void TestLook::everyTextReadsOnItsBackground_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << QPalette(QApplication::palette());
    QTest::newRow("dark") << theme::darkPalette();
}

void TestLook::everyTextReadsOnItsBackground()
{
    QFETCH(QPalette, palette);
    LarkspanApplication::applyLook(palette);
    test::MainWindowFixture fx;
    fillEveryPage(fx);
    // The payoff differences are negative with the sample values: red on
    // the result look is among the texts checked.
    QCOMPARE(fx.field<TEditField>(QStringLiteral("edtDifference1"))->ink(), theme::Ink::Red);
    const QList<Failure> failures = unreadableTexts(fx.window());
    for (const Failure& f : failures)
        qWarning("%s: %.2f : 1", qPrintable(f.where), f.ratio);
    QCOMPARE(failures.size(), 0);
}

void TestLook::disabledFieldsLookDisabled()
{
    test::MainWindowFixture fx;
    fillEveryPage(fx);
    // The prepayment panel is open on a single payment: the start year and
    // the last payment number cannot be typed into.
    for (const char* name : {"edtYear", "edtToPayment"}) {
        const auto* field = fx.field<TEditField>(QLatin1String(name));
        QVERIFY2(!field->isEnabled(), name);
        const QPalette& p = field->palette();
        QVERIFY2(p.color(QPalette::Disabled, QPalette::Base) != p.color(QPalette::Active, QPalette::Base), name);
        QVERIFY2(p.color(QPalette::Disabled, QPalette::Text) != p.color(QPalette::Active, QPalette::Text), name);
        QVERIFY2(theme::contrastRatio(p.color(QPalette::Disabled, QPalette::Text), p.color(QPalette::Disabled, QPalette::Base))
                     >= theme::DisabledContrast,
                 name);
    }
    // Its caption greys alike.
    const auto* caption = fx.field<QLabel>(QStringLiteral("lblToPmt"));
    QVERIFY(!caption->isEnabled());
    QVERIFY(caption->palette().color(QPalette::Disabled, QPalette::WindowText)
            != caption->palette().color(QPalette::Active, QPalette::WindowText));
}

void TestLook::tabEntersARadioGroupOnItsChoice()
{
    test::MainWindowFixture fx;
    fx.click(QStringLiteral("btnCompareConsolidationLoans"));
    auto* rgLoan = fx.field<TRadioGroup>(QStringLiteral("rgLoan"));
    auto* rgInterest = fx.field<TRadioGroup>(QStringLiteral("rgInterest"));
    auto* rgCalculate = fx.field<TRadioGroup>(QStringLiteral("rgCalculate"));
    auto* rgChooseFormat = fx.field<TRadioGroup>(QStringLiteral("rgChooseFormat"));

    // From the term, past the computed payment, one stop in each group on
    // its chosen item, in the page's order.
    fx.field<QWidget>(QStringLiteral("edtTerm"))->setFocus();
    const QWidget* expected[] = {rgCalculate->button(0), rgLoan->button(3), rgInterest->button(3), rgChooseFormat->button(0)};
    for (const QWidget* w : expected) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), w);
    }
    // Space on the chosen item changes nothing.
    QTest::keyClick(rgLoan->button(3), Qt::Key_Space);
    QCOMPARE(rgLoan->itemIndex(), 3);
    // An arrow key chooses the next item, and the group's Tab stop follows.
    rgChooseFormat->button(0)->setFocus();
    QTest::keyClick(rgChooseFormat->button(0), Qt::Key_Right);
    QCOMPARE(rgChooseFormat->itemIndex(), 1);
    QCOMPARE(focused(), rgChooseFormat->button(1));
    QTest::keyClick(focused(), Qt::Key_Backtab);
    QCOMPARE(focused(), rgInterest->button(3));
    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(focused(), rgChooseFormat->button(1));

    // The prepayment panel's three choices are one stop as well.
    fillEveryPage(fx);
    auto* single = fx.field<QRadioButton>(QStringLiteral("rbSinglePayment"));
    QVERIFY(single->isChecked());
    fx.field<QWidget>(QStringLiteral("edtFromPayment"))->setFocus();
    QTest::keyClick(focused(), Qt::Key_Backtab);
    QCOMPARE(focused(), single);
    QTest::keyClick(focused(), Qt::Key_Down);
    QCOMPARE(focused(), fx.field<QRadioButton>(QStringLiteral("rbPaymentRange")));
    QVERIFY(fx.field<TEditField>(QStringLiteral("edtToPayment"))->isEnabled());
    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(focused(), fx.field<QWidget>(QStringLiteral("edtFromPayment")));
}

void TestLook::tabLeavesAGridInOneStep()
{
    test::MainWindowFixture fx;
    for (const auto& [button, name] : {std::pair{"btnCompareConsolidationLoans", "grdMG"},
                                       std::pair{"btnExploreASavingsPlan", "grdFV"}}) {
        fx.click(QLatin1String(button));
        auto* grid = fx.field<TStringGrid>(QLatin1String(name));
        grid->setFocus();
        const QModelIndex cell = grid->currentIndex();
        QTest::keyClick(grid, Qt::Key_Tab);
        QVERIFY2(focused() != grid, name);
        QCOMPARE(grid->currentIndex(), cell);
        // The arrow keys still walk the cells.
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Right);
        QCOMPARE(grid->currentIndex().column(), cell.column() + 1);
    }
}

void TestLook::datePickerIsOneTabStop()
{
    test::MainWindowFixture fx;
    fx.click(QStringLiteral("btnExploreASavingsPlan"));
    auto* begin = fx.field<TDatePicker>(QStringLiteral("dtpBeginDate"));
    auto* end = fx.field<TDatePicker>(QStringLiteral("dtpEndDate"));
    fx.field<QWidget>(QStringLiteral("edtFVSavings"))->setFocus();
    // The Part's order: savings, start date, end date, interest rate.
    const QWidget* expected[] = {begin, end, fx.field<QWidget>(QStringLiteral("edtFVInterest"))};
    for (const QWidget* w : expected) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), w);
    }
    QTest::keyClick(focused(), Qt::Key_Backtab);
    QCOMPARE(focused(), end);
    QTest::keyClick(focused(), Qt::Key_Backtab);
    QCOMPARE(focused(), begin);
    // Within the picker the arrow keys move among day, month and year.
    const QDate date = begin->date();
    begin->setCurrentSection(QDateTimeEdit::YearSection);
    QTest::keyClick(begin, Qt::Key_Up);
    QCOMPARE(begin->date(), date.addYears(1));
}

void TestLook::messagesShowSingleLineBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("line feed then carriage return")
        << QStringLiteral("An answer cannot be calculated using\n\rthe values you have entered.\n\r\n\rPlease try again.")
        << QStringLiteral("An answer cannot be calculated using\nthe values you have entered.\n\nPlease try again.");
    QTest::newRow("carriage return then line feed")
        << QStringLiteral("An error has occurred.\r\n\r\nPlease contact us    \r\n\r\nat:  x")
        << QStringLiteral("An error has occurred.\n\nPlease contact us    \n\nat:  x");
    QTest::newRow("single breaks") << QStringLiteral("a\nb\rc") << QStringLiteral("a\nb\nc");
    QTest::newRow("no break") << QStringLiteral("Save changes to x?") << QStringLiteral("Save changes to x?");
}

void TestLook::messagesShowSingleLineBreaks()
{
    QFETCH(QString, text);
    QTEST(Dialogs::displayText(text), "shown");
}

void TestLook::toolPicturesAreDrawnForTheScale()
{
    test::MainWindowFixture fx;
    for (const char* name : {"btnOpen", "btnSave", "btnPrint", "btnReset", "btnUpdate", "btnAbout", "btnHelp", "btnPrevCalc",
                             "btnNextCalc", "btnExit"}) {
        const QIcon icon = fx.field<QToolButton>(QLatin1String(name))->icon();
        for (const qreal scale : {1.0, 1.5, 2.0}) {
            const QPixmap picture = icon.pixmap(QSize(16, 16), scale);
            QVERIFY2(!picture.isNull(), name);
            // Drawn at the screen's pixels, not a smaller picture blown up.
            QCOMPARE(picture.size(), QSize(16, 16) * scale);
            QCOMPARE(picture.devicePixelRatio(), scale);
        }
    }
}

LARKSPAN_TEST_MAIN(TestLook)
#include "tst_look.moc"
