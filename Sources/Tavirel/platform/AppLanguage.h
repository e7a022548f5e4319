#pragma once

#include <QLocale>
#include <QStringList>

/// The language of the program: German or English. It also decides piece letters, voice and course texts.
namespace AppLanguage {

/// Takes the first of the `preferred` language tags that the program speaks, German if there is none.
void select(const QStringList &preferred);

bool isEnglish();

/// For dates and numbers that stand among the program's texts.
QLocale locale();

/// The language tag of the speech voice.
QString voice();

} // namespace AppLanguage
