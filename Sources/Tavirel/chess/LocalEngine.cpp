/*
 * Describes the engines that can be run locally: which are offered, how a choice is stored and
 * named, and which program and arguments start it. The option lists are also the vocabulary of
 * fromKey(), which finds a choice by comparing keys. The checks in missing() use the same lookups
 * as program() and arguments(), so they test the very paths used for a launch.
 */
#include "chess/LocalEngine.h"

#include "platform/Tr.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>

namespace {

// Skill, depth and milliseconds for levels 1 to 4, the level being the index plus one. A row added
// here also adds an option and widens the clamp in stockfishLevelParams().
constexpr LocalEngine::LevelParams levelParams[] = {{0, 1, 50}, {1, 2, 100}, {3, 3, 150}, {5, 5, 200}};
constexpr int levelCount = std::size(levelParams);

} // namespace

QList<LocalEngine> LocalEngine::maiaOptions()
{
    QList<LocalEngine> options;
    for (const int level : maiaLevels)
        options << maia(level);
    return options << maiaRelaxed(2) << maiaRelaxed(1);
}

QList<LocalEngine> LocalEngine::stockfishOptions()
{
    QList<LocalEngine> options;
    for (int level = 1; level <= levelCount; ++level)
        options << stockfishLevel(level);
    for (const int elo : stockfishElos)
        options << stockfish(elo);
    return options;
}

// These texts are the stored form and what fromKey() compares with, so changing a prefix makes
// keys stored earlier unreadable.
QString LocalEngine::key() const
{
    switch (kind) {
    case Kind::maia:
        return QString("maia:%1").arg(number);
    case Kind::maiaRelaxed:
        return QString("maiarelaxed:%1").arg(number);
    case Kind::stockfish:
        return QString("stockfish:%1").arg(number);
    case Kind::stockfishLevel:
        return QString("stockfishlevel:%1").arg(number);
    case Kind::analysis:
        return "analysis";
    }
    Q_UNREACHABLE();
}

std::optional<LocalEngine> LocalEngine::fromKey(const QString &key)
{
    // Stray colons, a plus sign and leading zeros are tolerated: ":maia::+01500:" becomes
    // "maia:1500". Without a match both captures are empty, which gives ":0", the key of no
    // option.
    static const QRegularExpression form(QRegularExpression::anchoredPattern(R"(:*([a-z]+):+([+-]?[0-9]+):*)"));
    const auto match = form.match(key);
    const QString plainKey = match.captured(1) + ':' + QString::number(match.captured(2).toInt());
    // Searching the offered options rather than building an engine from the parts turns away
    // numbers that are not on offer, such as "stockfish:1600".
    for (const LocalEngine &option : maiaOptions() + stockfishOptions()) {
        if (option.key() == plainKey)
            return option;
    }
    return std::nullopt;
}

QString LocalEngine::label() const
{
    switch (kind) {
    case Kind::maia:
        return QString("Maia %1").arg(number);
    case Kind::maiaRelaxed:
        return number == 1 ? Tr::tr("Maia Anfänger") : Tr::tr("Maia Neuling");
    case Kind::stockfish:
        return QString("Stockfish %1").arg(number);
    case Kind::stockfishLevel:
        return Tr::tr("Stockfish Stufe %1").arg(number);
    case Kind::analysis:
        return Tr::tr("Stockfish (Analyse)");
    }
    Q_UNREACHABLE();
}

QString LocalEngine::strengthLabel() const
{
    if (kind == Kind::stockfish)
        return QString("%1 Elo").arg(number);
    if (kind == Kind::stockfishLevel)
        return Tr::tr("Stufe %1 (sehr leicht)").arg(number);
    return label();
}

LocalEngine LocalEngine::nearestStockfish() const
{
    switch (kind) {
    case Kind::maia:
        // On a tie the first, lower Elo wins: 1900 is 100 away from both 1800 and 2000, and gives
        // 1800.
        return stockfish(*std::ranges::min_element(
            stockfishElos, [this](int elo, int other) { return std::abs(elo - number) < std::abs(other - number); }));
    case Kind::maiaRelaxed:
        // The looser Maia, number 2, gets the lower level.
        return stockfishLevel(number == 1 ? 4 : 3);
    case Kind::stockfish:
    case Kind::stockfishLevel:
    case Kind::analysis:
        break;
    }
    return *this;
}

std::optional<LocalEngine::LevelParams> LocalEngine::stockfishLevelParams() const
{
    if (kind != Kind::stockfishLevel)
        return std::nullopt;
    // The number can be set to anything, so it is clamped before it becomes an index: 7 reads the
    // row of level 4.
    return levelParams[std::clamp(number, 1, levelCount) - 1];
}

std::optional<QString> LocalEngine::missing() const
{
    const QString readme = QDir::toNativeSeparators(Folders::readme());
    if (!program()) {
        return isMaia()
                   ? Tr::tr("lc0 fehlt – wie du es baust und einrichtest, steht unter „Engines“ in %1.").arg(readme)
                   : Tr::tr("Stockfish fehlt – installiere das Paket „stockfish“; mehr unter „Engines“ in %1.")
                         .arg(readme);
    }
    // The program alone is not enough for Maia. The relaxed kinds need the network of the first
    // Maia level, since their number is a looseness and not a level.
    if (isMaia() && !QFileInfo::exists(maiaWeights(maiaLevel())))
        return Tr::tr("Maia-Netz %1 fehlt – wohin es gehört, steht unter „Engines“ in %2.")
            .arg(maiaLevel())
            .arg(readme);
    return std::nullopt;
}

std::optional<QString> LocalEngine::program() const
{
    return findBinary(isMaia() ? "lc0" : "stockfish");
}

QStringList LocalEngine::arguments() const
{
    return isMaia() ? QStringList{"--weights=" + maiaWeights(maiaLevel())} : QStringList();
}

std::optional<QString> LocalEngine::findBinary(const QString &name, const QStringList &folders)
{
    // The order of the folders decides which program wins if several have one of that name. A
    // directory can carry the executable flag as well, hence the test for a file.
    for (const QString &folder : folders) {
        if (const QFileInfo candidate(QDir(folder), name); candidate.isFile() && candidate.isExecutable())
            return candidate.filePath();
    }
    return std::nullopt;
}

QString LocalEngine::maiaWeights(int level)
{
    const QString name = QString("maia-%1.pb.gz").arg(level);
    const QString shipped = Folders::resources() + "/Maia/" + name;
    // The second path is returned unchecked, so the caller has to test that it exists, as
    // missing() does.
    return QFileInfo::exists(shipped) ? shipped : Folders::applicationSupport() + "/Morvane/maia/" + name;
}
