// A bare window that pays what the program's first screen pays before any of its own work: the same Qt libraries
// loaded, and a line of text in each of the screen's text styles. Not a target, a floor: Qt makes a font engine for
// each style on the thread that draws, under one lock, so no program can draw these for less.

#include "ui/Text.h"

#include <QApplication>
#include <QBluetoothAddress>
#include <QLabel>
#include <QNetworkRequest>
#include <QSvgRenderer>
#include <QVBoxLayout>

int main(int argc, char **argv)
{
    const QApplication application(argc, argv);
    // Touched, so that the libraries are loaded as the program's are.
    const QBluetoothAddress address;
    const QNetworkRequest request;
    const QSvgRenderer drawing;

    const TextStyle styles[] = {
        Text::caption2.medium(),  Text::caption,     Text::caption.semibold(), Text::callout,  Text::callout.medium(),
        Text::callout.semibold(), Text::body,        Text::body.medium(),      Text::headline, TextStyle{14}.semibold(),
        Text::title3.semibold(),  Text::title.bold()};
    QWidget window;
    auto *lines = new QVBoxLayout(&window);
    for (const TextStyle &style : styles) {
        auto *line = new QLabel("Partie gegen Maia oder Stockfish mit Coach, Zughinweisen und neuem Versuch");
        line->setFont(style.font());
        lines->addWidget(line);
    }
    lines->addStretch();
    window.resize(1440, 900);
    window.show();
    return QApplication::exec();
}
