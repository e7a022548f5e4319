#pragma once

#include "online/LichessClient.h"
#include "session/Game.h"

/// A game that the Lichess server keeps. Nothing changes here until its game stream says so.
class LichessGame final : public Game
{
public:
    LichessGame(const GameContext &context, LichessClient client, const QString &id, bool myWhite);

    void begin() override;
    void abort() override;
    void resign() override;
    void offerDraw() override;
    void declineDraw() override;
    std::optional<QUrl> webAddress() const override;

private:
    using Request = Task (LichessClient::*)(const QString &game, Callback<void> done) const;

    void send(ChessMove move) override;
    void readBoard(const BoardGrid &physical) override;
    Scheduler::Duration settleTime() const override;
    void gameEnded() override;

    void openStream();
    void noteOutage();
    void handleGame(const QJsonObject &object);
    void handleGameFull(const QJsonObject &object);
    void action(const QString &label, Request request);

    const LichessClient m_client;
    const QString m_id;
    LocalEngine m_practiceEngine;
    BoardGrid m_lastBoard{};
    int m_refusals = 0;               ///< of the move on that board, since the game stream was last opened
    std::optional<QString> m_refusal; ///< shown to the user, until a move is taken
    Task m_stream;
    Task m_pauseOver;
    Task m_outageNotice;
    TaskGroup m_requests;
};

/// The local engine closest in strength to a Lichess opponent, for practising the game later.
LocalEngine practiceEngine(std::optional<int> rating, std::optional<int> aiLevel);
