#pragma once
// The payoff schedules page's three views of one schedule and the line that
// says what its extra payments save.
//
// The monthly grid, the annual grid and the chart of the loan share one
// place on the page; two buttons switch among them, each naming the view
// its click shows:
// - btnAnnualMonthly, as it always has, reads "View Annual Amortization
//   Schedule" while the monthly grid shows and "View Monthly Amortization
//   Schedule" while the annual one does; while the chart shows it keeps
//   its caption and its click shows the grid it names.
// - btnAmortizationChart reads "View Chart" while a grid shows; while the
//   chart shows it names the grid shown last, and its click returns there.
//
// The savings line (lblAmortizationSavings) sits under the loan's figures;
// it is hidden while the schedule has no prepayments.

#include "engine/Rw_mortgage.h"
#include "kit/chart/Chart.h"

#include <QObject>

#include <memory>

class QLabel;
class QPushButton;
class QWidget;

namespace larkspan {

class TChartView;
class TStringGrid;

class ScheduleViews : public QObject {
    Q_OBJECT
public:
    enum class View { Monthly, Annual, Chart };

    // Builds the chart, its button and the savings line on `page`, beside
    // the page's grids and its btnAnnualMonthly.
    ScheduleViews(QWidget* page, TStringGrid* monthly, TStringGrid* annual, QPushButton* annualMonthly);

    // The savings line and the chart of `schedule`.
    void showSchedule(const TMortgage& schedule);

    View view() const { return view_; }
    void show(View view);
    // The clicks of the two buttons.
    void annualMonthlyClicked();
    void chartClicked();

    // The grid on show; while the chart shows, the grid it returns to.
    const TStringGrid* tableGrid() const;
    const TChartView* chartView() const { return chartView_; }
    // The chart as shown, shared with the report that prints it.
    std::shared_ptr<const chart::ChartData> chart() const { return chart_; }

private:
    TStringGrid* grid(View view) const;

    TStringGrid* monthly_;
    TStringGrid* annual_;
    QPushButton* annualMonthly_;
    QPushButton* chartButton_ = nullptr;
    TChartView* chartView_ = nullptr;
    QLabel* savings_ = nullptr;
    std::shared_ptr<const chart::ChartData> chart_;
    View view_ = View::Monthly;
    View lastGrid_ = View::Monthly;
};

} // namespace larkspan
