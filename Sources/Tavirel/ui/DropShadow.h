#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <future>

/// The shadow of a rounded widget. It lies under that widget as its sibling and follows it for life, so the widget
/// keeps its exact size; its parent needs margins for the shadow to show. `new DropShadow(this, {...})` is all it
/// takes.
class DropShadow : public QWidget
{
public:
    struct Look
    {
        int cornerRadius;
        int blur;
        qreal opacity;
        int drop = 0;
        bool opaqueCaster = false; ///< nothing shows through it, so what lies behind need not be painted
    };

    DropShadow(QWidget *caster, Look look);

protected:
    bool eventFilter(QObject *, QEvent *event) override;
    void paintEvent(QPaintEvent *) override;

private:
    void follow();

    QPointer<QWidget> m_caster;
    Look m_look;
    QPixmap m_corners;
    std::shared_future<QImage> m_drawnCorners; ///< at their full size, drawn on another thread as the window is made
    QWidget *m_core;                           ///< the part that the caster surely covers
};
