#include "online/LichessClient.h"

#include "platform/Servers.h"
#include "platform/Tr.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <chrono>

using namespace std::chrono_literals;

namespace {

/// A transfer that stays silent for this long is dead. Even an idle stream sends an empty line every few seconds.
constexpr std::chrono::milliseconds longestSilence = 60s;

/// A refused stream is read up to the line that takes its text beyond this many characters.
constexpr qsizetype longestRefusal = 500;

constexpr int tooManyRequests = 429;

/// What the server asks of a client that has sent too much, in its own documentation.
constexpr auto pauseAfterTooMany = 60s;

/// Qt stops reading from the connection while it holds this much, which leaves room for a line too long to be noticed.
constexpr qint64 streamBuffer = 2 * LichessClient::longestLine;

/// When a connection breaks, Qt also fails every request to that host which is still waiting for one. Streams get a
/// manager of their own, so that a cut stream takes no move with it.
QNetworkAccessManager &streamSession(QNetworkAccessManager &network)
{
    auto *session = network.findChild<QNetworkAccessManager *>();
    return session ? *session : *new QNetworkAccessManager(&network);
}

} // namespace

/// The server counts what comes from this program, whatever token it carries, so its pause is kept with the network
/// that all clients share.
class ServerPause final : public QObject
{
    Q_OBJECT

public:
    ServerPause(Scheduler &scheduler, QNetworkAccessManager &network) : QObject(&network), m_scheduler(scheduler) {}

    static ServerPause &of(QNetworkAccessManager &network, Scheduler &scheduler)
    {
        auto *pause = network.findChild<ServerPause *>(QString(), Qt::FindDirectChildrenOnly);
        return pause ? *pause : *new ServerPause(scheduler, network);
    }

    Scheduler &scheduler() const { return m_scheduler; }
    Scheduler::Duration left() const { return std::max(m_until - m_scheduler.now(), Scheduler::Duration(0)); }

    void noteAnswer(const QNetworkReply &reply);

private:
    Scheduler &m_scheduler;
    Scheduler::TimePoint m_until;
};

