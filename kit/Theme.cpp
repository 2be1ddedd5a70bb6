/*
 * Works out the program's fonts and colours from the application palette on each call and keeps
 * text legible using the luminance-contrast formula. relativeLuminance feeds contrastRatio.
 * readableOn uses contrastRatio to move an ink's lightness towards black or white, and
 * disabledText, link and the Ink colours all pass through it. Surface colours read the Active
 * palette group each time and store nothing. programPalette and setTextColour write the derived
 * disabled, placeholder and highlight colours back into palettes.
 */
#include "kit/Theme.h"

#include "kit/chart/Chart.h"

#include <QGuiApplication>
#include <QWidget>
#include <cmath>

namespace larkspan::theme {

namespace {

QPalette applicationPalette()
{
    return QGuiApplication::palette();
}

double channel(double value)
{
    // Linearises one sRGB component in [0,1]: small values are scaled straight, larger ones follow
    // the 2.4 power curve. For example, 0.5 gives about 0.214.
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// `a` moved towards `b` by the fraction t.
QColor mix(const QColor& a, const QColor& b, double t)
{
    const auto blend = [t](double x, double y) { return x + (y - x) * t; };
    // At t = 0 the result is `a` and at t = 1 it is `b`, blended per RGB channel; alpha is not
    // carried over. Mixing black and white at 0.5 gives a 0.5 grey.
    return QColor::fromRgbF(static_cast<float>(blend(a.redF(), b.redF())), static_cast<float>(blend(a.greenF(), b.greenF())),
                            static_cast<float>(blend(a.blueF(), b.blueF())));
}

// The colours the program's meanings start from, as the layouts name them.
QColor baseInk(Ink ink)
{
    switch (ink) {
    case Ink::Green:
        return QColor(0x00, 0x80, 0x00);
    case Ink::Red:
        return QColor(0xFF, 0x00, 0x00);
    case Ink::Navy:
        return QColor(0x00, 0x00, 0x80);
    case Ink::Text:
        break;
    }
    // Ink::Text, and any value the switch does not list, falls through to the palette's window
    // text.
    return windowText();
}

} // namespace

QStringList faceFamilies()
{
    return {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
            QStringLiteral("sans-serif")};
}

QFont pixelFont(int pixelHeight, bool bold, bool italic)
{
    QFont f;
    f.setFamilies(faceFamilies());
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QFont font(int points, bool bold)
{
    // Converts points to pixels at 96 per inch, rounded to nearest by adding half of 72 before the
    // integer division. For example, 10 pt gives 996 / 72 = 13 px.
    return pixelFont((points * 96 + 36) / 72, bold);
}

double relativeLuminance(const QColor& colour)
{
    const QColor c = colour.toRgb();
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The 0.05 offset keeps the ratio finite when one colour is black. Black on white gives 1.05 /
    // 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& ink, const QColor& background, double minimum)
{
    if (contrastRatio(ink, background) >= minimum)
        return ink;
    // Towards black or white, whichever end stands further from the
    // background; the lightness is searched so that the ink changes no more
    // than it must.
    const bool darken = contrastRatio(Qt::black, background) >= contrastRatio(Qt::white, background);
    const QColor hsl = ink.toHsl();
    const float hue = hsl.hslHueF();
    const float saturation = hsl.hslSaturationF();
    float from = hsl.lightnessF();
    float to = darken ? 0.0f : 1.0f;
    const auto at = [&](float lightness) { return QColor::fromHslF(hue, saturation, lightness).toRgb(); };
    // At lightness 0 or 1 the colour is plain black or white whatever its hue. If even that misses
    // `minimum`, the extreme is returned as the best reachable.
    if (contrastRatio(at(to), background) < minimum)
        return at(to);
    // A bisection between the failing original lightness and a passing `to`. Each pass keeps `to`
    // on the passing side, so the result always meets `minimum`, and 24 halvings leave the gap far
    // below one colour step.
    for (int step = 0; step < 24; ++step) {
        const float middle = (from + to) / 2;
        if (contrastRatio(at(middle), background) >= minimum)
            to = middle;
        else
            from = middle;
    }
    return at(to);
}

QColor contrastingText(const QColor& background)
{
    return contrastRatio(Qt::black, background) >= contrastRatio(Qt::white, background) ? QColor(Qt::black)
                                                                                          : QColor(Qt::white);
}

bool isDark()
{
    // A window luminance below 0.18 counts as dark; chartPalette uses the same cut.
    return relativeLuminance(pageBackground()) < 0.18;
}

QColor pageBackground()
{
    return applicationPalette().color(QPalette::Active, QPalette::Window);
}

QColor windowText()
{
    return applicationPalette().color(QPalette::Active, QPalette::WindowText);
}

QColor activeCaption()
{
    return isDark() ? QColor(0x3B, 0x5B, 0x7E) : QColor(0x99, 0xB4, 0xD1);
}

QColor captionText()
{
    return contrastingText(activeCaption());
}

QColor buttonFace()
{
    return applicationPalette().color(QPalette::Active, QPalette::Button);
}

QColor yellow()
{
    return QColor(0xFF, 0xFF, 0x00);
}

// Black or white mixed halfway into the background, then darkened or lightened only if it falls
// below 3.0. On white, the 0.5 grey has a ratio of about 3.98 and is kept.
QColor disabledText(const QColor& background)
{
    // Half-way to the background: plainly greyed, and never so faint that
    // it cannot be read.
    return readableOn(mix(contrastingText(background), background, 0.5), background, DisabledContrast);
}

QColor disabledFieldBackground()
{
    return applicationPalette().color(QPalette::Active, QPalette::Window);
}

QColor placeholderText(const QColor& fieldBackground)
{
    return disabledText(fieldBackground);
}

QColor link()
{
    return readableOn(applicationPalette().color(QPalette::Active, QPalette::Link), pageBackground());
}

QColor pictureGround()
{
    return QColor(Qt::white);
}

QColor ink(Ink ink, const QColor& background)
{
    if (ink == Ink::Text)
        return readableOn(windowText(), background);
    // The base inks are fixed RGB values that readableOn shifts only as far as needed. Pure red on
    // white has a ratio of about 4.0, so it is darkened to reach 4.5.
    return readableOn(baseInk(ink), background);
}

QColor green()
{
    return ink(Ink::Green, pageBackground());
}

QColor red()
{
    return ink(Ink::Red, pageBackground());
}

QColor navy()
{
    return ink(Ink::Navy, pageBackground());
}

void setTextColour(QWidget* widget, const QColor& colour, QPalette::ColorRole role)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Active, role, colour);
    p.setColor(QPalette::Inactive, role, colour);
    // Disabled text is derived from the widget's own Active window colour, not from `colour`, so
    // every disabled widget greys alike.
    p.setColor(QPalette::Disabled, role, disabledText(p.color(QPalette::Active, QPalette::Window)));
    widget->setPalette(p);
}

QPalette programPalette(const QPalette& base)
{
    QPalette p = base;
    // A disabled field sits on the window colour, as the button face shows
    // through it.
    const QColor window = base.color(QPalette::Active, QPalette::Window);
    const QColor button = base.color(QPalette::Active, QPalette::Button);
    p.setColor(QPalette::Disabled, QPalette::WindowText, disabledText(window));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText(button));
    p.setColor(QPalette::Disabled, QPalette::Base, window);
    p.setColor(QPalette::Disabled, QPalette::Text, disabledText(window));
    // Placeholder text follows each group's own Base. The highlight is adjusted against that
    // group's HighlightedText, so selected text stays readable.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::PlaceholderText, disabledText(base.color(group, QPalette::Base)));
        // The selection darkens or lightens as far as its text needs.
        p.setColor(group, QPalette::Highlight,
                   readableOn(base.color(group, QPalette::Highlight), base.color(group, QPalette::HighlightedText)));
    }
    return p;
}

