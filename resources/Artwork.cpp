#include "resources/Artwork.h"

#include <QPainter>
#include <QSvgRenderer>

// The resources live in this static library; the registration must run
// before the first picture is read.
static void initArtworkResources()
{
    Q_INIT_RESOURCE(artwork);
}

namespace larkspan::artwork {

QPixmap renderSvg(QLatin1StringView path, QSize size, qreal devicePixelRatio)
{
    initArtworkResources();
    QSvgRenderer renderer{QString(path)};
    if (!renderer.isValid() || size.isEmpty())
        return {};
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    const QSizeF natural = QSizeF(renderer.defaultSize()).scaled(QSizeF(size), Qt::KeepAspectRatio);
    const QRectF target(QPointF((size.width() - natural.width()) / 2, (size.height() - natural.height()) / 2), natural);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, target);
    return pixmap;
}

QIcon programIcon()
{
    QIcon icon;
    for (const int side : {16, 20, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(renderSvg(IconPath, QSize(side, side)));
    return icon;
}

QPixmap logoPixmap(QSize size, qreal devicePixelRatio)
{
    return renderSvg(LogoPath, size, devicePixelRatio);
}

QPixmap iconPixmap(QSize size, qreal devicePixelRatio)
{
    return renderSvg(IconPath, size, devicePixelRatio);
}

} // namespace larkspan::artwork
