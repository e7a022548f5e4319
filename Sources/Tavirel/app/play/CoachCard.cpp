/*
 * Shows what the coach says about a move, or a notice while there is no verdict. Each change in
 * the session runs refresh(), which compares the feedback with the one last shown. The verdict,
 * the outline and the fade follow only a real difference, while the spinner and the notice are
 * brought up to date every time. Choices go back through the session, whose next change updates
 * the card.
 */
#include "app/play/CoachCard.h"

#include "platform/Tr.h"
#include "session/LichessController.h"
#include "ui/Button.h"
#include "ui/GradeScheme.h"
#include "ui/Indicators.h"
#include "ui/Label.h"

namespace {

constexpr int spacing = 8;
constexpr int changeMilliseconds = 250;
constexpr TextStyle moveStyle = TextStyle{26}.bold();

QWidget *keepRow(LichessController &session)
{
    // The button holds a reference to the session, which therefore has to outlive the card.
    return box(row({grow(footnote(Tr::tr("Behalten: die gezogene Figur kurz anheben."))),
                    button(Tr::tr("Zug behalten"), [&session] { session.keepMove(); })->small()}));
}

QString noticeText(bool enabled, bool setAside)
{
    if (!enabled)
        return Tr::tr("Der Coach ist ausgeschaltet.");
    if (setAside)
        return Tr::tr(
            "Der Coach antwortet nicht und setzt bis zur nächsten Partie aus – es geht ohne Bewertung weiter.");
    return Tr::tr("Mach deinen Zug – der Coach bewertet ihn.");
}

} // namespace

CoachCard::CoachCard(LichessController &session)
    : Panel(Card::cornerRadius)
    , m_session(session)
    , m_spinner(new Spinner(14))
    , m_notice(paragraph({}, Text::callout, Colour::secondary))
    , m_move(new Label({}, moveStyle))
    , m_grade(new Label({}, Text::headline))
    , m_request(paragraph())
    , m_evaluation(new Label({}, Text::callout, Colour::secondary))
    , m_separator(new Label("·", Text::callout, Colour::secondary))
    , m_better(new Label({}, Text::callout.semibold()))
    , m_keepRow(keepRow(session))
    , m_evaluationRow(box(row(6, {m_evaluation, m_separator, m_better, stretch()})))
    , m_verdict(box(column(spacing, {row(10, {m_move, m_grade, stretch()}), m_request, m_keepRow, m_evaluationRow})))
{
    m_move->setMinimumScale(0.6);
    m_grade->setRigid();
    // Labels centre their capitals, so this puts the grade on the baseline of the move.
    m_grade->setContentsMargins(0, QFontMetrics(m_move->font()).capHeight() - QFontMetrics(m_grade->font()).capHeight(),
                                0, 0);

    auto *heading =
        new Label(Symbol::graduationCapFilled, Tr::tr("Coach"), Text::caption.semibold(), Colour::secondary);
    setLayout(padded(Card::padding, column(spacing, {row({heading, stretch(), m_spinner}), m_notice, m_verdict})));
    observe(this, {&session}, [this] { refresh(); });
}

void CoachCard::refresh()
{
    const bool enabled = m_session.settings.coachEnabled();
    // Switching the coach off counts as having no feedback, so a verdict still on show gives way
    // to the notice.
    const std::optional<CoachFeedback> feedback = enabled ? m_session.coach().feedback : std::nullopt;

    const bool setAside = enabled && m_session.coach().setAside;
    // Stores the new feedback and compares the old one in the same step. m_shown starts out empty,
    // so a first refresh without feedback is no change and fades nothing in.
    const bool changed = std::exchange(m_shown, feedback) != feedback;
    // The verdict is filled in before it shows, so that the card takes its new size in one step.
    if (changed && feedback)
        showVerdict(*feedback);
    m_spinner->setVisible(m_session.coach().busy);
    m_notice->setText(noticeText(enabled, setAside));
    // Notice and verdict can show together: when the coach is set aside, its last verdict may
    // still stand.
    m_notice->setVisible(!feedback || setAside);
    m_verdict->setVisible(feedback.has_value());
    // The session also reports changes that have nothing to do with the verdict; without this
    // return each of them would start the fade again.
    if (!changed)
        return;

    setOutline(coachOutline(feedback), 1.5);
    fadeIn(feedback ? m_verdict : m_notice, changeMilliseconds);
}

void CoachCard::showVerdict(const CoachFeedback &feedback)
{
    const GradeLook look = lookOf(feedback.grade);
    m_move->setText(feedback.moveText + look.mark);
    m_grade->setText(label(feedback.grade));
    m_grade->setSymbol(look.symbol);
    m_grade->setTint(look.colour);

    // Two stages of one retry: first the move still stands on the board and may be kept, then it
    // has been taken back and there is nothing left to keep. The evaluation row stays hidden in
    // both, as it would name the better move the user is asked to find.
    const bool retrying = feedback.awaitingRetry || feedback.tookBack;
    m_request->setText(feedback.awaitingRetry ? Tr::tr("Nimm den Zug auf dem Brett zurück und versuche es nochmal.")
                                              : Tr::tr("Zurückgenommen – finde einen besseren Zug."));
    m_request->setVisible(retrying);
    m_keepRow->setVisible(feedback.awaitingRetry);

    m_evaluation->setText(Tr::tr("Bewertung %1").arg(feedback.evalText));
    // Without a better move the text ends after the colon, which is why label and separator are
    // hidden in that case.
    m_better->setText(Tr::tr("Besser: %1").arg(feedback.better.value_or(QString())));
    m_separator->setVisible(feedback.better.has_value());
    m_better->setVisible(feedback.better.has_value());
    m_evaluationRow->setVisible(!retrying);
}

Tint coachOutline(const std::optional<CoachFeedback> &feedback)
{
    // Relies on MoveGrade being ordered from good to bad. A move that was taken back no longer
    // stands, so it loses its outline whatever its grade.
    if (!feedback || feedback->grade < MoveGrade::inaccuracy || feedback->tookBack)
        return Colour::clear;
    return {lookOf(feedback->grade).colour, 0.7};
}
