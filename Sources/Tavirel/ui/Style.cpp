/*
 * Gives Qt's standard widgets the look of the app's own controls, on top of the Fusion style. Each
 * override handles the elements it knows and passes the rest to QProxyStyle. The free functions
 * above the class do the painting from the style option alone, using the shared shapes and theme
 * colours. Sizes, text rectangles and painting rest on the same constants, so a change to one of
 * these has to suit all three. Scroll bars take both their picture and their geometry from
 * scrollBarPart().
 */
#include "ui/Style.h"

#include "ui/Painting.h"
#include "ui/Symbols.h"
#include "ui/Text.h"

#include <QComboBox>
#include <QStyleOption>

namespace {

// sizeFromContents() reserves the room that the paint functions use up, both by these constants.
constexpr int textInset = 9;
constexpr int chevronRoom = 24;
constexpr int menuItemHeight = 26;
constexpr int menuSeparatorHeight = 9;
constexpr int menuCheckRoom = 26;
constexpr qreal shortcutOpacity = 0.7;

// All bits of `state` must be set, so flags joined with | mean "and": isHovered() is false for a
// disabled widget under the pointer.
bool has(const QStyleOption &option, QStyle::State state)
{
    return (option.state & state) == state;
}

bool isHovered(const QStyleOption &option)
{
    return has(option, QStyle::State_Enabled | QStyle::State_MouseOver);
}

bool hasKeyboardFocus(const QStyleOption &option)
{
    return has(option, QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange);
}

QColor inkFor(const QStyleOption &option)
{
    return colour(has(option, QStyle::State_Enabled) ? Colour::primary : Colour::tertiary);
}

// The cast gives null for options of other widgets, so a picker never gets the accent face. A
// disabled default button looks like any other disabled button.
bool isDefaultButton(const QStyleOption &option)
{
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(&option);
    return button && button->features & QStyleOptionButton::DefaultButton && has(option, QStyle::State_Enabled);
}

// The order is face, shade, ring: the shade has to tint the face, and the ring must stay clear of
// the shade.
void paintButtonFace(QPainter &painter, const QStyleOption &option)
{
    if (isDefaultButton(option))
        fillRounded(painter, option.rect, controlRadius, colour(Colour::accent));
    else
        paintControlFace(painter, option.rect, controlRadius);
    paintPointerFeedback(painter, option.rect, controlRadius, isHovered(option), has(option, QStyle::State_Sunken));
    if (hasKeyboardFocus(option))
        paintFocusRing(painter, option.rect, controlRadius);
}

// Unlike a button, a field shows its focus after a mouse click too, since typing goes there.
void paintField(QPainter &painter, const QStyleOption &option)
{
    fillRounded(painter, option.rect, controlRadius, colour(Colour::field));
    if (has(option, QStyle::State_HasFocus))
        strokeRounded(painter, option.rect, controlRadius, colour(Colour::accent), 2);
    else
        strokeRounded(painter, option.rect, controlRadius, colour(Colour::separator));
}

void paintPicker(QPainter &painter, const QStyleOption &option)
{
    // Dims face and chevron together. The text is not covered, as it comes separately through
    // CE_ComboBoxLabel, where inkFor() greys it.
    painter.setOpacity(has(option, QStyle::State_Enabled) ? 1 : disabledOpacity);
    paintButtonFace(painter, option);
    // Centres the chevron in the strip that the label leaves free. In a picker 100 px wide,
    // right() is 99 and the centre lies at 87.
    const QPointF centre(option.rect.right() - chevronRoom / 2.0, QRectF(option.rect).center().y());
    paintSymbol(painter, centredSquare(centre, 11), Symbol::chevronDown, colour(Colour::primary));
    painter.setOpacity(1);
}

void paintPopover(QPainter &painter, const QRect &rect)
{
    painter.fillRect(rect, colour(Colour::popover));
    // strokeRounded() takes half the line width off the radius, so 0.5 becomes 0 and the corners
    // are square, like the filled rectangle beneath.
    strokeRounded(painter, rect, 0.5, colour(Colour::primary, 0.2));
}

/// Returns the colour for the text on it.
QColor paintMenuHighlight(QPainter &painter, const QStyleOption &option)
{
    // A disabled item that is selected gets no highlight, and its text keeps the grey ink.
    if (!has(option, QStyle::State_Enabled | QStyle::State_Selected))
        return inkFor(option);
    fillRounded(painter, option.rect, 5, colour(Colour::accent));
    return Qt::white;
}

void paintMenuItem(QPainter &painter, const QStyleOptionMenuItem &item)
{
    const QRect rect = item.rect;
    // Must come before the highlight and the text, which a separator does not have.
    if (item.menuItemType == QStyleOptionMenuItem::Separator) {
        painter.fillRect(rect.left() + 6, rect.center().y(), rect.width() - 12, 1, colour(Colour::separator));
        return;
    }

    const QColor ink = paintMenuHighlight(painter, item);
    const QPointF middleLeft(rect.left(), QRectF(rect).center().y());
    // The check spans 7 to 21 px from the left, inside the 26 px of `menuCheckRoom`.
    if (item.checked)
        paintSymbol(painter, centredSquare(middleLeft + QPointF(14, 0), 14), Symbol::check, ink);
    if (item.menuItemType == QStyleOptionMenuItem::SubMenu)
        paintSymbol(painter, centredSquare(middleLeft + QPointF(rect.width() - 12, 0), 11), Symbol::chevronRight, ink);

    // One checkable item indents the text of the whole menu, so that all its items line up.
    const QRect text = rect.adjusted(item.menuHasCheckableItems ? menuCheckRoom : textInset, 0, -textInset, 0);
    constexpr int flags = Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine;
    painter.setPen(ink);
    // Qt joins label and shortcut with a tab: "Copy\tCtrl+C" gives "Copy" on the left and "Ctrl+C"
    // on the right. Without a tab the second part is empty.
    painter.drawText(text, flags, item.text.section(u'\t', 0, 0));
    // Dimmed, but still as readable as any secondary text.
    painter.setOpacity(shortcutOpacity);
    painter.drawText(text, flags | Qt::AlignRight, item.text.section(u'\t', 1));
    painter.setOpacity(1);
}

void paintMenuBarItem(QPainter &painter, const QStyleOptionMenuItem &item)
{
    // Paints the bar's colour first, as the shade for a selected or pressed item is translucent.
    painter.fillRect(item.rect, colour(Colour::sidebar));
    paintPointerFeedback(painter, item.rect, 5, has(item, QStyle::State_Selected), has(item, QStyle::State_Sunken));
    painter.setPen(inkFor(item));
    painter.drawText(item.rect, Qt::AlignCenter | Qt::TextShowMnemonic, item.text);
}

void paintTab(QPainter &painter, const QStyleOption &option)
{
    // The 2 px on each side keep neighbouring faces 4 px apart. sizeFromContents() adds them back,
    // so a face is at least `controlHeight` high.
    const QRect face = option.rect.adjusted(2, 2, -2, -2);
    paintPointerFeedback(painter, face, controlRadius, isHovered(option), false);
    if (has(option, QStyle::State_Selected))
        fillRounded(painter, face, controlRadius, colour(Colour::quaternary));
    if (hasKeyboardFocus(option))
        paintFocusRing(painter, face, controlRadius);
}

void paintSplitterHandle(QPainter &painter, const QStyleOption &option)
{
    const QRect rect = option.rect;
    // The state tells how the splitter lays out its parts, so a horizontal one needs an upright
    // line.
    const QRect line = has(option, QStyle::State_Horizontal) ? QRect(rect.center().x(), rect.top(), 1, rect.height())
                                                             : QRect(rect.left(), rect.center().y(), rect.width(), 1);
    painter.fillRect(line, colour(Colour::separator));
}

/// A scroll bar without arrows: the groove is all of it.
QRect scrollBarPart(const QStyleOptionSlider &bar, QStyle::SubControl part)
{
    constexpr int shortestHandle = 28;
    const bool horizontal = bar.orientation == Qt::Horizontal;
    const int length = horizontal ? bar.rect.width() : bar.rect.height();
    // In 64 bits, because the difference of two ints, and the product with the length below, can
    // overflow an int.
    const qint64 range = qint64(bar.maximum) - bar.minimum;
    // The handle's share of the bar is the page's share of the whole content, at least 28 px but
    // no longer than the bar. For a bar of 200 px with values 0 to 700 and a page of 300, that is
    // 200 * 300 / 1000 = 60. The inner maximum of 1 prevents a division by zero when range and
    // page are both 0.
    const int handle = std::min(
        length, std::max(shortestHandle, int(qint64(length) * bar.pageStep / std::max(range + bar.pageStep, 1LL))));
    // Only the length that the handle leaves free is travelled. In the same example, position 350
    // gives half of 140, so the handle covers 70 to 130, with the page areas before and after it.
    const int start = QStyle::sliderPositionFromValue(bar.minimum, bar.maximum, bar.sliderPosition, length - handle);
    // Counts from 0, so the parts match the groove only while `bar.rect` starts at the origin.
    const auto span = [&](int from, int size) {
        return horizontal ? QRect(from, 0, size, bar.rect.height()) : QRect(0, from, bar.rect.width(), size);
    };

    switch (part) {
    case QStyle::SC_ScrollBarGroove:
        return bar.rect;
    case QStyle::SC_ScrollBarSlider:
        return span(start, handle);
    case QStyle::SC_ScrollBarSubPage:
        return span(0, start);
    case QStyle::SC_ScrollBarAddPage:
        return span(start + handle, length - start - handle);
    // Arrow buttons and the like get an empty rectangle and so take no clicks.
    default:
        return {};
    }
}

void paintScrollBar(QPainter &painter, const QStyleOptionSlider &bar)
{
    const bool active = isHovered(bar) || has(bar, QStyle::State_Sunken);
    // Only the painted handle is slimmer, 6 px in a bar of 10. The part that can be grabbed keeps
    // the full width.
    const QRect handle = scrollBarPart(bar, QStyle::SC_ScrollBarSlider) - (QMargins() + 2);
    // With nothing to scroll, the bar stays blank.
    if (bar.maximum > bar.minimum)
        fillRounded(painter, handle, capsule, colour(Colour::primary, active ? 0.45 : 0.22));
}

// The list of a combo box sits in a popup window whose parent is the combo box. Other item views
// fail this test and keep Fusion's rows.
bool isPickerList(const QWidget *widget)
{
    return widget && widget->window()->windowType() == Qt::Popup
           && qobject_cast<const QComboBox *>(widget->window()->parent());
}

// Takes the item by value because it narrows the rectangle, which sets the highlight off from the
// edges. The text starts 4 + 5 = 9 px from the row's edge, the same `textInset` as in the closed
// picker.
void paintPickerItem(QPainter &painter, QStyleOptionViewItem item)
{
    item.rect.adjust(4, 1, -4, -1);
    const QColor ink = paintMenuHighlight(painter, item);
    paintText(painter, item.rect.adjusted(textInset - 4, 0, 0, 0), item.text, Text::body, ink);
}

} // namespace

