#pragma once

#include <QSocketNotifier>

/// Gives notice that the program is about to end: on Quit, on logout, when the display goes away, and on SIGTERM,
/// SIGINT and SIGHUP, which it turns into an orderly end of the event loop. There is one at a time.
class Termination final : public QObject
{
    Q_OBJECT

public:
    Termination();
    ~Termination() override;

signals:
    /// Whatever must last is written before the receiver returns. It can come again, since a logout may be called off.
    void willTerminate();

private:
    QSocketNotifier m_signalNotifier;
};
