#pragma once

#include "platform/Sounds.h"
#include "platform/Speech.h"

#include <QStringList>

/// A voice that goes on speaking until it is stopped or the test empties `queue`.
struct FakeSpeech final : Speech
{
    QStringList spoken; ///< everything ever asked for
    QStringList queue;  ///< what has not been cut off
    QString language;

    void speak(const QString &text, const QString &voice) override
    {
        spoken << text;
        queue << text;
        language = voice;
    }

    void stop() override { queue.clear(); }
    bool isSpeaking() const override { return !queue.isEmpty(); }
};

struct FakeSounds final : Sounds
{
    QList<Sound> played;

    void play(Sound sound) override { played << sound; }
};
