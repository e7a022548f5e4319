#include "SimulatedBoard.h"

#include "Control.h"

namespace {

constexpr char positionService[] = "1b7e8261-2877-41c3-b46e-cf057c562023";
constexpr char positions[] = "1b7e8262-2877-41c3-b46e-cf057c562023";
constexpr char commandService[] = "1b7e8271-2877-41c3-b46e-cf057c562023";
constexpr char commands[] = "1b7e8272-2877-41c3-b46e-cf057c562023";
constexpr char answers[] = "1b7e8273-2877-41c3-b46e-cf057c562023";

constexpr char batteryPercent = 87;

/// The sensors report a piece as its place in this list, and an unknown one as the place after it.
constexpr std::string_view pieceCodes("\0qkbpnRPrBNQK", 13);

int codeOf(Piece piece)
{
    return static_cast<int>(std::min(pieceCodes.find(piece), pieceCodes.size()));
}

} // namespace

SimulatedBoard::SimulatedBoard()
    : Peripheral({
        .address = Control::boardAddress,
        .name = Control::boardName,
        .services = {{positionService, {{positions, {"notify"}}}},
                     {commandService, {{commands, {"write"}}, {answers, {"notify"}}}}},
    })
{
    connect(this, &Peripheral::changed, this, [this] { m_reporting = m_reporting && connected(); });
}

void SimulatedBoard::setPieces(const BoardGrid &pieces)
{
    m_pieces = pieces;
    reportPosition();
    emit changed();
}

void SimulatedBoard::place(Square square, Piece piece)
{
    BoardGrid pieces = m_pieces;
    pieces[square] = piece;
    setPieces(pieces);
}

void SimulatedBoard::notifyRaw(const QByteArray &frame)
{
    emit notified(positions, frame);
}

void SimulatedBoard::handleSubscription(const QString &characteristic)
{
    if (characteristic == positions)
        reportPosition();
}

void SimulatedBoard::handleWrite(const QByteArray &value)
{
    if (value == QByteArray::fromHex("210100")) {
        m_reporting = true;
        reportPosition();
    } else if (value == QByteArray::fromHex("290100")) {
        emit notified(answers, QByteArray::fromHex("2A02") + batteryPercent + '\0');
    } else if (value.startsWith("\x0A\x08") && value.size() >= 10) {
        showLEDs(value.sliced(2, 8));
    }
}

void SimulatedBoard::reset()
{
    m_leds = {};
}

// Two squares to a byte, from a1 on, the first in the low half.
void SimulatedBoard::reportPosition()
{
    if (!m_reporting)
        return;
    QByteArray frame = QByteArray::fromHex("0124");
    for (Square square = 0; square < squareCount; square += 2)
        frame += static_cast<char>(codeOf(m_pieces[square]) | codeOf(m_pieces[square + 1]) << 4);
    notifyRaw(frame + QByteArray(4, '\0'));
}

// One byte to a rank, from the first on, with the a-file in the lowest bit.
void SimulatedBoard::showLEDs(const QByteArray &ranks)
{
    for (Square square = 0; square < squareCount; ++square)
        m_leds[square] = ranks[rankOf(square)] >> fileOf(square) & 1;
    emit changed();
}
