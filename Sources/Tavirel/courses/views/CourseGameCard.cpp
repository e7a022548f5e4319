#include "courses/views/CourseGameCard.h"

#include "session/LichessController.h"
#include "ui/Label.h"

CourseGameCard::CourseGameCard(const LichessController &session) : Panel(12)
{
    auto *title = new Label(Symbol::bookFilled, {}, Text::caption.semibold(), Colour::secondary);
    Label *note = paragraph();
    setLayout(padded(12, column(6, {title, note})));

    shownWhile(
        session, [&session] { return session.courseTitle().has_value(); }, this);
    observe(this, {&session}, [title, note, &session] {
        title->setText(session.courseTitle().value_or(QString()));
        note->setText(session.courseNote().value_or(QString()));
        note->setVisible(session.courseNote().has_value());
    });
}
