#include <QCoreApplication>
#include <QDateTime>
#include <QGenericPlugin>
#include <QTimer>

#include <cstdio>

/// Prints the time, in milliseconds since the epoch, at which the program that loads it has drawn its first frame.
class FirstFramePlugin final : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "FirstFramePlugin.json")

public:
    QObject *create(const QString &, const QString &) override
    {
        QCoreApplication::instance()->installEventFilter(this);
        return new QObject;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        QCoreApplication::instance()->removeEventFilter(this);
        // The frame is complete when the event loop has control again.
        QTimer::singleShot(0, [] {
            std::printf("%lld\n", QDateTime::currentMSecsSinceEpoch());
            std::fflush(stdout);
        });
        return false;
    }
};

#include "FirstFramePlugin.moc"
