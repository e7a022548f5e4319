#include "ui/ComingBack.h"

#include <QEvent>

namespace {

class ComingBack : public QObject
{
public:
    ComingBack(QWidget *widget, std::function<void()> look) : QObject(widget), m_look(std::move(look))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)
            m_look();
        return false;
    }

private:
    std::function<void()> m_look;
};

} // namespace

void onComingBack(QWidget *widget, std::function<void()> look)
{
    new ComingBack(widget, std::move(look));
}
