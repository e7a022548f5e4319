#include "session/LichessLink.h"

#include "platform/Tr.h"
#include "session/LichessGame.h"

namespace {

constexpr auto reopenDelay = 5s;

/// One reopening, and a moment for its answer: a stream that is back by then is no news for the player.
constexpr auto outageNoticeDelay = reopenDelay + 3s;

/// The server may close a seek or a challenge a moment before the event stream brings the game that began.
constexpr auto lateGameStart = 5s;

/// Only the event stream says why a challenge was declined, and it may say so after the challenge's own answer.
constexpr auto lateReason = 1s;

/// Games of other rules would show a board that makes no sense, and a move sent there might lose the real game.
bool isStandardChess(const QJsonValue &variant)
{
    const QString key = variant.isObject() ? variant["key"].toString() : variant.toString("standard");
    return key == "standard" || key == "fromPosition";
}

/// The server takes no moves from a board in some games, such as the fastest ones.
bool takesBoardMoves(const QJsonObject &game)
{
    return game["compat"]["board"].toBool(true);
}

QString variantName(const QJsonValue &variant)
{
    return variant.isObject() ? variant["name"].toString(variant["key"].toString("?")) : variant.toString("?");
}

} // namespace

LichessLink::LichessLink(Table &table, const GameContext &context, QNetworkAccessManager &network,
                         ServerPause &serverPause, Keychain &keychain)
    : m_table(table)
    , m_context(context)
    , m_network(network)
    , m_serverPause(serverPause)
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

    const LichessClient client(m_network, m_serverPause, trimmed);
    m_loggingIn = true;
    holdWhilePaused();
    emit changed();
    m_login = client.username([this, client, trimmed, save](Result<QString> name) {
        m_loggingIn = false;
        emit changed();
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
        m_context.log.info(Tr::tr("Angemeldet als %1").arg(*name));
        startEventStream();
        emit changed();
    });
}

void LichessLink::cancelLogin()
{
    if (!std::exchange(m_loggingIn, false))
        return;
    m_login.cancel();
    m_context.log.info(Tr::tr("Anmeldung abgebrochen"));
    emit changed();
}

void LichessLink::logOut()
{
    m_loggingIn = false;
    m_eventsLost = false;
    m_eventOutage.cancel();
    m_login.cancel();
    m_eventStream.cancel();
    m_aiRequest.cancel();
    m_tokenStore.remove();
    m_account.reset();
    setChallenge(nullptr);
}

std::optional<Scheduler::Duration> LichessLink::heldFor() const
{
    const Scheduler::Duration left = m_heldUntil - m_context.scheduler.now();
    return left > 0ms ? std::optional(left) : std::nullopt;
}

// Every request waits for the end of the server's pause, and the user is to see what for and how long.
void LichessLink::holdWhilePaused()
{
    m_heldUntil = m_context.scheduler.now() + m_serverPause.left();
    tickHold();
}

void LichessLink::tickHold()
{
    emit changed();
    if (const std::optional<Scheduler::Duration> left = heldFor()) {
        const Scheduler::Duration toNextSecond = *left % 1s;
        m_holdTick = m_context.scheduler.after(toNextSecond > 0ms ? toNextSecond : 1s, [this] { tickHold(); });
    }
}

void LichessLink::startEventStream()
{
    const LichessClient &client = m_account->client;
    const auto opened = [this] {
        m_eventOutage.cancel();
        if (!std::exchange(m_eventsLost, false))
            return;
        m_context.log.info(Tr::tr("Event-Stream wiederhergestellt"));
        emit changed();
    };
    m_eventStream =
        client.streamEvents(std::bind_front(&LichessLink::handleEvent, this), opened, [this](Result<void> ended) {
            noteEventOutage();
            const Scheduler::Duration delay = std::max<Scheduler::Duration>(reopenDelay, m_account->client.pauseLeft());
            if (!ended) {
                m_context.log.error(Tr::tr("Event-Stream unterbrochen: %1 – neuer Versuch in %2 s")
                                        .arg(ended.error().message, QString::number(delay / 1s)));
                if (delay > reopenDelay)
                    showPause();
            }
            m_eventStream = m_context.scheduler.after(delay, [this] { startEventStream(); });
        });
}

// Without the event stream no game can begin, and none that began elsewhere is found.
void LichessLink::noteEventOutage()
{
    if (m_eventsLost || m_eventOutage.isPending())
        return;
    m_eventOutage = m_context.scheduler.after(outageNoticeDelay, [this] {
        m_eventsLost = true;
        m_context.log.error(Tr::tr("Verbindung zu Lichess unterbrochen"));
        emit changed();
    });
}

