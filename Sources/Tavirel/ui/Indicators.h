#pragma once

#include <QBasicTimer>
#include <QProgressBar>

/// One frame of the spinner, for delegates. It moves on by itself every `Spinner::frameMilliseconds`.
void paintSpinner(QPainter &painter, const QRectF &rect);

/// Shows that something is under way. It runs only while it is visible.
class Spinner : public QWidget
{
public:
    static constexpr int frameMilliseconds = 80;

    explicit Spinner(int size = 16);

protected:
    void showEvent(QShowEvent *) override;
    void hideEvent(QHideEvent *) override;
    void timerEvent(QTimerEvent *) override;
    void paintEvent(QPaintEvent *) override;

private:
    QBasicTimer m_frames;
};

class ProgressBar : public QProgressBar
{
public:
    explicit ProgressBar(const QString &name = {});

    /// A total of 0 gives an empty bar.
    void setProgress(int done, int total);

protected:
    void paintEvent(QPaintEvent *) override;
};

/// A hairline that runs in the given direction.
class Divider : public QWidget
{
public:
    explicit Divider(Qt::Orientation orientation = Qt::Horizontal);

protected:
    void paintEvent(QPaintEvent *) override;
};

/// The white or black dot that stands for a player's colour.
class SideDot : public QWidget
{
public:
    SideDot(int size, bool white);

    void setWhite(bool white);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    bool m_white;
};

/// Where easing in starts: the content stays legible from the first frame, as the player may be waiting for it.
constexpr qreal fadeInStartOpacity = 0.35;

/// Eases a visible widget in again, to show that its content has changed. Where only labels draw in it, each of them
/// eases itself in; anything else is drawn offscreen with the whole in every frame.
void fadeIn(QWidget *widget, int milliseconds);

/// Draws a widget and its children translucent; 1 takes that back.
void setOpacity(QWidget *widget, qreal opacity);
