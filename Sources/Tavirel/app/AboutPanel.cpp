#include "app/AboutPanel.h"

#include "chess/LocalEngine.h"
#include "platform/Desktop.h"
#include "platform/Folders.h"
#include "platform/Tr.h"
#include "ui/Label.h"
#include "ui/Layout.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>

namespace {

constexpr int creditsWidth = 330;
constexpr QSize iconSize(96, 96);

constexpr char stockfishSource[] = "https://github.com/official-stockfish/Stockfish/tree/sf_19";
constexpr char lc0Source[] = "https://github.com/LeelaChessZero/lc0/tree/v0.32.1";
constexpr char maiaSource[] = "https://github.com/CSSLab/maia-chess";

QString link(const QString &text, const QUrl &url)
{
    return QString(R"(<a href="%1" style="text-decoration: none">%2</a>)")
        .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(), text);
}

QString licenceSentence()
{
    if (shipsEngines())
        return Tr::tr("Enthält Stockfish 19, lc0 0.32.1 und die Maia-Netze (Maia Chess). Sie sind freie Software unter "
                      "der GNU General Public License v3.");
    return Tr::tr("Nutzt Stockfish, lc0 und die Maia-Netze (Maia Chess), soweit sie installiert sind. Sie sind freie "
                  "Software unter der GNU General Public License v3.");
}

QString links()
{
    QString line;
    if (QFileInfo(Folders::resources()).isDir())
        line = link(Tr::tr("Lizenztexte"), QUrl::fromLocalFile(Folders::resources() + "/Licenses"));
    return line + "&nbsp; · &nbsp;" + Tr::tr("Quellcode:") + ' ' + link("Stockfish", QUrl(stockfishSource)) + " / "
           + link("lc0", QUrl(lc0Source)) + " / " + link("Maia", QUrl(maiaSource));
}

QLabel *linkLine(Desktop &desktop)
{
    auto *label = new QLabel(QString("<font color=%1>%2</font>").arg(colour(Colour::secondary).name(), links()));
    label->setTextFormat(Qt::RichText);
    label->setFont(Text::caption.font());
    label->setAlignment(Qt::AlignCenter);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    QObject::connect(label, &QLabel::linkActivated, label, [&desktop](const QString &url) { desktop.open(QUrl(url)); });
    return label;
}

QLayout *credit(const QString &text)
{
    return centredParagraph(text, Text::caption, Colour::secondary, creditsWidth);
}

} // namespace

QWidget *aboutPanel(Desktop &desktop)
{
    auto *panel = new QDialog;
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->setWindowTitle(Tr::tr("Über Tavirel"));

    auto *icon = new QLabel;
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
    panel->setFixedSize(panel->sizeHint());
    panel->setFocus();
    return panel;
}

bool shipsEngines()
{
    const QStringList helpers = Folders::executables().first(1);
    return LocalEngine::findBinary("stockfish", helpers) && LocalEngine::findBinary("lc0", helpers)
           && std::ranges::all_of(LocalEngine::maiaLevels, [](int level) {
                  return LocalEngine::maiaWeights(level).startsWith(Folders::resources());
              });
}
