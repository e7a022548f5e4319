#include "app/play/LoginView.h"

#include "online/LichessClient.h"
#include "platform/Desktop.h"
#include "platform/Servers.h"
#include "platform/Tr.h"
#include "session/LichessController.h"
#include "ui/Button.h"
#include "ui/Card.h"
#include "ui/Indicators.h"
#include "ui/Label.h"
#include "ui/Layout.h"

#include <QLineEdit>

LoginView::LoginView(LichessController &session, Desktop &desktop)
{
    auto *token = new QLineEdit;
    token->setEchoMode(QLineEdit::Password);
    token->setPlaceholderText("lip_…");
    token->setAccessibleName(Tr::tr("API-Token"));

    const auto logIn = [&session, token] { session.connectAccount(token->text(), true); };
    Button *submit = button(Tr::tr("Verbinden"), logIn);
    submit->setEnabled(false);
    connect(token, &QLineEdit::returnPressed, this, logIn);
    connect(token, &QLineEdit::textChanged, submit,
            [submit](const QString &text) { submit->setEnabled(!text.isEmpty()); });

    // The view comes back after logging out, and the token must not still be in it then.
    observe(this, {&session}, [&session, token] {
        if (session.hasToken())
            token->setText({});
    });

    const QString host = Servers::lichess().host();

    // A server that takes the request and never answers would otherwise leave the form looking untouched.
    Label *status = paragraph({}, Text::body);
    auto *waiting = new Notice(
        row({new Spinner, grow(status), button(Tr::tr("Abbrechen"), [&session] { session.cancelLogin(); })}));
    observe(waiting, {&session}, [&session, status, waiting, host] {
        const std::optional<int> hold = session.lichessHold();
        status->setText(hold ? Tr::tr("Anmeldung in %1 s – Lichess bittet um eine Pause").arg(QString::number(*hold))
                             : Tr::tr("Anmeldung bei %1 …").arg(host));
        setShown(waiting, session.isLoggingIn());
    });
    const auto openTokenPage = [&desktop] { desktop.open(LichessClient::tokenURL()); };
    const LayoutItems steps{
        paragraph(Tr::tr("1. Persönliches API-Token auf %1 erstellen (Rechte „board:play“ und „challenge:write“ sind "
                         "vorausgewählt).")
                      .arg(host)),
        button(Tr::tr("Token auf %1 erstellen …").arg(host), openTokenPage),
        paragraph(Tr::tr("2. Token hier einfügen. Es wird im Schlüsselbund des Systems gespeichert.")),
        row({token, submit}),
        waiting,
    };
    setLayout(column(8, steps));
}
