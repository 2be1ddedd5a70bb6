#include "resources/Artwork.h"

#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QSvgRenderer>

// The resources live in this static library; the registration must run
// before the first picture is read.
static void initArtworkResources()
{
    Q_INIT_RESOURCE(artwork);
}

namespace larkspan::artwork {

namespace {

// Draws an SVG whose outlines are written in "currentColor" in the
// palette's button-text colour of the icon's mode, freshly for each size:
// crisp at any scale, and readable on a light or a dark tool bar.
class TintedSvgEngine final : public QIconEngine {
public:
    explicit TintedSvgEngine(QByteArray svg) : svg_(std::move(svg)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const QPalette palette = QGuiApplication::palette();
        const QColor ink = palette.color(mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::ButtonText);
        QByteArray svg = svg_;
        svg.replace("currentColor", ink.name().toLatin1());
        QSvgRenderer renderer(svg);
        painter->save();
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.45);
        painter->setRenderHint(QPainter::Antialiasing);
        renderer.render(painter, QRectF(rect));
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // `size` counts the screen's pixels (Qt asks for the logical size times
    // `scale`): the picture is drawn at that many pixels.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        }
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new TintedSvgEngine(svg_); }
    QString key() const override { return QStringLiteral("larkspan-tinted-svg"); }

private:
    QByteArray svg_;
};

} // namespace

namespace {
QPixmap render(QSvgRenderer& renderer, QSize size, qreal devicePixelRatio)
{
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
} // namespace

QPixmap renderSvg(QLatin1StringView path, QSize size, qreal devicePixelRatio)
{
    initArtworkResources();
    QSvgRenderer renderer{QString(path)};
    return render(renderer, size, devicePixelRatio);
}

QIcon programIcon()
{
    // The drawing is read once and drawn at every size.
    initArtworkResources();
    QSvgRenderer renderer{QString(IconPath)};
    QIcon icon;
    for (const int side : {16, 20, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(render(renderer, QSize(side, side), 1.0));
    return icon;
}

QPixmap logoPixmap(QSize size, qreal devicePixelRatio, LogoGround ground)
{
    if (ground == LogoGround::Light)
        return renderSvg(LogoPath, size, devicePixelRatio);
    // On a dark ground the name and the line under it turn light; the
    // picture keeps its colours.
    initArtworkResources();
    QFile file{QString(LogoPath)};
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray svg = file.readAll();
    svg.replace(R"(fill="#1a2163")", R"(fill="#e4e7ff")");
    svg.replace(R"(fill="#4a3d8f")", R"(fill="#cfc4ff")");
    QSvgRenderer renderer(svg);
    return render(renderer, size, devicePixelRatio);
}

QPixmap iconPixmap(QSize size, qreal devicePixelRatio)
{
    return renderSvg(IconPath, size, devicePixelRatio);
}

QIcon toolIcon(QLatin1StringView path, const QString& themeName)
{
    initArtworkResources();
    QFile file{QString(path)};
    if (!file.open(QIODevice::ReadOnly))
        return QIcon::fromTheme(themeName);
    return QIcon::fromTheme(themeName, QIcon(new TintedSvgEngine(file.readAll())));
}

} // namespace larkspan::artwork
