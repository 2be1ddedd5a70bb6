#include "kit/ChartView.h"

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
    const QColor base = palette().color(QPalette::Base);
    chart::Palette p = base.lightness() < 128 ? chart::Palette::dark() : chart::Palette::light();
    p.background = base;
    return p;
}

void TChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    chart::paint(painter, QRectF(rect()), data_, chartPalette());
}

} // namespace larkspan
