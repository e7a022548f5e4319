#include "app/play/ErrorLine.h"

#include "platform/Tr.h"
#include "session/LichessController.h"
#include "ui/Page.h"
#include "ui/Text.h"

#include <QAbstractTextDocumentLayout>
#include <QTextEdit>
#include <QtMath>

namespace {

constexpr TextStyle errorStyle = Text::callout;
constexpr int mostLinesShown = 5;

/// A label would not break a word that is longer than the line, such as an address.
class ErrorText : public QTextEdit
{
public:
    ErrorText()
    {
        setAccessibleName(Tr::tr("Fehlermeldung"));
        setReadOnly(true);
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        setFont(errorStyle.font());
        document()->setDocumentMargin(0);
        makeTransparent(this);
        connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
                [this](QSizeF size) {
                    setFixedHeight(std::min(qCeil(size.height()), mostLinesShown * fontMetrics().lineSpacing()));
                });
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        setInk(this, QPalette::Text, colour(Colour::red));
        QTextEdit::paintEvent(event);
    }
};

} // namespace

ErrorLine::ErrorLine(LichessController &session, std::function<bool()> isShownElsewhere)
{
    auto *text = new ErrorText;
    // Given more room than it needs, the line keeps to the top of it.
    setLayout(row(7, {aligned(new SymbolView(Symbol::crossOctagonFilled, Colour::red, 14), Qt::AlignTop),
                      aligned(text, Qt::AlignTop)}));

    observe(this, {&session}, [this, text, &session, isShownElsewhere = std::move(isShownElsewhere)] {
        // Setting the same text again would drop the user's selection.
        const QString error = shownMessage(session.lastError().value_or(QString())).simplified();
        if (text->toPlainText() != error)
            text->setPlainText(error);
        setShown(this, session.lastError().has_value() && !isShownElsewhere());
    });
}
