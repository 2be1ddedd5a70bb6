/*
 * Builds a calculator page that compares investing a sum of cash with leaving a debt of the same
 * size unpaid, over planning::PayoffYears years. buildPage places three captioned inputs (cash,
 * debt rate, expected return) and three read-only result columns, one row per year. Leaving any
 * input runs CalculatePayVsInvest, which asks planning::payVsInvest for each year's figures and
 * writes them into the columns. enterPage and recalculateAfterReset run the same calculation, so
 * the table always follows the current inputs. reportDeclaration maps the page's field names onto
 * report objects, including year 8's differently spelt debt field.
 */
#include "calculators/PayoffOrSave.h"

#include "calculators/SampleValues.h"
#include "kit/EditField.h"
#include "kit/Placed.h"
#include "kit/Pages.h"
#include "kit/Theme.h"

#include <QLabel>

namespace larkspan {

namespace {

// Column positions: the investment column lies under the cash input, the
// debt column under the debt rate and the difference column under the
// expected return.
constexpr int YearLeft = 40;
constexpr int InvestmentLeft = 200;
constexpr int DebtLeft = 400;
constexpr int DifferenceLeft = 600;
constexpr int FieldWidth = 130;
constexpr int CaptionWidth = 170;
// Year y's row top is FirstRowTop + (y - 1) * RowStep; for example, year 3 sits at 214 + 2 * 23 =
// 260.
constexpr int FirstRowTop = 214;
constexpr int RowStep = 23;

// Every label of the page wraps its text.
QLabel* plainLabel(QWidget* parent, const QString& text, const QRect& geometry, Qt::Alignment alignment, bool bold = false)
{
    QLabel* l = placeLabel(parent, text, geometry, alignment);
    l->setWordWrap(true);
    if (bold)
        makeBold(l);
    return l;
}

// The field name of year y's debt value; year 8's is spelt with a lower-case d.
QString debtFieldName(int year)
{
    // For example, year 3 gives "edtDebt3" and year 8 gives "edtdebt8". The report rows below rely
    // on exactly these names.
    return year == 8 ? QStringLiteral("edtdebt8") : QStringLiteral("edtDebt%1").arg(year);
}

} // namespace

PayoffOrSavePage::PayoffOrSavePage(ShellServices& shell, QWidget* parent) : CalculatorPage(shell, pages::PayoffOrSave, parent)
{
    buildPage();
}

void PayoffOrSavePage::buildPage()
{
    auto* intro = plainLabel(this,
                             QStringLiteral("Compare the difference between saving money and paying off your debt:  It's good "
                                            "to have an emergency or \"rainy day\" fund but once you have that, it usually makes "
                                            "sense to pay down debt ... especially when the debt's interest rate is high."),
                             QRect(20, 12, 747, 54), Qt::AlignLeft | Qt::AlignTop);
    intro->setObjectName(QStringLiteral("lblPayoffOrSaveIntro"));
    intro->setFont(theme::font(10));

    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignBottom;
    // Captions are 40 pixels wider than the fields and are centred over them. For example, (170 -
    // 130) / 2 = 20, so the investment caption spans 180 to 350 above a field spanning 200 to 330.
    const int captionOffset = (CaptionWidth - FieldWidth) / 2;
    plainLabel(this, QStringLiteral("Cash You Have Available to Save or Use to Reduce Debt"),
               QRect(InvestmentLeft - captionOffset, 76, CaptionWidth, 36), centred);
    plainLabel(this, QStringLiteral("Annual Interest on Your Debt"), QRect(DebtLeft - captionOffset, 76, CaptionWidth, 36),
               centred);
    plainLabel(this, QStringLiteral("Expected Annual Return of Your Investment"),
               QRect(DifferenceLeft - captionOffset, 76, CaptionWidth, 36), centred);

    edtCash_ = new TEditField(FieldKind::Money, QStringLiteral("edtCash"), this);
    edtDebtInterest_ = new TEditField(FieldKind::Rate, QStringLiteral("edtDebtInterest"), this);
    edtInvestmentReturn_ = new TEditField(FieldKind::Rate, QStringLiteral("edtInvestmentReturn"), this);
    edtCash_->setGeometry(InvestmentLeft, 116, FieldWidth, 22);
    edtDebtInterest_->setGeometry(DebtLeft, 116, FieldWidth, 22);
    edtInvestmentReturn_->setGeometry(DifferenceLeft, 116, FieldWidth, 22);
    // Leaving any one of the three inputs recomputes the whole table, not just the column under
    // that input.
    for (TEditField* input : {edtCash_, edtDebtInterest_, edtInvestmentReturn_})
        connect(input, &TEditField::exited, this, &PayoffOrSavePage::CalculatePayVsInvest);
    setTabOrder(edtCash_, edtDebtInterest_);
    setTabOrder(edtDebtInterest_, edtInvestmentReturn_);

    const int headTop = 152;
    const int headHeight = 52;
    plainLabel(this, QStringLiteral("At the end of YEAR:"), QRect(YearLeft - 20, headTop, 120, headHeight), centred, true);
    plainLabel(this, QStringLiteral("An Investment Will Grow To:"),
               QRect(InvestmentLeft - captionOffset, headTop, CaptionWidth, headHeight), centred, true);
    plainLabel(this, QStringLiteral("While the Debt You Could Have Paid Off Will Have Grown To:"),
               QRect(DebtLeft - captionOffset, headTop, CaptionWidth, headHeight), centred, true);
    plainLabel(this, QStringLiteral("For a Difference of:"),
               QRect(DifferenceLeft - captionOffset, headTop, CaptionWidth, headHeight), centred, true);

    // Years run from 1, but the arrays are indexed from 0: year y fills slot y - 1.
    for (int y = 1; y <= planning::PayoffYears; ++y) {
        const int top = FirstRowTop + (y - 1) * RowStep;
        const auto i = static_cast<std::size_t>(y - 1);
        plainLabel(this, QString::number(y), QRect(YearLeft - 20, top, 120, 21), Qt::AlignCenter, true);
        // All 30 result fields are of the MoneyResult kind. CalculatePayVsInvest fills them, not
        // the user.
        investment_[i] = new TEditField(FieldKind::MoneyResult, QStringLiteral("edtInvestment%1").arg(y), this);
        debt_[i] = new TEditField(FieldKind::MoneyResult, debtFieldName(y), this);
        difference_[i] = new TEditField(FieldKind::MoneyResult, QStringLiteral("edtDifference%1").arg(y), this);
        investment_[i]->setGeometry(InvestmentLeft, top, FieldWidth, 21);
        debt_[i]->setGeometry(DebtLeft, top, FieldWidth, 21);
        difference_[i]->setGeometry(DifferenceLeft, top, FieldWidth, 21);
    }
}

void PayoffOrSavePage::CalculatePayVsInvest()
{
    // The loop bound is the size of the returned sequence, and entry i fills row i of all three
    // columns.
    const auto years = planning::payVsInvest(edtCash_->value(), edtDebtInterest_->value(), edtInvestmentReturn_->value());
    for (std::size_t i = 0; i < years.size(); ++i) {
        const planning::PayoffYear& y = years[i];
        // The colour is set before the value. A difference of exactly zero counts as non-negative
        // and shows in navy; only a negative difference shows in red.
        difference_[i]->setInk(y.difference >= 0 ? theme::Ink::Navy : theme::Ink::Red);
        debt_[i]->setValue(y.debt);
        investment_[i]->setValue(y.investment);
        difference_[i]->setValue(y.difference);
    }
}

ValueSet PayoffOrSavePage::resetValues(ResetChoice choice) const
{
    // The reset values come from payoffOrSaveValues for the chosen reset.
    return payoffOrSaveValues(choice);
}

void PayoffOrSavePage::recalculateAfterReset(ResetChoice)
{
    // The choice is ignored: the table is rebuilt from whatever values the reset left in the three
    // inputs.
    CalculatePayVsInvest();
}

void PayoffOrSavePage::enterPage()
{
    // Entering the page enables the shell's previous and next buttons, refreshes the results from
    // the current inputs and puts the cursor in the cash field.
    shell().setPrevNextEnabled(true);
    CalculatePayVsInvest();
    edtCash_->setFocus();
}

// The payoff-or-invest report: the three inputs with their captions, then
// all ten years of each column, computed or not.
std::optional<ReportDeclaration> PayoffOrSavePage::reportDeclaration() const
{
    static constexpr int N = planning::PayoffYears;
    // The debt column is declared in three pieces so that year 8 can keep its lower-case field
    // name: seven fields from year 1, the single year-8 field, then N - 8 fields starting at year
    // 9.
    static constexpr ReportRow Rows[] = {
        {"lblAvailableCash", "edtCash", ValueFormat::C12, "Cash You Have Available to Save or Use to Pay Down Debt:  "},
        {"lblDebtInterest", "edtDebtInterest", ValueFormat::G12Percent, "Annual Interest of Your Debt:  "},
        {"lblInvestmentInterest", "edtInvestmentReturn", ValueFormat::G12Percent,
         "Anticipated Annual Interest Rate of Your Anticipated Investment:  "},
        {"lblInvestment", "edtInvestment", ValueFormat::C12, "", N},
        // Year 8's field is spelt with a lower-case d.
        {"lblDebt", "edtDebt", ValueFormat::C12, "", 7},
        {"lblDebt8", "edtdebt8", ValueFormat::C12},
        {"lblDebt", "edtDebt", ValueFormat::C12, "", N - 8, 9},
        {"lblDifference", "edtDifference", ValueFormat::C12, "", N},
    };
    ReportDeclaration report{QStringLiteral("frxPayoffOrSave")};
    return report.add(Rows);
}

} // namespace larkspan
