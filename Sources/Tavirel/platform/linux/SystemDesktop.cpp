/*
 * Hands text and links to Qt, logging a link that cannot be opened, and reads the user's name from
 * the password database.
 */
#include "platform/linux/SystemDesktop.h"

#include "platform/SystemLog.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

#include <pwd.h>
#include <unistd.h>

void SystemDesktop::copyText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

void SystemDesktop::open(const QUrl &url)
{
    if (!QDesktopServices::openUrl(url))
        systemLog("Öffnen fehlgeschlagen: " + url.toDisplayString());
}

QString SystemDesktop::userFullName() const
{
    // Room and telephone numbers follow the name, separated by commas.
    const passwd *user = getpwuid(getuid());
    // A user without an entry there gets a null string.
    return user ? QString::fromLocal8Bit(user->pw_gecos).section(',', 0, 0).trimmed() : QString();
}
