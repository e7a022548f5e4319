#pragma once

#include "Peripheral.h"
#include "chess/Chess.h"

/// A chess board with a sensor and an LED under each square.
class SimulatedBoard final : public Peripheral
{
public:
    SimulatedBoard();

    const BoardGrid &pieces() const { return m_pieces; }
    void setPieces(const BoardGrid &pieces);
    void place(Square square, Piece piece);

    const LEDGrid &leds() const { return m_leds; }

    /// Whether it has been told to report its positions since this link was made.
    bool reporting() const { return m_reporting; }

    /// Sends anything at all in the place of a position.
    void notifyRaw(const QByteArray &frame);

    void handleSubscription(const QString &characteristic) override;
    void handleWrite(const QByteArray &value) override;

private:
    void reset() override;
    void reportPosition();
    void showLEDs(const QByteArray &ranks);

    BoardGrid m_pieces = ChessPosition::start().grid();
    LEDGrid m_leds;
    bool m_reporting = false;
};
