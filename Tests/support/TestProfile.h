#pragma once

#include <QTemporaryDir>

/// Cuts this process and its children off from the user's files, display, buses and loudspeakers, and from the
/// real chess servers: their roots are "https://localhost:1", where nothing listens, unless a test brings its own.
class TestProfile
{
public:
    TestProfile();

private:
    QTemporaryDir m_home;
};

/// Changes a variable of the profile while it lives, also for the processes started meanwhile.
class ScopedVariable
{
public:
    ScopedVariable(const char *name, const QByteArray &value) : m_name(name), m_before(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedVariable() { qputenv(m_name, m_before); }
    Q_DISABLE_COPY_MOVE(ScopedVariable)

private:
    const char *m_name;
    const QByteArray m_before;
};
