#pragma once

#include <QColor>

/// The named colours. Each has a light and a dark shade, so keep the name and resolve it when painting.
enum class Colour {
    clear,
    primary,    ///< text
    secondary,  ///< dimmed text
    tertiary,   ///< disabled text, placeholders
    quaternary, ///< faint fills: tracks, neutral badges
    separator,
    accent,
    window,
    sidebar,
    card,    ///< translucent
    control, ///< the face of a button
    field,   ///< behind editable text
    popover, ///< menus, tooltips and whatever else floats
    blue,
    green,
    yellow,
    orange,
    red,
    teal,
    purple,
    grey,
    white,
    black,
    outline, ///< the edge of a shape that has the page's own darkness: black when light, white when dark
};

/// A named colour at some opacity: `Colour::green` or `Tint(Colour::green, 0.18)`.
struct Tint
{
    constexpr Tint(Colour name = Colour::clear, qreal opacity = 1) : name(name), opacity(opacity) {}

    /// The shade for the present appearance.
    QColor resolved() const;

    /// The shade of the dark appearance, which is the vivid one: for marks on a board or on a dark chart.
    QColor vivid() const;

    bool operator==(const Tint &) const = default;

    Colour name;
    qreal opacity;
};

inline QColor colour(Colour name, qreal opacity = 1)
{
    return Tint(name, opacity).resolved();
}

namespace Theme {

enum class Appearance { system, light, dark };

/// Gives the application its style, font and palette. Call it once, before the first widget is made.
void apply();

/// The theme follows the platform's palette until told otherwise, here or by any light or dark application palette.
void setAppearance(Appearance appearance);

bool isDark();

} // namespace Theme
