#pragma once

#include "courses/CourseController.h"
#include "support/fakes/FakeSpeech.h"
#include "support/rigs/BoardRig.h"

/// A line whose moves are explained as "wegen e2e4" and "because of e2e4".
Course::Line lineOf(const QString &id, const QString &moves, Course::Line::Kind kind = Course::Line::Kind::line);

/// For White, with two key positions and the lines "italian", "scandi" and the trap "damiano".
Course sampleCourse();

/// The course trainer with a progress file of its own, and a learner at the board, all in virtual time.
class CourseRig
{
    QTemporaryDir m_folder;

public:
    CourseRig();

    VirtualScheduler scheduler;
    BoardRig board;
    FakeSpeech speech;
    CourseProgressStore store;
    CourseController trainer;
    Course course = sampleCourse();

    const CourseUnit &unit() const { return trainer.unit(); }
    QString feedback() const { return trainer.feedback().value_or(CourseFeedback()).text; }
    CourseProgress::LineState state(const QString &lineID) const { return store.get(course.id).lines.value(lineID); }

    void intro(int index);
    void show(const QString &lineID);
    void recall(const QString &lineID);

    /// Makes each move by hand and waits until the trainer has had its say.
    void play(const QString &moves);

    /// Plays the rest of the unit's moves; in a review, of the current line.
    void playToEnd();

    /// Puts all pieces where they stand after `moves`, and waits likewise.
    void arrange(const QString &moves = {});

    /// Lifts a piece and puts it back.
    void hold(const QString &square, Scheduler::Duration time);
};
