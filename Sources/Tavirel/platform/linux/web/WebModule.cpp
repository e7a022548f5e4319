#include "ChromiumPage.h"

#include <QQuickWindow>

/// The entry of the module that SystemWebEngine loads.
class WebModule final : public QObject, public WebEngine
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID WebEngine_iid)
    Q_INTERFACES(WebEngine)

public:
    // A view drawn with OpenGL makes Qt destroy and re-create the window it moves into. A login form needs no GPU.
    WebModule() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    Result<std::unique_ptr<WebPage>> openPage(WebPage::Setup setup) override
    {
        return std::unique_ptr<WebPage>(std::make_unique<ChromiumPage>(std::move(setup)));
    }
};

#include "WebModule.moc"
