#include "app/settings/LanguageSetting.h"

#include "board/Prefs.h"

namespace {

/// Holds a list of languages in order of preference, of which only the first counts.
constexpr auto settingsKey = "AppleLanguages";

} // namespace

QString LanguageSetting::read(const Prefs &prefs)
{
    return prefs.list(settingsKey).value(0);
}

void LanguageSetting::write(Prefs &prefs, const QString &language)
{
    prefs.set(settingsKey, language.isEmpty() ? QVariant() : QStringList{language});
}
