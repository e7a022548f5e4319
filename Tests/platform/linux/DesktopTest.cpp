#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/linux/SingleInstance.h"
#include "platform/linux/SystemDesktop.h"
#include "platform/linux/SystemSounds.h"
#include "platform/linux/Termination.h"
#include "support/Testing.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPluginLoader>
#include <QSignalSpy>

#include <cstdio>

namespace {

TEST(SystemDesktop, CopyingReplacesEverythingOnTheClipboard)
{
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
        const Result<QByteArray> file = Files::read(SystemSounds::file(sound));
        EXPECT_TRUE(file && file->startsWith("RIFF")) << int(sound);
        sounds.play(sound);
    }
    EXPECT_TRUE(QPluginLoader(Folders::modules() + "/libtavirel-sound.so").isLoaded());
}

TEST(SingleInstance, IsOnePerProfileAndPassesOnWhenTheFirstEnds)
{
    std::optional<SingleInstance> first(std::in_place);
    ASSERT_TRUE(first->claim());
    QSignalSpy startedAgain(&*first, &SingleInstance::startedAgain);
    EXPECT_FALSE(SingleInstance().claim());
    EXPECT_TRUE(waitUntil([&] { return startedAgain.size() == 1; }));

    const QByteArray profile = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", profile + "/another");
    EXPECT_TRUE(SingleInstance().claim());
    qputenv("XDG_CONFIG_HOME", profile);

    first.reset();
    EXPECT_TRUE(SingleInstance().claim());
}

TEST(Termination, GivesNoticeWhenALostDisplayEndsTheProcess)
{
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
