/*
 * Fills the cards that describe a replayed game: how it ended, the move at one ply, and the user's
 * mistakes. The constructors lay out the widgets and the setters refill them, hiding what the
 * record has no data for. The mistake rows are the exception: they are built anew for each replay.
 * Their clicks leave as signals that carry the ply, so moving the board or starting a practice is
 * up to the receiver.
 */
#include "history/views/ReplayCards.h"

#include "history/views/FigureView.h"
#include "history/views/OutcomeBadge.h"
#include "history/views/RecordTexts.h"
#include "platform/Desktop.h"
#include "platform/Tr.h"
#include "ui/Button.h"
#include "ui/GradeScheme.h"
#include "ui/Page.h"
#include "ui/Text.h"

#include <QScrollBar>

namespace {

constexpr int gradeSymbolSize = 15;

/// Under the figure, `caption` names whose accuracy it is; in a narrow column the name alone does.
void showAccuracy(FigureView &figure, const QString &caption, std::optional<double> accuracy, const QString &name = {})
{
    figure.value->setText(percentText(accuracy));
    figure.caption->setText(caption);
    // The user's own figure passes no name and gets an empty list; the opponent's gets one shorter
    // form, the bare name.
    figure.caption->setShorterForms(name.isEmpty() ? QStringList() : QStringList{name});
}

/// Asks for just the height of its content, but makes do with less.
class ShrinkingColumn : public ScrollColumn
{
public:
    explicit ShrinkingColumn(QLayout *content) : ScrollColumn(content)
    {
        // A scroll bar's maximum is 0 when all content fits, so the gap opens only when there is
        // something to scroll: a range of 0 to 40 leaves 6 pixels on the right, 0 to 0 none.
        connect(verticalScrollBar(), &QScrollBar::rangeChanged, this,
                [this](int, int end) { setViewportMargins(0, 0, end > 0 ? roomBeforeBar : 0, 0); });
    }

    QSize sizeHint() const override { return widget()->sizeHint(); }
    // Rows 200 pixels high may be squeezed down to 72, while rows 40 high keep their 40, so a
    // short list is not padded.
    QSize minimumSizeHint() const override { return {0, std::min(sizeHint().height(), smallestHeight)}; }

protected:
    // The size hints depend on the content, and an outer layout remembers them. Without this
    // notice the column would keep the height it had for an earlier set of rows.
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return ScrollColumn::event(event);
    }

private:
    static constexpr int smallestHeight = 72;
    static constexpr int roomBeforeBar = 6;
};

} // namespace

ReplaySummary::ReplaySummary(Desktop &desktop)
    : m_badge(new OutcomeBadge)
    , m_title(paragraph({}, Text::headline))
    , m_subtitle(footnote())
    , m_lichessButton(symbolButton(Symbol::compass, Tr::tr("Partie auf Lichess öffnen"),
                                   [this, &desktop] { desktop.open(m_lichessURL); }))
    , m_myAccuracy(new FigureView(1))
    , m_opponentsAccuracy(new FigureView(1))
    , m_accuracies(box(row(16, {m_myAccuracy, grow(m_opponentsAccuracy)})))
    , m_aids(footnote())
{
    setHelp(m_accuracies, Tr::tr("Genauigkeit wie bei Lichess: 100 % heißt, jeder Zug hielt die Gewinnchance"));
    add({
        row(10, {m_badge, grow(column(2, {m_title, m_subtitle})), m_lichessButton->borderless()}),
        m_accuracies,
        m_aids,
    });
}

