#pragma once

#include <QWidget>

class BoardManager;
class Desktop;

/// The developer log, which follows its newest entry. The text of the current row can be selected.
class LogView : public QWidget
{
public:
    LogView(BoardManager &board, Desktop &desktop);
};
