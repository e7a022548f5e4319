#include "app/App.h"
#include "platform/Backends.h"

#include <QApplication>

int main(int argc, char **argv)
{
    SystemWebEngine::prepareProcess();
    QApplication::setApplicationName("Tavirel");
    QApplication::setApplicationVersion(TAVIREL_VERSION);
    QApplication::setDesktopFileName("tavirel");
    QApplication application(argc, argv);

    SingleInstance instance;
    if (!instance.claim())
        return 0;

    Prefs prefs;
    TavirelApp::dress(prefs);
    TavirelApp app(prefs);
    QObject::connect(&instance, &SingleInstance::startedAgain, [&app] { app.showMainWindow(); });
    app.showMainWindow();
    return QApplication::exec();
}