Style::Style() : QProxyStyle("Fusion") {}

void Style::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    // paintScrollBar() fills just the handle. If the widget still claimed to paint all its pixels,
    // Qt would not draw what lies behind, and old pixels could remain around the handle.
    if (widget->inherits("QScrollBar"))
        widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void Style::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                          const QWidget *widget) const
{
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    switch (element) {
    case PE_PanelButtonCommand:
        return paintButtonFace(*painter, *option);
    case PE_PanelLineEdit:
        // A line edit without a frame has a line width of 0 and gets no field at all, so its
        // surroundings show through. subElementRect() makes the same test for the text.
        if (frame && frame->lineWidth > 0)
            paintField(*painter, *option);
        return;
    case PE_PanelMenu:
    case PE_PanelTipLabel:
        return paintPopover(*painter, option->rect);
    case PE_Frame:
        return strokeRounded(*painter, option->rect, 0.5, colour(Colour::primary, 0.2));
    // These draw nothing on purpose: the button and tab painters show the focus themselves, and a
    // menu has its outline from paintPopover().
    case PE_FrameFocusRect:
    case PE_FrameMenu:
    case PE_FrameTabBarBase:
    case PE_FrameTabWidget:
    case PE_PanelScrollAreaCorner:
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void Style::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                        const QWidget *widget) const
{
    const auto *menuItem = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    const auto *viewItem = qstyleoption_cast<const QStyleOptionViewItem *>(option);
    const auto *picker = qstyleoption_cast<const QStyleOptionComboBox *>(option);

    // Each branch that needs a special option checks its cast as well, so an option of an
    // unexpected type falls through to Fusion.
    if (element == CE_MenuItem && menuItem) {
        paintMenuItem(*painter, *menuItem);
    } else if (element == CE_MenuBarItem && menuItem) {
        paintMenuBarItem(*painter, *menuItem);
    } else if (element == CE_MenuBarEmptyArea) {
        painter->fillRect(option->rect, colour(Colour::sidebar));
        // Moving the top down by the height less 1 leaves the bottom row of pixels as a dividing
        // line.
        painter->fillRect(option->rect.adjusted(0, option->rect.height() - 1, 0, 0), colour(Colour::separator));
    } else if (element == CE_ComboBoxLabel && picker) {
        paintText(*painter, option->rect.adjusted(textInset, 0, -chevronRoom, 0), picker->currentText, Text::body,
                  inkFor(*option));
    } else if (element == CE_ItemViewItem && viewItem && isPickerList(widget)) {
        paintPickerItem(*painter, *viewItem);
    } else if (element == CE_PushButtonLabel && isDefaultButton(*option)) {
        // isDefaultButton() has already checked the type, so the static cast holds. The option is
        // const, so a copy carries the white text for the accent face to Fusion.
        QStyleOptionButton onAccent = *static_cast<const QStyleOptionButton *>(option);
        onAccent.palette.setColor(QPalette::ButtonText, Qt::white);
        QProxyStyle::drawControl(element, &onAccent, painter, widget);
    } else if (element == CE_TabBarTabShape) {
        paintTab(*painter, *option);
    } else if (element == CE_Splitter) {
        paintSplitterHandle(*painter, *option);
    } else {
        QProxyStyle::drawControl(element, option, painter, widget);
    }
}

void Style::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                               const QWidget *widget) const
{
    const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control == CC_ComboBox)
        paintPicker(*painter, *option);
    else if (control == CC_ScrollBar && slider)
        paintScrollBar(*painter, *slider);
    else
        QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QSize Style::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
                              const QWidget *widget) const
{
    const QSize standard = QProxyStyle::sizeFromContents(type, option, contents, widget);
    const auto *menuItem = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    switch (type) {
    case CT_PushButton:
    case CT_LineEdit:
        // Takes Fusion's width but fixes the height, so that buttons and fields line up with
        // pickers in a row.
        return {standard.width() + textInset, controlHeight};
    case CT_ComboBox:
        // Starts from the bare contents, not Fusion's size, as the chevron's room is our own:
        // contents of 100 px make 100 + 9 + 24 + 6 = 139.
        return {contents.width() + textInset + chevronRoom + 6, controlHeight};
    case CT_MenuBarItem:
        return {contents.width() + 2 * textInset, 24};
    case CT_MenuItem:
        if (menuItem && menuItem->menuItemType == QStyleOptionMenuItem::Separator)
            return {contents.width(), menuSeparatorHeight};
        // Allows for the check room even in menus without checks. Contents of 120 px give 120 + 26
        // + 27 = 173.
        return {contents.width() + menuCheckRoom + 3 * textInset, menuItemHeight};
    case CT_ItemViewItem:
        // The 2 px extra are those that paintPickerItem() trims at top and bottom, which leaves a
        // highlight as high as a menu item.
        return isPickerList(widget) ? QSize(standard.width() + 2 * textInset, menuItemHeight + 2) : standard;
    case CT_TabBarTab:
        return {standard.width() + 4, std::max(standard.height(), controlHeight + 4)};
    default:
        return standard;
    }
}

