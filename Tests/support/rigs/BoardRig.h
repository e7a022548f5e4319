#pragma once

#include "board/BoardManager.h"
#include "support/PlayerAtBoard.h"
#include "support/fakes/FakeCentral.h"
#include "support/fakes/VirtualScheduler.h"

#include <QTemporaryDir>

/// A BoardManager with fresh settings, and the physical board at the other end of its link. The two exchange real
/// frames. Only connect() lets time pass.
class BoardRig final : public PlayerAtBoard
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

    /// The same, but the board keeps its pieces to itself until they are next moved or set up.
    void connectUnreported();

    /// The pieces can be moved meanwhile; the board reports them when it is back.
    void switchOff();
    void switchOn();

    const BoardGrid &grid() const { return pieces(); }

    /// What the last LED frame since switching on has lit, ascending.
    Squares lit() const;
    int ledFrameCount() const;

    QStringList logTexts() const;

private:
    void requestLink();
    void report() override;

    qsizetype m_writesAtSwitchOff = 0;
};
