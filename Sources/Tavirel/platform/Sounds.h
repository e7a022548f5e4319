#pragma once

enum class Sound { glass, hero, basso, pop };

/// Short signal sounds. Never blocks; without an audio device it stays silent.
class Sounds
{
public:
    virtual ~Sounds() = default;

    virtual void play(Sound sound) = 0;
};
