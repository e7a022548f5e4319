#pragma once

#include <QProxyStyle>

/// Gives Qt's own widgets the flat look of ours.
class Style : public QProxyStyle
{
public:
    Style();
};
