/*
 * Lays out the page with the board taking the spare width and a side panel of fixed width, and
 * adds the flip button and the arrow keys for stepping through the moves. One observer keeps the
 * title and the shortcuts in step with the session. The board and the session are held by
 * reference and must outlive the page.
 */
#include "app/play/GameScreen.h"

#include "app/play/BoardColumn.h"
#include "app/play/GameCommands.h"
#include "app/play/SidePanel.h"
#include "platform/Tr.h"
#include "session/LichessController.h"
#include "ui/Button.h"
#include "ui/Text.h"

#include <QShortcut>

namespace {

constexpr int sidePanelWidth = 370;

// Checks from the outside in: no game, then practice, then a course. A course game reads "course –
// White – Black", any other just "White – Black".
QString subtitleOf(const LichessController &session, AppSection section)
{
    if (!session.isInGame())
        return section == AppSection::training ? Tr::tr("Coach, Hinweise und neuer Versuch nach Fehlern") : QString();

    const GameProgress &game = session.game();
    if (session.isPractice())
        return withNames(Tr::tr("Fehler nachspielen – %1 – %2"), game.whiteName, game.blackName);

    const QString players = withNames(QStringLiteral("%1 – %2"), game.whiteName, game.blackName);
    const std::optional<QString> course = session.courseTitle();
    return course ? *course + " – " + players : players;
}

} // namespace

GameScreen::GameScreen(BoardManager &board, LichessController &session, Desktop &desktop, AppSection section)
{
    Button *flip = symbolButton(Symbol::flip, Tr::tr("Ansicht drehen"), [&board] { board.flipView(); });
    addTool(
        flip->borderless()->withHelp(Tr::tr("Ansicht drehen (%1)").arg(GameShortcuts::text(GameShortcuts::flipView))));

    auto *boardColumn = new BoardColumn(board, session);
    auto *sidePanel = new SidePanel(board, session, desktop, section);
    sidePanel->setFixedWidth(sidePanelWidth);
    setContent(row(0, {grow(boardColumn), padded({0, 16, 16, 16}, row({sidePanel}))}));

    auto *back = new QShortcut(Qt::Key_Left, this, [&session] { session.stepPreview(-1); });
    auto *forward = new QShortcut(Qt::Key_Right, this, [&session] { session.stepPreview(1); });
    observe(this, {&session}, [this, &session, section, back, forward] {
        setTitle(sectionTitle(section), subtitleOf(session, section));
        // An enabled shortcut can take the arrow keys from the focused widget, so outside a game
        // they are left to the set-up controls.
        back->setEnabled(session.isInGame());
        forward->setEnabled(session.isInGame());
    });
}
