#pragma once

#include "history/GameHistory.h"

#include <ostream>

class QRandomGenerator;

/// A training game that the user won with White on 14 March 2026, with these moves and no evaluations.
GameRecord recordOf(const QString &moves);

/// One evaluation for each of White's winning shares, none with a best move.
QList<std::optional<GameRecord::Eval>> evalsOf(const QList<double> &shares);

/// The game that `moves` make, fully analysed, with a random kind, colour, result and run of play.
GameRecord analysedRecord(QRandomGenerator &random, const QStringList &moves);

/// Fills the games folder below `applicationSupport` with analysed games, one a day into the past.
void storeAnalysedGames(const QString &applicationSupport, int count, int plies);

/// The records in the games folder below `applicationSupport`, newest first, read as they are there.
QList<GameRecord> recordsOnDisk(const QString &applicationSupport);

/// The whole records of the games that the history lists, in its order.
QList<GameRecord> storedRecords(const GameHistory &history);

/// A test failure if the history has not read its folder within a reasonable time.
void waitUntilRead(const GameHistory &history);

void PrintTo(const GameRecord &record, std::ostream *out);