QPalette darkPalette()
{
    const QColor window(0x35, 0x35, 0x35);
    const QColor text(0xEE, 0xEE, 0xEE);
    // The constructor's order is window text, button, light, dark, mid, text, bright text, base,
    // window.
    QPalette p(text, QColor(0x3C, 0x3C, 0x3C), QColor(0x50, 0x50, 0x50), QColor(0x20, 0x20, 0x20), QColor(0x2C, 0x2C, 0x2C),
               text, QColor(0xFF, 0xFF, 0xFF), QColor(0x24, 0x24, 0x24), window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::AlternateBase, QColor(0x2C, 0x2C, 0x2C));
    p.setColor(QPalette::ToolTipBase, QColor(0x45, 0x45, 0x45));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x6C, 0xA6, 0xF5));
    p.setColor(QPalette::LinkVisited, QColor(0xC3, 0x9B, 0xF0));
    p.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
    // Every disabled text role is the same fixed grey, with no contrast check.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    return p;
}

chart::Palette chartPalette(const QColor& background)
{
    // Uses the 0.18 cut on the given background, not on the page, so a chart can take the dark set
    // on a light page.
    chart::Palette p = relativeLuminance(background) < 0.18 ? chart::Palette::dark() : chart::Palette::light();
    p.background = background;
    return p;
}

} // namespace larkspan::theme
