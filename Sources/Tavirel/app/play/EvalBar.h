#pragma once

#include <QVariantAnimation>
#include <QWidget>

/// White's share of the winning chances as the light part of a bar, which grows from White's side of the board.
class EvalBar : public QWidget
{
public:
    EvalBar();

    void setEvaluation(double whiteShare, const QString &label);
    void setFlipped(bool flipped);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    /// The height of the light part and the place of the label, each from 0 (Black's) to 1 (White's).
    QPointF shown() const;

    double m_whiteShare = 0.5;
    QString m_label;
    bool m_flipped = false;
    QVariantAnimation m_movement;
};
