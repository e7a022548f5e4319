/*
 * Sends text through SystemSpeech to a real speech-dispatcher and compares what its voice
 * received. The fixture configures the service in a temporary folder, where a small shell script
 * stands in for the synthesizer and appends a line to "heard" for each text. A test calls
 * installService() before it expects speech, then waits for the voice to finish before reading
 * that file.
 */
#include "platform/Files.h"
#include "platform/linux/SystemProcessLauncher.h"
#include "platform/linux/SystemSpeech.h"
#include "support/Testing.h"

#include <QFile>
#include <QTemporaryDir>

#include <csignal>

using testing::ElementsAre;

namespace {

/// The real speech-dispatcher with a voice that writes down what it is given, and holds a "long" text until stopped.
struct SpeechTest : testing::Test
{
    SpeechTest()
    {
        // The members, voice included, are built before this body runs, so the address set at its
        // end counts from the first speak(), not from the construction of voice.
        const QByteArray path = folder.path().toUtf8();
        write("speechd.conf", "AudioOutputMethod \"libao\"\n"
                              "SocketPath \""
                                  + path
                                  + "/socket\"\n"
                                    "AddModule \"scribe\" \"sd_generic\" \""
                                  + path
                                  + "/scribe.conf\"\n"
                                    "DefaultModule scribe\n");
        // The generic module runs this command for a text, with the language mapped from "de-de"
        // to "de" or from "en-us" to "en". A German "eins" is thus noted as "de: eins".
        write("scribe.conf", "GenericExecuteSynth \"sh " + path
                                 + "/scribe \\'$LANGUAGE\\' \\'$DATA\\'\"\n"
                                   "GenericDelimiters \"|\"\n"
                                   "GenericLanguage \"de-de\" \"de\" \"utf-8\"\n"
                                   "GenericLanguage \"en-us\" \"en\" \"utf-8\"\n"
                                   "AddVoice \"de\" \"MALE1\" \"de\"\n");
        // The line is written before the sleep, so a test can see that "long" has begun while it
        // is still being spoken.
        write("scribe", "printf '%s: %s\\n' \"$1\" \"$2\" >>" + path
                            + "/heard\n"
                              "[ \"$2\" != long ] || sleep 100\n");
        write("heard", "");
        EXPECT_TRUE(Files::write(qEnvironmentVariable("HOME") + "/.libao", "default_driver=null\n"));
        qputenv("SPEECHD_ADDRESS", "unix_socket:" + path + "/socket");
    }

    ~SpeechTest() override
    {
        const QString idFile = folder.filePath("pid");
        const Result<QByteArray> id = Files::read(idFile);
        // Zero or a negative number would make kill() signal a whole process group, so the id must
        // be positive. The service removes its pid file as it ends; waiting for that keeps the
        // folder in place until then.
        if (id && id->trimmed().toInt() > 0 && kill(id->trimmed().toInt(), SIGTERM) == 0) {
            EXPECT_TRUE(waitUntil([&idFile] { return !QFile::exists(idFile); }));
        }
    }

    void installService()
    {
        const QByteArray path = folder.path().toUtf8();
        // "$@" hands on the arguments that the script is started with. The pid file lets the
        // destructor find the service.
        service.emplace("speech-service",
                        "exec speech-dispatcher --config-dir " + path + " --pid-file " + path + "/pid \"$@\"\n");
        qputenv("SPEECHD_CMD", service->path.toUtf8());
    }

    void write(const QString &name, const QByteArray &contents)
    {
        EXPECT_TRUE(Files::write(folder.filePath(name), contents));
    }

    QStringList heard() const
    {
        // The constructor creates the file empty, so there is something to read before anything
        // was spoken.
        return QString::fromUtf8(*Files::read(folder.filePath("heard"))).split('\n', Qt::SkipEmptyParts);
    }