namespace {

QByteArray encoded(const LichessClient::Form &form)
{
    QByteArrayList pairs;
    for (const auto &[key, value] : form)
        pairs << key.toUtf8() + '=' + QUrl::toPercentEncoding(value, "!$'()*,/:;?@");
    return pairs.join('&');
}

constexpr auto standardChess = "standard";

QString formValue(bool value)
{
    return value ? "true" : "false";
}

int statusOf(const QNetworkReply &reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

/// False as long as no status has arrived.
bool isRefused(const QNetworkReply &reply)
{
    const int status = statusOf(reply);
    return status != 0 && status / 100 != 2;
}

Error refusal(const QNetworkReply &reply, QString body, const QString &token)
{
    // An error page may quote the request, and this text is shown and logged.
    if (!token.isEmpty())
        body.replace(token, "***");
    return {LichessClient::APIError{statusOf(reply), body}.errorDescription()};
}

Result<void> transportOutcome(const QNetworkReply &reply)
{
    if (reply.error() == QNetworkReply::NoError)
        return {};
    // Qt reports its timeout as a cancellation; our own cancellations are never reported.
    if (reply.error() == QNetworkReply::OperationCanceledError)
        return Error{Tr::tr("Lichess antwortet nicht.")};
    return Error{reply.errorString()};
}

Result<QJsonObject> wholeAnswer(QNetworkReply &reply, ServerPause &pause, const QString &token)
{
    pause.noteAnswer(reply);
    const QByteArray body = reply.isOpen() ? reply.readAll() : QByteArray();
    if (isRefused(reply))
        return refusal(reply, body.isValidUtf8() ? QString::fromUtf8(body) : QString(), token);
    if (const Result<void> outcome = transportOutcome(reply); !outcome)
        return outcome.error();
    return QJsonDocument::fromJson(body).object();
}

void discard(QNetworkReply *reply)
{
    if (!reply)
        return;
    reply->abort();
    reply->deleteLater();
}

template <typename T>
Task taskFor(QNetworkReply *reply, const Reply<T> &answer)
{
    return answer.task([reply = QPointer(reply)] { discard(reply); });
}

template <typename T>
Task failLater(QObject *context, const Error &error, Callback<T> done)
{
    const Reply<T> answer(std::move(done));
    QMetaObject::invokeMethod(
        context, [answer, error] { answer(error); }, Qt::QueuedConnection);
    return answer.task();
}

/// Adapts a callback that wants one text out of the answer.
Callback<QJsonObject> extracting(QString (*pick)(const QJsonObject &), Callback<QString> done)
{
    return [pick, done = std::move(done)](Result<QJsonObject> answer) {
        done(answer ? Result<QString>(pick(*answer)) : answer.error());
    };
}

/// Reads a reply as newline-delimited JSON, and goes with it. A line stays in the reply's buffer until it is whole.
class StreamReader final : public QObject
{
public:
    StreamReader(QNetworkReply *reply, ServerPause &pause, QString token, LichessClient::EventHandler onEvent,
                 Reply<void> ended)
        : QObject(reply)
        , m_reply(*reply)
        , m_pause(pause)
        , m_token(std::move(token))
        , m_onEvent(std::move(onEvent))
        , m_ended(std::move(ended))
    {
        reply->setReadBufferSize(streamBuffer);
        // Queued, so that a handler which drops the task does not abort the reply from within its own signal.
        connect(reply, &QNetworkReply::readyRead, this, &StreamReader::readLines, Qt::QueuedConnection);
        connect(reply, &QNetworkReply::finished, this, &StreamReader::readRest, Qt::QueuedConnection);
    }

private:
    void readLines()
    {
        while (m_ended.isWanted() && m_reply.canReadLine())
            handleLine(m_reply.readLine());
        if (!m_ended.isWanted() || m_reply.bytesAvailable() <= LichessClient::longestLine)
            return;
        if (isRefused(m_reply))
            handleLine(m_reply.read(longestRefusal + 1));
        else
            finish(Error{Tr::tr("Lichess sendet eine Zeile von über 1 MiB.")});
    }

    void readRest()
    {
        readLines();
        if (m_ended.isWanted() && m_reply.isOpen())
            handleLine(m_reply.readAll());
        finish();
    }

    void handleLine(const QByteArray &line)
    {
        if (isRefused(m_reply)) {
            m_refusal += QString::fromUtf8(line).remove('\n').remove('\r');
            if (m_refusal.size() > longestRefusal)
                finish();
        } else if (const auto document = QJsonDocument::fromJson(line); document.isObject()) {
            m_onEvent(document.object());
        }
    }

    void finish(const std::optional<Error> &fault = {})
    {
        m_pause.noteAnswer(m_reply);
        Result<void> outcome = transportOutcome(m_reply);
        if (isRefused(m_reply))
            outcome = refusal(m_reply, m_refusal, m_token);
        else if (fault)
            outcome = *fault;
        discard(&m_reply);
        m_ended(outcome);
    }

    QNetworkReply &m_reply;
    ServerPause &m_pause;
    const QString m_token;
    const LichessClient::EventHandler m_onEvent;
    const Reply<void> m_ended;
    QString m_refusal;
};

} // namespace

void ServerPause::noteAnswer(const QNetworkReply &reply)
{
    if (statusOf(reply) == tooManyRequests)
        m_until = m_scheduler.now() + pauseAfterTooMany;
}

QString LichessClient::APIError::errorDescription() const
{
    // What the server adds says the same, in English.
    if (status == tooManyRequests)
        return pauseNotice();
    return Tr::tr("Lichess antwortet mit HTTP %1: %2").arg(QString::number(status), body);
}

LichessClient::LichessClient(QNetworkAccessManager &network, Scheduler &scheduler, QString token)
    : m_network(&network)
    , m_pause(&ServerPause::of(network, scheduler))
    , m_token(std::move(token))
{}

Scheduler::Duration LichessClient::pauseLeft() const
{
    return m_pause->left();
}

QString LichessClient::pauseNotice()
{
    return Tr::tr("Lichess bittet, eine Minute zu warten");
}

QUrl LichessClient::tokenURL()
{
    return {Servers::lichess().toString()
            + "/account/oauth/token/create?scopes[]=board:play&scopes[]=challenge:write&description=Morvane"};
}

Task LichessClient::username(Callback<QString> done) const
{
    const auto name = [](const QJsonObject &account) { return account["username"].toString("?"); };
    return json({"api", "account"}, Method::get, {}, extracting(name, std::move(done)));
}

Task LichessClient::move(const QString &game, const QString &uci, Callback<void> done) const
{
    return post({"api", "board", "game", game, "move", uci}, std::move(done));
}

Task LichessClient::resign(const QString &game, Callback<void> done) const
{
    return post({"api", "board", "game", game, "resign"}, std::move(done));
}

Task LichessClient::abort(const QString &game, Callback<void> done) const
{
    return post({"api", "board", "game", game, "abort"}, std::move(done));
}

Task LichessClient::offerDraw(const QString &game, Callback<void> done) const
{
    return post({"api", "board", "game", game, "draw", "yes"}, std::move(done));
}

Task LichessClient::declineDraw(const QString &game, Callback<void> done) const
{
    return post({"api", "board", "game", game, "draw", "no"}, std::move(done));
}

Task LichessClient::challengeAI(int level, std::optional<int> limitSeconds, int increment, const QString &color,
                                Callback<QString> done) const
{
    Form form = {{"level", QString::number(level)}, {"color", color}, {"variant", standardChess}};
    if (limitSeconds)
        form += {{"clock.limit", QString::number(*limitSeconds)}, {"clock.increment", QString::number(increment)}};
    const auto id = [](const QJsonObject &game) { return game["id"].toString(); };
    return json({"api", "challenge", "ai"}, Method::post, form, extracting(id, std::move(done)));
}

// Without "keepAliveStream" the server would let the challenge expire after 20 s, which is too short for a friend.
Task LichessClient::challenge(const QString &user, int limitSeconds, int increment, const QString &color, bool rated,
                              std::function<void(const QString &id)> sent, Callback<QString> ended) const
{
    const Form form = {
        {"clock.limit", QString::number(limitSeconds)},
        {"clock.increment", QString::number(increment)},
        {"color", color},
        {"rated", formValue(rated)},
        {"variant", standardChess},
        {"keepAliveStream", "true"},
    };
    struct Answer
    {
        bool named = false;
        QString done;
    };
    const auto answer = std::make_shared<Answer>();
    // The challenge comes first, its answer last.
    const auto readLine = [answer, sent = std::move(sent)](const QJsonObject &line) {
        if (line.contains("done"))
            answer->done = line["done"].toString();
        else if (!std::exchange(answer->named, true))
            sent(line["id"].toString(line["challenge"]["id"].toString()));
    };
    const auto close = [answer, ended = std::move(ended)](Result<void> closed) {
        ended(closed ? Result<QString>(answer->done) : closed.error());
    };
    return stream({"api", "challenge", user}, Method::post, form, readLine, close);
}

Task LichessClient::cancelChallenge(const QString &id, Callback<void> done) const
{
    return post({"api", "challenge", id, "cancel"}, std::move(done));
}

Task LichessClient::seek(int minutes, int increment, bool rated, const QString &color, Callback<void> ended) const
{
    Form form = {
        {"time", QString::number(minutes)},
        {"increment", QString::number(increment)},
        {"rated", formValue(rated)},
        {"color", color},
    };
    form.emplaceBack("variant", standardChess);
    return stream(
        {"api", "board", "seek"}, Method::post, form, [](const QJsonObject &) {}, std::move(ended));
}

Task LichessClient::streamEvents(EventHandler onEvent, Callback<void> ended) const
{
    return stream({"api", "stream", "event"}, Method::get, {}, std::move(onEvent), std::move(ended));
}

Task LichessClient::streamGame(const QString &game, EventHandler onEvent, Callback<void> ended) const
{
    return stream({"api", "board", "game", "stream", game}, Method::get, {}, std::move(onEvent), std::move(ended));
}

Task LichessClient::json(const Path &path, Method method, const Form &form, Callback<QJsonObject> done) const
{
    const auto send = [client = *this, path, method, form](Callback<QJsonObject> done) {
        return client.sendJson(path, method, form, std::move(done));
    };
    return afterPause<QJsonObject>(send, std::move(done));
}

Task LichessClient::stream(const Path &path, Method method, const Form &form, EventHandler onEvent,
                           Callback<void> ended) const
{
    const auto send = [client = *this, path, method, form, onEvent = std::move(onEvent)](Callback<void> ended) {
        return client.sendStream(path, method, form, onEvent, std::move(ended));
    };
    return afterPause<void>(send, std::move(ended));
}

// Holds the wait and then the request. The timer refers to its holder without owning it, or it would own itself.
template <typename T>
Task LichessClient::afterPause(std::function<Task(Callback<T>)> send, Callback<T> done) const
{
    const Scheduler::Duration left = m_pause->left();
    if (left <= Scheduler::Duration(0))
        return send(std::move(done));

    const Reply<T> answer(std::move(done));
    const auto step = std::make_shared<Task>();
    *step = m_pause->scheduler().after(left, [client = *this, send, answer, &step = *step] {
        // Another refusal may have made the pause longer meanwhile.
        step = client.afterPause<T>(send, [answer](Result<T> result) { answer(std::move(result)); });
    });
    return answer.task([step] { step->cancel(); });
}

Task LichessClient::sendJson(const Path &path, Method method, const Form &form, Callback<QJsonObject> done) const
{
    const Result<QNetworkReply *> sent = request(*m_network, path, method, form);
    if (!sent)
        return failLater(m_network, sent.error(), std::move(done));

    QNetworkReply *reply = *sent;
    const Reply<QJsonObject> answer(std::move(done));
    const auto finish = [reply, answer, pause = m_pause, token = m_token] {
        reply->deleteLater();
        answer(wholeAnswer(*reply, *pause, token));
    };
    QObject::connect(reply, &QNetworkReply::finished, reply, finish, Qt::QueuedConnection);
    return taskFor(reply, answer);
}

Task LichessClient::sendStream(const Path &path, Method method, const Form &form, EventHandler onEvent,
                               Callback<void> ended) const
{
    const Result<QNetworkReply *> sent = request(streamSession(*m_network), path, method, form);
    if (!sent)
        return failLater(m_network, sent.error(), std::move(ended));

    const Reply<void> answer(std::move(ended));
    new StreamReader(*sent, *m_pause, m_token, std::move(onEvent), answer);
    return taskFor(*sent, answer);
}

Result<QNetworkReply *> LichessClient::request(QNetworkAccessManager &session, const Path &path, Method method,
                                               const Form &form) const
{
    const Result<QUrl> url = Servers::url(Servers::lichess(), path);
    if (!url)
        return url.error();

    QNetworkRequest request(*url);
    request.setRawHeader("Authorization", "Bearer " + m_token.toUtf8());
    request.setTransferTimeout(longestSilence.count());
    // A redirected request carries the token along.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    // HTTP/2 puts everything on one connection, so a stream would be reopened on the very one that has died.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);

    if (method == Method::get)
        return session.get(request);
    if (form.isEmpty()) {
        request.setHeader(QNetworkRequest::ContentLengthHeader, 0);
        return session.post(request, static_cast<QIODevice *>(nullptr));
    }
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    return session.post(request, encoded(form));
}

Task LichessClient::post(const Path &path, Callback<void> done) const
{
    return json(path, Method::post, {}, [done = std::move(done)](Result<QJsonObject> answer) {
        done(answer ? Result<void>() : answer.error());
    });
}

#include "LichessClient.moc"
