#pragma once

#include "platform/Task.h"

#include <QJsonObject>
#include <QStringList>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

/// The Lichess Board API under one personal token. A plain value: a transfer lives as long as its task, not as long as
/// the client that started it, and may be dropped from within its own handlers. Nothing is retried or reopened here.
class LichessClient
{
public:
    /// The segments of a path below the server's root; see Servers::url().
    using Path = QStringList;
    using Form = QList<std::pair<QString, QString>>;
    using EventHandler = std::function<void(const QJsonObject &)>;
    enum class Method { get, post };

    /// An answer whose status is not a success. It reaches the caller as the Error with its description.
    struct APIError
    {
        int status = 0;
        QString body;

        QString errorDescription() const;
    };

    LichessClient(QNetworkAccessManager &network, QString token);

    /// The page that creates a token, with the rights that playing needs already ticked.
    static QUrl tokenURL();

    /// "?" if the server names none.
    Task username(Callback<QString> done) const;

    Task move(const QString &game, const QString &uci, Callback<void> done) const;
    Task resign(const QString &game, Callback<void> done) const;
    Task abort(const QString &game, Callback<void> done) const;
    /// Also accepts the opponent's offer.
    Task offerDraw(const QString &game, Callback<void> done) const;
    Task declineDraw(const QString &game, Callback<void> done) const;

    /// Both answer the id of the game or challenge, empty if the server names none. `color` is "white", "black" or
    /// "random"; the increment is in seconds.
    Task challengeAI(int level, std::optional<int> limitSeconds, int increment, const QString &color,
                     Callback<QString> done) const;
    Task challenge(const QString &user, int limitSeconds, int increment, const QString &color, bool rated,
                   Callback<QString> done) const;
    Task cancelChallenge(const QString &id, Callback<void> done) const;

    /// The seek stands until the server ends it or the task is dropped.
    Task seek(int minutes, int increment, bool rated, const QString &color, Callback<void> ended) const;

    Task streamEvents(EventHandler onEvent, Callback<void> ended) const;
    Task streamGame(const QString &game, EventHandler onEvent, Callback<void> ended) const;

    /// One request. A successful answer that is no JSON object counts as an empty one.
    Task json(const Path &path, Method method, const Form &form, Callback<QJsonObject> done) const;

    /// Hands over each line that holds a JSON object, in order, and skips all others. `ended` succeeds when the server
    /// closes the stream.
    Task stream(const Path &path, Method method, const Form &form, EventHandler onEvent, Callback<void> ended) const;

private:
    Result<QNetworkReply *> request(QNetworkAccessManager &session, const Path &path, Method method,
                                    const Form &form) const;
    Task post(const Path &path, Callback<void> done) const;

    QNetworkAccessManager *m_network;
    QString m_token;
};
