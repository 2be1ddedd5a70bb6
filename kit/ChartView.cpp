/*
 * Stores the chart data the control shows and paints it with chart::paint over the control's whole
 * rectangle, in the chart palette that theme::chartPalette derives from the control's base colour.
 */
#include "kit/ChartView.h"

#include "kit/Theme.h"

#include <QPainter>

namespace larkspan {

TChartView::TChartView(const QString& objectName, QWidget* parent) : QWidget(parent)
{
    setObjectName(objectName);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TChartView::setChart(chart::ChartData data)
{
    data_ = std::move(data);
    update();
}

chart::Palette TChartView::chartPalette() const
{
    return theme::chartPalette(palette().color(QPalette::Base));
}

void TChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The chart's texts take the control's own font.
    painter.setFont(font());
    chart::paint(painter, QRectF(rect()), data_, chartPalette());
}

} // namespace larkspan
