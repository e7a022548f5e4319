#pragma once

#include "platform/ChildProcess.h"
#include "platform/Speech.h"

class QLocalSocket;
class QTimer;

/// A voice of speech-dispatcher. A service that is already running is shared; otherwise one is started when it is first
/// needed, as a child of this program, and it ends with the voice.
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
    void connectToService();
    void hangUp();

    ProcessLauncher &m_launcher;
    /// Started here, because none was running. A service left to run by itself may outlive the program by hours.
    std::unique_ptr<ChildProcess> m_service;
    QTimer *m_serviceWait = nullptr;
    int m_serviceTries = 0;
    /// Lasts until the next stop(), so that no event of a cancelled utterance is taken for that of a later one.
    QLocalSocket *m_connection = nullptr;
    QByteArray m_unsent;
    int m_unfinished = 0;
};
