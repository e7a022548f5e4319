/*
 * Wires the parts of a game session together and decides which kind of game to start. Online games
 * are left to the link of their platform, while local and training games are built here and put on
 * the table. Clock events and user actions reach the current game through the table, and the
 * getters read from that game or fall back to an empty default. Changes of the table and of the
 * Lichess link are passed on as changes of the controller.
 */
#include "session/LichessController.h"

#include "chess/PGN.h"
#include "courses/Courses.h"
#include "platform/Desktop.h"
#include "platform/Tr.h"

// Members are built in the order of their declaration: the context refers to the log, LEDs,
// announcer and clock mirror, and the table and links come after it. The callbacks given to the
// settings and the log use members built later, so they must not run during construction.
LichessController::LichessController(BoardManager &board, GameHistory &history, const SessionServices &services)
    : settings(this, services.prefs,
               [this](bool shown) {
                   if (shown)
                       m_table.tell(&TrainingGame::requestEval);
               })
    , clock(services.clockCentral)
    , chessCom(services.webEngine, services.scheduler)
    , engines(services.launcher, services.scheduler)
    , m_desktop(services.desktop)
    , m_log(board, [this] { return logSource(); })
    , m_leds(board, services.scheduler)
    , m_announcer(services.speech, services.sounds, services.scheduler, settings.announceMoves)
    , m_clockMirror(clock, settings.clockMySide, services.scheduler, m_log)
    , m_context{.scheduler = services.scheduler,
                .launcher = services.launcher,
                .random = services.random,
                .board = board,
                .history = history,
                .settings = settings,
                .log = m_log,
                .leds = m_leds,
                .announcer = m_announcer,
                .clockMirror = m_clockMirror}
    , m_serverPause(services.scheduler)
    , m_table(board, m_log)
    , m_lichess(m_table, m_context, services.network, m_serverPause, services.keychain)
    , m_chessComLink(m_table, m_context, chessCom)
{
    connect(&m_table, &Table::changed, this, &LichessController::changed);
    connect(&m_lichess, &LichessLink::changed, this, &LichessController::changed);
    wireClock();
}

void LichessController::wireClock()
{
    clock.log = [this](const QString &text, bool error) {
        m_context.board.addLog(error ? LogEntry::Kind::error : LogEntry::Kind::info, Tr::tr("Uhr"), text);
    };
    // The mirror notes the lever first, so the game's own handling already finds it noted.
    clock.onLever = [this](DGTClock::Side pressed) {
        m_clockMirror.noteLever(pressed);
        m_table.tell(&Game::handleLever, pressed);
    };
    clock.onReady = [this] { m_table.tell(&Game::syncClock, true); };
    clock.onClockLost = [this] {
        m_clockMirror.forgetLever();
        m_table.tell(&Game::handleClockLinkChange);
    };
    connect(&clock, &DGTClock::changed, this, [this] { m_table.tell(&Game::handleClockLinkChange); });
}

QString LichessController::logSource() const
{
    // Either condition is enough, so lines logged before a chess.com game is on the table are
    // labelled chess.com too.
    if (game().platform == Platform::chesscom || settings.platform() == Platform::chesscom)
        return "chess.com";
    return game().isLocal() || settings.mode() == Mode::local ? "Offline" : "Lichess";
}

void LichessController::startGame()
{
    if (!canStart())
        return;
    clearError();

    // The platform is tested before the mode, so a chess.com choice wins whatever the mode says.
    if (settings.platform() == Platform::chesscom) {
        m_chessComLink.startChessComGame();
    } else if (settings.mode() != Mode::local) {
        m_lichess.startGame();
    } else if (settings.trainingMode()) {
        startTraining({.opponent = localOpponent(), .myWhite = chooseWhite()});
    } else {
        m_table.startLocal(
            std::make_unique<LocalGame>(m_context, localOpponent(), chooseWhite(), settings.localTime()));
    }
}

LocalEngine LichessController::localOpponent() const
{
    const LocalEngine chosen = settings.localEngine();
    // The stored setting is left alone, so a Maia that a later look finds playable is the opponent
    // again. After an explicit choice even a missing Maia is returned as it is.
    if (m_choseOpponent || !chosen.isMaia() || !engines.missing(chosen))
        return chosen;
    return chosen.nearestStockfish();
}

