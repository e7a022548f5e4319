/*
 * Gives each setting its start value and ties the lasting ones to Prefs. For types with a text
 * form of their own, a read function turns the stored text into a value and a stored() overload
 * turns the value back; persisted() joins the two in one Property. The two have to agree, or a
 * choice is lost at the next launch.
 */
#include "session/SessionSettings.h"

#include "board/Prefs.h"
#include "session/Presets.h"

namespace {

using ClockSide = std::optional<DGTClock::Side>;

constexpr TimeControl defaultOnlineTime{10, 5};

// The stored form of each type. Every reader turns a missing or unusable text into the default.

LocalEngine readEngine(const QString &text)
{
    return LocalEngine::fromKey(text).value_or(LocalEngine::maia(1500));
}

TimeControl readTimeControl(const QString &text)
{
    // "15+10" gives 15 and 10, which the list offers, so it is kept. "7+2" reads well but is not
    // offered, and "15" has only one number: both become 0+0, no clock.
    QList<int> numbers;
    for (const QString &piece : text.split('+')) {
        bool readable = false;
        if (const int number = piece.toInt(&readable); readable)
            numbers << number;
    }
    const TimeControl time = numbers.size() == 2 ? TimeControl{numbers[0], numbers[1]} : TimeControl();
    return std::ranges::count(Presets::aiTimeControls, time) ? time : TimeControl();
}

MoveGrade readGrade(const QString &text)
{
    bool readable = false;
    const int number = text.toInt(&readable);
    // The range is checked before the cast, so a number outside the known grades falls back to
    // mistake.
    return readable && number >= 0 && number <= int(MoveGrade::blunder) ? MoveGrade(number) : MoveGrade::mistake;
}

ChessComMode readChessComMode(const QString &text)
{
    return text == "online" ? ChessComMode::online : ChessComMode::computer;
}

ClockSide readClockSide(const QString &text)
{
    if (text == "left")
        return DGTClock::Side::left;
    // Wrapped in ClockSide so that both branches have one type. Any other text means that the side
    // is not known.
    return text == "right" ? ClockSide(DGTClock::Side::right) : std::nullopt;
}

QVariant stored(LocalEngine engine)
{
    return engine.key();
}

QVariant stored(TimeControl time)
{
    return QString("%1+%2").arg(time.minutes).arg(time.increment);
}

QVariant stored(MoveGrade grade)
{
    // Saved by number, so reordering MoveGrade would change the meaning of thresholds already
    // stored.
    return int(grade);
}

QVariant stored(ChessComMode mode)
{
    return mode == ChessComMode::online ? "online" : "computer";
}

QVariant stored(ClockSide side)
{
    // An unknown side goes to Prefs as an invalid QVariant, not as a text.
    if (!side)
        return {};
    return side == DGTClock::Side::left ? "left" : "right";
}

// T follows from the reader that is passed in, and it also picks the stored() overload. The effect
// holds `prefs` by reference, so Prefs has to outlive the Property, while `key` is copied.
template <typename T>
Property<T> persisted(Observable *owner, Prefs &prefs, const QString &key, T (*read)(const QString &))
{
    return Property<T>(owner, read(prefs.text(key).value_or(QString())),
                       [&prefs, key](const T &value) { prefs.set(key, stored(value)); });
}

} // namespace

SessionSettings::SessionSettings(Observable *owner, Prefs &prefs, Property<bool>::Effect onShowEvalBar)
    : localEngine(persisted(owner, prefs, "localEngine", readEngine))
    , localTime(persisted(owner, prefs, "localTime", readTimeControl))
    , colorChoice(prefs.textProperty(owner, "colorChoice", "white"))
    , showMoveHints(prefs.flag(owner, "showMoveHints", true))
    , showEvalBar(prefs.flag(owner, "showEvalBar", true, std::move(onShowEvalBar)))
    , coachEnabled(prefs.flag(owner, "coachEnabled", true))
    , retryOnMistakes(prefs.flag(owner, "retryOnMistakes", true))
    , retryThreshold(persisted(owner, prefs, "retryThreshold", readGrade))
    , showMismatchLEDs(prefs.flag(owner, "showMismatchLEDs", true))
    , announceMoves(prefs.flag(owner, "announceMoves", true))
    , chessComMode(persisted(owner, prefs, "chessComMode", readChessComMode))
    , chessComBot(prefs.textProperty(owner, "chessComBot", "Laura"))
    , clockMySide(persisted(owner, prefs, "clockMySide", readClockSide))
    , platform(owner, GamePlatform::local)
    , trainingMode(owner, true)
    , lichessMode(owner, GameMode::ai)
    , aiLevel(owner, 2)
    , aiTime(owner, defaultOnlineTime)
    , seekTime(owner, defaultOnlineTime)
    , botTime(owner, defaultOnlineTime)
    , chessComTime(owner, defaultOnlineTime)
    , botName(owner, "maia9")
    , customBot(owner)
    , rated(owner, false)
{}
