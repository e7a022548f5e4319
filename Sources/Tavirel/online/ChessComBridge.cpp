/*
 * Drives a single chess.com page through a script that runs in it. Commands go out as calls on the
 * script's object, while the page's condition comes back in snapshots that are checked, stored and
 * announced, so a command's answer and its effect on the game arrive by separate routes. Starting
 * a game loads the fitting address, waits for the load and then calls the script. One reconnection
 * timer, cancelled by a valid snapshot or a deliberate load, brings a hidden page back to the
 * site.
 */
#include "online/ChessComBridge.h"

#include "platform/Files.h"
#include "platform/Servers.h"
#include "platform/SystemLog.h"
#include "platform/Tr.h"

namespace {

// When this runs out the command is tried all the same; see loadAndWait().
constexpr auto loadPatience = 20s;

// The script's own waits add up to 20 s at most, so a page that takes this long hangs.
constexpr auto answerPatience = 60s;

constexpr auto reconnectDelay = 20s;

constexpr auto homePath = "/play/computer";
constexpr auto onlinePath = "/play/online";
constexpr auto scriptObject = "__tavirel";

// Joined as text because `path` may carry a query, as in offerLogin(); QUrl::setPath() would
// encode its question mark.
QUrl address(const QUrl &site, const QString &path)
{
    return QUrl(site.toString() + path);
}

// A bot called "Some Name" gets a path ending in "Some-Name-BOT". The suffix is added to the
// encoded address, so characters already escaped in the name stay as they are.
Result<QUrl> botPage(const QUrl &site, QString bot)
{
    const auto url = Servers::url(site, {"play", "computer", bot.replace(' ', '-')});
    if (!url)
        return url;
    return QUrl::fromEncoded(url->toEncoded() + "-BOT");
}

QString actionName(ChessComBridge::Action kind)
{
    switch (kind) {
    case ChessComBridge::Action::resign:
        return "resign";
    case ChessComBridge::Action::draw:
        return "draw";
    case ChessComBridge::Action::abort:
        return "abort";
    }
    Q_UNREACHABLE();
}

// A call that reached the script still counts as failed unless the script says "ok". An answer
// that is no string becomes the code "?", so the error is not blank.
Result<void> outcome(const Result<QJsonValue> &answer)
{
    if (!answer)
        return answer.error();
    const QString code = answer->toString("?");
    return code == "ok" ? Result<void>() : Error{code};
}

} // namespace

ChessComBridge::ChessComBridge(WebEngine &engine, Scheduler &scheduler)
    : m_engine(engine)
    , m_scheduler(scheduler)
    , m_site(Servers::chessCom())
{}

std::optional<QUrl> ChessComBridge::pageAddress() const
{
    const QUrl url(m_state.url);
    return Servers::sameOrigin(url, m_site) ? std::optional(url) : std::nullopt;
}

WebPage *ChessComBridge::page()
{
    // A failed opening is final: once `m_pageError` is set, later calls return null here without
    // another attempt.
    if (m_page || !m_pageError.isEmpty())
        return m_page.get();

    // The page script reads the site's desktop layout, so the site must see a common desktop browser that it
    // supports. The engine's own name says "QtWebEngine" and an older Chrome, which sites and their sign-in
    // providers may refuse as an embedded or outdated browser; this one fixed name keeps the layout from changing
    // with the Qt version.
    auto opened = m_engine.openPage({
        .userAgent = "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) "
                     "Version/18.0 Safari/605.1.15",
        .script = Files::resource(":/online/ChessComScript.js"),
        .messageEvent = "tavirel",
        .onMessage = [this](const QUrl &origin, const QString &text) { receive(origin, text); },
        .answeringOrigin = m_site,
        .onLoadEnded = [this] { loadEnded(); },
    });
    if (!opened) {
        m_pageError = opened.error().message;
        emit changed();
        return nullptr;
    }
    m_page = std::move(*opened);
    m_page->load(address(m_site, homePath));
    return m_page.get();
}

void ChessComBridge::move(const QString &uci)
{
    const auto logFailure = [](Result<QJsonValue> answer) {
        if (!answer)
            systemLog("chess.com-Zug fehlgeschlagen: " + answer.error().message);
    };
    // The caller gets no task for a move, so the bridge keeps it in its own group.
    if (page())
        m_moves.add(m_page->call(scriptObject, "move", {uci}, logFailure));
    else
        logFailure(Error{m_pageError});
}

Task ChessComBridge::startComputer(const QString &bot, Side side, Callback<void> done)
{
    const auto report = [bot, done = std::move(done)](Result<void> started) {
        done(started ? started : Error{startFailure(bot, started.error().message)});
    };

    const auto url = botPage(m_site, bot);
    // Reported through the scheduler, so that `done` does not run before the caller holds the
    // returned task.
    if (!url)
        return m_scheduler.after(0ms, [report, error = url.error()] { report(error); });

    const QJsonValue withoutClock;
    // The side travels as a number, 0 for white, 1 for random and 2 for black, so reordering the
    // enum would change the colour requested. The clock goes out as a JSON null.
    return commandAt(*url, "startComputer", {int(side), withoutClock, 0}, report);
}

QString ChessComBridge::startFailure(const QString &bot, const QString &reason)
{
    return Tr::tr("Partie gegen %1 konnte auf chess.com nicht gestartet werden (%2).").arg(bot, reason);
}

