#include "driver/Commands.h"

#include "driver/Input.h"
#include "driver/Legibility.h"
#include "support/OnScreen.h"

#include <QAbstractAnimation>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QJsonArray>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>

using OnScreen::menuItemNamed;
using OnScreen::Target;
using OnScreen::windowsFrontToBack;

namespace {

QString nameIn(const QJsonObject &request)
{
    return request["name"].toString();
}

/// The popup or modal dialog that keeps the mouse from `window`, if any.
const QWidget *blocker(const QWidget *window)
{
    const QWidget *front = QApplication::activePopupWidget();
    if (!front)
        front = QApplication::activeModalWidget();
    return front == window ? nullptr : front;
}

QPoint scrollIntoView(const Target &target)
{
    const QPoint centre = target.reveal().center();
    for (QWidget *outer = target.widget; !outer->isWindow(); outer = outer->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(outer->parentWidget()); area && outer == area->viewport()) {
            const QPoint inContent = target.widget->mapTo(area->widget(), centre);
            area->ensureVisible(inContent.x(), inContent.y());
        }
    }
    return target.widget->mapTo(target.widget->window(), centre);
}

bool isHitAt(const QWidget *widget, QPoint point)
{
    const QWidget *window = widget->window();
    const QWidget *hit = window->childAt(point);
    if (!hit)
        hit = window;
    // What lets the mouse through, such as a label on a button, is hit where the widget around it is.
    for (const QWidget *outer = widget; !outer->isWindow(); outer = outer->parentWidget()) {
        if (outer->testAttribute(Qt::WA_TransparentForMouseEvents))
            widget = outer->parentWidget();
    }
    return window->rect().contains(point) && widget->isAncestorOf(hit);
}

// A combo box ignores clicks for a moment after it has opened, and says so only through this timer.
bool isStillOpening(const QWidget *window)
{
    const auto timers = window->findChildren<QTimer *>(Qt::FindDirectChildrenOnly);
    return window->inherits("QComboBoxPrivateContainer") && std::ranges::any_of(timers, &QTimer::isActive);
}

Outcome clickOn(const Target &target, Qt::MouseButton button = Qt::LeftButton)
{
    QWidget *window = target.widget->window();
    if (!target.enabled)
        return {.obstacle = "it is disabled"};
    if (blocker(window))
        return {.obstacle = "a popup or dialog is in front of it"};
    if (isStillOpening(window))
        return {.obstacle = "its popup is still opening"};
    const QPoint point = scrollIntoView(target);
    if (!isHitAt(target.widget, point))
        return {.obstacle = "it is covered or cut off"};
    return {.action = [window, point, button] { Input::click(window, point, button); }};
}

/// The target that a request means: behind a popup or dialog only if there is no other.
std::optional<Target> targetOf(const QJsonObject &request)
{
    QList<Target> targets = OnScreen::targetsNamed(nameIn(request));
    std::stable_partition(targets.begin(), targets.end(),
                          [](const Target &target) { return !blocker(target.widget->window()); });
    const int index = request["index"].toInt();
    return index < targets.size() ? std::optional(targets[index]) : std::nullopt;
}

Outcome click(const QJsonObject &request)
{
    const std::optional<Target> target = targetOf(request);
    return target ? clickOn(*target) : Outcome{.obstacle = "it is not shown"};
}

/// Clicks with the right button, which asks for the target's context menu.
Outcome rightClick(const QJsonObject &request)
{
    const std::optional<Target> target = targetOf(request);
    return target ? clickOn(*target, Qt::RightButton) : Outcome{.obstacle = "it is not shown"};
}

/// Puts the pointer over the target, as a person does before clicking.
Outcome hover(const QJsonObject &request)
{
    const std::optional<Target> target = targetOf(request);
    if (!target)
        return {.obstacle = "it is not shown"};
    QWidget *window = target->widget->window();
    const QPoint point = scrollIntoView(*target);
    if (!isHitAt(target->widget, point))
        return {.obstacle = "it is covered or cut off"};
    return {.action = [window, point] { Input::hover(window, point); }};
}

