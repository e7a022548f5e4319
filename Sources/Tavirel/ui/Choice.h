#pragma once

#include "platform/Observable.h"

#include <QButtonGroup>
#include <QComboBox>

/// A few choices side by side. `name` is for accessibility only.
class Segmented : public QWidget
{
    Q_OBJECT

public:
    Segmented(const QString &name, const QStringList &texts);

    int currentIndex() const { return m_segments.checkedId(); }

    /// -1 selects nothing.
    void setCurrentIndex(int index);

signals:
    /// The user chose a segment, possibly the current one.
    void activated(int index);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QButtonGroup m_segments;
};

/// A pop-up list of choices. `name` is for accessibility only; labelled() shows it.
class Picker : public QComboBox
{
public:
    Picker(const QString &name, const QStringList &texts);

    /// Does nothing if the texts are the same, so it can be called on every refresh.
    void setTexts(const QStringList &texts);

protected:
    void wheelEvent(QWheelEvent *event) override;
};

/// A row of the control's accessible name and, at its end, the control.
QWidget *labelled(QWidget *control);

template <typename T>
struct Option
{
    T value;
    QString text;
};

template <typename T>
using Options = QList<Option<T>>;

/// `optionsOf(LocalEngine::maiaOptions(), &LocalEngine::label)`
template <typename Values, typename Describe>
auto optionsOf(const Values &values, Describe describe)
{
    Options<typename Values::value_type> options;
    for (const auto &value : values)
        options.append({value, std::invoke(describe, value)});
    return options;
}

/// A Segmented or Picker that shows and sets `value`. A value that is not on offer selects nothing.
template <typename Control, typename T>
Control *boundChoice(const QString &name, Property<T> &value, const Options<T> &options)
{
    QStringList texts;
    QList<T> values;
    for (const Option<T> &option : options) {
        texts.append(option.text);
        values.append(option.value);
    }

    auto *control = new Control(name, texts);
    observe(control, {value.owner()}, [=, &value] { control->setCurrentIndex(int(values.indexOf(value()))); });
    QObject::connect(control, &Control::activated, control, [values, &value](int index) {
        if (!(values[index] == value()))
            value.set(values[index]);
    });
    return control;
}

template <typename T>
Segmented *segmented(const QString &name, Property<T> &value, const Options<T> &options)
{
    return boundChoice<Segmented>(name, value, options);
}

template <typename T>
Picker *picker(const QString &name, Property<T> &value, const Options<T> &options)
{
    return boundChoice<Picker>(name, value, options);
}
