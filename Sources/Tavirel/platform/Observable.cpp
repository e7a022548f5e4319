/*
 * Merges a burst of changes into one refresh through a zero-delay single-shot timer that the
 * observer owns.
 */
#include "platform/Observable.h"

#include <QTimer>

void observe(QObject *observer, std::initializer_list<const Observable *> sources, std::function<void()> refresh)
{
    auto *nextTurn = new QTimer(observer);
    nextTurn->setSingleShot(true);

    for (const Observable *source : sources) {
        QObject::connect(source, &Observable::changed, nextTurn, [nextTurn] {
            if (!nextTurn->isActive())
                nextTurn->start();
        });
    }
    // Has to come first, as the next line moves `refresh` away.
    refresh();
    nextTurn->callOnTimeout(observer, std::move(refresh));
}
