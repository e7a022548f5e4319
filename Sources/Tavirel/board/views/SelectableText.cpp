/*
 * A read-only text field without a scroll bar, whose height follows from its text and width.
 */
#include "board/views/SelectableText.h"

#include "ui/Layout.h"
#include "ui/Page.h"

SelectableText::SelectableText(TextStyle style, QWidget *parent) : QTextEdit(parent), m_style(style)
{
    setReadOnly(true);
    setFocusPolicy(Qt::ClickFocus);
    setFont(style.font());
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // heightForWidth() measures at the full width, which a margin would narrow.
    document()->setDocumentMargin(0);
    makeTransparent(this);

    useHeightForWidth(this);
}

void SelectableText::showText(const QString &text)
{
    if (text == toPlainText())
        return;
    setPlainText(text);

    QTextBlockFormat likeAParagraph;
    likeAParagraph.setLineHeight(m_style.lineHeight(), QTextBlockFormat::FixedHeight);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(likeAParagraph);
    // Another text may wrap to another height, so the layout must ask again.
    updateGeometry();
}
