/*
 * Makes game records for tests, and moves them to and from a games folder. recordOf() gives the
 * fixed base that analysedRecord() varies at random, and storeAnalysedGames() writes such records
 * as files. recordsOnDisk() reads the files directly, while storedRecords() asks the history, so a
 * test can compare the two.
 */
#include "support/Records.h"

#include "chess/LocalEngine.h"
#include "history/GamesFolder.h"
#include "history/RecordFormat.h"
#include "platform/Files.h"
#include "support/ChessHelpers.h"
#include "support/Testing.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

// Everything but the moves is constant, so two calls with the same moves agree in these fields. An
// empty text gives a game without moves.
GameRecord recordOf(const QString &moves)
{
    const LocalEngine engine = LocalEngine::stockfish(1500);
    return {
        .date = QDateTime(QDate(2026, 3, 14), QTime(12, 0), Qt::UTC),
        .engineKey = engine.key(),
        .opponent = engine.label(),
        .result = "1-0",
        .status = "resign",
        .moves = moves.split(' ', Qt::SkipEmptyParts),
    };
}

QList<std::optional<GameRecord::Eval>> evalsOf(const QList<double> &shares)
{
    QList<std::optional<GameRecord::Eval>> evals;
    for (const double share : shares)
        evals << GameRecord::Eval{share, QString::number(share)};
    return evals;
}

namespace {

/// Against one of the engines, or online against one of the few hundred people that someone meets in years.
void chooseOpponent(QRandomGenerator &random, GameRecord &record)
{
    QList<LocalEngine> engines = LocalEngine::stockfishOptions();
    engines << LocalEngine::maiaOptions();
    const LocalEngine engine = engines.at(random.bounded(int(engines.size())));
    // Set for online games as well, where only the opponent's name is replaced below.
    record.engineKey = engine.key();
    if (record.kind != GameRecord::Kind::lichess) {
        record.opponent = engine.label();
        return;
    }
    // 8 first parts, 8 second parts and 6 digits make 384 names, so opponents recur in a large
    // collection.
    static const QStringList first{"Anna", "Bruno", "Chess", "Dame", "Elo", "Fianchetto", "Gambit", "Hydra"};
    static const QStringList second{"Blitz", "Fuchs", "Knight", "Turm", "Zug", "Matt", "Bauer", "Läufer"};
    record.opponent = first.at(random.bounded(int(first.size()))) + second.at(random.bounded(int(second.size())))
                      + QString::number(random.bounded(6));
    record.lichessID = QString::number(random.generate64(), 36).left(8);
}

} // namespace

// The result is drawn without regard to the moves or evaluations, so it need not fit the final
// position.
GameRecord analysedRecord(QRandomGenerator &random, const QStringList &moves)
{
    GameRecord record = recordOf(moves.join(' '));
    record.kind = static_cast<GameRecord::Kind>(random.bounded(3));
    chooseOpponent(random, record);
    record.myWhite = random.bounded(2) == 0;
    record.result = QStringList{"1-0", "0-1", "1/2-1/2"}.at(random.bounded(3));

    // Counted from White's side: a loss by White lowers it and one by Black raises it. If White
    // loses 12 from 20, the next position has 8; if Black then loses 29, it has 37.
    int centipawns = 20;
    for (const ChessPosition &position : record.positions()) {
        const MoveList legal = position.legalMoves();
        // Simply the first legal move, not a good one; a final position without legal moves has
        // none.
        const auto best = legal.isEmpty() ? std::nullopt : std::optional(legal.first().uci());
        record.evals << PositionEval::fromScore({.cp = centipawns, .best = best});

        const bool slips = random.bounded(10) == 0;
        // The bound is exclusive: 0 to 29 normally, and 0 to 249 for the one move in ten that
        // slips.
        const int loss = random.bounded(slips ? 250 : 30);
        centipawns += position.whiteToMove ? -loss : loss;
    }
    return record;
}

void storeAnalysedGames(const QString &applicationSupport, int count, int plies)
{
    // The fixed seed gives the same run of random numbers each time. Another draw anywhere along
    // the way changes all later games.
    QRandomGenerator random(1);
    const GamesFolder folder(applicationSupport);
    for (int day = 0; day < count; ++day) {
        GameRecord record = analysedRecord(random, randomGame(random, plies));
        record.date = record.date.addDays(-day);

        // Not through the folder, which would wait for the disk after each of thousands of files.
        QFile file(folder.path() + '/' + recordIDText(record.id) + ".json");
        if (!file.open(QIODevice::WriteOnly) || file.write(encodeRecord(record)) < 0)
            qFatal("%s", qPrintable(file.errorString()));
    }
}

QList<GameRecord> recordsOnDisk(const QString &applicationSupport)
{
    const QString folder = GamesFolder(applicationSupport).path();
    QList<GameRecord> records;
    for (const QString &name : QDir(folder).entryList({"*.json"}, QDir::Files | QDir::Hidden, QDir::Name)) {
        const auto contents = Files::read(folder + '/' + name);
        // Files that cannot be read or decoded are skipped, so the list may be shorter than the
        // folder.
        if (auto record = contents ? RecordDecoder().decode(*contents) : std::nullopt)
            records << *record;
    }
    // Files come in by name, and the stable sort keeps that order among equal dates.
    std::ranges::stable_sort(records, std::greater(), &GameRecord::date);
    return records;
}

QList<GameRecord> storedRecords(const GameHistory &history)
{
    QList<GameRecord> records;
    for (const GameSummary &game : history.games()) {
        const auto record = history.record(game.id);
        if (!record)
            ADD_FAILURE() << "the record of a listed game cannot be read";
        // A record with only the id stands in, so the list keeps the length and order of the
        // history.
        records << record.value_or(GameRecord{.id = game.id});
    }
    return records;
}

void waitUntilRead(const GameHistory &history)
{
    EXPECT_TRUE(waitUntil([&] { return !history.isReading(); })) << "the games folder is still being read";
}

void PrintTo(const GameRecord &record, std::ostream *out)
{
    *out << encodeRecord(record).simplified().toStdString();
}
