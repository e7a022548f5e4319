/*
 * Turns events of the session into sounds and speech, as long as the switch is on. The three kinds
 * of spoken news all end in say() and differ in how they treat speech already under way:
 * announce() may stop it, while remark() sets the time that holds announce() back.
 */
#include "session/Announcer.h"

#include "platform/AppLanguage.h"

namespace {

/// For how long a remark of the coach cannot be cut off.
constexpr auto remarkProtection = 8s;

} // namespace

Announcer::Announcer(Speech &speech, Sounds &sounds, const Scheduler &scheduler, const Property<bool> &enabled)
    : m_speech(speech)
    , m_sounds(sounds)
    , m_scheduler(scheduler)
    , m_enabled(enabled)
{}

void Announcer::announce(const QString &text, std::optional<Sound> sound)
{
    if (!m_enabled())
        return;
    // Counted from the call to remark(), not from its first spoken word: news 5 s later leaves the
    // speech running, news 9 s later stops it.
    const bool coachHasTheFloor = m_lastCoachSpeech && m_scheduler.now() - *m_lastCoachSpeech < remarkProtection;
    if (m_speech.isSpeaking() && !coachHasTheFloor)
        m_speech.stop();
    say(text, sound);
}

void Announcer::remark(const QString &text, std::optional<Sound> sound)
{
    if (!m_enabled())
        return;
    m_lastCoachSpeech = m_scheduler.now();
    say(text, sound);
}

void Announcer::follow(const QString &text, std::optional<Sound> sound)
{
    if (m_enabled())
        say(text, sound);
}

void Announcer::play(Sound sound)
{
    if (m_enabled())
        m_sounds.play(sound);
}

void Announcer::say(const QString &text, std::optional<Sound> sound)
{
    if (sound)
        m_sounds.play(*sound);
    m_speech.speak(text, AppLanguage::voice());
}
