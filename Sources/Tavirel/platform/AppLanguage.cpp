#include "platform/AppLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <algorithm>
#include <utility>

namespace {

bool english = false;

// The program's own texts are German and Qt's are English. English replaces the program's texts; German needs Qt's
// texts, and a catalogue of its own only for the plural forms and for the few texts that do not fit this system.
void installCatalogues()
{
    static QList<QPointer<QTranslator>> installed;
    qDeleteAll(std::exchange(installed, {}));

    const auto install = [](const QString &name, const QString &folder) {
        auto *translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(name, folder) && QCoreApplication::installTranslator(translator))
            installed.append(translator);
        else
            delete translator;
    };
    if (english) {
        install("tavirel_en", ":/translations");
    } else {
        install("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        install("tavirel_de", ":/translations");
    }
}

} // namespace

void AppLanguage::select(const QStringList &preferred)
{
    const auto spoken = std::ranges::find_if(
        preferred, [](const QString &tag) { return tag.startsWith("de") || tag.startsWith("en"); });
    english = spoken != preferred.end() && spoken->startsWith("en");
    installCatalogues();
}

bool AppLanguage::isEnglish()
{
    return english;
}

QLocale AppLanguage::locale()
{
    const QLocale::Language language = english ? QLocale::English : QLocale::German;
    // Not the system locale itself, whose month names follow LC_TIME into yet another language.
    const QLocale system = QLocale::system();
    return {language, system.language() == language ? system.territory() : QLocale::AnyTerritory};
}

QString AppLanguage::voice()
{
    return english ? "en-US" : "de-DE";
}
