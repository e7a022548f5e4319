/*
 * Chooses the root address of each chess server and builds page addresses below it. lichess() and
 * chessCom() hand their variable and default to configuredRoot(), which takes an override only if
 * isConfidential() accepts it; url() then sets percent-encoded segments as the path of a root.
 */
#include "platform/Servers.h"

#include "platform/SystemLog.h"
#include "platform/Tr.h"

#include <QRegularExpression>

namespace {

bool isLoopback(const QString &host)
{
    // The pattern must match the whole host, so a longer name that merely begins with "localhost"
    // fails.
    static const QRegularExpression loopback(R"(\A(localhost|::1|127(\.\d+){3})\z)");
    return loopback.match(host).hasMatch();
}

/// Whether a token or a login may travel there.
bool isConfidential(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    return url.scheme() == "https" || (url.scheme() == "http" && isLoopback(url.host()));
}

QUrl configuredRoot(const char *variable, const QUrl &standard)
{
    const QString text = qEnvironmentVariable(variable);
    if (text.isEmpty())
        return standard;

    const QUrl url(text, QUrl::StrictMode);
    if (!isConfidential(url)) {
        systemLog(QString("%1 ignoriert: erlaubt ist https, http nur auf diesem Rechner").arg(variable));
        return standard;
    }
    // An override with a login, path, query or fragment is accepted, but only its scheme, host and
    // port are kept.
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

int portOf(const QUrl &url)
{
    constexpr int httpPort = 80;
    constexpr int httpsPort = 443;
    // A missing port counts as the scheme's default, so https with and without :443 are one
    // origin.
    return url.port(url.scheme() == "https" ? httpsPort : httpPort);
}

} // namespace

QUrl Servers::lichess()
{
    return configuredRoot("TAVIREL_LICHESS_URL", QUrl("https://lichess.org"));
}

QUrl Servers::chessCom()
{
    return configuredRoot("TAVIREL_CHESSCOM_URL", QUrl("https://www.chess.com"));
}

bool Servers::sameOrigin(const QUrl &one, const QUrl &other)
{
    return !one.host().isEmpty() && one.scheme() == other.scheme() && one.host() == other.host()
           && portOf(one) == portOf(other);
}

Result<QUrl> Servers::url(const QUrl &root, const QStringList &segments)
{
    QString path;
    for (const QString &segment : segments) {
        if (segment.isEmpty() || segment == "." || segment == "..")
            return Error{Tr::tr("Ungültiger Name: „%1“").arg(segment)};
        // A slash becomes %2F, so "a/b" stays one segment.
        path += '/' + QString::fromLatin1(QUrl::toPercentEncoding(segment));
    }
    QUrl url = root;
    // StrictMode takes the percent signs as encoding; the default mode would encode them again.
    url.setPath(path, QUrl::StrictMode);
    return url;
}

std::optional<QUrl> Servers::lichessGame(const QString &id)
{
    const Result<QUrl> page = url(lichess(), {id});
    return page ? std::optional(*page) : std::nullopt;
}
