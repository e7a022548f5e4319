#pragma once

#include "board/BoardManager.h"
#include "platform/Tr.h"

#include <functional>

/// The session's entries in the developer log, each filed under the platform of that moment.
class SessionLog
{
public:
    SessionLog(BoardManager &board, std::function<QString()> source) : m_board(board), m_source(std::move(source)) {}

    void info(const QString &text) const { m_board.addLog(LogEntry::Kind::info, m_source(), text); }
    void error(const QString &text) const { m_board.addLog(LogEntry::Kind::error, m_source(), text); }

    static QString colour(bool white) { return white ? Tr::tr("Weiß") : Tr::tr("Schwarz"); }

private:
    BoardManager &m_board;
    std::function<QString()> m_source;
};
