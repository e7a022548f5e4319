#pragma once

#include "chess/Chess.h"

#include <QDate>
#include <QStringList>

/// A game in Portable Game Notation.
struct PGN
{
    QString event;
    QString site;
    QDate date;
    QString white;
    QString black;
    QString result; ///< "1-0", "0-1", "1/2-1/2" or "*"
    ChessPosition initial = ChessPosition::start();
    QStringList moves; ///< UCI; only the leading legal ones are written

    /// The tags, an empty line, and the moves in English SAN on one line without a line feed.
    QString text() const;
};
