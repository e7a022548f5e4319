#pragma once

#include <QList>
#include <QStringList>

struct CourseText
{
    QString de;
    QString en;

    /// In the app language.
    const QString &text() const;

    bool operator==(const CourseText &) const = default;
};

/// Teaches one opening from one side. Its moves are UCI text from the start position, and not known to be legal.
struct Course
{
    enum class Level { beginner, advanced };

    /// A position that shows what the opening is about.
    struct KeyPosition
    {
        CourseText title;
        QStringList moves;
        QList<QStringList> arrows; ///< each meant to be two square names, from and to
        QStringList marks;         ///< square names
        CourseText text;

        bool operator==(const KeyPosition &) const = default;
    };

    struct Move
    {
        QString uci;
        CourseText text; ///< why it is played

        bool operator==(const Move &) const = default;
    };

    struct Line
    {
        enum class Kind { line, trap };

        QString id;
        Kind kind = Kind::line;
        CourseText title;
        CourseText summary;
        QList<Move> moves;

        QStringList uci() const;

        bool operator==(const Line &) const = default;
    };

    QString id;
    QString color; ///< the learner's side; anything but "white" is Black
    Level level = Level::beginner;
    CourseText title;
    CourseText subtitle;
    QList<KeyPosition> intro;
    QList<Line> lines;

    bool isForWhite() const { return color == "white"; }

    QStringList lineIDs() const;

    /// The first line with that id, or null.
    const Line *line(const QString &lineID) const;

    /// What the opponent of a course game keeps to: the moves of every line but the traps.
    QList<QStringList> book() const;

    bool operator==(const Course &) const = default;
};
