#include "ui/ComingBack.h"

#include "ui/FirstFrame.h"

#include <QEvent>
#include <QPointer>
#include <QWindow>

namespace {

class ComingBack : public QObject
{
public:
    ComingBack(QWidget *widget, std::function<void()> look) : QObject(widget), m_look(std::move(look))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show && event->type() != QEvent::WindowActivate)
            return false;
        // Shown with a window that has not been drawn yet, as at the start, the user has not come back but is just
        // arriving, and the window's first frame goes first.
        QWidget *window = static_cast<QWidget *>(watched)->window();
        if (window->windowHandle() && !window->windowHandle()->isExposed()) {
            if (!std::exchange(m_waitsForFrame, true))
                afterFirstFrame(window, [self = QPointer(this)] {
                    if (self) {
                        self->m_waitsForFrame = false;
                        self->m_look();
                    }
                });
        } else if (!m_waitsForFrame) {
            m_look();
        }
        return false;
    }

private:
    std::function<void()> m_look;
    bool m_waitsForFrame = false;
};

} // namespace

void onComingBack(QWidget *widget, std::function<void()> look)
{
    new ComingBack(widget, std::move(look));
}
