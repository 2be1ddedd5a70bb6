#pragma once
// The program's look in one place: its one face, and every colour a page
// uses, named by what it means and chosen for the palette in force, so that
// a light or a dark desktop and a disabled control all read well.
//
// Colours are read from the application palette when asked for; a page asks
// when it builds or recolours a control. Text colours meet a contrast of
// MinimumContrast against the background they are drawn on.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QStringList>

class QWidget;

namespace larkspan::chart {
struct Palette;
}

namespace larkspan::theme {

// ---------------------------------------------------------------- fonts

// The face every page, menu, field and grid is set in, best first: DejaVu
// Sans Condensed has Tahoma's widths to within 2 % and a true bold; the
// others stand in where it is missing.
QStringList faceFamilies();
// The face at a pixel height (the layouts give heights in pixels).
QFont pixelFont(int pixelHeight, bool bold = false, bool italic = false);
// The face at a point size as the layouts give it, at 96 pixels per inch.
QFont font(int points, bool bold = false);

// ------------------------------------------------------------- contrast

// The contrast every text colour keeps against its background.
inline constexpr double MinimumContrast = 4.5;
// What a disabled text keeps: plainly greyed, still legible.
inline constexpr double DisabledContrast = 3.0;

// Relative luminance and contrast ratio as the web's accessibility
// guidelines define them (1 : 1 for equal colours up to 21 : 1).
double relativeLuminance(const QColor& colour);
double contrastRatio(const QColor& a, const QColor& b);
// `ink` with its hue kept, made just as much darker or lighter as it takes
// to reach `minimum` against `background`.
QColor readableOn(const QColor& ink, const QColor& background, double minimum = MinimumContrast);
// Black or white, whichever reads better on `background`.
QColor contrastingText(const QColor& background);

// ------------------------------------------------------------- surfaces

// Whether the application palette is a dark one.
bool isDark();
// The page background and its text (the palette's window colours).
QColor pageBackground();
QColor windowText();
// The active window caption and its text: the result-field look and the
// title strip under the tool bar. Steel blue, lighter or darker with the
// palette.
QColor activeCaption();
QColor captionText();
// The face of buttons: grid headings and the information windows.
QColor buttonFace();
// The yellow of the savings table's start cell and the spread table's
// cross; the same in every palette, with dark text on it.
QColor yellow();
// Disabled text on `background`, and the background of a disabled field.
QColor disabledText(const QColor& background);
QColor disabledFieldBackground();
// The grey "0" drawn in an empty field.
QColor placeholderText(const QColor& fieldBackground);
// A link's text on the page.
QColor link();
// The white plate the logo is framed on in the About window, in every
// palette (the logo is drawn for a light ground).
QColor pictureGround();

// ----------------------------------------------------------------- inks

// The colours results are shown in.
enum class Ink {
    Text,   // the palette's own text colour
    Green,  // a positive total
    Red,    // a negative or owed figure
    Navy,   // a difference of 0 or more, the menu's title
};
// The ink's colour readable on `background`.
QColor ink(Ink ink, const QColor& background);
// The inks on the page background.
QColor green();
QColor red();
QColor navy();

// --------------------------------------------------------------- apply

// Gives `widget` the text colour `colour` in `role` while it is enabled; a
// disabled widget greys its text as every other control does.
void setTextColour(QWidget* widget, const QColor& colour, QPalette::ColorRole role = QPalette::WindowText);

// The palette the program runs with: `base` (the desktop's), with disabled
// texts greyed but legible, disabled fields on the button face, and the
// selection colour as dark or light as its text needs.
QPalette programPalette(const QPalette& base);
// A dark palette as a desktop's dark theme gives one; the screenshot tool
// and the tests show the pages in it.
QPalette darkPalette();

// The chart colours for a chart drawn on `background`: the dark set on a
// dark background, the light one otherwise, with that background.
chart::Palette chartPalette(const QColor& background);

} // namespace larkspan::theme
