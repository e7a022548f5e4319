/*
 * Builds the messages shown to the learner, each a kind with a German source text passed through
 * Tr::tr. The functions keep no state: they read the unit or the move given to them, so the moment
 * of the call decides what they say.
 */
#include "courses/CourseFeedback.h"

#include "platform/Tr.h"

// Gives nothing for a unit that merely shows its moves, which also clears the controller's earlier
// message. A hinted move counts as helped in recall only, and that includes the move shown after a
// mistake; lit target squares alone do not count.
std::optional<CourseFeedback> CourseFeedback::rightMove(const CourseUnit &unit)
{
    if (!unit.asksForMove())
        return std::nullopt;
    const bool helped = unit.hintMove && unit.is(CourseMode::Kind::recall);
    return CourseFeedback{Kind::good, helped ? Tr::tr("Richtig – mit Hinweis.") : Tr::tr("Richtig!")};
}

CourseFeedback CourseFeedback::wrongMove(const CourseUnit &unit, ChessMove move)
{
    // The right move is promised only where the learner is asked for moves, as only there a
    // correction follows the takeback.
    const QString text =
        unit.asksForMove()
            ? Tr::tr("%1 ist nicht der Kurszug. Zieh die Figur zurück, dann zeigt dir die App den richtigen Zug.")
            : Tr::tr("%1 ist nicht der gezeigte Zug. Zieh die Figur bitte zurück.");
    // The move is named from the position before it, which expected() still holds while the wrong
    // move waits.
    return {Kind::bad, text.arg(unit.expected().san(move))};
}

CourseFeedback CourseFeedback::correction(const PlayedMove &right, const QString &explanation)
{
    // Passing both values in one arg() call keeps a percent sign in the explanation from being
    // taken for a placeholder.
    return {Kind::info, Tr::tr("Richtig ist %1. %2").arg(right.san(), explanation)};
}

CourseFeedback CourseFeedback::takenBack()
{
    return {Kind::info, Tr::tr("Zurückgenommen.")};
}

// Names the whole move, since the learner lifted a piece of the other side.
CourseFeedback CourseFeedback::moveHint(const PlayedMove &right)
{
    return {Kind::info, Tr::tr("Tipp: Im Kurs folgt %1.").arg(right.san())};
}

CourseFeedback CourseFeedback::pieceHint(const PlayedMove &right)
{
    return {Kind::info, Tr::tr("Tipp: Diese Figur zieht – %1.").arg(right.san())};
}

CourseFeedback CourseFeedback::wrongPiece()
{
    return {Kind::info, Tr::tr("Diese Figur ist im Kurs jetzt nicht dran.")};
}

// Used in drills, where lifting a piece neither lights squares nor counts as a hint.
CourseFeedback CourseFeedback::noHints()
{
    return {Kind::info, Tr::tr("In der Wiederholung gibt es keine Hinweise.")};
}

CourseFeedback CourseFeedback::keyPositionReached()
{
    return {Kind::good, Tr::tr("Schlüsselstellung erreicht. Die Pfeile zeigen die Ideen.")};
}

CourseFeedback CourseFeedback::lineShown()
{
    return {Kind::good, Tr::tr("Variante vorgezeigt. Jetzt selbst spielen?")};
}

CourseFeedback CourseFeedback::lineRecalled(const CourseUnit &unit)
{
    // Mistakes outrank hints: one mistake and two hints report just the mistake. This text
    // promises no review, matching finishUnit(), which marks a line as learned only without
    // mistakes.
    if (unit.mistakes > 0) {
        return {Kind::info,
                Tr::tr("Geschafft, mit %n Fehlern. Noch einmal, bis es ohne Fehler klappt?", nullptr, unit.mistakes)};
    }
    if (unit.hintsUsed > 0) {
        return {Kind::good, Tr::tr("Ohne Fehler, mit %n Hinweisen. Die Variante kommt in die Wiederholung.", nullptr,
                                   unit.hintsUsed)};
    }
    return {Kind::good, Tr::tr("Fehlerfrei! Die Variante kommt in die Wiederholung.")};
}

CourseFeedback CourseFeedback::lineReviewed(bool ok)
{
    // Both texts ask for the start position because the next line is entered at ply 0.
    if (ok)
        return {Kind::good, Tr::tr("Richtig! Stell für die nächste Variante die Grundstellung auf.")};
    return {Kind::info, Tr::tr("Mit Fehlern – die Variante kommt bald wieder. "
                               "Stell für die nächste Variante die Grundstellung auf.")};
}

CourseFeedback CourseFeedback::reviewOver(int flawless, int total)
{
    // %n takes the total and so governs the plural, while arg() fills in the flawless lines: 4 of
    // 5.
    return {Kind::good, Tr::tr("Wiederholung beendet: %1 von %n Varianten ohne Fehler.", nullptr, total).arg(flawless)};
}
