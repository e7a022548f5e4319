/*
 * Works out from a position what one side has taken and how far it leads, and paints both in one
 * line. CapturedMaterial::by() does the counting; the widget keeps the result and repaints only
 * when it differs. sizeHint() and paintEvent() both build on offsets(), so the size asked for
 * matches what is drawn.
 */
#include "app/play/CapturedPieces.h"

#include "platform/Tr.h"
#include "ui/PieceGlyph.h"
#include "ui/Text.h"
#include "ui/Theme.h"

#include <QPainter>

namespace {

struct PieceKind
{
    Piece letter;
    int atStart;
    int value;
};

// The order here is the order in which the pieces are drawn. Kings are left out, as they are never
// captured.
constexpr PieceKind kinds[] = {{'p', 8, 1}, {'n', 2, 3}, {'b', 2, 3}, {'r', 2, 5}, {'q', 1, 9}};

constexpr int glyphSize = 22;
constexpr int glyphWidth = 18;
constexpr int overlap = 7;
constexpr int groupSpacing = 6;
constexpr TextStyle leadStyle = Text::callout.semibold().tabular();

} // namespace

CapturedMaterial CapturedMaterial::by(bool white, const BoardGrid &grid)
{
    CapturedMaterial material;
    for (const PieceKind &kind : kinds) {
        // Only the grid is counted, not the moves. If the opponent promotes a pawn, it reads as
        // one pawn taken, while the second queen fails the check below and adds no piece; the lead
        // changes by 1 - 9 = -8.
        const auto own = std::ranges::count(grid, coloured(kind.letter, white));
        const auto opposing = std::ranges::count(grid, coloured(kind.letter, !white));
        if (opposing < kind.atStart)
            material.pieces.append(kind.atStart - opposing, kind.letter);
        material.lead += int(own - opposing) * kind.value;
    }
    return material;
}

QString CapturedMaterial::description() const
{
    const QString captured = Tr::tr("%n Figuren geschlagen", nullptr, int(pieces.size()));
    return lead > 0 ? Tr::tr("%1, %n Punkte Vorsprung", nullptr, lead).arg(captured) : captured;
}

CapturedPieces::CapturedPieces()
{
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setAccessibleName(m_material.description());
}

void CapturedPieces::setMaterial(const CapturedMaterial &material)
{
    if (std::exchange(m_material, material) == material)
        return;
    setAccessibleName(material.description());
    updateGeometry();
    update();
}

QSize CapturedPieces::sizeHint() const
{
    return {offsets().last() + leadStyle.width(leadText()), glyphSize};
}

void CapturedPieces::paintEvent(QPaintEvent *)
{
    // In a narrow bar the pieces move closer together; the lead stays readable.
    const QList<int> places = offsets();
    const int leadStart = width() - leadStyle.width(leadText());
    const qreal fixed = glyphWidth + groupSpacing;
    // Scales the offsets so that the last piece ends groupSpacing before the lead. For two pawns
    // and a queen the offsets are 0, 11, 35 and 59; with leadStart at 38 the factor is (38 - 24) /
    // (59 - 24) = 0.4, so the queen starts at 14 and ends at 32. The lower bound of 1.0 prevents a
    // division by zero with a single piece, and the clamp keeps spare width from spreading the
    // pieces.
    const qreal squeeze = std::clamp((leadStart - fixed) / std::max(places.last() - fixed, 1.0), 0.0, 1.0);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (qsizetype index = 0; index < m_material.pieces.size(); ++index) {
        const QPointF foot(places[index] * squeeze + glyphWidth / 2.0, height() - 3);
        painter.fillPath(pieceShape(m_material.pieces[index], glyphSize).translated(foot), colour(Colour::secondary));
    }
    paintText(painter, rect(), leadText(), leadStyle, colour(Colour::secondary), Qt::AlignRight);
}

QList<int> CapturedPieces::offsets() const
{
    const QByteArray &pieces = m_material.pieces;
    // Starting with 0 gives last() a value even when nothing has been captured.
    QList<int> places{0};
    for (qsizetype index = 0; index < pieces.size(); ++index) {
        const bool groupGoesOn = index + 1 < pieces.size() && pieces[index + 1] == pieces[index];
        places.append(places.last() + glyphWidth + (groupGoesOn ? -overlap : groupSpacing));
    }
    return places;
}

QString CapturedPieces::leadText() const
{
    return m_material.lead > 0 ? u'+' + QString::number(m_material.lead) : QString();
}
