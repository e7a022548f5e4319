/*
 * Turns the state of a game into the sentences, symbols and colours that the play screens show.
 * The functions keep no state and only read what they are given, so callers must ask again after a
 * change. Plies count from 1 for the first move, and 0 is the starting position.
 */
#include "app/play/GameTexts.h"

#include "platform/Tr.h"

namespace {

constexpr int mostSquaresNamed = 8;

// With 10 squares the first 8 are named and the ellipsis follows; with 8 or fewer the list is
// complete.
QString shortList(const QStringList &squares)
{
    // Never an ellipsis alone on a line of its own.
    return squares.mid(0, mostSquaresNamed).join(", ") + (squares.size() > mostSquaresNamed ? "\u00a0…" : "");
}

Banner waiting(const QString &text)
{
    return {text, Symbol::hourglass, Colour::secondary};
}

// Ply 3 is sanMoves[2]. Ply 0 and plies beyond the list give nothing, which the callers word as
// the starting position.
std::optional<QString> moveAt(const QStringList &sanMoves, int ply)
{
    if (ply < 1 || ply > sanMoves.size())
        return {};
    return numberedMove(ply, sanMoves[ply - 1]);
}

} // namespace

Banner bannerFor(const GameProgress &game, bool coachBusy)
{
    // The result goes first, because the board's last sync state may still be set when the game is
    // over.
    if (game.finished)
        return {game.resultText(), Symbol::chequeredFlag, Colour::purple};

    using enum BoardSync::Kind;
    // What this holds depends on the kind: a move to put into a sentence for some, a whole
    // sentence for hint and opponentSilent. A mismatch may leave it empty, and then the differing
    // squares are listed instead.
    const QString &text = game.sync.text;
    switch (game.sync.kind) {
    case opponentMovePending:
        return {Tr::tr("Gegner zieht %1 – bitte nachziehen").arg(text), Symbol::arrowRightCircleFilled, Colour::blue};
    case hint:
        return {text, Symbol::bulbFilled, Colour::green};
    case detected:
        return {Tr::tr("Zug erkannt: %1").arg(text), Symbol::checkCircleFilled, Colour::green};
    case confirm:
        return {Tr::tr("Zug erkannt: %1 – Uhr drücken").arg(text), Symbol::handTapFilled, Colour::green};
    case sending:
        return {Tr::tr("Sende %1 …").arg(text), Symbol::sendFilled, Colour::blue};
    case mismatch:
        if (!text.isEmpty())
            return {text, Symbol::warningFilled, Colour::orange};
        return {Tr::tr("Brett weicht ab: %1").arg(shortList(game.sync.squares)), Symbol::warningFilled, Colour::orange};
    case takeBack:
        return {Tr::tr("Nimm %1 zurück").arg(text), Symbol::undoCircleFilled, Colour::orange};
    case opponentSilent:
        return {text, Symbol::warningFilled, Colour::orange};
    case myTurn:
        return {Tr::tr("Du bist am Zug"), Symbol::handPointingFilled, Colour::green};
    case opponentTurn:
        return waiting(coachBusy ? Tr::tr("Coach prüft deinen Zug …") : Tr::tr("Gegner überlegt …"));
    // With nothing known from the board yet, the text after the switch says what is being waited
    // for.
    case none:
        break;
    }
    if (game.isLocal())
        return waiting(Tr::tr("Partie startet …"));
    return waiting(game.platform == GamePlatform::chesscom ? Tr::tr("Warte auf chess.com …")
                                                           : Tr::tr("Warte auf Lichess …"));
}

std::optional<QString> outageText(const GameProgress &game)
{
    // A finished game has nothing left to wait for, so a lost link is no longer mentioned.
    if (!game.linkLost || game.finished)
        return std::nullopt;
    const bool chessCom = game.platform == GamePlatform::chesscom;
    const QString lost =
        chessCom ? Tr::tr("Die Seite von chess.com antwortet nicht – die Verbindung wird wiederhergestellt.")
                 : Tr::tr("Verbindung zu Lichess unterbrochen – sie wird wiederhergestellt.");
    if (!game.clock.hasTime())
        return lost;
    return lost + " "
           + (chessCom ? Tr::tr("Die Uhren laufen auf chess.com weiter.")
                       : Tr::tr("Die Uhren laufen auf Lichess weiter."));
}

QString clockText(Scheduler::Duration timeLeft)
{
    // Rounds down to whole seconds: 61.9 s gives "1:01" and 0.9 s gives "0:00". Minutes are not
    // split into hours, so an hour reads "60:00".
    const qint64 seconds = std::max(timeLeft, 0ms) / 1s;
    return QString("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar(u'0'));
}

QString previewText(const QStringList &sanMoves, int ply)
{
    const std::optional<QString> move = moveAt(sanMoves, ply);
    return move ? Tr::tr("Stellung nach %1").arg(*move) : Tr::tr("Ausgangsstellung");
}

QString curveHoverText(const QStringList &sanMoves, const CoachNotes &notes, int ply)
{
    const std::optional<QString> move = moveAt(sanMoves, ply);
    // value() gives an empty optional for a ply outside the history too, so a position not yet
    // evaluated shows "…".
    const std::optional<PositionEval> evaluation = notes.evalHistory.value(ply);

    QStringList parts{move.value_or(Tr::tr("Ausgangsstellung")), evaluation ? evaluation->label : "…"};
    if (move && notes.grades.contains(ply))
        parts.append(label(notes.grades[ply]));
    return parts.join("  ");
}

// A previewed ply without an evaluation falls back to the live one, so the bar always has
// something to show.
PositionEval shownEvaluation(const CoachNotes &notes, std::optional<int> previewPly)
{
    const PositionEval live{notes.evalWhiteShare, notes.evalLabel};
    return previewPly ? notes.evalHistory.value(*previewPly).value_or(live) : live;
}

std::optional<QString> strengthLimit(LocalEngine engine, std::optional<UCIOutput::EloRange> range)
{
    if (engine.kind != LocalEngine::Kind::stockfish || !range)
        return std::nullopt;
    // Says something only if the engine's range moves the chosen strength. If 1320 is chosen and
    // the range starts at 1400, a result of 1400 selects the "at least" sentence.
    const int played = engine.eloWithin(*range);
    if (played < engine.number)
        return Tr::tr("Das installierte Stockfish spielt höchstens %1 Elo und tritt hier mit %1 Elo an.").arg(played);
    if (played > engine.number)
        return Tr::tr("Das installierte Stockfish spielt mindestens %1 Elo und tritt hier mit %1 Elo an.").arg(played);
    return std::nullopt;
}
