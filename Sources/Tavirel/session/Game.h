#pragma once

#include "session/GameContext.h"
#include "session/GameProgress.h"
#include "session/GameState.h"
#include "session/StandIns.h"

#include <QUrl>

/// One game on the physical board, from its first position until it is cleared away. Its timers, requests and engines
/// are its members, so nothing of it can touch the next game.
///
/// This class does what is the same on every platform. A game state comes in through handleState(), the board through
/// evaluate(), and a move recognised on the board goes out through send(), to whoever keeps the game: that keeper
/// answers with the next game state.
class Game : public Observable
{
    Q_OBJECT

public:
    const GameProgress &progress() const { return m_progress; }

    /// Takes over the board. Until then the game has no effect on anything.
    virtual void begin();

    /// Gives back the LEDs, the overlay and the DGT clock.
    void leave();

    /// Decides what the pieces on the physical board mean for the game.
    void evaluate(const BoardGrid &physical);

    void handleLever(DGTClock::Side pressed);
    void handleClockLinkChange();
    void syncClock(bool force);

    /// Shows the position after `ply` on the screen; none, or the last ply, is the live position.
    void setPreviewPly(std::optional<int> ply);

    virtual void abort() = 0;
    virtual void resign() = 0;
    virtual void offerDraw() = 0;
    virtual void declineDraw() {}

    /// Where the game can be seen in a browser.
    virtual std::optional<QUrl> webAddress() const { return std::nullopt; }

signals:
    /// Something the user asked for went wrong; the game goes on.
    void failed(const QString &message);

    /// What `failed()` said is over.
    void recovered(const QString &message);

protected:
    /// Whether the last move of a state is news, or has been on the board before.
    enum class LastMove { fresh, known };

    Game(const GameContext &context, GamePlatform platform, const QString &id, bool myWhite);

    void handleState(const GameState &state, LastMove lastMove = LastMove::fresh);
    void takeClocks(const GameState &state);

    /// Hands a move recognised on the board to the keeper of the game.
    virtual void send(ChessMove move) = 0;

    /// Overrides look for the gestures of their kind of game first.
    virtual void readBoard(const BoardGrid &physical);

    /// How long the board must be still before a move on it counts.
    virtual Scheduler::Duration settleTime() const;

    virtual void movesChanged() {}
    virtual void gameEnded() {}
    virtual BoardOverlay overlay() const;
    virtual bool usesDGTClock() const { return true; }
    virtual bool lightsMismatches() const { return m_context.settings.showMismatchLEDs(); }

    /// Runs `action` unless the board changes within the time a move needs to settle, or `atLeast`.
    void whenBoardIsStill(std::function<void()> action, Scheduler::Duration atLeast = {});

    /// An online move counts only when it comes back in a game state. Until then no other is read from the board.
    void awaitConfirmation(const QString &moveText);
    void moveWasRefused();

    /// The record of the game so far, for the subclass to complete and store.
    GameRecord makeRecord(GameRecord::Kind kind, LocalEngine engine) const;
    void store(const GameRecord &record);

    /// Brings overlay and views up to date.
    void publish();

    /// Names the squares on which the board differs from `target`, and lights them once the board has been still.
    void showMismatch(const BoardGrid &physical, const BoardGrid &target);

    /// The board as the game reads it: with the pieces that pawns stand for.
    BoardGrid asRead(const BoardGrid &physical) const { return m_standIns.read(physical); }

    const GameContext m_context;
    GameProgress m_progress;

private:
    void noteLastMove(LastMove lastMove);
    void finish();
    void watchFinalReply(const BoardGrid &physical);

    void showTurn();
    void showPendingMove(const PlayedMove &pending);
    void acceptAgreement();
    void offerOwnMove(ChessMove move);
    void showWhatIsStillWrong(const BoardGrid &physical);
    std::optional<ChessMove> ownMoveOn(const BoardGrid &physical) const;
    bool isClockGame() const { return usesDGTClock() && m_context.clockMirror.isConnected(); }

    const QUuid m_recordID = QUuid::createUuid();
    QDateTime m_recordDate;
    bool m_wasStored = false;
    bool m_moveUnderWay = false;
    StandIns m_standIns;
    Task m_debounce;
};
