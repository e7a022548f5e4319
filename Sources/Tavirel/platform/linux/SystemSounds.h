#pragma once

#include "platform/Sounds.h"

#include <QString>

#include <map>
#include <memory>

class QSoundEffect;

/// Plays the files of Resources/Sounds. The audio system is not touched before the first sound.
class SystemSounds final : public Sounds
{
public:
    SystemSounds();
    ~SystemSounds() override;

    void play(Sound sound) override;

    static QString file(Sound sound);

private:
    std::map<Sound, std::unique_ptr<QSoundEffect>> m_effects;
};
