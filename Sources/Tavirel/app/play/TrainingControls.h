#pragma once

#include <QWidget>

class LichessController;

/// From which grade on the coach asks for another try, as a labelled row.
class RetryThresholdPicker : public QWidget
{
public:
    explicit RetryThresholdPicker(LichessController &session);
};

/// The card with the switches for coach, retries, hints and evaluation bar.
QWidget *coachSettings(LichessController &session);

/// The card that explains what lifting and taking back pieces does in a training game.
QWidget *gestureGuide();