Outcome state(const QJsonObject &request)
{
    if (const std::optional<Target> target = targetOf(request))
        return {.value = QJsonObject{
                    {"enabled", target->enabled}, {"checked", target->checked}, {"toolTip", target->toolTip}}};
    if (const QAction *item = menuItemNamed(nameIn(request)))
        return {.value = QJsonObject{{"enabled", item->isEnabled()}, {"checked", item->isChecked()}}};
    return {.obstacle = "it is not shown"};
}

Outcome texts(const QJsonObject &)
{
    QStringList all;
    for (const Target &target : OnScreen::visibleTargets())
        all << target.texts;
    return {.value = QJsonArray::fromStringList(all)};
}

Outcome type(const QJsonObject &request)
{
    QWidget *field = QApplication::focusWidget();
    if (!field)
        return {.obstacle = "nothing has the focus"};
    return {.action = [window = field->window(), text = request["text"].toString()] {
        Input::press(window, Qt::CTRL | Qt::Key_A);
        Input::press(window, Qt::Key_Backspace);
        for (const QChar character : text)
            Input::press(window, Qt::Key(character.toUpper().unicode()), character);
    }};
}

Outcome triggerMenuItem(const QJsonObject &request)
{
    QAction *item = menuItemNamed(nameIn(request));
    if (!item || !item->isEnabled())
        return {.obstacle = item ? "it is disabled" : "no menu has it"};
    return {.action = [item] { item->trigger(); }};
}

Outcome clipboard(const QJsonObject &)
{
    return {.value = QApplication::clipboard()->text()};
}

Outcome useDarkPalette(const QJsonObject &)
{
    const QColor text(0xee, 0xee, 0xec);
    QPalette palette(QColor(0x3a, 0x3a, 0x3c), QColor(0x2a, 0x2a, 0x2c));
    palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x20));
    palette.setColor(QPalette::Highlight, QColor(0x35, 0x84, 0xe4));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, text);
        palette.setColor(QPalette::Disabled, role, text.darker());
    }
    return {.action = [palette] { QApplication::setPalette(palette); }};
}

Outcome press(QWidget *window, const QJsonObject &request)
{
    const QKeyCombination keys = QKeySequence(request["keys"].toString())[0];
    if (keys.key() == Qt::Key_unknown)
        return {.obstacle = "there is no such key"};
    // A web form is sent by the character, not by the key.
    const QString text = keys.key() == Qt::Key_Return ? "\r" : "";
    return {.action = [window, keys, text] { Input::press(window, keys, text); }};
}

Outcome resize(QWidget *window, const QJsonObject &request)
{
    const QSize size(request["width"].toInt(), request["height"].toInt());
    return {.action = [window, size] { window->resize(size); }};
}

Outcome size(QWidget *window, const QJsonObject &)
{
    return {.value = QJsonArray{window->width(), window->height()}};
}

Outcome close(QWidget *window, const QJsonObject &)
{
    return {.action = [window] { window->close(); }};
}

// A popup is shown where it lies on the window behind it.
Outcome screenshot(QWidget *front, const QJsonObject &request)
{
    QWidget *window = front;
    while (window->windowType() == Qt::Popup && window->parentWidget())
        window = window->parentWidget()->window();

    QPixmap picture = window->grab();
    if (front != window)
        QPainter(&picture).drawPixmap(window->mapFromGlobal(front->mapToGlobal(QPoint())), front->grab());
    return {.obstacle = picture.save(request["path"].toString()) ? "" : "the file cannot be written"};
}

bool isMoving(const QWidget *window)
{
    const auto animations = window->findChildren<QAbstractAnimation *>();
    return std::ranges::any_of(animations, [](const QAbstractAnimation *animation) {
        return animation->state() == QAbstractAnimation::Running;
    });
}

/// The texts and chosen segments of the front window that do not stand out enough from what lies behind them.
Outcome legibility(QWidget *window, const QJsonObject &request)
{
    if (isMoving(window))
        return {.obstacle = "something on it is still fading or moving"};
    const QImage picture = window->grab().toImage();
    if (const QString path = request["path"].toString(); !path.isEmpty())
        picture.save(path);
    QJsonArray faint;
    const QList<Legibility::Finding> findings =
        Legibility::measure(picture, Legibility::textsOf(window)) + Legibility::measureSegments(picture, window);
    for (const Legibility::Finding &finding : findings) {
        if (finding.ratio < finding.needed)
            faint << QString("%1 (%2:1 at %3, %4)")
                         .arg(finding.text)
                         .arg(finding.ratio, 0, 'f', 2)
                         .arg(finding.rect.x())
                         .arg(finding.rect.y());
    }
    return {.value = faint};
}

