#include "platform/OutsideText.h"

#include <QTextBoundaryFinder>

namespace {

// A control character would be drawn as a box, or end the text for some of those who read it. Lines and tabs stay.
bool isShown(QChar character)
{
    return character.category() != QChar::Other_Control || character == u'\n' || character == u'\t';
}

// The last place at or before `position` that splits no character as the reader sees it: not a character beyond the
// basic plane, not a letter from its accent, not a flag.
qsizetype wholeCharactersUpTo(const QString &text, qsizetype position)
{
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    boundaries.setPosition(position);
    return boundaries.isAtBoundary() ? position : std::max<qsizetype>(boundaries.toPreviousBoundary(), 0);
}

} // namespace

QString OutsideText::shown(const QString &text, qsizetype limit)
{
    // One more than fits tells a text that has to be cut; what follows is not looked at.
    QString kept;
    kept.reserve(std::min(text.size(), limit + 1));
    for (const QChar character : text) {
        if (kept.size() > limit)
            break;
        if (isShown(character))
            kept += character;
    }
    if (kept.size() <= limit)
        return kept;
    return kept.first(wholeCharactersUpTo(kept, limit - 1)) + u'…'; // room for the ellipsis
}
