/*
 * Turns modes and time controls into the text that the user sees.
 */
#include "session/SessionTypes.h"

#include "platform/Tr.h"

QString title(GameMode mode)
{
    switch (mode) {
    case GameMode::local:
        return Tr::tr("Lokal");
    case GameMode::ai:
        return "Stockfish";
    case GameMode::bot:
        return Tr::tr("Bots (z. B. Maia)");
    case GameMode::seek:
        return Tr::tr("Online-Gegner");
    }
    Q_UNREACHABLE();
}

QString title(ChessComMode mode)
{
    return mode == ChessComMode::computer ? Tr::tr("Computer") : Tr::tr("Online-Gegner");
}

QString TimeControl::label() const
{
    // The minutes alone decide: 10+5 reads "10+5", but 0+5 reads as no clock.
    return minutes == 0 ? Tr::tr("Ohne Uhr") : QString("%1+%2").arg(minutes).arg(increment);
}
