#pragma once

#include "platform/Folders.h"
#include "platform/WebPage.h"

#include <QTranslator>

/// Qt WebEngine, from a module that is loaded with the first page: linked in, it would treble the time and the memory
/// of every start. Its pages must be destroyed before the application object.
class SystemWebEngine final : public WebEngine
{
public:
    /// For main(), before there are threads: it changes the environment. Loads nothing.
    static void prepareProcess();

    /// Looks for the module in `moduleFolder`.
    explicit SystemWebEngine(const QString &moduleFolder = Folders::modules());

    Result<std::unique_ptr<WebPage>> openPage(WebPage::Setup setup) override;

private:
    QString m_moduleFile;
    QTranslator m_germanMenus;
};
