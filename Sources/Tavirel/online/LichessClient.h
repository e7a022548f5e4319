#pragma once

#include "platform/Scheduler.h"

#include <QJsonObject>
#include <QStringList>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class ServerPause;

/// The Lichess Board API under one personal token. A plain value: a transfer lives as long as its task, not as long as
/// the client that started it, and may be dropped from within its own handlers. Nothing is retried or reopened here.
///
/// After an answer "429 Too Many Requests" the server wants to hear nothing for a full minute. Whatever is asked of any
/// client meanwhile waits, and goes out when the minute is over.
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

    /// `pause` is the one that all clients of the program share.
    LichessClient(QNetworkAccessManager &network, ServerPause &pause, QString token);

    /// The page that creates a token, with the rights that playing needs already ticked.
    static QUrl tokenURL();

    /// How much longer the server has asked to be left alone; zero if it has not.
    Scheduler::Duration pauseLeft() const;

    /// What the user is told of such a pause, also as the description of the refusal that began it.
    static QString pauseNotice();

    /// "?" if the server names none.
    Task username(Callback<QString> done) const;

    /// `leaving` is called when the request goes out, which may be after a pause.
    Task move(const QString &game, const QString &uci, std::function<void()> leaving, Callback<void> done) const;
    Task resign(const QString &game, Callback<void> done) const;
    Task abort(const QString &game, Callback<void> done) const;
    /// Also accepts the opponent's offer.
    Task offerDraw(const QString &game, Callback<void> done) const;
    Task declineDraw(const QString &game, Callback<void> done) const;

    /// Both ask for a game of standard chess. `color` is "white", "black" or "random"; the increment is in seconds.
    /// This one answers the id of the game, empty if the server names none.
    Task challengeAI(int level, std::optional<int> limitSeconds, int increment, const QString &color,
                     Callback<QString> done) const;

    /// The challenge stands for as long as its task: the server lets an unanswered one expire only once the task has
    /// been dropped. `sent` gets its id, empty if the server names none. `ended` comes when the server closes the
    /// answer, with how the challenge was answered: "accepted", "declined", "canceled", or empty for no answer.
    Task challenge(const QString &user, int limitSeconds, int increment, const QString &color, bool rated,
                   std::function<void(const QString &id)> sent, Callback<QString> ended) const;
    Task cancelChallenge(const QString &id, Callback<void> done) const;

    /// The seek, for a game of standard chess, stands until the server ends it or the task is dropped.
    Task seek(int minutes, int increment, bool rated, const QString &color, Callback<void> ended) const;

    /// `opened`, if given, hears when the server has begun to answer.
    Task streamEvents(EventHandler onEvent, std::function<void()> opened, Callback<void> ended) const;
    Task streamGame(const QString &game, EventHandler onEvent, Callback<void> ended) const;

    /// One request. A successful answer that is no JSON object counts as an empty one.
    Task json(const Path &path, Method method, const Form &form, Callback<QJsonObject> done) const;

    /// Hands over each line that holds a JSON object, in order, and skips all others. `ended` succeeds when the server
    /// closes the stream.
    Task stream(const Path &path, Method method, const Form &form, EventHandler onEvent, Callback<void> ended,
                std::function<void()> opened = {}) const;

    /// No line of a stream may be longer than this, line break aside, however it arrives.
    static constexpr qsizetype longestLine = 1 << 20;

private:
    template <typename T>
    Task afterPause(std::function<Task(Callback<T>)> send, Callback<T> done) const;
    Task sendJson(const Path &path, Method method, const Form &form, Callback<QJsonObject> done) const;
    Task sendStream(const Path &path, Method method, const Form &form, EventHandler onEvent, Callback<void> ended,
                    std::function<void()> opened) const;
    Result<QNetworkReply *> request(QNetworkAccessManager &session, const Path &path, Method method,
                                    const Form &form) const;
    Task post(const Path &path, Callback<void> done, std::function<void()> leaving = {}) const;

    QNetworkAccessManager *m_network;
    ServerPause *m_pause;
    QString m_token;
};
