#pragma once

#include <QObject>

#include <functional>

class QDBusMessage;

/// Whether the user wants a light or a dark look, as the desktop's settings portal tells it. On several desktops that
/// wish does not reach Qt's palette.
class ColourSchemeWatcher : public QObject
{
    Q_OBJECT

public:
    enum class Scheme { noPreference = 0, dark = 1, light = 2 };

    /// Reports the scheme as soon as it is known, and every change. Without a portal it never reports.
    explicit ColourSchemeWatcher(std::function<void(Scheme)> report);

private slots:
    void takeChange(const QDBusMessage &change);

private:
    void take(const QVariant &value);

    std::function<void(Scheme)> m_report;
};
