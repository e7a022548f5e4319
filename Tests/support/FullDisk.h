#pragma once

#include <QtGlobal>

#include <sys/resource.h>

#include <csignal>

/// While this lives, no file that the process writes can grow beyond a hundred bytes.
class FullDisk
{
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        const rlimit limit{100, m_previous.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_previous); }
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    rlimit m_previous{};
};
