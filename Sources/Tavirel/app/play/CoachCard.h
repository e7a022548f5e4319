#pragma once

#include "session/Coach.h"
#include "ui/Card.h"

class Label;
class LichessController;
class Spinner;

/// The coach's verdict on the user's last move.
class CoachCard : public Panel
{
public:
    explicit CoachCard(LichessController &session);

private:
    void refresh();
    void showVerdict(const CoachFeedback &feedback);

    LichessController &m_session;
    std::optional<CoachFeedback> m_shown;

    Spinner *m_spinner;
    Label *m_notice;
    Label *m_move;
    Label *m_grade;
    Label *m_request;
    Label *m_evaluation;
    Label *m_separator;
    Label *m_better;
    QWidget *m_keepRow;
    QWidget *m_evaluationRow;
    QWidget *m_verdict;
};

/// The card is outlined in the colour of a poor move for as long as that move stands.
Tint coachOutline(const std::optional<CoachFeedback> &feedback);
