#pragma once

#include "history/views/GameReplay.h"
#include "ui/Card.h"

class Button;
class Desktop;
class FigureView;
class Label;
class OutcomeBadge;
class SymbolView;

/// How the game ended, against whom and when, how accurately both played, and with what help.
class ReplaySummary : public Card
{
public:
    explicit ReplaySummary(Desktop &desktop);

    void setRecord(const GameRecord &record);

private:
    OutcomeBadge *m_badge;
    Label *m_title;
    Label *m_subtitle;
    Button *m_lichessButton;
    FigureView *m_myAccuracy;
    FigureView *m_opponentsAccuracy;
    QWidget *m_accuracies;
    Label *m_aids;
    QUrl m_lichessURL;
};

/// The move on the board with its grade, the better move, and the evaluation.
class ReplayMoveCard : public Card
{
public:
    ReplayMoveCard();

    void setMove(const GameReplay &replay, int ply);

private:
    SymbolView *m_symbol;
    Label *m_move;
    Label *m_grade;
    Label *m_better;
    Label *m_evaluation;
};

/// The user's mistakes and blunders, each to look at or to try again. It hides itself when there are none, and scrolls
/// when there are more than fit.
class ReplayMistakes : public Card
{
    Q_OBJECT

public:
    ReplayMistakes();

    void setReplay(const GameReplay &replay);
    void setPracticeEnabled(bool enabled);

signals:
    void jumpRequested(int ply);
    void practiceRequested(int ply);

private:
    QLayout *rowFor(const GameReplay &replay, int ply);

    QBoxLayout *m_rows;
    QList<Button *> m_practiceButtons;
    bool m_isPracticeEnabled = true;
};
