#include "support/OnScreen.h"

#include <QTest>

void OnScreen::settle()
{
    // One turn for the refresh, and one for the layouts that it upsets.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

QStringList OnScreen::texts(const QWidget &view)
{
    QStringList found;
    for (const QWidget *widget : all<QWidget>(view))
        found.append(widget->property("text").toString());
    found.removeAll(QString());
    return found;
}

bool OnScreen::shows(const QWidget &view, const QString &text)
{
    return texts(view).contains(text);
}

void OnScreen::click(const QWidget &view, const QString &button)
{
    QTest::mouseClick(&named(view, button), Qt::LeftButton);
    settle();
}
