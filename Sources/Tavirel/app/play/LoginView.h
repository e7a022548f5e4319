#pragma once

#include <QWidget>

class Desktop;
class LichessController;

/// Leads to the Lichess page that creates a token, and takes the token.
class LoginView : public QWidget
{
public:
    LoginView(LichessController &session, Desktop &desktop);
};
