// What any Qt program pays for a window of the main window's size with one word in it.

#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    const QApplication application(argc, argv);
    QLabel window("Tavirel");
    window.resize(1440, 900);
    window.show();
    return QApplication::exec();
}
