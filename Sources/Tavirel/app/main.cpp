#include "app/App.h"
#include "platform/Backends.h"
#include "platform/Tr.h"

#include <QApplication>
#include <QMessageBox>

namespace {

/// In the user's language, for a start that would otherwise end without a word.
void tellOwnerIsSilent()
{
    Prefs prefs;
    TavirelApp::dress(prefs);
    QApplication::setWindowIcon(Windows::icon());
    QMessageBox::warning(nullptr, "Tavirel",
                         Tr::tr("Tavirel läuft bereits, antwortet aber nicht. Beende das laufende Tavirel, zum "
                                "Beispiel in der Systemüberwachung, und starte es dann erneut."));
}

} // namespace

int main(int argc, char **argv)
{
    SystemWebEngine::prepareProcess();
    QApplication::setApplicationName("Tavirel");
    QApplication::setApplicationVersion(TAVIREL_VERSION);
    QApplication::setDesktopFileName("tavirel");
    QApplication application(argc, argv);
    // Read while the instance is claimed and the objects of the program are made, which draw no text yet.
    FontConfiguration fonts;

    SingleInstance instance;
    if (!instance.claim()) {
        fonts.await();
        if (instance.isOwnerSilent())
            tellOwnerIsSilent();
        return 0;
    }

    Prefs prefs;
    TavirelApp::dress(prefs);
    TavirelApp app(prefs);
    fonts.await();
    QObject::connect(&instance, &SingleInstance::startedAgain, [&app] { app.showMainWindow(); });
    app.showMainWindow();
    return QApplication::exec();
}
