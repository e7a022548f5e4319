/*
 * Turns each call into one HTTP request to the Lichess server and hands back a Task that stands
 * for it. The public methods choose path, form and how the answer is converted, then go through
 * json(), stream() or post(). These pass a sending function to afterPause(), which runs it at once
 * or when the shared pause is over. Only then does sendJson() or sendStream() have request() build
 * the transfer, and LichessAnswers reads the reply. Streams and single requests use separate
 * network managers, but the same pause.
 */
#include "online/LichessClient.h"

#include "online/LichessAnswers.h"
#include "platform/Servers.h"
#include "platform/Tr.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <chrono>

using namespace std::chrono_literals;

namespace {

/// A transfer that stays silent for this long is dead. Even an idle stream sends an empty line every few seconds.
constexpr std::chrono::milliseconds longestSilence = 60s;

constexpr int unauthorized = 401;
constexpr int tooManyRequests = 429;

constexpr auto standardChess = "standard";

/// When a connection breaks, Qt also fails every request to that host which is still waiting for one. Streams get a
/// manager of their own, so that a cut stream takes no move with it.
QNetworkAccessManager &streamSession(QNetworkAccessManager &network)
{
    // The first stream creates the second manager as a child of the first, and later calls find it
    // there. It is thus shared by all clients of `network` and destroyed with it.
    auto *session = network.findChild<QNetworkAccessManager *>();
    return session ? *session : *new QNetworkAccessManager(&network);
}

/// The body of a request that must reach the server at most once. When the connection closes before an answer, Qt's
/// HTTP client sends the request again, unseen, if it can read the body once more from its start; this body refuses,
/// so that Qt fails the request with ContentReSendError instead. Even an empty body is needed for that.
class OnceOnlyBody final : public QIODevice
{
public:
    explicit OnceOnlyBody(QByteArray content) : m_content(std::move(content)) { open(QIODevice::ReadOnly); }

    qint64 size() const override { return m_content.size(); }
    bool reset() override { return false; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // Reading goes on from pos(), which the base class advances. With 10 bytes of content,
        // pos() 4 and room for 100, the rest is 6 bytes and 6 is returned; at pos() 10 nothing is
        // left and 0 is returned. The min() keeps sliced() within the content.
        const QByteArrayView rest = QByteArrayView(m_content).sliced(std::min(pos(), size()));
        const qint64 count = std::min(maxSize, qint64(rest.size()));
        std::copy_n(rest.data(), count, data);
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    const QByteArray m_content;
};

// Pairs keep their order: level 3 and color white become "level=3&color=white". Only values are
// escaped, so a key must not contain characters such as '&' or '='. The listed punctuation stays
// literal in a value, while '&' becomes %26 and '+' becomes %2B. An empty form gives an empty
// body.
QByteArray encoded(const LichessClient::Form &form)
{
    QByteArrayList pairs;
    for (const auto &[key, value] : form)
        pairs << key.toUtf8() + '=' + QUrl::toPercentEncoding(value, "!$'()*,/:;?@");
    return pairs.join('&');
}

QString formValue(bool value)
{
    return value ? "true" : "false";
}

template <typename T>
Task taskFor(QNetworkReply *reply, const Reply<T> &answer)
{
    // The task may outlive the reply, which sendJson() deletes after its answer. A QPointer turns
    // null then, where a plain pointer would dangle.
    return answer.task([reply = QPointer(reply)] { LichessAnswers::discard(reply); });
}

// Delivers an error that is known before anything was sent. The call is queued, so `done` does not
// run before the caller has received the task. Qt drops the queued call if `context` is destroyed
// first.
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
    // An error passes through untouched, and `pick` sees successful answers only. It is a plain
    // function pointer, so a lambda given for it must not capture anything.
    return [pick, done = std::move(done)](Result<QJsonObject> answer) {
        done(answer ? Result<QString>(pick(*answer)) : answer.error());
    };
}

} // namespace

QString LichessClient::APIError::errorDescription() const
{
    // What the server adds to these says the same, in English.
    if (status == tooManyRequests)
        return pauseNotice();
    if (status == unauthorized) {
        return Tr::tr("Token ungültig oder abgelaufen. Erstelle auf %1 ein neues Token und melde dich damit an.")
            .arg(Servers::lichess().host());
    }
    // Both values go into one arg() call, which replaces in a single pass. With chained calls, a
    // "%2" inside the server's text could be taken for a placeholder.
    return Tr::tr("Lichess antwortet mit HTTP %1: %2").arg(QString::number(status), body);
}

// The client owns neither object. Both must outlive it and also the copies of it that waiting
// requests hold.
LichessClient::LichessClient(QNetworkAccessManager &network, ServerPause &pause, QString token)
    : m_network(&network)
    , m_pause(&pause)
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

// The scopes match the paths used here, below api/board and api/challenge. A call that needs a
// further right needs its scope in this list, and users need a new token for it.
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

Task LichessClient::move(const QString &game, const QString &uci, std::function<void()> leaving,
                         Callback<void> done) const
{
    return post({"api", "board", "game", game, "move", uci}, std::move(done), std::move(leaving));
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
    // Without a limit both clock fields are left out and `increment` is ignored. A limit of 300
    // with increment 5 adds clock.limit=300 and clock.increment=5.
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
    // What the line handler has learnt by the time the stream closes: whether `sent` was called,
    // and the last "done" text.
    struct Answer
    {
        bool named = false;
        QString done;
    };
    // Shared between the two handlers below. If each captured its own copy, `close` would never
    // see what `readLine` stored.
    const auto answer = std::make_shared<Answer>();
    // The challenge comes first, its answer last.
    const auto readLine = [answer, sent = std::move(sent)](const QJsonObject &line) {
        // A line with "done" only records the outcome. Of the others, the first finds `named`
        // false, sets it and reports the id; later ones find it true and are skipped. The id is
        // taken from the top level, or else from inside "challenge".
        if (line.contains("done"))
            answer->done = line["done"].toString();
        else if (!std::exchange(answer->named, true))
            sent(line["id"].toString(line["challenge"]["id"].toString()));
    };
    // If the stream breaks, the error wins and a "done" text already received is dropped.
    const auto close = [answer, ended = std::move(ended)](Result<void> closed) {
        ended(closed ? Result<QString>(answer->done) : closed.error());
    };
    return stream({"api", "challenge", user}, Method::post, form, readLine, close);
}

