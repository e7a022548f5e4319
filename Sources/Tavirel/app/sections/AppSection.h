#pragma once

#include "platform/Observable.h"
#include "ui/Symbols.h"

#include <optional>

class Prefs;

/// The parts of the program that the sidebar lists.
enum class AppSection { training, tactics, openings, endgames, playLocal, lichess, chesscom, history };

/// The stored form.
QString rawValue(AppSection section);
std::optional<AppSection> sectionFromRawValue(const QString &rawValue);

QString sectionTitle(AppSection section);
/// One sentence on what it is for.
QString sectionSummary(AppSection section);
Symbol sectionSymbol(AppSection section);
/// False for those that only announce themselves.
bool isAvailable(AppSection section);

/// The section that the main window shows, which is kept across starts.
class SelectedSection : public Observable
{
public:
    explicit SelectedSection(Prefs &prefs);

    Property<AppSection> section;
};
