#pragma once

#include "app/Popover.h"

class BoardManager;
class Button;
class Label;
class QBoxLayout;
class QScrollArea;

/// Lists the boards in reach and connects the chosen one. It scans for as long as it is shown.
class BoardPickerView : public Popover
{
public:
    BoardPickerView(BoardManager &board, QWidget *anchor);
    ~BoardPickerView() override;

protected:
    void showEvent(QShowEvent *) override;
    void hideEvent(QHideEvent *) override;

private:
    struct Row
    {
        QWidget *widget;
        Label *name;
        Label *signal;
        Button *connect;
    };

    void refresh();
    void addRow();
    void connectBoard(qsizetype index);

    BoardManager &m_board;
    QWidget *m_spinner;
    Label *m_hint;
    QBoxLayout *m_list;
    QScrollArea *m_scroller;
    /// Reused rather than rebuilt, so that a discovery does not pull a button from under the pointer.
    QList<Row> m_rows;
};
