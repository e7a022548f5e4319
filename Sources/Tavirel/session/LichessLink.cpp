#include "session/LichessLink.h"

#include "platform/Tr.h"
#include "session/LichessGame.h"

namespace {

constexpr auto reopenDelay = 5s;

} // namespace

LichessLink::LichessLink(Table &table, const GameContext &context, QNetworkAccessManager &network, Keychain &keychain)
    : m_table(table)
    , m_context(context)
    , m_network(network)
    , m_tokenStore(keychain)
{
    m_login = m_tokenStore.load([this](const std::optional<QString> &token) {
        if (token)
            logIn(*token, false);
    });
}

std::optional<QString> LichessLink::challengeTarget() const
{
    return m_challenge ? std::optional(m_challenge->target) : std::nullopt;
}

void LichessLink::logIn(const QString &token, bool save)
{
    const QString trimmed = token.trimmed();
    if (trimmed.isEmpty())
        return;

    const LichessClient client(m_network, trimmed);
    m_login = client.username([this, client, trimmed, save](Result<QString> name) {
        if (!name) {
            const QString message = Tr::tr("Anmeldung fehlgeschlagen: %1").arg(name.error().message);
            m_table.lastError.set(message);
            m_context.log.error(message);
            return;
        }
        if (save)
            m_tokenStore.save(trimmed);
        m_account = {client, *name};
        m_table.lastError.set({});
        m_context.log.info("Angemeldet als " + *name);
        startEventStream();
        emit changed();
    });
}

void LichessLink::logOut()
{
    m_login.cancel();
    m_eventStream.cancel();
    m_aiRequest.cancel();
    m_tokenStore.remove();
    m_account.reset();
    setChallenge(nullptr);
}

void LichessLink::startEventStream()
{
    m_eventStream =
        m_account->client.streamEvents(std::bind_front(&LichessLink::handleEvent, this), [this](Result<void> ended) {
            if (!ended)
                m_context.log.error("Event-Stream unterbrochen: " + ended.error().message + " – neuer Versuch in 5 s");
            m_eventStream = m_context.scheduler.after(reopenDelay, [this] { startEventStream(); });
        });
}

void LichessLink::handleEvent(const QJsonObject &event)
{
    const QString type = event["type"].toString();
    if (type == "challengeDeclined" || type == "challengeCanceled")
        return handleChallengeEnd(event);

    const QJsonObject game = event["game"].toObject();
    const QJsonValue id = game[game.contains("gameId") ? "gameId" : "id"];
    if (!id.isString())
        return;
    if (type == "gameStart")
        handleGameStart(id.toString(), game["color"] == "white");
    else if (type == "gameFinish" && m_table.game() && m_table.game()->progress().id == id.toString())
        m_context.log.info("Partie beendet");
}

void LichessLink::handleChallengeEnd(const QJsonObject &event)
{
    if (!m_challenge)
        return;
    // A bot can decline faster than the server answers the request.
    if (!m_challenge->id) {
        m_challenge->earlyEvents << event;
        return;
    }
    if (event["challenge"]["id"] != *m_challenge->id)
        return;

    const QString name = m_challenge->target;
    setChallenge(nullptr);
    if (event["type"] == "challengeDeclined") {
        const QString refusal = Tr::tr("%1 hat abgelehnt").arg(name);
        const QString reason = event["challenge"]["declineReason"].toString();
        m_table.fail(reason.isEmpty() ? refusal : refusal + ": " + reason);
    } else if (m_table.phase() == GamePhase::starting) {
        m_table.fail(Tr::tr("Herausforderung an %1 wurde beendet").arg(name));
    }
}

// Each time the event stream is opened, the server repeats this for every running game.
void LichessLink::handleGameStart(const QString &id, bool myWhite)
{
    if (const Game *current = m_table.game()) {
        if (current->progress().id != id)
            m_context.log.info("Weitere laufende Partie ignoriert: " + id);
        return;
    }
    setChallenge(nullptr);
    m_context.log.info(QString("Partie gestartet: %1, du spielst %2").arg(id, SessionLog::colour(myWhite)));
    m_table.begin(std::make_unique<LichessGame>(m_context, m_account->client, id, myWhite));
}

