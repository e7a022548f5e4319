/*
 * The last stage of a course: choosing an opponent and starting a full game. The choice lives in a
 * stored setting, and opponent() turns its key back into an engine, both for the check on the
 * engine and for the start. One observer on the session, its engines and the settings keeps the
 * messages and the start button up to date.
 */
#include "board/Prefs.h"
#include "courses/views/CourseStages.h"
#include "courses/views/CourseWidgets.h"
#include "platform/Tr.h"
#include "session/LichessController.h"
#include "ui/Choice.h"
#include "ui/ComingBack.h"

namespace {

constexpr LocalEngine defaultOpponent = LocalEngine::maiaRelaxed(1);

Options<QString> opponents()
{
    Options<QString> options;
    for (const LocalEngine &engine : LocalEngine::maiaOptions())
        options.append({engine.key(), engine.label()});
    return options;
}

} // namespace

ApplyStage::ApplyStage(const CourseContext &context, const Course &course)
    : m_engineKey(context.prefs.textProperty(&m_settings, "courseEngine", defaultOpponent.key()))
{
    // The trainer is stopped before the session starts its game. The lambda outlives the
    // constructor's arguments, so it holds its own copy of the course, and a copy of the context
    // whose references still lead to the same objects.
    Button *start = button(Tr::tr("Partie starten"), Symbol::playFilled, [this, context, course] {
        context.trainer.stop();
        context.session.startCourseGame(course, opponent());
    });
    Label *missing = paragraph(Symbol::warning, {}, Text::callout, Colour::orange);
    const QString side = course.isForWhite() ? Tr::tr("Weiß") : Tr::tr("Schwarz");

    setLayout(stageColumn(Tr::tr("Spiel eine ganze Partie. Der Gegner hält sich zunächst an die Kursvarianten. "
                                 "Weichst du ab, sagt dir die App, was im Kurs folgt. "
                                 "Danach spielt der Gegner frei, und der Coach hilft dir wie im freien Training.")));
    layout()->addWidget(
        new Card(Tr::tr("Gegner"),
                 {
                     picker(Tr::tr("Gegner"), m_engineKey, opponents()),
                     missing,
                     footnote(Tr::tr("Du spielst %1. Die Partie erscheint danach unter „Meine Partien“.").arg(side)),
                     start->prominent()->large()->fillingWidth(),
                 }));

    // A game that cannot start never brings up the game screen, where the reason would otherwise be told.
    Label *error = paragraph(Symbol::crossOctagonFilled, {}, Text::callout, Colour::red);
    layout()->addWidget(error);

    // Looks for the engines again when the user comes back, as one may have been installed
    // meanwhile; during a game they are left alone.
    onComingBack(this, [&session = context.session] {
        if (!session.isInGame())
            session.engines.look();
    });
    // The settings are observed too, because another choice of opponent changes which engine may
    // be missing.
    observe(this, {&context.session, &context.session.engines, &m_settings},
            [this, start, missing, error, &session = context.session] {
                const std::optional<QString> failure = session.lastError();
                error->setOutsideText(failure.value_or(QString()));
                setShown(error, failure.has_value());
                const std::optional<QString> why = session.engines.missing(opponent());
                missing->setTextOrHide(why);
                // Starting needs both an idle session and an engine that is there.
                start->setEnabled(session.phase() == GamePhase::idle && !why);
            });
}

LocalEngine ApplyStage::opponent() const
{
    // A stored key that no longer names an engine falls back to the default opponent.
    return LocalEngine::fromKey(m_engineKey()).value_or(defaultOpponent);
}
