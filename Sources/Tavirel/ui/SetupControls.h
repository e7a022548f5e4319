#pragma once

#include "session/SessionTypes.h"
#include "ui/Card.h"
#include "ui/Choice.h"
#include "ui/Sticky.h"

#include <span>

class Button;
class Label;
class LichessController;

// What the set-up panels of all platforms share.

/// The card in which the user chooses White, Black or a random side.
class SideChoice : public Card
{
public:
    explicit SideChoice(LichessController &session);
};

/// Named "Bedenkzeit"; wrap it in labelled() to show that.
Picker *timeControlPicker(Property<TimeControl> &value, std::span<const TimeControl> offered);

/// The small print at the end of a set-up.
Label *setupNote(const QString &text);

/// Starts the game, and gives way to a row with a spinner while the game is sought or started. It stays in sight
/// when the set-up is longer than the window.
class StartButton : public Sticky
{
public:
    StartButton(LichessController &session, const QString &title);

    /// Enables or disables the start alone. A wait can always be called off.
    void setStartable(bool startable);

private:
    void refresh();
    void callOff();

    LichessController &m_session;
    Button *m_start;
    Label *m_status;
    Button *m_callOff;
    Panel *m_waiting;
};
