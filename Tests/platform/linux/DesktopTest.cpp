/*
 * Runs the Linux desktop classes against the real clipboard, sound files, lock file and process
 * exit. Most of it concerns SingleInstance: FirstProcess holds a claim on a thread of its own
 * while the test thread plays the process that starts second, so both sides can talk to each other
 * within one process. Environment switches the folders that decide which profile is meant.
 */
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/linux/SingleInstance.h"
#include "platform/linux/SystemDesktop.h"
#include "platform/linux/SystemSounds.h"
#include "platform/linux/Termination.h"
#include "support/Testing.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <semaphore>

namespace {

TEST(SystemDesktop, CopyingReplacesEverythingOnTheClipboard)
{
    // The clipboard takes ownership of this object, so the test must not delete it.
    auto *earlier = new QMimeData;
    earlier->setHtml("<b>earlier</b>");
    QGuiApplication::clipboard()->setMimeData(earlier);

    SystemDesktop().copyText("1. e4");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1. e4");
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasHtml());
}

TEST(SystemSounds, HasAFileForEachSoundAndStaysQuietWithoutADevice)
{
    SystemSounds sounds;
    for (const Sound sound : {Sound::glass, Sound::hero, Sound::basso, Sound::pop}) {
        // "RIFF" is how a WAV file begins, so this shows that the file is there and holds sound
        // data.
        const Result<QByteArray> file = Files::read(SystemSounds::file(sound));
        EXPECT_TRUE(file && file->startsWith("RIFF")) << int(sound);
        sounds.play(sound);
    }
    // A QPluginLoader that has not called load() itself reports true here because the library is
    // already loaded in this process.
    EXPECT_TRUE(QPluginLoader(Folders::modules() + "/libtavirel-sound.so").isLoaded());
}

/// Sets environment variables for as long as it lives.
class Environment
{
public:
    explicit Environment(const QMap<QByteArray, QByteArray> &changes)
    {
        for (const auto &[name, value] : changes.asKeyValueRange()) {
            // The old value must be read before qputenv replaces it, since the destructor restores
            // from this map.
            m_previous[name] = qgetenv(name);
            qputenv(name, value);
        }
    }
    ~Environment()
    {
        for (const auto &[name, value] : m_previous.asKeyValueRange())
            qputenv(name, value);
    }
    Q_DISABLE_COPY_MOVE(Environment)

private:
    QMap<QByteArray, QByteArray> m_previous;
};

/// The first process, on a thread with an event loop of its own, as its main thread has while a second one starts.
class FirstProcess
{
public:
    FirstProcess()
    {
        // Work invoked on m_home runs on the thread that m_home belongs to, so it has to move
        // there before onItsThread is first used.
        m_home.moveToThread(&m_thread);
        m_thread.start();
        // The instance is created on the thread so that its events are handled there. The call
        // blocks until the work is done, so m_claimed is already set when the constructor returns.
        onItsThread([this] {
            m_instance.emplace();
            m_claimed = m_instance->claim();
            QObject::connect(&*m_instance, &SingleInstance::startedAgain, [this] { ++m_startedAgain; });
        });
    }
    ~FirstProcess()
    {
        // The order matters: a frozen thread would never get to the blocking call that follows,
        // and this would hang. The instance is then destroyed on the thread it lives on, and the
        // thread must have ended before its QThread is destroyed.
        thaw();
        onItsThread([this] { m_instance.reset(); });
        m_thread.quit();
        m_thread.wait();
    }
    Q_DISABLE_COPY_MOVE(FirstProcess)

    bool hasClaimed() const { return m_claimed; }
    int startedAgain() const { return m_startedAgain; }

    /// Hangs, as a process that waits for something that never comes.
    void freeze()
    {
        m_isFrozen = true;
        // Called from another thread, this is queued and returns at once; the thread then blocks
        // in acquire() and handles no further events until thaw().
        QMetaObject::invokeMethod(&m_home, [this] { m_thaw.acquire(); });
    }
    void thaw()
    {
        // Clears the flag while reading it, so a second call, such as the one in the destructor,
        // does not release the semaphore again. Its count may not go above one.
        if (std::exchange(m_isFrozen, false))
            m_thaw.release();
    }

private:
    void onItsThread(const std::function<void()> &work)
    {
        // Blocks the caller until the work has run. Calling it from m_thread itself would
        // deadlock.
        QMetaObject::invokeMethod(&m_home, work, Qt::BlockingQueuedConnection);
    }

    QThread m_thread;
    QObject m_home;
    std::optional<SingleInstance> m_instance;
    bool m_claimed = false;
    // Atomic because the signal handler raises it on m_thread while the test thread reads it.
    std::atomic<int> m_startedAgain = 0;
    bool m_isFrozen = false;
    std::binary_semaphore m_thaw{0};
};

