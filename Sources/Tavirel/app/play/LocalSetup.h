#pragma once

#include "chess/LocalEngine.h"

#include <QWidget>

class Label;
class LichessController;
class Picker;
class Segmented;
class StartButton;

/// Sets up a game against an engine on this computer: with the coach's help in training, otherwise with a clock.
class LocalSetup : public QWidget
{
public:
    LocalSetup(LichessController &session, bool training);

private:
    void refresh();
    void chooseFamily(bool maia);
    QList<LocalEngine> strengths() const;

    LichessController &m_session;
    Segmented *m_family;
    Picker *m_strength;
    Label *m_explanation;
    Label *m_standIn;
    Label *m_missing;
    StartButton *m_start;
};
