/*
 * Loads the sound module on the first play(), then hands the player it got from there the path of
 * the wave file for each sound.
 */
#include "platform/linux/SystemSounds.h"

#include "platform/Folders.h"
#include "platform/SystemLog.h"

#include <QPluginLoader>

namespace {

QString fileName(Sound sound)
{
    switch (sound) {
    case Sound::glass:
        return "Glass.wav";
    case Sound::hero:
        return "Hero.wav";
    case Sound::basso:
        return "Basso.wav";
    case Sound::pop:
        return "Pop.wav";
    }
    Q_UNREACHABLE();
}

} // namespace

void SystemSounds::play(Sound sound)
{
    if (!m_player) {
        QPluginLoader loader(Folders::modules() + "/libtavirel-sound.so");
        m_player.reset(qobject_cast<SoundPlayer *>(loader.instance()));
        // After a failure m_player stays null, so the sound is skipped and the next one tries to
        // load again.
        if (!m_player)
            return systemLog("Das Ton-Modul konnte nicht geladen werden: " + loader.errorString());
    }
    m_player->play(file(sound));
}

QString SystemSounds::file(Sound sound)
{
    return Folders::resources() + "/Sounds/" + fileName(sound);
}
