#pragma once

#include "session/LichessController.h"
#include "support/ChessHelpers.h"
#include "support/fakes/FakeDesktop.h"
#include "support/fakes/FakeEngines.h"
#include "support/fakes/FakeKeychain.h"
#include "support/fakes/FakeSpeech.h"
#include "support/fakes/FakeWebPage.h"
#include "support/fakes/VirtualScheduler.h"
#include "support/rigs/BoardRig.h"
#include "support/rigs/ClockRig.h"

#include <QNetworkAccessManager>

/// A whole game session in virtual time, with a person at a connected board. The opponent is Stockfish 1500, played by
/// `engines`: it answers with `engines.replies`, and finds every position level unless `engines.verdicts` says
/// otherwise.
struct SessionRig
{
    /// `before` runs when all but the session stands, to store settings or a token for it to find. Without
    /// `boardAtHand`, the session starts before any board has been connected.
    explicit SessionRig(const std::function<void(SessionRig &)> &before = {}, bool boardAtHand = true);

    QTemporaryDir dataFolder;
    VirtualScheduler scheduler;
    BoardRig board{scheduler};
    ClockRig clock;
    FakeEngines engines{scheduler};
    FakeEngines historyEngines{scheduler};
    FakeSpeech speech;
    FakeSounds sounds;
    FakeDesktop desktop;
    FakeKeychain keychain{scheduler};
    FakeWebEngine web;
    QNetworkAccessManager network;
    QRandomGenerator random{1};
    GameHistory history{scheduler, historyEngines, dataFolder.path()};
    LichessController session;

    const GameProgress &game() const { return session.game(); }
    const BoardSync &sync() const { return game().sync; }

    void wait(Scheduler::Duration duration) { scheduler.advance(duration); }

    /// Lets time pass until `condition` holds; a test failure if that takes unreasonably long.
    void waitFor(const std::function<bool()> &condition);

    /// Both go through to the playing phase.
    void startTraining();
    void startPlainGame(TimeControl time = {});

    /// Makes the user's move on the board, and keeps still until it counts.
    void move(const QString &uci);

    /// Waits for the opponent's move and makes it on the board.
    void followOpponent();

    /// Plays these moves of both sides against the local engine.
    void play(const QString &moves);

    /// Makes the coach find that `uci`, played now, throws the game away, where `better` would have held it.
    void makeBlunder(const QString &uci, const QString &better);

    /// Lifts the piece, and puts it back after `held`.
    void touch(const QString &square, Scheduler::Duration held = 100ms);

private:
    SessionServices services(const std::function<void(SessionRig &)> &before, bool boardAtHand);
};

void PrintTo(const BoardSync &sync, std::ostream *out);
