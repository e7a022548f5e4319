#include "support/Testing.h"

#include "chess/LocalEngine.h"
#include "platform/AppLanguage.h"
#include "platform/Files.h"
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

namespace {

SystemLogSpy *activeSpy = nullptr;

} // namespace

void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

SystemLogSpy::SystemLogSpy()
    : m_previous(qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) {
        if (message.startsWith("Tavirel: "))
            activeSpy->lines.append(message);
    }))
{
    activeSpy = this;
}

SystemLogSpy::~SystemLogSpy()
{
    qInstallMessageHandler(m_previous);
    activeSpy = nullptr;
}

InEnglish::InEnglish()
{
    AppLanguage::select({"en"});
}

InEnglish::~InEnglish()
{
    AppLanguage::select({"de"});
}

HelperScript::HelperScript(const QString &name, const QByteArray &script)
    : path(Folders::executables().first() + '/' + name)
{
    EXPECT_TRUE(Files::write(path, "#!/bin/sh\n" + script));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

HelperScript::~HelperScript()
{
    QFile::remove(path);
}

MaiaInstallation::MaiaInstallation(const QByteArray &script) : m_lc0("lc0", script)
{
    for (const int level : LocalEngine::maiaLevels) {
        if (const QString network = LocalEngine::maiaWeights(level); !QFile::exists(network)) {
            EXPECT_TRUE(Files::write(network, {}));
        }
    }
}

MaiaInstallation::~MaiaInstallation()
{
    QDir(Folders::applicationSupport() + "/Morvane").removeRecursively();
}
