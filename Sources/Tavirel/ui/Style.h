/*
 * Answers Qt's requests to draw, measure and place the parts of its widgets, through a proxy that
 * hands whatever is not overridden here to the base style. Qt asks for sizes and rectangles in
 * other calls than the drawing, so a changed metric or sub-rectangle has to agree with what the
 * draw methods paint there.
 */
#pragma once

#include <QProxyStyle>

/// Gives Qt's own widgets the flat look of ours.
class Style : public QProxyStyle
{
public:
    Style();

    using QProxyStyle::polish;
    // Overriding one polish() hides the inherited overloads for the palette and the application;
    // the using-declaration above keeps them callable on a Style.
    void polish(QWidget *widget) override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override;

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
                           const QWidget *widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *result) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override;
};
