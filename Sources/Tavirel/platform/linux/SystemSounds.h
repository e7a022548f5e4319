#pragma once

#include "platform/Sounds.h"
#include "platform/linux/SoundPlayer.h"

#include <memory>

/// Plays the files of Resources/Sounds through a module that is loaded with the first sound: linked in, Qt Multimedia
/// and its codecs would slow down every start.
class SystemSounds final : public Sounds
{
public:
    void play(Sound sound) override;

    static QString file(Sound sound);

private:
    /// Owned here, as Qt would keep it and its effects until after the application object is gone.
    std::unique_ptr<SoundPlayer> m_player;
};
