#include "app/App.h"
#include "platform/Backends.h"
#include "platform/Tr.h"
#include "ui/PieceGlyph.h"
#include "ui/Symbols.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMessageBox>

#include <future>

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
    // Read while the instance is claimed and the program makes its objects, none of which draws text yet. Begun
    // before the application object, it would slow Qt's own start as much as it saves.
    const FontConfiguration fonts;

    SingleInstance instance;
    if (!instance.claim()) {
        fonts.await();
        if (instance.isOwnerSilent())
            tellOwnerIsSilent();
        return 0;
    }

    // On threads of their own while the program makes its objects, for the first frame would wait for each: the
    // buses' first answer, Qt's list of fonts, the pieces' outlines, which the pieces' painters would otherwise take
    // from the font one after the other, and the symbols' drawings.
    const auto buses = std::async(std::launch::async, connectToBuses);
    const auto prepared = std::async(std::launch::async, [&fonts] {
        prepareSymbols();
        fonts.await();
        QFontDatabase::families();
        preparePieceOutlines();
    });

    Prefs prefs;
    TavirelApp::dress(prefs);
    TavirelApp app(prefs);
    fonts.await();
    QObject::connect(&instance, &SingleInstance::startedAgain, [&app] { app.showMainWindow(); });
    app.showMainWindow();
    return QApplication::exec();
}
