#include "app/sections/AppSection.h"

#include "board/Prefs.h"
#include "platform/Tr.h"

#include <array>

namespace {

constexpr auto settingsKey = "section";

struct Facts
{
    const char *rawValue;
    Symbol symbol;
};

/// In the order of the enumeration.
constexpr std::array<Facts, 8> facts{{
    {"training", Symbol::graduationCap},
    {"tactics", Symbol::bolt},
    {"openings", Symbol::book},
    {"endgames", Symbol::chequeredFlag},
    {"playLocal", Symbol::computer},
    {"lichess", Symbol::globe},
    {"chesscom", Symbol::compass},
    {"history", Symbol::history},
}};

} // namespace

QString rawValue(AppSection section)
{
    return facts.at(size_t(section)).rawValue;
}

std::optional<AppSection> sectionFromRawValue(const QString &rawValue)
{
    for (size_t index = 0; index < facts.size(); ++index) {
        if (rawValue == facts[index].rawValue)
            return AppSection(index);
    }
    return std::nullopt;
}

QString sectionTitle(AppSection section)
{
    switch (section) {
    case AppSection::training:
        return Tr::tr("Freies Training");
    case AppSection::tactics:
        return Tr::tr("Taktik");
    case AppSection::openings:
        return Tr::tr("Eröffnungen");
    case AppSection::endgames:
        return Tr::tr("Endspiele");
    case AppSection::playLocal:
        return Tr::tr("Lokal");
    case AppSection::lichess:
        return Tr::tr("Lichess");
    case AppSection::chesscom:
        return "chess.com";
    case AppSection::history:
        return Tr::tr("Meine Partien");
    }
    Q_UNREACHABLE();
}

QString sectionSummary(AppSection section)
{
    switch (section) {
    case AppSection::training:
        return Tr::tr("Partie gegen Maia oder Stockfish mit Coach, Zughinweisen und neuem Versuch nach Fehlern.");
    case AppSection::tactics:
        return Tr::tr("Aufgaben aus der Lichess-Aufgabendatenbank nach Thema und Schwierigkeit. Die App baut die "
                      "Stellung per LED mit dir auf, du löst am Brett.");
    case AppSection::openings:
        return Tr::tr("Kurse für Einsteiger und Fortgeschrittene: Eröffnungen verstehen, Zug für Zug am Brett lernen, "
                      "wiederholen und in Partien anwenden.");
    case AppSection::endgames:
        return Tr::tr("Standard-Endspiele wie König und Dame gegen König oder die Lucena-Stellung gegen Stockfish.");
    case AppSection::playLocal:
        return Tr::tr("Normale Partie gegen eine Engine auf deinem Computer – ohne Internet, ohne Hilfen.");
    case AppSection::lichess:
        return Tr::tr("Partie über dein Lichess-Konto gegen Stockfish, Bots oder echte Gegner.");
    case AppSection::chesscom:
        return Tr::tr("Experimentell: auf chess.com spielen, Züge kommen vom Brett.");
    case AppSection::history:
        return Tr::tr("Gespeicherte Partien und Trainingseinheiten mit Genauigkeit, Fehlern und Fortschritt.");
    }
    Q_UNREACHABLE();
}

Symbol sectionSymbol(AppSection section)
{
    return facts.at(size_t(section)).symbol;
}

bool isAvailable(AppSection section)
{
    return section != AppSection::tactics && section != AppSection::endgames;
}

SelectedSection::SelectedSection(Prefs &prefs)
    : section(this, sectionFromRawValue(prefs.text(settingsKey).value_or("")).value_or(AppSection::training),
              [&prefs](AppSection chosen) { prefs.set(settingsKey, rawValue(chosen)); })
{}
