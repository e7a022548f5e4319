#include "platform/OutsideText.h"

QString OutsideText::shown(const QString &text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    qsizetype kept = limit - 1; // room for the ellipsis
    // Half of a character beyond the basic plane would be drawn as a box.
    if (kept > 0 && text[kept - 1].isHighSurrogate())
        --kept;
    return text.first(kept) + u'…';
}