TEST(SingleInstance, IsOnePerProfileAndPassesOnWhenTheFirstEnds)
{
    std::optional<FirstProcess> first(std::in_place);
    ASSERT_TRUE(first->hasClaimed());
    SingleInstance second;
    EXPECT_FALSE(second.claim());
    EXPECT_FALSE(second.isOwnerSilent());
    // The notice arrives on the other thread, so the count may lag behind claim() and has to be
    // waited for.
    EXPECT_TRUE(waitUntil([&] { return first->startedAgain() == 1; }));

    {
        // Another data folder means another profile, so a claim succeeds there while the first
        // process still holds its own.
        const Environment another({{"XDG_DATA_HOME", qgetenv("XDG_DATA_HOME") + "/another"}});
        EXPECT_TRUE(SingleInstance().claim());
    }

    first.reset();
    EXPECT_TRUE(SingleInstance().claim());
}

TEST(SingleInstance, ReplacesTheAddressThatAnEarlierRunLeft)
{
    const QString lock = SingleInstance::profile() + "/instance.lock";
    // One leftover is longer than a real address and one is shorter. The pattern below is anchored
    // at both ends, so a remaining tail of the 300 characters would fail it.
    for (const QByteArray &left : {QByteArray(300, 'x'), QByteArray("/short")}) {
        {
            QFile file(lock);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(left);
        }
        const FirstProcess first;
        ASSERT_TRUE(first.hasClaimed());
        QFile written(lock);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_TRUE(
            QRegularExpression("^/.+/tavirel-[0-9a-f]{16}$").match(QString::fromUtf8(written.readAll())).hasMatch());
        SingleInstance second;
        EXPECT_FALSE(second.claim());
        EXPECT_FALSE(second.isOwnerSilent());
        EXPECT_TRUE(waitUntil([&] { return first.startedAgain() == 1; }));
    }
}

TEST(SingleInstance, SaysWhenTheFirstDoesNotAnswer)
{
    FirstProcess first;
    ASSERT_TRUE(first.hasClaimed());
    // The claim is still held, but nothing answers on its behalf: claim() has to fail and
    // isOwnerSilent() has to tell this from an owner that responds.
    first.freeze();
    SingleInstance second;
    EXPECT_FALSE(second.claim());
    EXPECT_TRUE(second.isOwnerSilent());
}

TEST(SingleInstance, ALockThatIsNoFileIsSetAside)
{
    const QString lock = SingleInstance::profile() + "/instance.lock";
    QFile::remove(lock);
    // Puts a directory where the lock file belongs. Claiming moves it to
    // "instance.lock.unreadable" and creates a file in its place, so the second claim below meets
    // a working lock.
    ASSERT_TRUE(QDir().mkpath(lock));
    FirstProcess first;
    ASSERT_TRUE(first.hasClaimed());
    EXPECT_FALSE(SingleInstance().claim());
    EXPECT_TRUE(QFileInfo(lock).isFile());
    EXPECT_TRUE(QFileInfo(lock + ".unreadable").isDir());
    QDir().rmdir(lock + ".unreadable");
}

TEST(SingleInstance, KnowsTheProfileByAnyPathToItsData)
{
    const QByteArray data = qgetenv("XDG_DATA_HOME");
    const QByteArray elsewhere = QFileInfo(data).path().toUtf8() + "/elsewhere";
    QDir().mkpath(elsewhere + "/runtime");
    // The XDG specification requires a runtime directory to be accessible to its owner alone.
    QFile::setPermissions(elsewhere + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(QFile::link(data, elsewhere + "/data"));

    const FirstProcess first;
    ASSERT_TRUE(first.hasClaimed());
    // The data folder is reached through a symbolic link and through ".." with a trailing slash;
    // the runtime and config folders change without touching the data. Each refused claim notifies
    // the first process, hence the five notices expected after the loop.
    const QMap<QByteArray, QByteArray> otherPaths[] = {
        {{"XDG_DATA_HOME", elsewhere + "/data"}},
        {{"XDG_DATA_HOME", data + "/../" + QFileInfo(data).fileName().toUtf8() + "/"}},
        {{"XDG_RUNTIME_DIR", elsewhere + "/runtime"}},
        {{"XDG_CONFIG_HOME", elsewhere + "/config"}},
        {{"XDG_DATA_HOME", elsewhere + "/data"}, {"XDG_RUNTIME_DIR", elsewhere + "/runtime"}},
    };
    for (const auto &paths : otherPaths) {
        const Environment environment(paths);
        EXPECT_EQ(SingleInstance::profile(), QFileInfo(Folders::ownFolderIn(data)).canonicalFilePath());
        EXPECT_FALSE(SingleInstance().claim()) << paths.first().constData();
    }
    EXPECT_TRUE(waitUntil([&] { return first.startedAgain() == std::ssize(otherPaths); }));
    QDir(elsewhere).removeRecursively();
}

TEST(Termination, GivesNoticeWhenALostDisplayEndsTheProcess)
{
    // Runs in a child process. std::exit() does not destroy local objects, so termination is still
    // alive when the exit handlers run. Without the notice the child would end with code 1; the
    // handler's _Exit(0) turns that into 0.
    const auto exitAsQtDoes = [] {
        const Termination termination;
        QObject::connect(&termination, &Termination::willTerminate, [] {
            std::fputs("notice", stderr);
            std::_Exit(0);
        });
        std::exit(1);
    };
    EXPECT_EXIT(exitAsQtDoes(), testing::ExitedWithCode(0), "notice");
}

} // namespace
