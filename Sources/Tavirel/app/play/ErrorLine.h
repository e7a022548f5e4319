#pragma once

#include <QWidget>

class LichessController;

/// The session's last error, which can be selected and copied. It may quote a whole page from a server, so beyond a
/// few lines it scrolls rather than push the game off the screen.
class ErrorLine : public QWidget
{
public:
    explicit ErrorLine(LichessController &session);
};
