#include "history/views/RecordTexts.h"

#include "platform/AppLanguage.h"
#include "platform/Decimals.h"
#include "platform/Tr.h"

#include <QRegularExpression>

QString figureText(std::optional<double> value, int decimals)
{
    return value ? withDecimals(*value, decimals) : QString("–");
}

QString percentText(std::optional<double> value)
{
    return figureText(value, 0) + (value ? " %" : "");
}

QString dateText(const QDateTime &date)
{
    // Qt has no medium date format, so this is the long one without its weekday and with a short month.
    static const QRegularExpression weekday("dddd,? ?");
    const QLocale locale = AppLanguage::locale();
    const QString day = locale.dateFormat(QLocale::LongFormat).remove(weekday).replace("MMMM", "MMM");
    return locale.toString(date.toLocalTime(), day + ", " + locale.timeFormat(QLocale::ShortFormat));
}

QString listCaption(const GameSummary &game)
{
    const int fullMoves = (game.plies + 1) / 2;
    return Tr::tr("%1 · %2 · %n Züge", nullptr, fullMoves).arg(game.kindLabel(), dateText(game.date));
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
    for (auto [count, text] : aids) {
        if (count > 0)
            taken << text.replace(' ', QChar::Nbsp);
    }
    return taken.isEmpty() ? Tr::tr("Ohne Hilfen gespielt") : taken.join(" · ");
}