Task ChessComBridge::startOnline(int minutes, int increment, bool rated, Callback<void> done)
{
    const auto report = [done = std::move(done)](Result<void> started) {
        const QString text = Tr::tr("Suche auf chess.com konnte nicht gestartet werden (%1).");
        done(started ? started : Error{text.arg(started.error().message)});
    };
    return commandAt(address(m_site, onlinePath), "startOnline", {minutes, increment, rated}, report);
}

Task ChessComBridge::action(Action kind, Callback<void> done)
{
    return command("action", {actionName(kind)}, std::move(done));
}

void ChessComBridge::loadHome()
{
    load(address(m_site, homePath));
}

// Sets a flag that nothing resets, so receive() opens the login by itself once at most. After that
// the user can decline and is not sent back there by each snapshot.
void ChessComBridge::offerLogin()
{
    m_loginOffered = true;
    setShowPage(true);
    load(address(m_site, "/login_and_go?returnUrl=" + address(m_site, homePath).toString()));
}

void ChessComBridge::closePage()
{
    setShowPage(false);
    // Someone logged in and already on a play page stays there, since loading the home page would
    // leave a running game.
    if (!m_state.loggedIn || !m_state.url.contains("/play/"))
        loadHome();
}

void ChessComBridge::receive(const QUrl &origin, const QString &message)
{
    // The script runs wherever a link has led, and any other site could report a game of its own making.
    if (!Servers::sameOrigin(origin, m_site))
        return reconnectLater();
    const auto snapshot = ChessComState::fromJson(message.toUtf8());
    if (!snapshot)
        return;

    m_reconnection.cancel();
    // Must be read before the time below is renewed, after which the silence is back at zero.
    const bool wasSilent = isSilent();
    m_lastHeard = m_scheduler.now();
    if (!std::exchange(m_ready, true) || wasSilent)
        emit changed();

    const bool onLoginPage = snapshot->url.contains("/login");
    // Reacts only to the change from logged out to logged in, so a page shown while already logged
    // in is not hidden by the next snapshot.
    if (snapshot->loggedIn && !m_state.loggedIn && !onLoginPage)
        setShowPage(false);
    if (!snapshot->loggedIn && !m_loginOffered && !onLoginPage && !snapshot->url.contains("/register"))
        offerLogin();

    // A repeated snapshot ends here. It has already served as a sign of life above, which is why
    // the comparison does not come first.
    if (*snapshot == m_state)
        return;
    m_state = *snapshot;
    emit changed();
    if (onState)
        onState(*snapshot);
}

void ChessComBridge::setShowPage(bool show)
{
    if (std::exchange(m_showPage, show) != show)
        emit changed();
}

void ChessComBridge::load(const QUrl &url)
{
    m_reconnection.cancel();
    if (page())
        m_page->load(url);
}

Task ChessComBridge::loadAndWait(const QUrl &url, std::function<void()> loaded)
{
    load(url);
    const Completion<> waiter = m_loadWaiters.emplace_back(std::move(loaded));
    // The timer and the end of the load call the same waiter. Without a page no load will ever
    // end, so the wait is 0 s and command() then reports the page error.
    const auto timeout = std::make_shared<Task>(m_scheduler.after(m_page ? loadPatience : 0s, waiter));
    return waiter.task([timeout] { timeout->cancel(); });
}

void ChessComBridge::loadEnded()
{
    if (!m_ready)
        reconnectLater();

    // The list is emptied before the calls, because a waiter may start another load and add to it
    // during the loop.
    for (const Completion<> &waiter : std::exchange(m_loadWaiters, {}))
        waiter();
}

// Nobody can lead a hidden page back from an error page or another site. A login may well pass through one.
void ChessComBridge::reconnectLater()
{
    // A pending timer is left to run, as restarting it at each foreign message could put the
    // return off forever.
    if (m_reconnection.isPending())
        return;
    // Whether the page is shown is checked when the timer fires, so a login begun during the 20 s
    // is not interrupted.
    m_reconnection = m_scheduler.after(reconnectDelay, [this] {
        if (!m_showPage)
            load(pageAddress().value_or(address(m_site, homePath)));
    });
}

Task ChessComBridge::command(const QString &function, const QJsonArray &arguments, Callback<void> done)
{
    if (!page())
        return m_scheduler.after(0ms, [error = Error{m_pageError}, done = std::move(done)] { done(error); });

    // The script's answer and the timeout share this reply, and cancelling the returned task
    // cancels both.
    const Reply<void> reply(std::move(done));
    const auto steps = std::make_shared<TaskGroup>();
    steps->add(m_page->call(scriptObject, function, arguments,
                            [reply](Result<QJsonValue> answer) { reply(outcome(answer)); }));
    steps->add(m_scheduler.after(answerPatience, [reply] { reply(Error{Tr::tr("Die Seite antwortet nicht")}); }));
    return reply.task([steps] { steps->cancel(); });
}

// The two waits follow each other, so a failure can take 20 s for the load plus 60 s for the
// answer. Cancelling stops whichever step is under way.
Task ChessComBridge::commandAt(const QUrl &url, const QString &function, const QJsonArray &arguments,
                               Callback<void> done)
{
    const Reply<void> reply(std::move(done));
    // Holds the load and then the command. Its callback refers to it without owning it, or it would own itself.
    const auto step = std::make_shared<Task>();
    *step = loadAndWait(url, [=, this, &step = *step] { step = command(function, arguments, reply); });
    return reply.task([step] { step->cancel(); });
}
