/*
 * Turns the figures of a game into texts in the language of the app. The captions, the dates and
 * the percentages are each built on a smaller function here, so that the same value reads the same
 * in the list, the statistics and the replay.
 */
#include "history/views/RecordTexts.h"

#include "platform/AppLanguage.h"
#include "platform/Decimals.h"
#include "platform/Tr.h"

#include <QRegularExpression>

QString figureText(std::optional<double> value, int decimals)
{
    // Only a missing value gives the dash; a value of zero is written as a number.
    return value ? withDecimals(*value, decimals) : QString("–");
}

QString percentText(std::optional<double> value)
{
    // The dash stands without a percent sign.
    return figureText(value, 0) + (value ? " %" : "");
}

namespace {

/// Qt has no medium date format, so this is the long one without its weekday and with a short month.
QString dayFormat()
{
    // Takes the comma and the space along with the weekday: "dddd, d. MMMM yyyy" becomes "d. MMMM
    // yyyy", and then "d. MMM yyyy".
    static const QRegularExpression weekday("dddd,? ?");
    return AppLanguage::locale().dateFormat(QLocale::LongFormat).remove(weekday).replace("MMMM", "MMM");
}

int fullMoves(const GameSummary &game)
{
    // Rounds up, so that a last move by White alone counts as a full one: 41 plies are 21 moves,
    // and 40 are 20.
    return (game.plies + 1) / 2;
}

} // namespace

QString dateText(const QDateTime &date)
{
    const QLocale locale = AppLanguage::locale();
    return locale.toString(date.toLocalTime(), dayFormat() + ", " + locale.timeFormat(QLocale::ShortFormat));
}

QString listCaption(const GameSummary &game)
{
    return Tr::tr("%1 · %2 · %n Züge", nullptr, fullMoves(game)).arg(game.kindLabel(), dateText(game.date));
}

QStringList listCaptions(const GameSummary &game)
{
    const QString day = AppLanguage::locale().toString(game.date.toLocalTime(), dayFormat());
    // Ordered from the longest to the shortest. The first must stay equal to listCaption(), as
    // HistoryRow::helpAt() compares with it to find out whether the caption was shortened.
    return {
        listCaption(game),
        Tr::tr("%1 · %2 · %n Züge", nullptr, fullMoves(game)).arg(game.kindLabel(), day),
        Tr::tr("%1 · %n Züge", nullptr, fullMoves(game)).arg(day),
        Tr::tr("%n Züge", nullptr, fullMoves(game)),
    };
}

QString aidsText(const GameRecord &record)
{
    if (record.kind != GameRecord::Kind::training)
        return {};

    const std::pair<int, QString> aids[] = {
        {record.retries, Tr::tr("%n neue Versuche", nullptr, record.retries)},
        {record.takebacks, Tr::tr("%n Rücknahmen", nullptr, record.takebacks)},
        {record.moveHints, Tr::tr("%n Zughinweise", nullptr, record.moveHints)},
        {record.bestMoveHints, Tr::tr("%n beste Züge gezeigt", nullptr, record.bestMoveHints)},
    };
    QStringList taken;
    // The pair is copied, not bound by reference, because replace() changes the text in place.
    // Only the separators between the aids keep ordinary spaces.
    for (auto [count, text] : aids) {
        if (count > 0)
            taken << text.replace(' ', QChar::Nbsp);
    }
    return taken.isEmpty() ? Tr::tr("Ohne Hilfen gespielt") : taken.join(" · ");
}