void LichessController::chooseLocalOpponent(LocalEngine engine)
{
    // Set before the setting, so that whoever reacts to the new engine already gets it from
    // localOpponent().
    m_choseOpponent = true;
    settings.localEngine.set(engine);
    // Needed even if the same engine is chosen again, because the flag alone can change the
    // opponent.
    emit changed();
}

void LichessController::startPractice(const GameRecord &record, int ply)
{
    const auto engine = LocalEngine::fromKey(record.engineKey);
    // Rejecting plies below 1 also keeps the count passed to first() from being negative. Ply 5
    // keeps four moves, so the fifth is played anew.
    if (!canStart() || !engine || ply < 1 || ply > replay(record.moves).size())
        return;
    startTraining({.opponent = *engine, .myWhite = record.myWhite, .practiceMoves = record.moves.first(ply - 1)});
}

void LichessController::startCourseGame(const Course &course, LocalEngine engine)
{
    if (canStart())
        startTraining({.opponent = engine, .myWhite = course.isForWhite(), .book = CourseBook(course, engine.label())});
}

void LichessController::startTraining(TrainingGame::Setup setup)
{
    // These settings outlast the game, and are in place before it is built.
    settings.platform.set(Platform::local);
    settings.trainingMode.set(true);
    clearError();
    m_table.startLocal(std::make_unique<TrainingGame>(m_context, m_analysisCache, std::move(setup)));
}

bool LichessController::chooseWhite() const
{
    const QString &choice = settings.colorChoice();
    // Any choice other than "white" or "black" draws 0 or 1 at random. Each call draws again, so
    // ask once per game.
    return choice == "white" || (choice != "black" && m_context.random.bounded(2) == 0);
}

void LichessController::cancelSeek()
{
    m_table.stopWaiting(Phase::seeking);
    if (settings.platform() == Platform::chesscom)
        chessCom.loadHome();
    m_log.info(Tr::tr("Suche abgebrochen"));
}

const GameProgress &LichessController::game() const
{
    // Static, because a reference is returned and a temporary would be gone by then.
    static const GameProgress none;
    return m_table.game() ? m_table.game()->progress() : none;
}

std::optional<Scheduler::Duration> LichessController::timeLeft(bool white) const
{
    if (!game().clock.hasTime())
        return std::nullopt;
    // A side that has overrun shows zero: 1500 ms left, read 2 s later, would otherwise give -500
    // ms.
    return std::max(0ms, game().clock.timeLeft(white, m_context.scheduler.now()));
}

QString LichessController::pgn() const
{
    // The local player is stored under the translated "Du", so the comparison needs the same
    // translation. It becomes the account name, or "?" without a login.
    const auto player = [this](const QString &name) { return name == Tr::tr("Du") ? username().value_or("?") : name; };
    const QString localEvent = isTraining() ? "Training" : "Partie";
    return PGN{
        .event = game().isLocal() ? localEvent : "Lichess",
        .site = "Tavirel",
        .date = m_context.scheduler.date().toLocalTime().date(),
        .white = player(game().whiteName),
        .black = player(game().blackName),
        .result = game().result(),
        .initial = game().initial,
        .moves = game().moves,
    }
        .text();
}

void LichessController::copyPGN()
{
    m_desktop.copyText(pgn());
    m_log.info(Tr::tr("PGN kopiert"));
}

void LichessController::openInBrowser()
{
    // Does nothing without a game, or for one that has no web address.
    if (const auto address = m_table.game() ? m_table.game()->webAddress() : std::nullopt)
        m_desktop.open(*address);
}

const CoachNotes &LichessController::coach() const
{
    static const CoachNotes none;
    return training() ? training()->notes() : none;
}

std::optional<QString> LichessController::courseTitle() const
{
    return training() && training()->book() ? std::optional(training()->book()->title()) : std::nullopt;
}

std::optional<QString> LichessController::courseNote() const
{
    return training() && training()->book() ? std::optional(training()->book()->note()) : std::nullopt;
}

void LichessController::logout()
{
    // Saving has to come before resetGame(), which takes the game off the table.
    saveRecord();
    m_lichess.logOut();
    resetGame();
}
