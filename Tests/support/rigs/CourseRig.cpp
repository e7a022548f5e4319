/*
 * Puts a course trainer on a BoardRig and drives it by moving pieces on the physical board.
 * Trainer and board share one virtual scheduler, so advancing it moves the time on for both. A
 * unit is begun with intro(), show() or recall(), and play() and playToEnd() then follow it
 * through unit().
 */
#include "support/rigs/CourseRig.h"

#include "support/ChessHelpers.h"

namespace {

constexpr auto reactionTime = 700ms;

} // namespace

Course::Line lineOf(const QString &id, const QString &moves, Course::Line::Kind kind)
{
    Course::Line line{id, kind, {"Variante " + id, "Line " + id}, {"Über " + id, "About " + id}};
    for (const QString &uci : moves.split(' ', Qt::SkipEmptyParts))
        line.moves.append({uci, {"wegen " + uci, "because of " + uci}});
    return line;
}

Course sampleCourse()
{
    // The lines part at different points: scandi after the first move, italian and damiano after
    // g1f3. Each ends on a move by White, the course's colour.
    return {
        .id = "sample",
        .color = "white",
        .title = {"Offene Spiele", "Open games"},
        .subtitle = {"Mit 1. e4", "With 1. e4"},
        .intro = {{.title = {"Zentrum", "Centre"},
                   .moves = uciList("e2e4 e7e5 g1f3"),
                   .arrows = {{"f3", "e5"}},
                   .marks = {"e5"},
                   .text = {"Der Bauer hängt.", "The pawn hangs."}},
                  {.title = {"Läufer", "Bishop"},
                   .moves = uciList("e2e4 e7e5 g1f3 b8c6 f1c4"),
                   .text = {"Er zielt auf f7.", "It aims at f7."}}},
        .lines = {lineOf("italian", "e2e4 e7e5 g1f3 b8c6 f1c4 f8c5 e1g1"), lineOf("scandi", "e2e4 d7d5 e4d5 d8d5 b1c3"),
                  lineOf("damiano", "e2e4 e7e5 g1f3 f7f6 f3e5", Course::Line::Kind::trap)},
    };
}

CourseRig::CourseRig()
    : board(scheduler)
    , store(m_folder.filePath("courses.json"))
    , trainer(board.manager, store, scheduler, board.prefs, speech)
{}

void CourseRig::intro(int index)
{
    trainer.begin(course, CourseMode::intro(index), course.intro[index].moves, true);
}

void CourseRig::show(const QString &lineID)
{
    trainer.begin(course, CourseMode::show(lineID), course.line(lineID)->uci(), false);
}

void CourseRig::recall(const QString &lineID)
{
    trainer.begin(course, CourseMode::recall(lineID), course.line(lineID)->uci(), false);
}

void CourseRig::play(const QString &moves)
{
    for (const QString &uci : moves.split(' ', Qt::SkipEmptyParts)) {
        // The expected position is read afresh for each move, since the trainer may have gone on
        // during the time just advanced.
        board.play(unit().expected(), uci);
        scheduler.advance(reactionTime);
    }
}

void CourseRig::playToEnd()
{
    // The moves are collected before the first is played, because playing can change `ply`. With
    // no moves left the list is empty and nothing is played.
    QStringList rest;
    for (int index = unit().ply; const auto played = unit().move(index); ++index)
        rest.append(played->move.uci());
    play(rest.join(' '));
}

void CourseRig::arrange(const QString &moves)
{
    board.setUp(positionAfter(moves).grid());
    scheduler.advance(reactionTime);
}

void CourseRig::hold(const QString &square, Scheduler::Duration time)
{
    board.lift(sq(square));
    scheduler.advance(time);
    // No time passes after this, so a test that needs a delayed reaction has to advance the
    // scheduler itself.
    board.put(sq(square));
}