// Nothing that the user asked for has failed, but no game can begin before the pause is over.
void LichessLink::showPause()
{
    const QString notice = LichessClient::pauseNotice();
    m_table.lastError.set(notice);
    m_pauseNotice = m_context.scheduler.after(m_account->client.pauseLeft(), [this, notice] {
        if (m_table.lastError() == notice)
            m_table.lastError.set({});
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
        handleGameStart(game, id.toString());
    else if (type == "gameFinish" && m_table.game() && m_table.game()->progress().id == id.toString())
        m_context.log.info(Tr::tr("Partie beendet"));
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
void LichessLink::handleGameStart(const QJsonObject &game, const QString &id)
{
    if (!isStandardChess(game["variant"])) {
        m_context.log.info(Tr::tr("Partie %1 (%2) wird nicht übernommen").arg(id, variantName(game["variant"])));
        return;
    }
    if (!takesBoardMoves(game)) {
        m_context.log.info(
            Tr::tr("Partie %1 wird nicht übernommen: Lichess nimmt darin keine Züge vom Brett an").arg(id));
        return;
    }
    if (const Game *current = m_table.game()) {
        if (current->progress().id != id)
            m_context.log.info(Tr::tr("Weitere laufende Partie ignoriert: %1").arg(id));
        return;
    }
    const bool myWhite = game["color"] == "white";
    setChallenge(nullptr);
    m_context.log.info(Tr::tr("Partie gestartet: %1, du spielst %2").arg(id, SessionLog::colour(myWhite)));
    m_table.begin(std::make_unique<LichessGame>(m_context, m_account->client, id, myWhite));
}

void LichessLink::startGame()
{
    if (!m_account)
        return;
    holdWhilePaused();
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
                m_context.log.info(
                    Tr::tr("Partie gegen Stockfish Stufe %1 erstellt: %2").arg(QString::number(level), *id));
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
    auto challenge = std::make_unique<Challenge>(Challenge{.client = m_account->client, .target = target});
    Challenge &sent = *challenge;
    sent.answer = sent.client.challenge(
        target, time.minutes * 60, time.increment, settings.colorChoice(), settings.rated(),
        [this, &sent, time](const QString &id) {
            if (!isWithdrawn(sent)) {
                m_context.log.info(
                    Tr::tr("Herausforderung an %1 (%2) gesendet – warte auf Annahme …").arg(sent.target, time.label()));
            }
            challengeSent(sent, id);
        },
        [this, &sent](Result<QString> answer) { challengeAnswered(sent, answer); });
    setChallenge(std::move(challenge));
}

// The challenge may end here, so nothing of it is used afterwards.
void LichessLink::challengeSent(Challenge &challenge, const QString &id)
{
    challenge.id = id;
    if (isWithdrawn(challenge)) {
        withdraw(challenge);
        return forget(challenge);
    }
    for (const QJsonObject &event : std::exchange(challenge.earlyEvents, {}))
        handleChallengeEnd(event);
}

// The server has closed the answer that kept the challenge alive. The same may come, later and with more to say, on the
// event stream; one that came there first has ended the challenge, and with it this answer.
void LichessLink::challengeAnswered(Challenge &challenge, const Result<QString> &answer)
{
    if (isWithdrawn(challenge))
        return forget(challenge);

    const QString name = challenge.target;
    const auto end = [this](const QString &message) {
        setChallenge(nullptr);
        m_table.fail(message);
    };
    if (!answer) {
        if (challenge.id)
            withdraw(challenge);
        return end(Tr::tr("Herausforderung an %1 fehlgeschlagen: %2").arg(name, answer.error().message));
    }

    m_context.log.info(
        Tr::tr("Herausforderung an %1 beendet: %2").arg(name, answer->isEmpty() ? Tr::tr("ohne Antwort") : *answer));
    const auto endAfter = [&](Scheduler::Duration delay, const QString &message) {
        challenge.answer = m_context.scheduler.after(delay, std::bind(end, message));
    };
    if (*answer == "declined")
        endAfter(lateReason, Tr::tr("%1 hat abgelehnt").arg(name));
    else if (*answer == "canceled")
        end(Tr::tr("Herausforderung an %1 wurde beendet").arg(name));
    else if (*answer != "accepted")
        endAfter(lateGameStart, Tr::tr("Herausforderung an %1 ist abgelaufen").arg(name));
}

void LichessLink::cancelChallenge()
{
    if (m_challenge && m_challenge->id)
        withdraw(*m_challenge);
    else if (m_challenge)
        m_withdrawn.push_back(std::move(m_challenge));
    setChallenge(nullptr);
    m_table.stopWaiting(GamePhase::starting);
    m_context.log.info(Tr::tr("Herausforderung zurückgezogen"));
}

void LichessLink::withdraw(const Challenge &challenge)
{
    m_cancellations.add(challenge.client.cancelChallenge(*challenge.id, [](Result<void>) {}));
}

void LichessLink::setChallenge(std::unique_ptr<Challenge> challenge)
{
    m_challenge = std::move(challenge);
    emit changed();
}

bool LichessLink::isWithdrawn(const Challenge &challenge) const
{
    return std::ranges::any_of(m_withdrawn, [&](const auto &withdrawn) { return withdrawn.get() == &challenge; });
}

void LichessLink::forget(const Challenge &withdrawn)
{
    std::erase_if(m_withdrawn, [&](const auto &challenge) { return challenge.get() == &withdrawn; });
}

// The seek stands for as long as its request is open, which is for as long as the table waits for it.
void LichessLink::seek()
{
    const SessionSettings &settings = m_context.settings;
    const TimeControl time = settings.seekTime();
    m_context.log.info((settings.rated() ? Tr::tr("Suche Gegner für %1, gewertet …") : Tr::tr("Suche Gegner für %1 …"))
                           .arg(time.label()));

    Task request = m_account->client.seek(
        time.minutes, time.increment, settings.rated(), settings.colorChoice(), [this](Result<void> ended) {
            if (!ended)
                return m_table.fail(Tr::tr("Suche fehlgeschlagen: %1").arg(ended.error().message));
            // The server closes a seek that someone has taken up, and one that has expired. Only a game tells which.
            m_context.log.info(Tr::tr("Suche vom Server beendet"));
            m_table.keepWaiting(GamePhase::seeking, m_context.scheduler.after(lateGameStart, [this] {
                m_table.fail(Tr::tr("Suche ohne Gegner beendet"));
            }));
        });
    m_table.waitFor(GamePhase::seeking, std::move(request));
}
