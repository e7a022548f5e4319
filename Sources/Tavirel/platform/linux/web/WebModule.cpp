#include "platform/linux/web/ChromiumPage.h"

#include <QLoggingCategory>
#include <QQuickWindow>

/// The entry of the module that SystemWebEngine loads.
class WebModule final : public QObject, public WebEngine
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID WebEngine_iid)
    Q_INTERFACES(WebEngine)

public:
    WebModule()
    {
        // A login needs no GPU. With OpenGL, Qt would re-create the window that the view moves into, and every start
        // would pay 60 MB for AA_ShareOpenGLContexts. The engine's warning that asks for it does not apply.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

        // Otherwise the engine prints its whole configuration at every start.
        QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
    }

    Result<std::unique_ptr<WebPage>> openPage(WebPage::Setup setup) override
    {
        return std::unique_ptr<WebPage>(std::make_unique<ChromiumPage>(std::move(setup)));
    }
};

#include "WebModule.moc"
