#pragma once

#include "platform/Observable.h"
#include "platform/Scheduler.h"
#include "platform/Sounds.h"
#include "platform/Speech.h"

/// The session's voice and sounds. Silent while `enabled` is off.
class Announcer
{
public:
    Announcer(Speech &speech, Sounds &sounds, const Scheduler &scheduler, const Property<bool> &enabled);

    /// News from the game, which cuts off older news, but not a remark made moments ago.
    void announce(const QString &text, std::optional<Sound> sound = {});

    /// A word from the coach, which waits its turn.
    void remark(const QString &text, std::optional<Sound> sound = {});

    /// News that belongs to what was just announced, and waits for it to be said.
    void follow(const QString &text, std::optional<Sound> sound = {});

    void play(Sound sound);

private:
    void say(const QString &text, std::optional<Sound> sound);

    Speech &m_speech;
    Sounds &m_sounds;
    const Scheduler &m_scheduler;
    const Property<bool> &m_enabled;
    std::optional<Scheduler::TimePoint> m_lastCoachSpeech;
};
