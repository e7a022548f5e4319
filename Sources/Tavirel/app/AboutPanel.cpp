/*
 * Builds the credits window and decides how it words the engines' licence. The panel is put
 * together in one go from small helpers for its paragraphs and its line of links. Its licence
 * sentence depends on shipsEngines(), which checks where the engine programs and the network
 * weights are found.
 */
#include "app/AboutPanel.h"

#include "chess/LocalEngine.h"
#include "platform/Desktop.h"
#include "platform/Folders.h"
#include "platform/Tr.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Layout.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>

namespace {

constexpr int creditsWidth = 330;
constexpr QSize iconSize(96, 96);

// The tags sf_19 and v0.32.1 match the versions named in licenceSentence(), so a new engine
// version has to be entered in both places.
constexpr auto stockfishSource = "https://github.com/official-stockfish/Stockfish/tree/sf_19";
constexpr auto lc0Source = "https://github.com/LeelaChessZero/lc0/tree/v0.32.1";
constexpr auto maiaSource = "https://github.com/CSSLab/maia-chess";

QString licenceSentence()
{
    // Version numbers are given only for engines that ship with the program; those installed
    // beside it may be of another version.
    if (shipsEngines())
        return Tr::tr("Enthält Stockfish 19, lc0 0.32.1 und die Maia-Netze (Maia Chess). Sie sind freie Software unter "
                      "der GNU General Public License v3.");
    return Tr::tr("Nutzt Stockfish, lc0 und die Maia-Netze (Maia Chess), soweit sie installiert sind. Sie sind freie "
                  "Software unter der GNU General Public License v3.");
}

QLayout *linkLine(Desktop &desktop)
{
    // The click comes long after linkLine() has returned, so the address is captured by value. The
    // desktop is captured by reference and must outlive the panel.
    const auto link = [&desktop](const QString &text, const QUrl &url) {
        return button(text, [&desktop, url] { desktop.open(url); })->link()->withTextStyle(Text::caption);
    };
    const auto plain = [](const QString &text) { return new Label(text, Text::caption, Colour::secondary); };

    const QUrl licences = QUrl::fromLocalFile(Folders::resources() + "/Licenses");
    // Without a resources folder, the place of the licence link holds a null pointer instead of a
    // button.
    return row(0, {
                      stretch(),
                      QFileInfo(Folders::resources()).isDir() ? link(Tr::tr("Lizenztexte"), licences) : nullptr,
                      plain(" ·  " + Tr::tr("Quellcode:")),
                      link("Stockfish", QUrl(stockfishSource)),
                      plain("/"),
                      link("lc0", QUrl(lc0Source)),
                      plain("/"),
                      link("Maia", QUrl(maiaSource)),
                      stretch(),
                  });
}

QLayout *credit(const QString &text)
{
    return centredParagraph(text, Text::caption, Colour::secondary, creditsWidth);
}

} // namespace

QWidget *aboutPanel(Desktop &desktop)
{
    // The dialog has no parent and is returned unshown. The caller shows it and must not use the
    // pointer once it has been closed.
    auto *panel = new QDialog;
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->setWindowTitle(Tr::tr("Über Tavirel"));

    auto *icon = new QLabel;
    // With a device pixel ratio of 2, up to 192 by 192 pixels fill the same 96 by 96 area, which
    // keeps the icon sharp.
    icon->setPixmap(QApplication::windowIcon().pixmap(iconSize, panel->devicePixelRatio()));
    panel->setLayout(padded(24, column(6, {
                                              aligned(icon, Qt::AlignHCenter),
                                              aligned(new Label("Tavirel", Text::title.bold()), Qt::AlignHCenter),
                                              credit(Tr::tr("Version %1").arg(QApplication::applicationVersion())),
                                              gap(12),
                                              credit(Tr::tr("Entwickelt vom Tavirel-Projekt")),
                                              gap(12),
                                              credit(licenceSentence()),
                                              linkLine(desktop),
                                          })));
    // The size hint comes from the layout, so this has to follow setLayout().
    panel->setFixedSize(panel->sizeHint());
    panel->setFocus();
    return panel;
}

bool shipsEngines()
{
    // Only the first folder is passed on, so the later ones do not count as shipped. The list must
    // not be empty, as first(1) requires an entry.
    const QStringList helpers = Folders::executables().first(1);
    return LocalEngine::findBinary("stockfish", helpers) && LocalEngine::findBinary("lc0", helpers)
           && std::ranges::all_of(LocalEngine::maiaLevels, [](int level) {
                  // A single level whose weights lie outside the resources folder makes the whole
                  // answer false.
                  return LocalEngine::maiaWeights(level).startsWith(Folders::resources());
              });
}
