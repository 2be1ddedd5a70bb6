#pragma once
// The program's own pictures: the icon (also the window icon), the logo of
// the main menu page and the About window, and the tool-bar pictures, drawn
// as SVG and kept in the program's resources.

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
// window, for a light or a dark ground.
enum class LogoGround { Light, Dark };
QPixmap logoPixmap(QSize size, qreal devicePixelRatio = 1.0, LogoGround ground = LogoGround::Light);
// The program icon as a picture of its own (32 x 32 in the About window).
QPixmap iconPixmap(QSize size, qreal devicePixelRatio = 1.0);

// The tool-bar pictures (":/artwork/tools/NAME.svg").
namespace tools {
inline constexpr QLatin1StringView Open{":/artwork/tools/open.svg"};
inline constexpr QLatin1StringView Save{":/artwork/tools/save.svg"};
inline constexpr QLatin1StringView Print{":/artwork/tools/print.svg"};
inline constexpr QLatin1StringView Reset{":/artwork/tools/reset.svg"};
inline constexpr QLatin1StringView Update{":/artwork/tools/update.svg"};
inline constexpr QLatin1StringView About{":/artwork/tools/about.svg"};
inline constexpr QLatin1StringView Help{":/artwork/tools/help.svg"};
inline constexpr QLatin1StringView Previous{":/artwork/tools/previous.svg"};
inline constexpr QLatin1StringView Next{":/artwork/tools/next.svg"};
inline constexpr QLatin1StringView Exit{":/artwork/tools/exit.svg"};
} // namespace tools

// A tool picture: the desktop icon theme's `themeName` where the theme has
// it, else the SVG at `path`, drawn at whatever size and scale it is shown
// with, its outlines in the palette's button-text colour (greyed when the
// button is disabled).
QIcon toolIcon(QLatin1StringView path, const QString& themeName);

} // namespace larkspan::artwork
