#pragma once

#include <QString>

class Prefs;

/// The language that the user has chosen for the next start: "de", "en", or empty for that of the system.
namespace LanguageSetting {

QString read(const Prefs &prefs);
void write(Prefs &prefs, const QString &language);

} // namespace LanguageSetting
