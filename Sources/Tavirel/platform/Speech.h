#pragma once

#include <QString>

/// One voice with its own queue. Never blocks; without a speech service it stays silent.
class Speech
{
public:
    virtual ~Speech() = default;

    /// Says `text` after whatever is still being said. `language` is a tag such as "de-DE".
    virtual void speak(const QString &text, const QString &language) = 0;

    /// Falls silent mid-word and forgets the queue.
    virtual void stop() = 0;

    virtual bool isSpeaking() const = 0;
};
