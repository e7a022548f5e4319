#pragma once

#include <QImage>
#include <QList>
#include <QRect>

class QWidget;

/// How well the texts of a window stand out from what lies behind them, measured on the pixels it draws.
namespace Legibility {

/// One text as it was drawn.
struct Place
{
    QString text;
    QRect rect; ///< in the window's pixels
    bool large = false;
};

struct Finding
{
    QString text;
    QRect rect;
    double ratio = 0;
    double needed = 0;
};

/// Where the window and its children draw their texts. What is clipped away, or not enabled, is left out.
QList<Place> textsOf(QWidget *window);

/// Each text against the colour that most of its rectangle has: the ink is the pixel that stands out most.
QList<Finding> measure(const QImage &picture, const QList<Place> &places);

/// Each chosen segment of a segmented control against its track: the pixel of its edge that stands out most from the
/// colour around it. It needs 3:1, as any part of a control that tells its state.
QList<Finding> measureSegments(const QImage &picture, QWidget *window);

/// The ratio of relative luminances, 1 to 21.
double contrast(QRgb one, QRgb other);

} // namespace Legibility