Task LichessClient::cancelChallenge(const QString &id, Callback<void> done) const
{
    return post({"api", "challenge", id, "cancel"}, std::move(done));
}

// The time is in minutes here, but in seconds for challenge(): ten minutes are 10 here and 600
// there. The lines of the answer are ignored, as only the end of the stream matters.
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

Task LichessClient::streamEvents(EventHandler onEvent, std::function<void()> opened, Callback<void> ended) const
{
    return stream({"api", "stream", "event"}, Method::get, {}, std::move(onEvent), std::move(ended), std::move(opened));
}

Task LichessClient::streamGame(const QString &game, EventHandler onEvent, Callback<void> ended) const
{
    return stream({"api", "board", "game", "stream", game}, Method::get, {}, std::move(onEvent), std::move(ended));
}

Task LichessClient::json(const Path &path, Method method, const Form &form, Callback<QJsonObject> done) const
{
    // The request may go out long after this call has returned, so the function holds copies of
    // the client, path and form instead of references.
    const auto send = [client = *this, path, method, form](Callback<QJsonObject> done) {
        return client.sendJson(path, method, form, std::move(done));
    };
    return afterPause<QJsonObject>(send, std::move(done));
}

Task LichessClient::stream(const Path &path, Method method, const Form &form, EventHandler onEvent,
                           Callback<void> ended, std::function<void()> opened) const
{
    const auto send = [client = *this, path, method, form, onEvent = std::move(onEvent),
                       opened = std::move(opened)](Callback<void> ended) {
        return client.sendStream(path, method, form, onEvent, std::move(ended), opened);
    };
    return afterPause<void>(send, std::move(ended));
}

// Holds the wait and then the request. The timer refers to its holder without owning it, or it would own itself.
template <typename T>
Task LichessClient::afterPause(std::function<Task(Callback<T>)> send, Callback<T> done) const
{
    // Without a pause the request starts within this call and its own task is returned. With 40 s
    // left, a timer runs for 40 s and then calls this method again, which reads the pause afresh
    // and either sends or waits once more.
    const Scheduler::Duration left = m_pause->left();
    if (left <= Scheduler::Duration(0))
        return send(std::move(done));

    const Reply<T> answer(std::move(done));
    // Holds the timer first and the task of the next attempt afterwards, so that cancelling
    // reaches whichever of them is current.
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
    // Captures the pause and the token, not the client, which may be gone by then. deleteLater()
    // frees the reply only when control is back in the event loop, so its body can still be read
    // on the next line.
    const auto finish = [reply, answer, pause = m_pause, token = m_token] {
        reply->deleteLater();
        answer(LichessAnswers::whole(*reply, *pause, token));
    };
    // Queued, because finished() can be emitted from within another call, such as abort(). With
    // the reply as context, a pending call is dropped when the reply is deleted.
    QObject::connect(reply, &QNetworkReply::finished, reply, finish, Qt::QueuedConnection);
    return taskFor(reply, answer);
}

Task LichessClient::sendStream(const Path &path, Method method, const Form &form, EventHandler onEvent,
                               Callback<void> ended, std::function<void()> opened) const
{
    // If this fails, `onEvent` and `opened` are never called, and `ended` alone gets the error.
    const Result<QNetworkReply *> sent = request(streamSession(*m_network), path, method, form);
    if (!sent)
        return failLater(m_network, sent.error(), std::move(ended));

    const Reply<void> answer(std::move(ended));
    LichessAnswers::readStream(*sent, *m_pause, m_token, std::move(onEvent), answer, std::move(opened));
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
    // Counted in milliseconds, so 60 s are passed as 60000. Qt restarts this timeout whenever data
    // moves, so it does not limit the total length of a stream.
    request.setTransferTimeout(longestSilence.count());
    // A redirected request carries the token along.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    // HTTP/2 puts everything on one connection, so a stream would be reopened on the very one that has died.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);

    // A form is not sent with a GET.
    if (method == Method::get)
        return session.get(request);
    if (!form.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    auto *body = new OnceOnlyBody(encoded(form));
    // Without a length, a proxy may answer 411.
    request.setHeader(QNetworkRequest::ContentLengthHeader, body->size());
    QNetworkReply *reply = session.post(request, body);
    // post() does not take ownership of the body, which must stay readable during the transfer.
    // The reply exists only now, so only now can it become the parent that deletes the body.
    body->setParent(reply);
    return reply;
}

// `leaving` runs directly before sendJson(), and not at all if the task is dropped during the
// pause. The content of a successful answer is discarded; only success or the error reaches
// `done`.
Task LichessClient::post(const Path &path, Callback<void> done, std::function<void()> leaving) const
{
    const auto send = [client = *this, path, leaving = std::move(leaving)](Callback<QJsonObject> done) {
        if (leaving)
            leaving();
        return client.sendJson(path, Method::post, {}, std::move(done));
    };
    return afterPause<QJsonObject>(
        send, [done = std::move(done)](Result<QJsonObject> answer) { done(answer ? Result<void>() : answer.error()); });
}
