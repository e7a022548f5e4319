#pragma once

#include "chess/PlayedMove.h"

class QRandomGenerator;
struct Course;

/// The lines that the opponent of a course game keeps to, and a note on how the game stands to them.
/// Once the game has left the book, no takeback brings it back.
class CourseBook
{
public:
    CourseBook(const Course &course, const QString &opponent);

    const QString &title() const { return m_title; }
    const QString &note() const { return m_note; }

    /// At the opponent's turn: its move from the book, or nothing if the game is out of the book from here on.
    /// A move that several lines share is that much more likely.
    std::optional<ChessMove> reply(const QList<PlayedMove> &game, QRandomGenerator &random);

    /// The opponent has played the move that reply() gave.
    void noteReply(const QList<PlayedMove> &game);

private:
    /// The next move of each line that begins with `game`.
    QList<PlayedMove> courseContinuations(const QList<PlayedMove> &game) const;
    void checkCourse(const QList<PlayedMove> &game);
    void leave(const QString &note);

    QList<QList<PlayedMove>> m_lines; ///< each as far as it is legal
    QString m_title;
    QString m_note;
    bool m_left = false;
};
