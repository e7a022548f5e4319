#pragma once

#include "board/BoardLink.h"
#include "platform/ChildProcess.h"

/// Launches programs through another launcher, and writes what is said to each, and what each says, to the developer
/// log: for the engines, the whole dialogue. Each program is named by its file and the number of its launch.
class LoggedLauncher final : public ProcessLauncher
{
public:
    LoggedLauncher(ProcessLauncher &launcher, BoardLink &log) : m_launcher(launcher), m_log(log) {}

    std::unique_ptr<ChildProcess> launch(const QString &program, const QStringList &arguments) override;

private:
    ProcessLauncher &m_launcher;
    BoardLink &m_log;
    int m_launched = 0;
};
