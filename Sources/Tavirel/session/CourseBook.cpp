/*
 * Steers the opponent through the lines of a course until the game leaves them, and words the note
 * on it. reply() first judges the user's last move, then draws the next one from the lines the
 * game still follows; noteReply() looks ahead once that move has been played. Either can end the
 * book through leave(), after which reply() gives nothing.
 */
#include "session/CourseBook.h"

#include "courses/Courses.h"
#include "platform/Tr.h"

#include <QRandomGenerator>

namespace {

QString endOfLineNote()
{
    return Tr::tr("Ende der Kursvariante – gut gemacht! Ab jetzt spielt die Engine frei.");
}

} // namespace

CourseBook::CourseBook(const Course &course, const QString &opponent)
    : m_title(course.title.text())
    , m_note(Tr::tr("Spiel die Eröffnung wie im Kurs. %1 folgt zunächst den Kursvarianten.").arg(opponent))
{
    for (const QStringList &line : course.book())
        m_lines << replay(line);
}

std::optional<ChessMove> CourseBook::reply(const QList<PlayedMove> &game, QRandomGenerator &random)
{
    if (!m_left && !game.isEmpty())
        checkCourse(game);
    if (m_left)
        return std::nullopt;

    const QList<PlayedMove> continuations = courseContinuations(game);
    // Duplicates stay in the list, so with e4, e4 and d4 in it, e4 comes up two times in three.
    if (!continuations.isEmpty())
        return continuations[random.bounded(int(continuations.size()))].move;
    if (!game.isEmpty())
        leave(endOfLineNote());
    return std::nullopt;
}

void CourseBook::noteReply(const QList<PlayedMove> &game)
{
    if (courseContinuations(game).isEmpty())
        leave(endOfLineNote());
    else
        m_note = Tr::tr("Noch im Kurs.");
}

QList<PlayedMove> CourseBook::courseContinuations(const QList<PlayedMove> &game) const
{
    QList<PlayedMove> continuations;
    for (const QList<PlayedMove> &line : m_lines) {
        // The strict size check guarantees a next move, and keeps first() within the line.
        if (line.size() > game.size()
            && std::ranges::equal(game, line.first(game.size()), {}, &PlayedMove::move, &PlayedMove::move)) {
            continuations << line[game.size()];
        }
    }
    return continuations;
}

void CourseBook::checkCourse(const QList<PlayedMove> &game)
{
    QStringList alternatives;
    for (const PlayedMove &expected : courseContinuations(game.first(game.size() - 1))) {
        if (expected.move == game.last().move)
            return;
        alternatives << expected.san();
    }
    // No line went on from here, so this is no deviation: reply() finds no continuations either
    // and sets the end-of-line note.
    if (alternatives.isEmpty())
        return;

    alternatives.removeDuplicates();
    alternatives.sort();
    leave(Tr::tr("Abweichung vom Kurs: Hier folgt im Kurs %1. Spiel einfach weiter – nach der Partie siehst du alles "
                 "im Verlauf.")
              .arg(alternatives.join(Tr::tr(" oder "))));
}

void CourseBook::leave(const QString &note)
{
    m_left = true;
    m_note = note;
}
