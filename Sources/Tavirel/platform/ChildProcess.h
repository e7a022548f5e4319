#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

/// A program spoken to in lines over its standard input and output; its standard error is discarded.
/// Destroying the object ends the program without waiting for it, and is allowed from within its signals.
class ChildProcess : public QObject
{
    Q_OBJECT

public:
    /// A line that the program can no longer take is dropped.
    virtual void writeLine(const QString &line) = 0;

signals:
    void lineReceived(const QString &line);

    /// Exactly one of these two is the last signal.
    void launchFailed(const QString &reason);
    void ended();
};

class ProcessLauncher
{
public:
    virtual ~ProcessLauncher() = default;

    /// Returns at once; lines may be written right away, and no signal comes before the call has returned.
    virtual std::unique_ptr<ChildProcess> launch(const QString &program, const QStringList &arguments) = 0;
};
