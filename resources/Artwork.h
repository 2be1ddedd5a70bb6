#pragma once
// The program's own pictures: the icon (also the window icon) and the logo
// of the main menu page and the About window, drawn as SVG and kept in the
// program's resources.

#include <QIcon>
#include <QLatin1StringView>
#include <QPixmap>
#include <QSize>

namespace larkspan::artwork {

inline constexpr QLatin1StringView IconPath{":/artwork/larkspan-icon.svg"};
inline constexpr QLatin1StringView LogoPath{":/artwork/larkspan-logo.svg"};

// The SVG at `path` drawn into `size` logical pixels at the given device
// pixel ratio, keeping its proportions and centred; transparent around it.
// A null pixmap when the picture cannot be read.
QPixmap renderSvg(QLatin1StringView path, QSize size, qreal devicePixelRatio = 1.0);

// The program icon at the usual icon sizes (16 to 256 pixels).
QIcon programIcon();
// The logo, 420 x 100 on the main menu page and 435 x 100 in the About
// window.
QPixmap logoPixmap(QSize size, qreal devicePixelRatio = 1.0);
// The program icon as a picture of its own (32 x 32 in the About window).
QPixmap iconPixmap(QSize size, qreal devicePixelRatio = 1.0);

} // namespace larkspan::artwork
