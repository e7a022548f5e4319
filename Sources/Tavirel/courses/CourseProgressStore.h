#pragma once

#include "courses/CourseProgress.h"
#include "platform/Observable.h"
#include "platform/Result.h"

/// The learner's progress in all courses, kept in step with its file.
///
/// A file that cannot be read counts as empty. It is never written over: the first change sets it aside.
class CourseProgressStore : public Observable
{
public:
    explicit CourseProgressStore(QString path = defaultPath());
    /// Tries once more to write what could not be written.
    ~CourseProgressStore() override;
    Q_DISABLE_COPY_MOVE(CourseProgressStore)

    static QString defaultPath();

    /// Empty for a course that has not been begun.
    CourseProgress get(const QString &courseID) const { return m_progress.value(courseID); }

    /// Changes one course's progress and writes the whole file. If that fails, the next change makes up for it.
    void update(const QString &courseID, const std::function<void(CourseProgress &)> &change);

    /// Why the progress is not on the disk yet, while its last write failed.
    const std::optional<Error> &saveFailure() const { return m_saveFailure; }
    /// Writes again what could not be written.
    void saveAgain();

private:
    void store();
    Result<void> save();
    Result<void> setUnreadableFileAside();

    const QString m_path;
    QMap<QString, CourseProgress> m_progress;
    std::optional<Error> m_readError; ///< for as long as the unreadable file is in the way
    std::optional<Error> m_saveFailure;
};
