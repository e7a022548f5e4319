/*
 * Runs a callback one event loop turn after a window's first observed paint, or after longestWait
 * if no paint comes sooner.
 */
#include "ui/FirstFrame.h"

#include <QEvent>
#include <QTimer>

#include <chrono>

using namespace std::chrono_literals;

namespace {

constexpr auto longestWait = 2s;

class FirstFrame : public QObject
{
public:
    // The window owns this object, so if it is destroyed first, the timers go too and the callback
    // is not run.
    FirstFrame(QWidget *window, std::function<void()> then) : QObject(window), m_then(std::move(then))
    {
        window->installEventFilter(this);
        QTimer::singleShot(longestWait, this, [this] { finish(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The window paints itself first and its children after, all before the event loop has control again.
            QTimer::singleShot(0, this, [this] { finish(); });
        }
        return false;
    }

private:
    void finish()
    {
        // Both timers may get here. Emptying m_then before the call keeps the callback from
        // running twice.
        if (m_then)
            std::exchange(m_then, {})();
        deleteLater();
    }

    std::function<void()> m_then;
};

} // namespace

void afterFirstFrame(QWidget *window, std::function<void()> then)
{
    new FirstFrame(window, std::move(then));
}
