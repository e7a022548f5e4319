#pragma once

#include "platform/ChildProcess.h"
#include "platform/Speech.h"

class QLocalSocket;

/// A voice of speech-dispatcher, which is started when it is first needed.
///
/// It speaks the service's line protocol (SSIP) itself: the client library blocks on every call, and spd-say can only
/// be silenced together with every other program, the user's screen reader included.
class SystemSpeech final : public QObject, public Speech
{
public:
    explicit SystemSpeech(ProcessLauncher &launcher) : m_launcher(launcher) {}
    ~SystemSpeech() override;

    void speak(const QString &text, const QString &language) override;
    void stop() override;
    bool isSpeaking() const override { return m_unfinished > 0; }

private:
    void openConnection();
    void sendCommands();
    void readEvents();
    void handleError();
    void startService();
    void hangUp();

    ProcessLauncher &m_launcher;
    std::unique_ptr<ChildProcess> m_serviceStarter;
    /// Lasts until the next stop(), so that no event of a cancelled utterance is taken for that of a later one.
    QLocalSocket *m_connection = nullptr;
    QByteArray m_unsent;
    int m_unfinished = 0;
};
