#pragma once

#include <QString>

/// While this lives, nothing in the folder can be created, changed or removed, as on a disk mounted read-only. Root
/// writes past file permissions, so for root the folder is mounted read-only onto itself.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(QString path);
    ~ReadOnlyFolder();
    Q_DISABLE_COPY_MOVE(ReadOnlyFolder)

    /// Whether the folder really refuses a new file; a test without it would prove nothing.
    bool holds() const;

private:
    const QString m_path;
    bool m_mounted = false;
};