void ReplaySummary::setRecord(const GameRecord &record)
{
    m_badge->setOutcome(record.outcome());
    m_title->setText(label(record.outcome()) + withNames(QStringLiteral(" – %1"), record.opponent));
    m_subtitle->setText(record.kindLabel() + " · " + dateText(record.date));
    // The button's handler reads this field at the time of the click, so replacing the address is
    // enough. An empty one marks a game that has none and hides the button.
    m_lichessURL = record.lichessURL().value_or(QUrl());
    m_lichessButton->setVisible(!m_lichessURL.isEmpty());

    m_accuracies->setVisible(record.hasCompleteEvals());
    // The argument picks the colour: if the user had Black, `myWhite` is false, so this asks for
    // Black's accuracy and the negation below for White's.
    showAccuracy(*m_myAccuracy, Tr::tr("Deine Genauigkeit"), record.accuracy(record.myWhite));
    showAccuracy(*m_opponentsAccuracy, withNames(Tr::tr("Genauigkeit %1"), record.opponent),
                 record.accuracy(!record.myWhite), shownName(record.opponent));

    m_aids->setText(aidsText(record));
    // Visibility is read back from the label, so the text must be set first.
    m_aids->setVisible(!m_aids->text().isEmpty());
}

ReplayMoveCard::ReplayMoveCard()
    : m_symbol(new SymbolView(Symbol::circle, Colour::clear, gradeSymbolSize))
    , m_move(new Label({}, Text::headline))
    , m_grade(new Label)
    , m_better(paragraph())
    , m_evaluation(new Label({}, Text::caption, Colour::secondary))
{
    add({row(6, {m_symbol, m_move, m_grade, stretch()}), m_better, m_evaluation});
}

void ReplayMoveCard::setMove(const GameReplay &replay, int ply)
{
    m_move->setText(ply == 0 ? Tr::tr("Ausgangsstellung") : replay.moveText(ply));

    const auto grade = replay.record().grade(ply);
    m_symbol->setVisible(grade.has_value());
    m_grade->setVisible(grade.has_value());
    // Without a grade the widgets keep their old contents, which is harmless only because they
    // were hidden just above.
    if (grade) {
        const GradeLook look = lookOf(*grade);
        m_symbol->setSymbol(look.symbol, look.colour);
        m_grade->setText(label(*grade));
        m_grade->setTint(look.colour);
    }

    const auto better = replay.betterMove(ply);
    m_better->setVisible(better.has_value());
    if (better)
        m_better->setText(Tr::tr("Besser war %1 (grüner Pfeil).").arg(better->san()));

    const auto eval = replay.record().evalAt(ply);
    m_evaluation->setText(eval ? Tr::tr("Bewertung: %1").arg(eval->label) : Tr::tr("Noch nicht bewertet"));
}

ReplayMistakes::ReplayMistakes() : Card(Tr::tr("Deine Fehler")), m_rows(column(8, {}))
{
    add({grow(new ShrinkingColumn(m_rows))});
}

void ReplayMistakes::setReplay(const GameReplay &replay)
{
    clearLayout(m_rows);
    // These pointers belong to the rows just cleared. They must go at the same time, or
    // setPracticeEnabled() would reach for buttons of rows that are gone.
    m_practiceButtons.clear();
    const QList<int> mistakes = replay.record().mistakes();
    for (const int ply : mistakes)
        m_rows->addLayout(rowFor(replay, ply));
    setVisible(!mistakes.isEmpty());
}

void ReplayMistakes::setPracticeEnabled(bool enabled)
{
    // The setting is remembered as well as applied, because setReplay() makes new buttons later
    // and rowFor() gives them this state.
    m_isPracticeEnabled = enabled;
    for (Button *practise : std::as_const(m_practiceButtons))
        practise->setEnabled(enabled);
}

QLayout *ReplayMistakes::rowFor(const GameReplay &replay, int ply)
{
    // The fallback decides only the symbol and its colour, should a listed ply carry no grade.
    const GradeLook look = lookOf(replay.record().grade(ply).value_or(MoveGrade::mistake));
    Button *jump = button(replay.moveText(ply), [this, ply] { emit jumpRequested(ply); })
                       ->link()
                       ->withHelp(Tr::tr("Zu diesem Zug springen"));
    Button *practise =
        button(Tr::tr("Nachspielen"), [this, ply] { emit practiceRequested(ply); })
            ->small()
            ->withHelp(Tr::tr("Stellung vor diesem Zug am Brett aufbauen und den Zug noch einmal selbst finden"));
    practise->setEnabled(m_isPracticeEnabled);
    m_practiceButtons << practise;
    return row({new SymbolView(look.symbol, look.colour, gradeSymbolSize), jump, stretch(), practise});
}
