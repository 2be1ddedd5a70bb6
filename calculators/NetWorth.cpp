/*
 * Builds and runs the net worth page: a notebook with an assets tab and a liabilities tab of money
 * fields, and a row of three totals under it. Leaving any field runs CalcNetworth, which reads
 * every field, sums them through networth::totals and writes the three totals, colouring net worth
 * green or red. buildList makes each tab's two columns of fields and captions. buildResults
 * centres the totals under the notebook with a minus and an equals sign between them. Clicking the
 * assets tab, or entering the page, puts focus on a first field.
 */
#include "calculators/NetWorth.h"

#include "calculators/SampleValues.h"
#include "calculators/math/NetWorthMath.h"
#include "kit/amounts/AmountText.h"
#include "kit/Application.h"
#include "kit/EditField.h"
#include "kit/Placed.h"
#include "kit/Pages.h"
#include "kit/Theme.h"

#include <QLabel>
#include <QTabWidget>

namespace larkspan {

namespace {

// Captions of fields 1 to 24, in field order; the first twelve stand in the
// left column, the rest in the right one.
constexpr std::array<const char*, NetWorthPage::kRows> kAssetCaptions{
    "Value of Your Home:", "Land Value:", "Value of Automobile:", "Value of Automobile:",
    "Checking Accounts:", "Savings Accounts:", "Credit Union Accounts:", "Money Market Accounts:",
    "Certificates of Deposit:", "Mutual Funds:", "US Treasury Bills:", "Value of Stock Options:",
    "Stocks:", "Bonds:", "Life Insurance Face Value:", "Trust Fund:",
    "Cash Value of Pension:", "401(k)/403(b):", "IRA/KEOGH:", "Other Investments:",
    "Furnishings:", "Jewelry:", "Other:", "Other:",
};

// Same order and column split as the asset captions.
constexpr std::array<const char*, NetWorthPage::kRows> kLiabilityCaptions{
    "Mortgage:", "Home Equity Loan:", "Home Equity Line of Credit:", "Other Mortgage:",
    "Other Home Equity Loan:", "Other HELOC:", "Auto Loan:", "Auto Loan:",
    "Auto Loan:", "Property Loan:", "Student Loans:", "Other Loans:",
    "Total Credit Card Debt:", "Total Medical Debt:", "Other:", "Other:",
    "Other:", "Other:", "Other:", "Other:",
    "Other:", "Other:", "Other:", "Other:",
};

// Layout of the lists on each tab.
constexpr int kColumnLefts[2] = {194, 538};
// Field i goes to column i / 12 at y 10 + (i % 12) * 25. For example, field 14 (i = 13) lands in
// the right column at x 538, y 35.
constexpr int kFirstTop = 10;
constexpr int kRowStep = 25;
constexpr int kFieldWidth = 121;
constexpr int kFieldHeight = 23;
// Each caption ends 6 pixels left of its field, so left-column captions span x 4 to 188.
constexpr int kCaptionWidth = 184;
constexpr int kCaptionGap = 6;

// Layout of the results row under the notebook.
constexpr int kResultWidth = 132;
constexpr int kSignWidth = 48;
// Captions sit at y 400 and values at y 422, under the notebook, which ends at y 390.
constexpr int kCaptionTop = 400;
constexpr int kResultTop = 422;

} // namespace

NetWorthPage::NetWorthPage(ShellServices& shell, QWidget* parent) : CalculatorPage(shell, pages::NetWorth, parent)
{
    auto* intro = placeLabel(this,
                             QStringLiteral("Using the two pages below, list your assets and liabilities.  "
                                            "Your Net Worth will be calculated and displayed at the bottom."),
                             {31, 12, 733, 24}, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("lblNWIntro"));
    intro->setFont(theme::font(10));

    nbkDiscoverYourNetWorth_ = new QTabWidget(this);
    nbkDiscoverYourNetWorth_->setObjectName(QStringLiteral("nbkDiscoverYourNetWorth"));
    nbkDiscoverYourNetWorth_->setGeometry(31, 45, 733, 345);
    // The tabs are created without a parent; addTab below makes the notebook their parent.
    auto* assetsTab = new QWidget;
    assetsTab->setObjectName(QStringLiteral("tabNWAssets"));
    auto* liabilitiesTab = new QWidget;
    liabilitiesTab->setObjectName(QStringLiteral("tabNWLiabilities"));
    // The green and red captions are chosen to read on the page's colour,
    // so the tabs show that colour rather than the style's shade of it.
    for (QWidget* tab : {assetsTab, liabilitiesTab})
        tab->setAutoFillBackground(true);
    nbkDiscoverYourNetWorth_->addTab(assetsTab, QStringLiteral("List Your Assets"));
    nbkDiscoverYourNetWorth_->addTab(liabilitiesTab, QStringLiteral("List Your Liabilities"));
    // tabBarClicked passes the clicked tab's index; only index 0 is acted on.
    connect(nbkDiscoverYourNetWorth_, &QTabWidget::tabBarClicked, this,
            handleErrors([this](int tab) { nbkDiscoverYourNetWorthTabClick(tab); }));

    buildList(assetsTab, QStringLiteral("edtAsset"), kAssetCaptions, false);
    buildList(liabilitiesTab, QStringLiteral("edtLiability"), kLiabilityCaptions, true);
    buildResults();
}

void NetWorthPage::buildList(QWidget* tab, const QString& fieldPrefix, std::span<const char* const> captions, bool liabilities)
{
    // The flag picks both the member array filled here and the caption colour.
    auto& fields = liabilities ? liabilities_ : assets_;
    const QColor captionColour = liabilities ? theme::red() : theme::green();
    for (int i = 0; i < kRows; ++i) {
        const int left = kColumnLefts[i / 12];
        const int top = kFirstTop + (i % 12) * kRowStep;
        auto* field = new TEditField(FieldKind::Money, fieldPrefix + QString::number(i + 1), tab);
        field->setGeometry(left, top, kFieldWidth, kFieldHeight);
        field->setFont(theme::font(9));
        // Only liability fields show a grey 0 while empty; asset fields do not.
        field->setZeroPlaceholder(liabilities);
        // Every field's exit recomputes all three totals.
        connect(field, &TEditField::exited, this, &NetWorthPage::CalcNetworth);
        fields[static_cast<std::size_t>(i)] = field;

        auto* caption = placeLabel(tab, QLatin1String(captions[static_cast<std::size_t>(i)]),
                                   {left - kCaptionGap - kCaptionWidth, top, kCaptionWidth, kFieldHeight},
                                   Qt::AlignRight | Qt::AlignVCenter, fieldPrefix + QStringLiteral("Caption") + QString::number(i + 1));
        caption->setFont(theme::font(10));
        setTextColour(caption, captionColour);
        // The caption is the field's buddy, so focus requests made through the label go to the
        // field.
        caption->setBuddy(field);
    }
    // The Tab key walks fields 1 to 24: down the left column, then the right.
    for (int i = 1; i < kRows; ++i)
        QWidget::setTabOrder(fields[static_cast<std::size_t>(i - 1)], fields[static_cast<std::size_t>(i)]);
}

void NetWorthPage::buildResults()
{
    // Three results in a row, centred under the notebook, with "-" and "="
    // between them.
    const int notebookCentre = 31 + 733 / 2;
    // With 132-wide results and 48-wide signs, the row is 3 * 132 + 2 * 48 = 492 wide. Centred on
    // 31 + 366 = 397, it starts at 151, so the values stand at 151, 331 and 511 and the signs at
    // 283 and 463.
    const int rowWidth = 3 * kResultWidth + 2 * kSignWidth;
    const int firstLeft = notebookCentre - rowWidth / 2;
    const QFont resultFont = theme::font(10, true);
    const QFont signFont = theme::pixelFont(32, true);

    struct Result {
        const char* name;
        const char* caption;
        QColor colour;
        bool boldCaption;
    };
    const Result results[] = {
        {"lblNWAssets", "Total Assets", theme::green(), false},
        {"lblNWLiabilities", "Total Liabilities", theme::red(), false},
        {"lblNWNetworth", "Your Net Worth", theme::windowText(), true},
    };
    // Pointers to the three label members, so the loop can store each label it creates.
    QLabel** targets[] = {&lblNWAssets_, &lblNWLiabilities_, &lblNWNetworth_};
    for (int i = 0; i < 3; ++i) {
        const Result& r = results[i];
        const int left = firstLeft + i * (kResultWidth + kSignWidth);
        auto* caption = placeLabel(this, QLatin1String(r.caption), {left, kCaptionTop, kResultWidth, 20},
                                   Qt::AlignHCenter | Qt::AlignBottom, QLatin1String(r.name) + QStringLiteral("Caption"));
        caption->setFont(theme::font(10, r.boldCaption));
        setTextColour(caption, r.colour);

        // The value starts as zero in currency form until the first CalcNetworth.
        auto* value = placeLabel(this, amounts::currencyText(0.0, 15, 2), {left, kResultTop, kResultWidth, 24},
                                 Qt::AlignCenter, QLatin1String(r.name));
        value->setFont(resultFont);
        setTextColour(value, r.colour);
        *targets[i] = value;

        // Only the first two results are followed by a sign: the minus after assets, the equals
        // after liabilities.
        if (i < 2) {
            auto* sign = placeLabel(this, i == 0 ? QStringLiteral("-") : QStringLiteral("="),
                                    {left + kResultWidth, kCaptionTop + 4, kSignWidth, 44}, Qt::AlignCenter,
                                    i == 0 ? QStringLiteral("lblNWMinus") : QStringLiteral("lblNWEquals"));
            sign->setFont(signFont);
        }
    }
    // The net worth caption keeps the window's text colour; its value takes
    // the colour the computation gives it.
}

void NetWorthPage::CalcNetworth()
{
    // Copies the current field values into plain arrays for the computation; nothing is cached
    // between calls.
    std::array<double, kRows> assets{};
    std::array<double, kRows> liabilities{};
    for (std::size_t i = 0; i < kRows; ++i) {
        assets[i] = assets_[i]->value();
        liabilities[i] = liabilities_[i]->value();
    }
    const networth::Totals t = networth::totals(assets, liabilities);
    lblNWAssets_->setText(amounts::currencyText(t.assets, 15, 2));
    lblNWLiabilities_->setText(amounts::currencyText(t.liabilities, 15, 2));
    lblNWNetworth_->setText(amounts::currencyText(t.netWorth, 15, 2));
    // The label turns green when t.positive() holds and red otherwise, and its colour is set again
    // on every recalculation.
    setTextColour(lblNWNetworth_, t.positive() ? theme::green() : theme::red());
}

void NetWorthPage::nbkDiscoverYourNetWorthTabClick(int index)
{
    // Clicks on the liabilities tab are left to the notebook's own switching.
    if (index != 0)
        return;
    // Switches to the assets tab before focusing, so the field that receives focus is on the shown
    // tab.
    nbkDiscoverYourNetWorth_->setCurrentIndex(0);
    assets_.front()->setFocus(Qt::MouseFocusReason);
}

ValueSet NetWorthPage::resetValues(ResetChoice choice) const
{
    return netWorthValues(choice);
}

void NetWorthPage::recalculateAfterReset(ResetChoice)
{
    CalcNetworth();
}

void NetWorthPage::enterPage()
{
    // The totals are refreshed first, then focus goes to the first field of whichever tab is
    // current.
    CalcNetworth();
    if (nbkDiscoverYourNetWorth_->currentIndex() == 0)
        assets_.front()->setFocus(Qt::OtherFocusReason);
    else
        liabilities_.front()->setFocus(Qt::OtherFocusReason);
}

// The net worth report: every asset and liability row, then the three
// totals as the page shows them.
std::optional<ReportDeclaration> NetWorthPage::reportDeclaration() const
{
    // The field entries carry kRows and name the prefix shared by edtAsset1 and edtLiability1
    // onward; the total entries carry the captions the report prints.
    static constexpr ReportRow Rows[] = {
        {"lblAssets", "edtAsset", ValueFormat::C12, "", kRows},
        {"lblLiabilities", "edtLiability", ValueFormat::C12, "", kRows},
        {"lblTotalAssets", "lblNWAssets", ValueFormat::Label, "Your Assets      "},
        {"lblTotalLiabilities", "lblNWLiabilities", ValueFormat::Label, "- Your Liabilities      "},
        {"lblNetWorth", "lblNWNetworth", ValueFormat::Label, "Your Net Worth      "},
    };
    ReportDeclaration report{QStringLiteral("frxDiscoverYourNetworth")};
    return report.add(Rows);
}

} // namespace larkspan
