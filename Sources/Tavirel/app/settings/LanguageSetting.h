#pragma once

#include <QString>

class Prefs;

/// The language that the user has chosen for the next start: "de", "en", or empty for that of the system.
namespace LanguageSetting {

QString read(const Prefs &prefs);
void write(Prefs &prefs, const QString &language);

/// Profiles of earlier versions kept the choice under another key, as a list of which only the first counted. Moves
/// it to the key of today, once; a choice made since stays.
void takeOverEarlierChoice(Prefs &prefs);

} // namespace LanguageSetting
