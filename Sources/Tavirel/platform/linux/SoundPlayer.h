/*
 * The interface and identifier by which a Qt plugin that plays sound files is recognised.
 */
#pragma once

#include <QtPlugin>

/// What the sound module offers.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;

    virtual void play(const QString &file) = 0;
};

#define SoundPlayer_iid "Tavirel.SoundPlayer/1"
Q_DECLARE_INTERFACE(SoundPlayer, SoundPlayer_iid)
