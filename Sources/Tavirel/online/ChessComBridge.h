#pragma once

#include "online/ChessComState.h"
#include "platform/Observable.h"
#include "platform/Scheduler.h"
#include "platform/WebPage.h"

/// chess.com has no interface for boards, so this drives the site itself, in a page that is seen only for logging in.
/// It reports what the page shows and carries out commands; what that means for a game is the session's business.
class ChessComBridge : public Observable
{
public:
    /// In the order of the site's own colour choice.
    enum class Side { white, random, black };

    enum class Action { resign, draw, abort };

    ChessComBridge(WebEngine &engine, Scheduler &scheduler);

    const ChessComState &state() const { return m_state; }

    /// Whether a first snapshot has arrived.
    bool ready() const { return m_ready; }

    /// The page script repeats an unchanged snapshot every 2 s, so a page that says nothing for this long is stuck.
    static constexpr Scheduler::Duration longestSilence = 8s;

    /// How long the page has said nothing; zero before its first report.
    Scheduler::Duration silence() const { return m_ready ? m_scheduler.now() - m_lastHeard : 0ms; }
    /// Announced when it ends; the page's users look for its beginning themselves.
    bool isSilent() const { return silence() >= longestSilence; }

    /// Whether the page should be on screen, for logging in.
    bool showPage() const { return m_showPage; }

    /// Why there will be no page in this run; empty as long as nothing went wrong.
    const QString &pageError() const { return m_pageError; }

    /// The address of the last snapshot, provided that it lies on chess.com.
    std::optional<QUrl> pageAddress() const;

    /// Called with every snapshot that changed `state()`.
    std::function<void(const ChessComState &)> onState;

    /// The one page of the run, opened at the site's home by the first call or command. Null with a `pageError()`.
    WebPage *page();

    /// Only a later snapshot tells whether the site took the move.
    void move(const QString &uci);

    Task startComputer(const QString &bot, Side side, Callback<void> done);
    static QString startFailure(const QString &bot, const QString &reason);

    /// Succeeds once the search runs; the game shows up in a later snapshot.
    Task startOnline(int minutes, int increment, bool rated, Callback<void> done);

    /// Presses the page's button and its confirmation. The error is the page's bare answer, not a sentence.
    Task action(Action kind, Callback<void> done);

    /// Leaves whatever the page was doing, such as a search.
    void loadHome();

    void offerLogin();
    void closePage();

private:
    void receive(const QUrl &origin, const QString &message);
    void setShowPage(bool show);
    void load(const QUrl &url);
    Task loadAndWait(const QUrl &url, std::function<void()> loaded);
    void loadEnded();
    void reconnectLater();
    Task command(const QString &function, const QJsonArray &arguments, Callback<void> done);
    Task commandAt(const QUrl &url, const QString &function, const QJsonArray &arguments, Callback<void> done);

    WebEngine &m_engine;
    Scheduler &m_scheduler;
    const QUrl m_site;

    ChessComState m_state;
    bool m_ready = false;
    bool m_showPage = false;
    bool m_loginOffered = false;
    Scheduler::TimePoint m_lastHeard;
    QString m_pageError;

    std::unique_ptr<WebPage> m_page;
    std::vector<Completion<>> m_loadWaiters;
    Task m_reconnection;
    TaskGroup m_moves;
};
