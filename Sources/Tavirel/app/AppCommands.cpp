#include "app/AppCommands.h"

#include "app/Windows.h"
#include "app/play/GameCommands.h"
#include "board/BoardManager.h"
#include "platform/Tr.h"
#include "session/LichessController.h"

#include <QApplication>
#include <QMenuBar>

namespace {

void closeActiveWindow()
{
    if (QWidget *window = QApplication::activeWindow())
        window->close();
}

} // namespace

AppCommands::AppCommands(BoardManager &board, LichessController &session, Windows &windows)
    : m_application("&Tavirel")
    , m_file(Tr::tr("&Datei"))
    , m_game(Tr::tr("&Partie"))
    , m_board(Tr::tr("&Brett"))
{
    fillApplicationMenu(windows);
    fillFileMenu(session);
    fillGameMenu(board, session);
    fillBoardMenu(board, windows);
}

QMenuBar *AppCommands::createMenuBar()
{
    auto *bar = new QMenuBar;
    for (QMenu *menu : {&m_application, &m_file, &m_game, &m_board})
        bar->addMenu(menu);
    return bar;
}

QList<QAction *> AppCommands::shortcuts() const
{
    QList<QAction *> all = m_application.actions() + m_file.actions() + m_game.actions() + m_board.actions();
    all.removeIf([](const QAction *action) { return action->shortcut().isEmpty(); });
    return all;
}

void AppCommands::fillApplicationMenu(Windows &windows)
{
    m_application.addAction(Tr::tr("Über &Tavirel"), [&windows] { windows.showAbout(); });
    m_application.addSeparator();
    m_application.addAction(Tr::tr("&Einstellungen …"), Qt::CTRL | Qt::Key_Comma,
                            [&windows] { windows.showSettings(); });
    m_application.addSeparator();
    m_application.addAction(Tr::tr("Tavirel &beenden"), Qt::CTRL | Qt::Key_Q, [&windows] { windows.quit(); });
}

void AppCommands::fillFileMenu(LichessController &session)
{
    QAction *newGame = m_file.addAction(Tr::tr("&Neue Partie"), Qt::CTRL | Qt::Key_N, [&] { session.resetGame(); });
    m_file.addSeparator();
    m_file.addAction(Tr::tr("Fenster &schließen"), Qt::CTRL | Qt::Key_W, closeActiveWindow);

    observe(&m_file, {&session}, [=, &session] { newGame->setEnabled(enabledGameCommands(session).newGame); });
}

void AppCommands::fillGameMenu(BoardManager &board, LichessController &session)
{
    QAction *abort = m_game.addAction(Tr::tr("Partie &beenden"), GameShortcuts::endGame, [&] { session.abort(); });
    QAction *offerDraw = m_game.addAction(Tr::tr("&Remis anbieten"), [&] { session.offerDraw(); });
    QAction *resign = m_game.addAction(Tr::tr("&Aufgeben"), [&] { session.resign(); });
    m_game.addSeparator();
    QAction *keepMove = m_game.addAction(Tr::tr("&Fehlerhaften Zug behalten"), [&] { session.keepMove(); });
    m_game.addSeparator();
    QAction *copyPGN = m_game.addAction(Tr::tr("PGN &kopieren"), GameShortcuts::copyPGN, [&] { session.copyPGN(); });
    m_game.addAction(Tr::tr("Ansicht &drehen"), GameShortcuts::flipView, [&] { board.flipView(); });

    observe(&m_game, {&session}, [=, &session] {
        const GameCommands enabled = enabledGameCommands(session);
        abort->setEnabled(enabled.abort);
        offerDraw->setEnabled(enabled.offerDraw);
        resign->setEnabled(enabled.resign);
        keepMove->setEnabled(session.isRetryPending());
        copyPGN->setEnabled(!session.game().sanMoves.isEmpty());
    });
}

void AppCommands::fillBoardMenu(BoardManager &board, Windows &windows)
{
    QAction *disconnect = m_board.addAction(Tr::tr("&Trennen"), [&] { board.disconnectBoard(); });
    QAction *connect = m_board.addAction(Tr::tr("Mit gespeichertem Brett &verbinden"), [&] { board.connectSaved(); });
    QAction *greet = m_board.addAction(Tr::tr("&Herz zeigen"), [&] { board.showGreeting(); });
    QAction *readBattery = m_board.addAction(Tr::tr("&Akkustand abfragen"), [&] { board.readBattery(); });
    m_board.addSeparator();
    m_board.addAction(Tr::tr("&Entwicklerkonsole"), Qt::CTRL | Qt::ALT | Qt::Key_D,
                      [&windows] { windows.showConsole(); });

    observe(&m_board, {&board}, [=, &board] {
        disconnect->setVisible(board.isConnected());
        connect->setVisible(!board.isConnected());
        connect->setEnabled(board.savedBoardID().has_value());
        greet->setEnabled(board.isConnected());
        readBattery->setEnabled(board.isConnected());
    });
}
