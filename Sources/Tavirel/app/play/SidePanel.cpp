#include "app/play/SidePanel.h"

#include "app/play/ErrorLine.h"
#include "app/play/GamePanel.h"
#include "app/play/GameTexts.h"
#include "app/play/LichessSetup.h"
#include "app/play/LocalSetup.h"
#include "app/play/LoginView.h"
#include "online/views/ChessComView.h"
#include "platform/Tr.h"
#include "session/LichessController.h"
#include "ui/Card.h"
#include "ui/Label.h"
#include "ui/Page.h"

namespace {

constexpr int spacing = 12;

LayoutItems setupOf(AppSection section, LichessController &session, Desktop &desktop)
{
    if (section == AppSection::chesscom)
        return {new ChessComSetup(session)};
    if (section != AppSection::lichess)
        return {new LocalSetup(session, section == AppSection::training)};

    const auto isLoggedIn = [&session] { return session.hasToken(); };
    // A failed login is told right under the token that was refused.
    auto *login = box(column(
        spacing, {new Card(Tr::tr("Lichess verbinden"), {new LoginView(session, desktop)}), new ErrorLine(session)}));
    return {shownWhile(session, isLoggedIn, new LichessSetup(session)),
            shownWhile(session, std::not_fn(isLoggedIn), login)};
}

QWidget *setupView(AppSection section, LichessController &session, Desktop &desktop)
{
    QLayout *header = column(4, {new Label(sectionTitle(section), Text::title.bold()),
                                 paragraph(sectionSummary(section), Text::callout, Colour::secondary)});
    const LayoutItems items = LayoutItems{padded({4, 0, 4, 0}, header)} + setupOf(section, session, desktop);
    return new ScrollColumn(column(spacing, items), ScrollColumn::Bar::hidden);
}

/// Filled when the first game begins, so that the program's start does not wait for it.
QWidget *gamePanel(LichessController &session)
{
    QWidget *holder = box(column(0, {}));
    observe(holder, {&session}, [holder, &session] {
        if (session.isInGame() && holder->layout()->count() == 0)
            holder->layout()->addWidget(new GamePanel(session));
    });
    return holder;
}

std::optional<QString> outageOf(const LichessController &session, AppSection section)
{
    if (session.isInGame())
        return outageText(session.game());
    if (section == AppSection::lichess && session.hasToken() && session.lichessEventsLost())
        return Tr::tr("Verbindung zu Lichess unterbrochen – sie wird wiederhergestellt. Bis dahin kann keine Partie "
                      "beginnen.");
    return std::nullopt;
}

/// The game goes on as soon as its server is back, but until then nothing of it arrives.
QWidget *outageCard(LichessController &session, AppSection section)
{
    Label *line = paragraph(Symbol::warningFilled, {}, Text::callout, Colour::orange);
    auto *card = new Notice(row({line}));
    observe(card, {&session},
            [&session, line, section] { line->setText(outageOf(session, section).value_or(QString())); });
    const auto isLost = [&session, section] { return outageOf(session, section).has_value(); };
    return shownWhile(session, isLost, card);
}

} // namespace

SidePanel::SidePanel(BoardManager &board, LichessController &session, Desktop &desktop, AppSection section)
{
    const auto lacksKnownBoard = [&board] { return !board.isConnected() && board.savedBoardID(); };
    const auto knowsNoBoard = [&board] { return !board.isConnected() && !board.savedBoardID(); };
    const auto isInGame = [&session] { return session.isInGame(); };
    const auto isLoggingIn = [&session, section] {
        return section == AppSection::lichess && !session.hasToken() && !session.isInGame();
    };
    Panel *waiting =
        warningCard(Tr::tr("Kein Brett verbunden – Züge werden erst erkannt, wenn das Brett verbunden ist."));
    Panel *unknown = warningCard(Tr::tr("Kein Brett verbunden – schalte dein Brett ein und wähle im Menü der "
                                        "Statuskarte unten in der Seitenleiste „Brett suchen …“."));

    const LayoutItems items{
        shownWhile(board, lacksKnownBoard, waiting),
        shownWhile(board, knowsNoBoard, unknown),
        outageCard(session, section),
        grow(shownWhile(session, isInGame, gamePanel(session))),
        grow(shownWhile(session, std::not_fn(isInGame), setupView(section, session, desktop))),
        new ErrorLine(session, isLoggingIn),
    };
    setLayout(column(spacing, items));
}
