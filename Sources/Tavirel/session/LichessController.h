#pragma once

#include "session/ChessComLink.h"
#include "session/InstalledEngines.h"
#include "session/LichessLink.h"
#include "session/TrainingGame.h"

#include <QRandomGenerator>

class Desktop;
struct Course;

/// What the session needs of the operating system.
struct SessionServices
{
    Scheduler &scheduler;
    Prefs &prefs;
    ProcessLauncher &launcher;
    BluetoothCentral &clockCentral;
    Speech &speech;
    Sounds &sounds;
    Desktop &desktop;
    Keychain &keychain;
    QNetworkAccessManager &network;
    WebEngine &webEngine;
    QRandomGenerator &random = *QRandomGenerator::global();
};

/// The front door of the game session, for every kind of game, and the one object of it that views see.
/// It keeps no game state: the game is on the Table, put there from here or by the link to its platform.
class LichessController : public Observable
{
public:
    using Phase = GamePhase;
    using Platform = GamePlatform;
    using Mode = GameMode;
    using Sync = BoardSync;

    LichessController(BoardManager &board, GameHistory &history, const SessionServices &services);

    SessionSettings settings;

    // These announce their own changes.
    DGTClock clock;
    ChessComBridge chessCom;
    InstalledEngines engines;

    Phase phase() const { return m_table.phase(); }
    bool isInGame() const { return m_table.game() != nullptr; } ///< playing or finished

    const std::optional<QString> &lastError() const { return m_table.lastError(); }
    void clearError() { m_table.lastError.set({}); }

    // Starting a game

    bool canStart() const { return phase() == Phase::idle || phase() == Phase::finished; }

    /// As the settings describe it.
    void startGame();

    /// The opponent of a local game: the one chosen, or where that Maia cannot play here, Stockfish of about its
    /// strength, until the user chooses again.
    LocalEngine localOpponent() const;
    void chooseLocalOpponent(LocalEngine engine);

    /// From the position before `ply` of a stored game, against its engine. Does nothing if that is not possible.
    void startPractice(const GameRecord &record, int ply);

    void startCourseGame(const Course &course, LocalEngine engine);

    std::optional<QString> challengeTarget() const { return m_lichess.challengeTarget(); }
    void cancelChallenge() { m_lichess.cancelChallenge(); }
    void cancelSeek();

    // The game

    /// Position, moves, names, result and banner; the default value outside a game.
    const GameProgress &game() const;

    /// What that side's clock shows at this moment; nothing in a game without a clock.
    std::optional<Scheduler::Duration> timeLeft(bool white) const;

    void abort() { m_table.tell(&Game::abort); }
    void resign() { m_table.tell(&Game::resign); }
    void offerDraw() { m_table.tell(&Game::offerDraw); }
    void declineDraw() { m_table.tell(&Game::declineDraw); }

    /// Clears the game away, or the wait for one.
    void resetGame() { m_table.clear(); }

    /// Stores a local game as it stands, for when the program ends.
    void saveRecord() { m_table.tell(&LocalGame::saveRecord); }

    /// None, or the last ply, shows the live position.
    void setPreviewPly(std::optional<int> ply) { m_table.tell(&Game::setPreviewPly, ply); }
    void stepPreview(int step) { setPreviewPly(game().previewPly.value_or(game().ply()) + step); }

    QString pgn() const;
    void copyPGN();
    void openInBrowser();

    // Training

    /// The game has the coach, hints and evaluations.
    bool isTraining() const { return training() != nullptr; }
    bool isPractice() const { return training() && training()->isPractice(); }

    /// Verdict, grades and evaluations; the default value outside a training game.
    const CoachNotes &coach() const;

    /// The coach waits for a move to be taken back or kept.
    bool isRetryPending() const { return training() && training()->isRetryPending(); }
    void keepMove() { m_table.tell(&TrainingGame::keepMove); }

    std::optional<QString> courseTitle() const;
    std::optional<QString> courseNote() const;

    // The Lichess account

    std::optional<QString> username() const { return m_lichess.username(); }
    bool hasToken() const { return username().has_value(); }
    void connectAccount(const QString &token, bool save) { m_lichess.logIn(token, save); }
    bool isLoggingIn() const { return m_lichess.isLoggingIn(); }
    /// Lichess's news of games to begin has stopped coming for a while.
    bool lichessEventsLost() const { return m_lichess.eventsLost(); }
    void cancelLogin() { m_lichess.cancelLogin(); }
    /// How many seconds, rounded up, the login, seek, challenge or game that the user asked for still waits for
    /// Lichess's pause to end.
    std::optional<int> lichessHold() const
    {
        const std::optional<Scheduler::Duration> left = m_lichess.heldFor();
        return left ? std::optional(int((*left + 999ms) / 1s)) : std::nullopt;
    }
    void logout();

private:
    void wireClock();
    void startTraining(TrainingGame::Setup setup);
    bool chooseWhite() const;
    QString logSource() const;
    const TrainingGame *training() const { return m_table.game<TrainingGame>(); }

    Desktop &m_desktop;
    SessionLog m_log;
    LEDOutput m_leds;
    Announcer m_announcer;
    ClockMirror m_clockMirror;
    AnalysisCache m_analysisCache;
    const GameContext m_context;
    ServerPause m_serverPause; ///< outlives the games on the table, whose clients refer to it

    Table m_table;
    LichessLink m_lichess;
    ChessComLink m_chessComLink;
    bool m_choseOpponent = false;
};
