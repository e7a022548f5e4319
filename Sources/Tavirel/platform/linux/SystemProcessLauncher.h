#pragma once

#include "platform/ChildProcess.h"

/// Launches real programs. None of them outlives the launcher, nor this process when it is killed.
class SystemProcessLauncher final : public ProcessLauncher
{
public:
    ~SystemProcessLauncher() override;

    std::unique_ptr<ChildProcess> launch(const QString &program, const QStringList &arguments) override;

private:
    /// Parent of every QProcess, which lives on after its ChildProcess until the program has really ended.
    QObject m_processes;
};
