#pragma once
// A control that shows one chart: it paints chart::ChartData with the same
// routine a printed report uses, in colours that follow the window's
// palette (light or dark).

#include "kit/chart/Chart.h"

#include <QWidget>

namespace larkspan {

class TChartView : public QWidget {
    Q_OBJECT
public:
    TChartView(const QString& objectName, QWidget* parent = nullptr);

    void setChart(chart::ChartData data);
    const chart::ChartData& chart() const { return data_; }

    // The chart palette for the window colours in force: the dark one on a
    // dark window background, the light one otherwise; its background is
    // the control's own base colour.
    chart::Palette chartPalette() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    chart::ChartData data_;
};

} // namespace larkspan
