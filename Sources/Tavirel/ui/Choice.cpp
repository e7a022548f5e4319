#include "ui/Choice.h"

#include "ui/Label.h"
#include "ui/Layout.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStyledItemDelegate>

namespace {

constexpr int trackRadius = 8;
constexpr int trackInset = 2;
constexpr TextStyle segmentStyle = Text::callout.medium();

class Segment : public QRadioButton
{
public:
    explicit Segment(const QString &text);

    QSize sizeHint() const override { return {segmentStyle.width(text()) + 14, 22}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool hitButton(const QPoint &position) const override { return rect().contains(position); }

    bool event(QEvent *event) override
    {
        // While the keyboard is here, the arrow keys choose a segment instead of stepping through a game.
        if (event->type() == QEvent::ShortcutOverride && showsFocus(this)) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            event->setAccepted(key == Qt::Key_Left || key == Qt::Key_Right);
            return true;
        }
        return QRadioButton::event(event);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        const int step = int(event->key() == Qt::Key_Right) - int(event->key() == Qt::Key_Left);
        if (step == 0) {
            QRadioButton::keyPressEvent(event);
        } else if (QAbstractButton *neighbour = group()->button(group()->id(this) + step)) {
            neighbour->setFocus(Qt::OtherFocusReason);
            neighbour->click();
        }
    }

    void paintEvent(QPaintEvent *) override
    {
        constexpr int radius = trackRadius - trackInset;
        QPainter painter(this);
        painter.setOpacity(isEnabled() ? 1 : disabledOpacity);
        if (isChecked()) {
            paintControlFace(painter, rect(), radius);
            // The face alone is too close to the track to tell which segment is chosen.
            strokeRounded(painter, rect(), radius, colour(Colour::secondary), 1);
        } else
            paintPointerFeedback(painter, rect(), radius, isEnabled() && underMouse(), isDown());
        paintText(painter, rect(), text(), segmentStyle, colour(Colour::primary, isChecked() ? 1 : 0.75),
                  Qt::AlignCenter);
        if (showsFocus(this))
            paintFocusRing(painter, rect(), radius);
    }
};

/// Qt's own interface would toggle a segment without telling anyone; here its action is a click, as with the pointer.
class AccessibleSegment : public QAccessibleWidget
{
public:
    explicit AccessibleSegment(Segment *segment) : QAccessibleWidget(segment, QAccessible::RadioButton) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && segment()->accessibleName().isEmpty())
            return segment()->text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State result = QAccessibleWidget::state();
        result.checkable = true;
        result.checked = segment()->isChecked();
        return result;
    }

    QStringList actionNames() const override
    {
        return segment()->isEnabled() ? QStringList{pressAction(), toggleAction()} : QStringList();
    }

    void doAction(const QString &action) override
    {
        if (segment()->isEnabled() && (action == pressAction() || action == toggleAction()))
            segment()->click();
    }

private:
    Segment *segment() const { return static_cast<Segment *>(widget()); }
};

/// Marks a finished segment. Qt asks about objects of every kind, also half made or half gone ones, so the factory
/// looks at nothing but their meta-object and properties.
constexpr auto segmentMark = "tavirelSegment";

QAccessibleInterface *accessibleSegment(const QString &className, QObject *object)
{
    if (className != QLatin1String("QRadioButton") || !object->property(segmentMark).toBool())
        return nullptr;
    return new AccessibleSegment(static_cast<Segment *>(object));
}

Segment::Segment(const QString &text) : QRadioButton(text)
{
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setProperty(segmentMark, true);
    // While a screen reader runs, Qt made an interface of its own before this was a segment.
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(this)));
}

} // namespace

Segmented::Segmented(const QString &name, const QStringList &texts)
{
    static const bool factoryInstalled = (QAccessible::installFactory(accessibleSegment), true);
    Q_UNUSED(factoryInstalled);
    setAccessibleName(name);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    LayoutItems segments;
    for (const QString &text : texts) {
        auto *segment = new Segment(text);
        m_segments.addButton(segment, int(segments.size()));
        segments.append(grow(segment));
    }
    setLayout(padded(trackInset, row(0, segments)));
    setCurrentIndex(0);
    connect(&m_segments, &QButtonGroup::idClicked, this, [this](int index) {
        setCurrentIndex(index);
        emit activated(index);
    });
}

void Segmented::setCurrentIndex(int index)
{
    // An exclusive group refuses to be left without a choice.
    m_segments.setExclusive(index >= 0);
    for (QAbstractButton *segment : m_segments.buttons()) {
        segment->setChecked(m_segments.id(segment) == index);
        // Tab stops once, on the choice; the arrow keys move on from there.
        segment->setFocusPolicy(m_segments.id(segment) == std::max(index, 0) ? Qt::TabFocus : Qt::NoFocus);
    }
    m_segments.setExclusive(true);
}

void Segmented::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    fillRounded(painter, rect(), trackRadius, colour(Colour::quaternary, Theme::isDark() ? 0.7 : 1));
}

Picker::Picker(const QString &name, const QStringList &texts)
{
    setAccessibleName(name);
    setFocusPolicy(Qt::TabFocus);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setMaxVisibleItems(20);
    setItemDelegate(new QStyledItemDelegate(this));
    addItems(texts);
}

void Picker::setTexts(const QStringList &texts)
{
    QStringList shown;
    for (int index = 0; index < count(); ++index)
        shown.append(itemText(index));
    if (shown == texts)
        return;
    clear();
    addItems(texts);
}

void Picker::wheelEvent(QWheelEvent *event)
{
    // Scrolling a panel must not change the settings that pass under the pointer.
    event->ignore();
}

QWidget *labelled(QWidget *control)
{
    // Screen readers are told a picker's value as its name, and take the real one from its label.
    auto *label = new Label(control->accessibleName());
    label->setBuddy(control);
    return box(row({label, stretch(), control}));
}