/// The texts of the front window as they are drawn: shortened, where they had to be.
Outcome drawnTexts(QWidget *window, const QJsonObject &)
{
    if (isMoving(window))
        return {.obstacle = "something on it is still fading or moving"};
    QJsonArray drawn;
    for (const Legibility::Place &place : Legibility::textsOf(window))
        drawn << place.text;
    return {.value = drawn};
}

void addAccessibleNames(QStringList &names, QAccessibleInterface *node, int depth)
{
    constexpr int deepest = 40;
    if (!node || depth > deepest || node->state().invisible)
        return;
    if (const QString name = node->text(QAccessible::Name); !name.isEmpty())
        names << name;
    for (int child = 0; child < node->childCount(); ++child)
        addAccessibleNames(names, node->child(child), depth + 1);
}

/// What an assistive tool finds when it walks the application from its root: for each of its windows, open menus
/// and popups among them, its name and then the names below it.
Outcome accessibleWindows(const QJsonObject &)
{
    QAccessibleInterface *application = QAccessible::queryAccessibleInterface(qApp);
    QJsonArray windows;
    for (int index = 0; application && index < application->childCount(); ++index) {
        QAccessibleInterface *window = application->child(index);
        QStringList below;
        for (int child = 0; window && child < window->childCount(); ++child)
            addAccessibleNames(below, window->child(child), 0);
        windows << (window ? window->text(QAccessible::Name) : QString()) + ": " + below.join(" | ");
    }
    return {.value = windows};
}

/// What a screen reader says of the control that has the keyboard focus: its name, and that of the item in it that
/// the keyboard is on.
Outcome focus(const QJsonObject &)
{
    QWidget *focused = QApplication::focusWidget();
    if (!focused)
        return {.value = QString()};
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(focused);
    QString name = node ? node->text(QAccessible::Name) : QString();
    if (name.isEmpty())
        name = focused->metaObject()->className();
    if (const QAccessibleInterface *item = node ? node->focusChild() : nullptr; item && item != node)
        name += ": " + item->text(QAccessible::Name);
    return {.value = name};
}

Outcome windowTitles(const QJsonObject &)
{
    QJsonArray titles;
    for (const QWidget *window : windowsFrontToBack())
        titles << window->windowTitle();
    return {.value = titles};
}

/// Makes a command of something done to the front window, or to the one whose title holds the request's name.
template <Outcome (*command)(QWidget *, const QJsonObject &)>
Outcome onWindow(const QJsonObject &request)
{
    for (QWidget *window : windowsFrontToBack()) {
        if (window->windowTitle().contains(nameIn(request)))
            return command(window, request);
    }
    return {.obstacle = "no such window is shown"};
}

} // namespace

Outcome prepare(const QJsonObject &request)
{
    static const QHash<QString, Outcome (*)(const QJsonObject &)> commands = {
        {"accessible", accessibleWindows},
        {"click", click},
        {"clipboard", clipboard},
        {"close", onWindow<close>},
        {"dark", useDarkPalette},
        {"drawn", onWindow<drawnTexts>},
        {"focus", focus},
        {"hover", hover},
        {"legibility", onWindow<legibility>},
        {"menu", triggerMenuItem},
        {"press", onWindow<press>},
        {"resize", onWindow<resize>},
        {"rightClick", rightClick},
        {"screenshot", onWindow<screenshot>},
        {"size", onWindow<size>},
        {"state", state},
        {"texts", texts},
        {"type", type},
        {"windows", windowTitles},
    };
    // Where things are is only known once the pending layouts are done, each of which may ask for its parent's.
    constexpr int deepestNesting = 16;
    for (int level = 0; level < deepestNesting; ++level)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return commands.value(request["command"].toString())(request);
}
