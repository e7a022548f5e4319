#pragma once

#include "chess/UCIOutput.h"
#include "platform/Folders.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <array>
#include <optional>

/// One way of running an engine on this computer: which program, which network, how strong.
struct LocalEngine
{
    enum class Kind { maia, maiaRelaxed, stockfish, stockfishLevel, analysis };

    struct LevelParams
    {
        int skill;
        int depth;
        int movetime; ///< milliseconds
    };

    Kind kind = Kind::analysis;
    int number = 0;

    /// lc0 with the Maia network of that level, playing its first choice.
    static constexpr LocalEngine maia(int level) { return {Kind::maia, level}; }
    /// The weakest Maia network, drawing from its move probabilities; 2 is looser than 1.
    static constexpr LocalEngine maiaRelaxed(int looseness) { return {Kind::maiaRelaxed, looseness}; }
    static constexpr LocalEngine stockfish(int elo) { return {Kind::stockfish, elo}; }
    /// Far below Stockfish's Elo range: 1 to 4.
    static constexpr LocalEngine stockfishLevel(int level) { return {Kind::stockfishLevel, level}; }
    /// Stockfish at full strength.
    static constexpr LocalEngine analysis() { return {}; }

    static constexpr std::array maiaLevels{1100, 1500, 1900};
    static constexpr std::array stockfishElos{1320, 1500, 1800, 2000, 2200, 2500, 2800, 3190};

    /// The opponents on offer, in the order of the pickers.
    static QList<LocalEngine> maiaOptions();
    static QList<LocalEngine> stockfishOptions();

    /// The stored form, such as "maia:1500". Only the keys of opponents on offer are read back.
    QString key() const;
    static std::optional<LocalEngine> fromKey(const QString &key);

    QString label() const;
    QString strengthLabel() const;

    bool isMaia() const { return kind == Kind::maia || kind == Kind::maiaRelaxed; }

    /// The Stockfish opponent of about this one's strength: the nearest Elo of the table, or for the looser Maia a
    /// weak level. A Stockfish is itself.
    LocalEngine nearestStockfish() const;

    /// The Elo that a Stockfish limited to `range` is asked for in place of this one's: the nearest it can play.
    int eloWithin(UCIOutput::EloRange range) const { return std::clamp(number, range.min, range.max); }
    std::optional<LevelParams> stockfishLevelParams() const;

    /// Why the engine cannot run on this computer, if it cannot.
    std::optional<QString> missing() const;

    /// The path of the engine program, and what to start it with.
    std::optional<QString> program() const;
    QStringList arguments() const;

    static std::optional<QString> findBinary(const QString &name, const QStringList &folders = Folders::executables());

    /// The network that ships with the program, or else where the user would put it.
    static QString maiaWeights(int level);

    bool operator==(const LocalEngine &) const = default;

private:
    int maiaLevel() const { return kind == Kind::maia ? number : maiaLevels.front(); }
};
