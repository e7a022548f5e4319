/*
 * Opens web pages through a module loaded on demand, and gives Qt's own texts in them a German
 * translation unless the app runs in English.
 */
#include "platform/linux/SystemWebEngine.h"

#include "platform/AppLanguage.h"
#include "platform/Tr.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPluginLoader>

#include <unistd.h>

void SystemWebEngine::prepareProcess()
{
    // Chromium refuses to run its sandbox as root. Everybody else keeps it.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

SystemWebEngine::SystemWebEngine(const QString &moduleFolder) : m_moduleFile(moduleFolder + "/libtavirel-web.so") {}

Result<std::unique_ptr<WebPage>> SystemWebEngine::openPage(WebPage::Setup setup)
{
    QPluginLoader loader(m_moduleFile);
    auto *engine = qobject_cast<WebEngine *>(loader.instance());
    if (!engine)
        return Error{Tr::tr("Das Web-Modul konnte nicht geladen werden: %1").arg(loader.errorString())};

    const QString catalogues = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Once loaded, the translator is no longer empty, so later pages do not install it twice; a
    // failed load is tried again with the next page.
    if (!AppLanguage::isEnglish() && m_germanMenus.isEmpty() && m_germanMenus.load("qtwebengine_de", catalogues))
        QCoreApplication::installTranslator(&m_germanMenus);
    return engine->openPage(std::move(setup));
}
