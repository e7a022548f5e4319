/*
 * Turns a named colour and an opacity into a concrete QColor, and keeps the application's palette
 * matched to a light or dark appearance. A table of shade pairs feeds shade(), through which both
 * Tint and themePalette() get their colours. The appearance is not kept in a variable: it is read
 * back from the window colour of the application palette, so changing that palette is what
 * switches it. The style filters the application's palette events and queues adoptPalette() to put
 * the themed palette in place.
 */
#include "ui/Theme.h"

#include "ui/Style.h"
#include "ui/Text.h"

#include <QApplication>
#include <QToolTip>

namespace {

struct Shades
{
    QRgb light;
    QRgb dark;
};

// The values are 0xAARRGGBB with the alpha first: 0x14101830 is about 8 % opaque, 0xff1c1d21
// fully.
constexpr Shades shadesOf(Colour name)
{
    switch (name) {
    case Colour::clear:
        break;
    case Colour::primary:
        return {0xff1c1d21, 0xffececf0};
    case Colour::secondary:
        return {0xff585b64, 0xffb8bac2};
    case Colour::tertiary:
        return {0xffa2a4ac, 0xff686a72};
    case Colour::quaternary:
        return {0x14101830, 0x1affffff};
    case Colour::separator:
        return {0x22101830, 0x20ffffff};
    case Colour::accent:
        return {0xff1a6fe8, 0xff2b6fde};
    case Colour::window:
        return {0xfff1f2f5, 0xff1d1e22};
    case Colour::sidebar:
        return {0xffe7e8ed, 0xff26272c};
    case Colour::card:
        return {0xd8ffffff, 0x12ffffff};
    case Colour::control:
        return {0xffffffff, 0x22ffffff};
    case Colour::field:
        return {0xffffffff, 0x40000000};
    case Colour::popover:
        return {0xfffcfcfd, 0xff303137};
    case Colour::blue:
        return {0xff1562cf, 0xff7ab6ff};
    case Colour::green:
        return {0xff167031, 0xff50d472};
    case Colour::yellow:
        return {0xff806000, 0xffffd60a};
    case Colour::orange:
        return {0xff9a4a00, 0xffffa922};
    case Colour::red:
        return {0xffb6251e, 0xffffa49f};
    case Colour::teal:
        return {0xff087080, 0xff40c8e0};
    case Colour::purple:
        return {0xff8a3bc4, 0xffd9a6fa};
    case Colour::grey:
        return {0xff616267, 0xffbebec1};
    case Colour::white:
        return {0xffffffff, 0xffffffff};
    case Colour::black:
        return {0xff000000, 0xff000000};
    case Colour::outline:
        return {0xff000000, 0xffffffff};
    }
    // Colour::clear breaks out of the switch to here and gets zero alpha, which paints nothing.
    return {0, 0};
}

QColor shade(Tint tint, bool dark)
{
    const Shades shades = shadesOf(tint.name);
    QColor result = QColor::fromRgba(dark ? shades.dark : shades.light);
    // The opacity multiplies the alpha from the table instead of replacing it: the light card has
    // 0xd8, about 0.85, so at opacity 0.5 it ends near 0.42.
    result.setAlphaF(result.alphaF() * tint.opacity);
    return result;
}

bool isDarkPalette(const QPalette &palette)
{
    // The window shades must stay on their own sides of 0.5, because a palette made by
    // themePalette() is judged here again: the light one has a lightness of about 0.95, the dark
    // one about 0.12.
    return palette.color(QPalette::Window).lightnessF() < 0.5;
}

QPalette themePalette(bool dark)
{
    // Qt derives the remaining roles from these two colours, for the button and the window; the
    // lines below replace those that need a shade of their own.
    QPalette palette(shade(Colour::popover, dark), shade(Colour::window, dark));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        palette.setColor(role, shade(Colour::primary, dark));
        // Has to follow the line above, which sets the role for all groups, the disabled one
        // included.
        palette.setColor(QPalette::Disabled, role, shade(Colour::tertiary, dark));
    }
    for (const auto role : {QPalette::Base, QPalette::AlternateBase, QPalette::ToolTipBase})
        palette.setColor(role, shade(Colour::popover, dark));
    palette.setColor(QPalette::Highlight, shade(Colour::accent, dark));
    for (const auto role : {QPalette::Link, QPalette::LinkVisited})
        palette.setColor(role, shade(Colour::blue, dark));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, shade(Colour::secondary, dark));
    return palette;
}

/// Takes from any palette, the platform's or one that was set, only whether it is light or dark.
class ThemedStyle : public Style
{
public:
    using Style::polish;

    // The lightness is read before the palette is overwritten. The result is judged the same way,
    // so polishing it again changes nothing.
    void polish(QPalette &palette) override { palette = themePalette(isDarkPalette(palette)); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Queued, so that the palette is not replaced while its change is still being delivered.
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
            QMetaObject::invokeMethod(this, &ThemedStyle::adoptPalette, Qt::QueuedConnection);
        return Style::eventFilter(watched, event);
    }

    void adoptPalette()
    {
        const QPalette palette = themePalette(Theme::isDark());
        // Setting a palette announces another change, which queues this method again. The
        // comparison ends that circle, as the window colour matches by then.
        if (QApplication::palette().window() != palette.window())
            QApplication::setPalette(palette);
        // Tooltips have a palette apart from the application's, so it is set on each run.
        QToolTip::setPalette(palette);
    }
};

} // namespace

QColor Tint::resolved() const
{
    return shade(*this, Theme::isDark());
}

QColor Tint::vivid() const
{
    return shade(*this, true);
}

void Theme::apply()
{
    auto *style = new ThemedStyle;
    // The application takes ownership of the style, so it is not deleted here.
    QApplication::setStyle(style);
    QApplication::setFont(Text::body.font());
    QToolTip::setFont(Text::callout.font());
    qApp->installEventFilter(style);
    // The filter answers later changes only; the first palette is put in place by this call.
    style->adoptPalette();
}

void Theme::setAppearance(Appearance appearance)
{
    QPalette platformPalette;
    // With an empty mask no role counts as set on purpose, which leaves the colours to the
    // platform.
    platformPalette.setResolveMask(0);
    QApplication::setPalette(appearance == Appearance::system ? platformPalette
                                                              : themePalette(appearance == Appearance::dark));
}

bool Theme::isDark()
{
    return isDarkPalette(QGuiApplication::palette());
}
