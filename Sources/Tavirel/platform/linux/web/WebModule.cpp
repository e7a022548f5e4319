#include "ChromiumPage.h"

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
        // A view drawn with OpenGL makes Qt destroy and re-create the window it moves into. A login needs no GPU.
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
