#pragma once

#include <QWidget>

class ChessComBridge;

/// Covers `window` with the chess.com page while the user is to log in, and is hidden otherwise. Making one opens the
/// bridge's page, which goes on running when the layer is gone.
class ChessComLayer : public QWidget
{
public:
    ChessComLayer(ChessComBridge &bridge, QWidget *window);
    ~ChessComLayer() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent *) override { holdPage(true); }
    void hideEvent(QHideEvent *) override { holdPage(false); }
    void paintEvent(QPaintEvent *) override;

private:
    void refresh();
    void holdPage(bool hold);

    ChessComBridge &m_bridge;
    QWidget *m_close;
    QWidget *m_pageHost;
    bool m_holdsPage = false;
};
