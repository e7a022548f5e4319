/*
 * One observer fills both labels from the session. The course title decides whether the card is
 * visible at all, while the note can be absent on its own.
 */
#include "courses/views/CourseGameCard.h"

#include "session/LichessController.h"
#include "ui/Label.h"

CourseGameCard::CourseGameCard(const LichessController &session) : Notice(column(6, {}))
{
    auto *title = new Label(Symbol::bookFilled, {}, Text::caption.semibold(), Colour::secondary);
    Label *note = paragraph();
    layout()->addWidget(title);
    layout()->addWidget(note);

    observe(this, {&session}, [this, title, note, &session] {
        setShown(this, session.courseTitle().has_value());
        title->setText(session.courseTitle().value_or(QString()));
        note->setTextOrHide(session.courseNote());
    });
}
