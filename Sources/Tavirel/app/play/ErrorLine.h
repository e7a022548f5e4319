#pragma once

#include <QWidget>

#include <functional>

class LichessController;

/// The session's last error, which can be selected and copied. It may quote a whole page from a server, so beyond a
/// few lines it scrolls rather than push the game off the screen.
class ErrorLine : public QWidget
{
public:
    /// `isShownElsewhere` tells when another line, closer to what failed, shows the error instead.
    explicit ErrorLine(
        LichessController &session, std::function<bool()> isShownElsewhere = [] { return false; });
};
