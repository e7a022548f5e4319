#pragma once

#include <QStringList>

#include <optional>

/// What the chess.com page shows at one moment, as the page script reports it.
struct ChessComState
{
    QString url;
    bool loggedIn = false;
    bool lobby = false; ///< The choice of a bot or of a time control, which has a board too.
    QString user;
    bool board = false;
    QString mode;      ///< "playing" during a game.
    int playingAs = 0; ///< 1 for White, 2 for Black; anything else when the user plays neither.
    QStringList sans;
    QString startFen; ///< Empty for a game from the start position.
    bool over = false;
    QString result = "*";
    QString white;
    QString black;
    QString whiteElo;
    QString blackElo;
    QString termination;
    QString whiteClock;
    QString blackClock;

    /// None unless `json` is an object. A key that is missing or of the wrong type leaves its field at the default.
    static std::optional<ChessComState> fromJson(const QByteArray &json);

    /// Reads a clock of the page, such as "1:02:03", "5:00" or "9.5".
    static std::optional<qint64> millis(const QString &clock);

    bool operator==(const ChessComState &) const = default;
};
