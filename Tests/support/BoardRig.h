#pragma once

#include "board/BoardManager.h"
#include "support/FakeCentral.h"
#include "support/VirtualScheduler.h"

#include <QTemporaryDir>

/// A BoardManager with fresh settings, and the physical board at the other end of its link. The two exchange real
/// frames. Only connect() lets time pass.
class BoardRig
{
    VirtualScheduler &m_scheduler;
    QTemporaryDir m_folder;

public:
    explicit BoardRig(VirtualScheduler &scheduler);

    Prefs prefs;
    FakeCentral central;
    BoardManager manager;

    static FakePeripheral peripheral();
    static QByteArray positionFrame(const BoardGrid &grid);

    /// Through to a standing link, with the greeting over and the pieces reported: the start position, unless they
    /// were moved before.
    void connect();

    /// The pieces can be moved meanwhile; the board reports them when it is back.
    void switchOff();
    void switchOn();

    const BoardGrid &grid() const { return m_grid; }

    /// All pieces at once.
    void setUp(const BoardGrid &grid);

    /// Into the hand, and from the hand.
    void lift(Square square);
    void put(Square square);

    /// Off the board, and from beside it.
    void remove(Square square);
    void place(Square square, Piece piece);

    /// As a person does it: a captured piece comes off first, and the king moves before the rook.
    void play(const ChessPosition &position, const QString &uci);

    /// What the last LED frame since switching on has lit, ascending.
    Squares lit() const;
    int ledFrameCount() const;

    QStringList logTexts() const;

private:
    void report();

    BoardGrid m_grid = ChessPosition::start().grid();
    Piece m_hand = noPiece;
    qsizetype m_writesAtSwitchOff = 0;
};