    bool finishes(const Speech &speech) const
    {
        return waitUntil([&speech] { return !speech.isSpeaking(); });
    }

    QTemporaryDir folder;
    std::optional<HelperScript> service;
    // voice keeps using the launcher, so it is declared after it and destroyed before it.
    SystemProcessLauncher launcher;
    SystemSpeech voice{launcher};
};

TEST_F(SpeechTest, StartsTheServiceAndSaysEverythingInTurnAndInItsLanguage)
{
    installService();
    voice.speak("Läufer schlägt f7", "de-DE");
    voice.speak("Knight takes f7", "en-US");
    EXPECT_TRUE(voice.isSpeaking());

    ASSERT_TRUE(finishes(voice));
    EXPECT_THAT(heard(), ElementsAre("de: Läufer schlägt f7", "en: Knight takes f7"));
}

TEST_F(SpeechTest, OutsideTextIsNeverTakenForACommandOrMarkup)
{
    installService();
    // In the service's protocol a line with a single dot ends the text, and QUIT would then be a
    // command. The last text is blank and leaves no entry, so four texts give three lines.
    for (const char *text : {"eins\r\n.\r\nQUIT", ".", "--help <b>zwei</b>", " \n"})
        voice.speak(text, "de-DE");

    ASSERT_TRUE(finishes(voice));
    EXPECT_THAT(heard(), ElementsAre("de: eins . QUIT", "de: .", "de: --help <b>zwei</b>"));
}

TEST_F(SpeechTest, StopCutsOffThisVoiceAndItsQueueButNoOther)
{
    installService();
    voice.speak("long", "de-DE");
    voice.speak("forgotten", "de-DE");
    // Makes sure that "long" has reached the synthesizer; otherwise stop() could come before it
    // and nothing would be heard.
    ASSERT_TRUE(waitUntil([this] { return !heard().isEmpty(); }));
    SystemSpeech other(launcher);
    other.speak("other", "de-DE");

    voice.stop();
    EXPECT_FALSE(voice.isSpeaking());
    // "long" sleeps for 100 seconds, so the other voice gets its turn because the stop really
    // ended it.
    ASSERT_TRUE(finishes(other));
    voice.speak("next", "de-DE");

    ASSERT_TRUE(finishes(voice));
    EXPECT_THAT(heard(), ElementsAre("de: long", "de: other", "de: next"));
}

TEST_F(SpeechTest, TheServiceThatAVoiceStartedEndsWithIt)
{
    installService();
    auto own = std::make_unique<SystemSpeech>(launcher);
    own->speak("eins", "de-DE");
    ASSERT_TRUE(finishes(*own));
    voice.speak("zwei", "de-DE");
    ASSERT_TRUE(finishes(voice));
    const Result<QByteArray> id = Files::read(folder.filePath("pid"));
    ASSERT_TRUE(id);
    const int service = id->trimmed().toInt();
    ASSERT_GT(service, 0);

    own.reset();
    // Signal 0 sends nothing and just tests whether the process exists. The service has to go
    // although voice, which used it too, is still there.
    EXPECT_TRUE(waitUntil([service] { return kill(service, 0) != 0; }, std::chrono::seconds(5)));
    EXPECT_THAT(heard(), ElementsAre("de: eins", "de: zwei"));
}

TEST_F(SpeechTest, StaysSilentWithoutAServiceAndSpeaksOnceThereIsOne)
{
    // The first program cannot be started at all; the second starts and fails at once. Neither may
    // leave the voice speaking, and "lost" must not turn up once a service is available.
    for (const char *program : {"/no/such/program", "false"}) {
        qputenv("SPEECHD_CMD", program);
        voice.speak("lost", "de-DE");
        ASSERT_TRUE(finishes(voice));
    }

    installService();
    voice.speak("found", "de-DE");
    ASSERT_TRUE(finishes(voice));
    EXPECT_THAT(heard(), ElementsAre("de: found"));
}

} // namespace
