#include "online/LichessAnswers.h"

#include "online/LichessClient.h"
#include "platform/Tr.h"

#include <QJsonDocument>
#include <QNetworkReply>

using namespace std::chrono_literals;

namespace {

constexpr int tooManyRequests = 429;

/// What the server asks of a client that has sent too much, in its own documentation.
constexpr auto pauseAfterTooMany = 60s;

/// A refused stream is read up to the line that takes its text beyond this many characters.
constexpr qsizetype longestRefusal = 500;

/// Qt stops reading from the connection while it holds this much, which leaves room for a line too long to be noticed.
constexpr qint64 streamBuffer = 2 * LichessClient::longestLine;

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
    const QNetworkReply::NetworkError error = reply.error();
    if (error == QNetworkReply::NoError)
        return {};
    // Qt reports its timeout as a cancellation; our own cancellations are never reported.
    if (error == QNetworkReply::OperationCanceledError)
        return Error{Tr::tr("Lichess antwortet nicht.")};
    // A request that may have been carried out is not sent again; see OnceOnlyBody.
    if (error == QNetworkReply::ContentReSendError
        || (error == QNetworkReply::RemoteHostClosedError && statusOf(reply) == 0)) {
        return Error{Tr::tr("Lichess hat die Verbindung ohne Antwort getrennt.")};
    }
    // Qt adds the reason to a sentence of its own with a colon, and its German sentences end in a full stop.
    return Error{reply.errorString().replace(".: ", ": ")};
}

QByteArray withoutLineBreak(QByteArray line)
{
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return line;
}

/// Reads a reply as newline-delimited JSON, and goes with it. A line stays in the reply's buffer until it is whole.
class StreamReader final : public QObject
{
public:
    StreamReader(QNetworkReply *reply, ServerPause &pause, QString token,
                 std::function<void(const QJsonObject &)> onEvent, Reply<void> ended, std::function<void()> opened)
        : QObject(reply)
        , m_reply(*reply)
        , m_pause(pause)
        , m_token(std::move(token))
        , m_onEvent(std::move(onEvent))
        , m_ended(std::move(ended))
        , m_opened(std::move(opened))
    {
        reply->setReadBufferSize(streamBuffer);
        connect(reply, &QNetworkReply::metaDataChanged, this, &StreamReader::readStatus, Qt::QueuedConnection);
        // Queued, so that a handler which drops the task does not abort the reply from within its own signal.
        connect(reply, &QNetworkReply::readyRead, this, &StreamReader::readLines, Qt::QueuedConnection);
        connect(reply, &QNetworkReply::finished, this, &StreamReader::readRest, Qt::QueuedConnection);
    }

private:
    void readStatus()
    {
        if (m_ended.isWanted() && m_opened && statusOf(m_reply) / 100 == 2)
            std::exchange(m_opened, nullptr)();
    }

    void readLines()
    {
        readStatus();
        while (m_ended.isWanted() && m_reply.canReadLine())
            handleLine(m_reply.readLine());
        if (!m_ended.isWanted() || m_reply.bytesAvailable() <= LichessClient::longestLine)
            return;
        if (isRefused(m_reply))
            handleLine(m_reply.read(longestRefusal + 1));
        else
            refuseLongLine();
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
            m_refusal += QString::fromUtf8(withoutLineBreak(line));
            if (m_refusal.size() > longestRefusal)
                finish();
        } else if (withoutLineBreak(line).size() > LichessClient::longestLine) {
            // However much the buffer held when it came, whole or not.
            refuseLongLine();
        } else if (const auto document = QJsonDocument::fromJson(line); document.isObject()) {
            m_onEvent(document.object());
        }
    }

    void refuseLongLine() { finish(Error{Tr::tr("Lichess sendet eine Zeile von über 1 MiB.")}); }

    void finish(const std::optional<Error> &fault = {})
    {
        m_pause.noteAnswer(m_reply);
        Result<void> outcome = transportOutcome(m_reply);
        if (isRefused(m_reply))
            outcome = refusal(m_reply, m_refusal, m_token);
        else if (fault)
            outcome = *fault;
        LichessAnswers::discard(&m_reply);
        m_ended(outcome);
    }

    QNetworkReply &m_reply;
    ServerPause &m_pause;
    const QString m_token;
    const std::function<void(const QJsonObject &)> m_onEvent;
    const Reply<void> m_ended;
    std::function<void()> m_opened; ///< until it has been called
    QString m_refusal;
};

} // namespace

void ServerPause::noteAnswer(const QNetworkReply &reply)
{
    if (statusOf(reply) == tooManyRequests)
        m_until = m_scheduler.now() + pauseAfterTooMany;
}

namespace LichessAnswers {

Result<QJsonObject> whole(QNetworkReply &reply, ServerPause &pause, const QString &token)
{
    pause.noteAnswer(reply);
    const QByteArray body = reply.isOpen() ? reply.readAll() : QByteArray();
    if (isRefused(reply))
        return refusal(reply, body.isValidUtf8() ? QString::fromUtf8(body) : QString(), token);
    if (const Result<void> outcome = transportOutcome(reply); !outcome)
        return outcome.error();
    return QJsonDocument::fromJson(body).object();
}

void readStream(QNetworkReply *reply, ServerPause &pause, const QString &token,
                std::function<void(const QJsonObject &)> onEvent, const Reply<void> &ended,
                std::function<void()> opened)
{
    new StreamReader(reply, pause, token, std::move(onEvent), ended, std::move(opened));
}

void discard(QNetworkReply *reply)
{
    if (!reply)
        return;
    reply->abort();
    reply->deleteLater();
}

} // namespace LichessAnswers
