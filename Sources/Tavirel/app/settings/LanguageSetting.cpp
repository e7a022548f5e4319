/*
 * Stores the chosen language as a single text entry in Prefs, with an empty QVariant standing for
 * no choice.
 */
#include "app/settings/LanguageSetting.h"

#include "board/Prefs.h"

namespace {

constexpr auto settingsKey = "language";
constexpr auto earlierKey = "AppleLanguages";

} // namespace

QString LanguageSetting::read(const Prefs &prefs)
{
    return prefs.text(settingsKey).value_or(QString());
}

void LanguageSetting::write(Prefs &prefs, const QString &language)
{
    prefs.set(settingsKey, language.isEmpty() ? QVariant() : language);
}

void LanguageSetting::takeOverEarlierChoice(Prefs &prefs)
{
    const QStringList earlier = prefs.list(earlierKey);
    if (earlier.isEmpty())
        return;
    if (!prefs.text(settingsKey))
        write(prefs, earlier.first());
    // Reached also when a newer choice was kept, so that the old list is not considered again.
    prefs.set(earlierKey, QVariant());
}