void LichessLink::startGame()
{
    if (!m_account)
        return;
    const GameMode mode = m_context.settings.lichessMode();
    if (mode == GameMode::seek)
        seek();
    else if (mode == GameMode::bot)
        challenge();
    else
        challengeAI();
}

void LichessLink::challengeAI()
{
    const SessionSettings &settings = m_context.settings;
    const int level = settings.aiLevel();
    const TimeControl time = settings.aiTime();
    const auto limitSeconds = time.minutes > 0 ? std::optional(time.minutes * 60) : std::nullopt;

    m_table.waitFor(GamePhase::starting);
    m_aiRequest = m_account->client.challengeAI(
        level, limitSeconds, time.increment, settings.colorChoice(), [this, level](Result<QString> id) {
            if (id)
                m_context.log.info(QString("Partie gegen Stockfish Stufe %1 erstellt: ").arg(level) + *id);
            else
                m_table.fail(Tr::tr("Partie konnte nicht erstellt werden: %1").arg(id.error().message));
        });
}

void LichessLink::challenge()
{
    const SessionSettings &settings = m_context.settings;
    const QString custom = settings.customBot().trimmed();
    const QString target = custom.isEmpty() ? settings.botName().trimmed() : custom;
    const TimeControl time = settings.botTime();

    m_table.waitFor(GamePhase::starting);
    setChallenge(std::make_shared<Challenge>(Challenge{m_account->client, target}));
    m_challengeRequests.add(m_account->client.challenge(
        target, time.minutes * 60, time.increment, settings.colorChoice(), settings.rated(),
        [this, challenge = m_challenge, time](Result<QString> id) {
            if (id && !challenge->withdrawn) {
                m_context.log.info(QString("Herausforderung an %1 (%2) gesendet – warte auf Annahme …")
                                       .arg(challenge->target, time.label()));
            }
            challengeSent(challenge, id);
        }));
}

void LichessLink::challengeSent(const std::shared_ptr<Challenge> &challenge, const Result<QString> &id)
{
    if (id)
        challenge->id = *id;
    if (challenge->withdrawn)
        withdraw(*challenge);
    if (challenge != m_challenge)
        return;

    if (!id) {
        setChallenge(nullptr);
        m_table.fail(Tr::tr("Herausforderung an %1 fehlgeschlagen: %2").arg(challenge->target, id.error().message));
        return;
    }
    for (const QJsonObject &event : std::as_const(challenge->earlyEvents))
        handleChallengeEnd(event);
}

void LichessLink::cancelChallenge()
{
    if (m_challenge)
        withdraw(*m_challenge);
    setChallenge(nullptr);
    m_table.stopWaiting(GamePhase::starting);
    m_context.log.info("Herausforderung zurückgezogen");
}

// Without an id there is nothing to name yet; challengeSent() comes back here with it.
void LichessLink::withdraw(Challenge &challenge)
{
    challenge.withdrawn = true;
    if (challenge.id)
        m_challengeRequests.add(challenge.client.cancelChallenge(*challenge.id, [](Result<void>) {}));
}

void LichessLink::setChallenge(std::shared_ptr<Challenge> challenge)
{
    m_challenge = std::move(challenge);
    emit changed();
}

// The seek stands for as long as its request is open, which is for as long as the table waits for it.
void LichessLink::seek()
{
    const SessionSettings &settings = m_context.settings;
    const TimeControl time = settings.seekTime();
    m_context.log.info("Suche Gegner für " + time.label() + (settings.rated() ? ", gewertet" : "") + " …");

    Task request = m_account->client.seek(
        time.minutes, time.increment, settings.rated(), settings.colorChoice(), [this](Result<void> ended) {
            if (!ended)
                m_table.fail(Tr::tr("Suche fehlgeschlagen: %1").arg(ended.error().message));
        });
    m_table.waitFor(GamePhase::seeking, std::move(request));
}
