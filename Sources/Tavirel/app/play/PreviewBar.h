#pragma once

#include <QWidget>

class Button;
class Label;
class LichessController;

/// Floats over the board while it shows an earlier position: steps through the game, and leads back to it.
class PreviewBar : public QWidget
{
public:
    explicit PreviewBar(LichessController &session);

    /// Shows where in the game `ply` is.
    void setPly(const QStringList &sanMoves, int ply);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Button *m_back;
    Label *m_position;
};