QRect Style::subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const
{
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    // QLineEdit adds a margin of 2 px itself, so an inset of 7 puts the text 9 px from the edge,
    // as in a picker.
    if (element == SE_LineEditContents && frame && frame->lineWidth > 0)
        return option->rect.adjusted(textInset - 2, 1, 2 - textInset, -1);
    return QProxyStyle::subElementRect(element, option, widget);
}

QRect Style::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                            const QWidget *widget) const
{
    const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option);
    // Qt also finds the part under the pointer through this, so clicks land on what
    // paintScrollBar() draws.
    if (control == CC_ScrollBar && slider)
        return scrollBarPart(*slider, part);
    return QProxyStyle::subControlRect(control, option, part, widget);
}

int Style::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    case PM_ScrollBarExtent:
        return 10;
    // Keeps the highlighted items clear of the popover's outline.
    case PM_MenuHMargin:
    case PM_MenuVMargin:
    case PM_MenuBarHMargin:
    case PM_ToolTipLabelFrameWidth:
        return 5;
    case PM_MenuBarVMargin:
        return 3;
    case PM_MenuBarItemSpacing:
    // A selected tab stays level with the others, as its fill alone marks it.
    case PM_TabBarTabShiftVertical:
        return 0;
    case PM_MessageBoxIconSize:
        return 36;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int Style::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget, QStyleHintReturn *result) const
{
    switch (hint) {
    // Without this hint a combo box opens its list beside the box, not over it like a menu.
    case SH_ComboBox_Popup:
    case SH_DialogButtonBox_ButtonsHaveIcons:
    case SH_EtchDisabledText:
    case SH_UnderlineShortcut:
        return 0;
    case SH_TabBar_Alignment:
        return Qt::AlignCenter;
    default:
        return QProxyStyle::styleHint(hint, option, widget, result);
    }
}

QIcon Style::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    switch (icon) {
    case SP_MessageBoxInformation:
        return symbolIcon(Symbol::infoCircleFilled, Colour::blue);
    case SP_MessageBoxQuestion:
        return symbolIcon(Symbol::questionCircle, Colour::blue);
    case SP_MessageBoxWarning:
        return symbolIcon(Symbol::warningFilled, Colour::orange);
    case SP_MessageBoxCritical:
        return symbolIcon(Symbol::crossOctagonFilled, Colour::red);
    case SP_ToolBarHorizontalExtensionButton:
        // Every menu bar asks for it, and Qt's own would load all image plugins.
        return symbolIcon(Symbol::chevronRight);
    default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
}
