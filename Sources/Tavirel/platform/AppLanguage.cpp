#include "platform/AppLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <algorithm>

namespace {

bool english = false;

// The program's own texts are German and Qt's are English, so either language needs exactly one catalogue.
void installCatalogue()
{
    static QPointer<QTranslator> translator;
    delete translator;
    translator = new QTranslator(QCoreApplication::instance());

    const bool loaded = english ? translator->load(":/translations/tavirel_en.qm")
                                : translator->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (loaded)
        QCoreApplication::installTranslator(translator);
}

} // namespace

void AppLanguage::select(const QStringList &preferred)
{
    const auto spoken = std::ranges::find_if(
        preferred, [](const QString &tag) { return tag.startsWith("de") || tag.startsWith("en"); });
    english = spoken != preferred.end() && spoken->startsWith("en");
    installCatalogue();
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
