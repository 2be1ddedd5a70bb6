/*
 * Switches one shared page area among the monthly grid, the annual grid and a chart, and keeps the
 * savings line and chart in step with whatever schedule showSchedule is given. show records the
 * view, remembers the last grid, and recaptions both buttons from that grid. The two click
 * handlers only choose a view and pass it to show.
 */
#include "loantools/ScheduleViews.h"

#include "loantools/LoanExtras.h"
#include "kit/Application.h"
#include "kit/ChartView.h"
#include "kit/Hints.h"
#include "kit/Placed.h"
#include "kit/StringGrid.h"
#include "kit/Theme.h"

#include <QLabel>
#include <QPushButton>

namespace larkspan {

namespace {

const QString ViewAnnual = QStringLiteral("View Annual Amortization Schedule");
const QString ViewMonthly = QStringLiteral("View Monthly Amortization Schedule");
const QString ViewChart = QStringLiteral("View Chart");
const QString HintAnnual = QStringLiteral("Click for Annual Amortization Report ...");
const QString HintMonthly = QStringLiteral("Click for Monthly Amortization Report ...");
const QString HintChart = QStringLiteral("Click for a Chart of the Loan ...");

// The place the grids and the chart share, the chart's button beside the
// grids' one, and the savings line under the loan's figures (above the
// prepayment panel, which opens at 124).
constexpr QRect ViewArea{-1, 208, 792, 277};
constexpr QRect ChartButton{266, 494, 250, 28};
constexpr QRect SavingsLine{8, 108, 574, 16};

} // namespace

ScheduleViews::ScheduleViews(QWidget* page, TStringGrid* monthly, TStringGrid* annual, QPushButton* annualMonthly)
    : QObject(page), monthly_(monthly), annual_(annual), annualMonthly_(annualMonthly)
{
    chartView_ = new TChartView(QStringLiteral("pnlAmortizationChart"), page);
    chartView_->setGeometry(ViewArea);
    setHint(chartView_, QStringLiteral("The balance still owed month by month, and the principal and interest paid "
                                       "each year."));
    chartView_->hide();
    chartButton_ = placeButton(page, ViewChart, ChartButton, QStringLiteral("btnAmortizationChart"));
    setHint(chartButton_, HintChart);
    QWidget::setTabOrder(annualMonthly_, chartButton_);
    savings_ = placeLabel(page, QString(), SavingsLine, Qt::AlignLeft | Qt::AlignVCenter,
                          QStringLiteral("lblAmortizationSavings"));
    savings_->setFont(theme::font(8, true));
    setTextColour(savings_, theme::green());
    savings_->hide();

    connect(annualMonthly_, &QPushButton::clicked, this, handleErrors([this] { annualMonthlyClicked(); }));
    connect(chartButton_, &QPushButton::clicked, this, handleErrors([this] { chartClicked(); }));
    // The savings line and the chart start from an empty schedule until the page gives a real one.
    showSchedule(TMortgage());
    show(View::Monthly);
}

void ScheduleViews::showSchedule(const TMortgage& schedule)
{
    const loanextras::LoanExtras extras = loanextras::loanExtras(schedule);
    const QString line = loanextras::savingsLine(extras.savings);
    savings_->setText(line);
    // The line shows only while savingsLine returns text.
    savings_->setVisible(!line.isEmpty());
    // The chart data is held in a shared pointer, so a report can keep the same data after the
    // next schedule replaces chart_.
    auto data = std::make_shared<const chart::ChartData>(loanextras::chartData(extras.series));
    chart_ = data;
    chartView_->setChart(*data);
}

TStringGrid* ScheduleViews::grid(View view) const
{
    return view == View::Annual ? annual_ : monthly_;
}

void ScheduleViews::show(View view)
{
    view_ = view;
    // Only grid views are remembered, so lastGrid_ is the grid the chart returns to.
    if (view != View::Chart)
        lastGrid_ = view;
    monthly_->setVisible(view == View::Monthly);
    annual_->setVisible(view == View::Annual);
    chartView_->setVisible(view == View::Chart);
    // Each button names the view its click shows.
    const bool annualNext = lastGrid_ == View::Monthly;
    annualMonthly_->setText(annualNext ? ViewAnnual : ViewMonthly);
    setHint(annualMonthly_, annualNext ? HintAnnual : HintMonthly);
    if (view == View::Chart) {
        chartButton_->setText(annualNext ? ViewMonthly : ViewAnnual);
        setHint(chartButton_, annualNext ? HintMonthly : HintAnnual);
    } else {
        chartButton_->setText(ViewChart);
        setHint(chartButton_, HintChart);
    }
}

void ScheduleViews::annualMonthlyClicked()
{
    // The click goes by the button's own caption, which show keeps naming the other grid.
    show(annualMonthly_->text() == ViewAnnual ? View::Annual : View::Monthly);
}

void ScheduleViews::chartClicked()
{
    // From the chart a click returns to the last grid; from either grid it opens the chart.
    show(view_ == View::Chart ? lastGrid_ : View::Chart);
}

const TStringGrid* ScheduleViews::tableGrid() const
{
    return grid(lastGrid_);
}

} // namespace larkspan
