/*
 * Works out from a record's fields what is shown or exported of it: the outcome from the user's
 * side, the Lichess address, the replayed positions and moves, the PGN text and the labels.
 * Nothing is cached, so each call derives its answer anew, and asking for both positions and moves
 * replays the game twice. The PGN text takes its site from lichessURL and sets the names by the
 * user's colour.
 */
#include "history/GameRecord.h"

#include "chess/PGN.h"
#include "chess/PlayedMove.h"
#include "platform/Servers.h"
#include "platform/Tr.h"

namespace {

// Not translated: an exported game reads the same whatever the language of the program.
QString pgnEvent(GameRecord::Kind kind)
{
    switch (kind) {
    case GameRecord::Kind::training:
        return "Training";
    case GameRecord::Kind::game:
        return "Partie";
    case GameRecord::Kind::lichess:
        return "Lichess";
    }
    Q_UNREACHABLE();
}

} // namespace

GameRecord::Outcome GameRecord::outcome() const
{
    // The result is told from White's side, so "0-1" is a win when myWhite is false. "*" and any
    // unknown text count as unfinished.
    if (result == u"1-0")
        return myWhite ? Outcome::win : Outcome::loss;
    if (result == u"0-1")
        return myWhite ? Outcome::loss : Outcome::win;
    return result == u"1/2-1/2" ? Outcome::draw : Outcome::unfinished;
}

QString GameRecord::kindLabel() const
{
    return label(kind);
}

std::optional<QUrl> GameRecord::lichessURL() const
{
    return lichessID ? Servers::lichessGame(*lichessID) : std::nullopt;
}

QList<ChessPosition> GameRecord::positions() const
{
    return positionsOf(moves);
}

QStringList GameRecord::sanMoves() const
{
    QStringList sans;
    // Index n holds ply n + 1. After an illegal move the list ends, so it can be shorter than
    // `moves`.
    for (const PlayedMove &played : replay(moves))
        sans << played.san();
    return sans;
}

QString GameRecord::pgn(const QString &userFullName) const
{
    // PGN writes "?" for a player whose name is not known.
    const QString user = userFullName.isEmpty() ? "?" : userFullName;
    const auto url = lichessURL();
    const PGN game{
        .event = pgnEvent(kind),
        .site = url ? url->toString(QUrl::FullyEncoded) : "Tavirel",
        .date = date.toLocalTime().date(),
        .white = myWhite ? user : opponent,
        .black = myWhite ? opponent : user,
        .result = result,
        .moves = moves,
    };
    return game.text();
}

QString label(GameRecord::Kind kind)
{
    switch (kind) {
    case GameRecord::Kind::training:
        return Tr::tr("Training");
    case GameRecord::Kind::game:
        return Tr::tr("Partie");
    case GameRecord::Kind::lichess:
        return "Lichess";
    }
    Q_UNREACHABLE();
}

QString label(GameRecord::Outcome outcome)
{
    switch (outcome) {
    case GameRecord::Outcome::win:
        return Tr::tr("Gewonnen");
    case GameRecord::Outcome::draw:
        return Tr::tr("Remis");
    case GameRecord::Outcome::loss:
        return Tr::tr("Verloren");
    case GameRecord::Outcome::unfinished:
        return Tr::tr("Nicht beendet");
    }
    Q_UNREACHABLE();
}
