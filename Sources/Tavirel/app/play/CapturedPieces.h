#pragma once

#include "chess/Grid.h"

#include <QWidget>

/// What one player has taken from the other.
struct CapturedMaterial
{
    QByteArray pieces; ///< lower-case letters, pawns first and queens last
    int lead = 0;      ///< in points; negative for the player who is behind

    static CapturedMaterial by(bool white, const BoardGrid &grid);

    /// For screen readers.
    QString description() const;

    bool operator==(const CapturedMaterial &) const = default;
};

/// The captured pieces in overlapping groups, and the lead.
class CapturedPieces : public QWidget
{
public:
    CapturedPieces();

    void setMaterial(const CapturedMaterial &material);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    /// Where the cell of each piece begins, and last the lead.
    QList<int> offsets() const;
    QString leadText() const;

    CapturedMaterial m_material;
};
