/*
 * Builds the tab for the Lichess account. It shows either the account row or the login view,
 * depending on whether the session has a token, and below them an error row while the session
 * holds an error.
 */
#include "app/play/LoginView.h"
#include "app/settings/Form.h"
#include "app/settings/SettingsTabs.h"
#include "platform/Tr.h"
#include "session/LichessController.h"
#include "ui/Button.h"
#include "ui/Label.h"

QWidget *lichessSettings(LichessController &session, Desktop &desktop)
{
    auto *name = new Label({}, Text::body, Colour::secondary);
    QWidget *account = box(formRow(Tr::tr("Angemeldet als"),
                                   {name, button(Tr::tr("Abmelden"), [&session] { session.logout(); })->small()}));
    auto *login = new LoginView(session, desktop);
    login->setContentsMargins(0, 8, 0, 8);
    Label *error = paragraph({}, Text::body, Colour::red);
    error->setContentsMargins(0, 6, 0, 6);
    QWidget *errorRow = box(formSection({}, {error}));

    QWidget *tab = box(form({formSection(Tr::tr("Konto"), {column(0, {account, login})}), errorRow}));
    // The lambda copies the widget pointers, which are locals of this function, but refers to the
    // session, which therefore has to outlive the tab.
    observe(tab, {&session}, [=, &session] {
        account->setVisible(session.hasToken());
        login->setVisible(!session.hasToken());
        name->setOutsideText(session.username().value_or("?"));
        errorRow->setVisible(session.lastError().has_value());
        error->setOutsideText(session.lastError().value_or(""));
    });
    return tab;
}
