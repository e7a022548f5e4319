#pragma once

#include "ui/Text.h"

#include <QTextEdit>

/// Plain text to select and copy. Unlike a selectable label it also wraps within a word, as a FEN is one long word.
class SelectableText : public QTextEdit
{
public:
    explicit SelectableText(TextStyle style, QWidget *parent = nullptr);

    /// The same text again keeps the selection.
    void showText(const QString &text);

    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override { return {m_style.size, m_style.lineHeight()}; }
    int heightForWidth(int width) const override { return paragraphHeight(toPlainText(), m_style, width); }

private:
    TextStyle m_style;
};
