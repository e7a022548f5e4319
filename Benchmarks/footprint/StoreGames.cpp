// Usage: store-games APPLICATION-SUPPORT COUNT
// Fills the games folder of that data folder with analysed games of 80 plies, one a day into the past, for the script
// `measure` to start the program with years of games.

#include "support/Records.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool isNumber = false;
    const int count = arguments.value(2).toInt(&isNumber);
    if (arguments.size() != 3 || !isNumber || count < 0) {
        std::fputs("Usage: store-games APPLICATION-SUPPORT COUNT\n", stderr);
        return 2;
    }
    storeAnalysedGames(arguments[1], count, 80);
}
