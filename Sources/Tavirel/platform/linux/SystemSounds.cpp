#include "platform/linux/SystemSounds.h"

#include "platform/Folders.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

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

SystemSounds::SystemSounds() = default;
SystemSounds::~SystemSounds() = default;

void SystemSounds::play(Sound sound)
{
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull())
        return;

    // An effect stays with the device it was made for, so plugging in headphones calls for a new one.
    std::unique_ptr<QSoundEffect> &effect = m_effects[sound];
    if (!effect || effect->audioDevice() != output) {
        effect = std::make_unique<QSoundEffect>(output);
        effect->setSource(QUrl::fromLocalFile(file(sound)));
    }
    effect->play();
}

QString SystemSounds::file(Sound sound)
{
    return Folders::resources() + "/Sounds/" + fileName(sound);
}
