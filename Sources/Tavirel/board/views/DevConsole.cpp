/*
 * Lays out the developer console as a splitter, with the board and its FEN on one side and the
 * commands above the log on the other. An area in the board's pane only reserves space; whenever
 * its geometry changes, it fits the square board into itself. Changes observed on the board
 * manager lead to refresh(), which updates the FEN text and its copy button.
 */
#include "board/views/DevConsole.h"

#include "board/BoardManager.h"
#include "board/views/CommandPanel.h"
#include "board/views/LogView.h"
#include "board/views/SelectableText.h"
#include "platform/Desktop.h"
#include "platform/Tr.h"
#include "ui/BoardViews.h"
#include "ui/Button.h"
#include "ui/Card.h"
#include "ui/Label.h"

#include <QSplitter>

namespace {

constexpr int smallestBoardSide = 80;
constexpr int idealBoardPaneWidth = 400;
constexpr int idealCommandsHeight = 470;

/// Keeps the board as large as fits.
class BoardArea : public QWidget
{
public:
    BoardArea(BoardView *board, QWidget *pane) : m_board(board)
    {
        // The board is the pane's child, so that its shadow can fall outside this area.
        board->setParent(pane);
        setMinimumSize(smallestBoardSide, smallestBoardSide);
        // The area shares the pane with the board and covers it, so clicks have to pass through to
        // the squares.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void resizeEvent(QResizeEvent *) override { placeBoard(); }
    // The board is placed in the pane's coordinates, so a move without a change of size must place
    // it again too.
    void moveEvent(QMoveEvent *) override { placeBoard(); }

private:
    void placeBoard()
    {
        const int side = std::min(width(), height());
        m_board->setSide(side);
        // An area of 500 by 300 at (16, 60) gets a board of side 300 at (116, 60).
        m_board->move(pos() + QPoint(width() - side, height() - side) / 2);
    }

    BoardView *m_board;
};

} // namespace

DevConsoleView::DevConsoleView(BoardManager &board, Desktop &desktop)
    : m_board(board)
    , m_fen(new SelectableText(Text::callout.monospaced()))
    , m_copyFEN(symbolButton(Symbol::copy, Tr::tr("FEN kopieren"), [&] { desktop.copyText(board.fen()); }))
{
    m_fen->setAccessibleName(Tr::tr("FEN"));

    QSplitter *commandsAndLog =
        split(Qt::Vertical, new CommandPanel(board), idealCommandsHeight, new LogView(board, desktop));
    commandsAndLog->setMinimumWidth(480);
    setLayout(column(0, {split(Qt::Horizontal, boardPane(), idealBoardPaneWidth, commandsAndLog)}));

    observe(this, {&board}, [this] { refresh(); });
}

QWidget *DevConsoleView::boardPane()
{
    auto *pane = new QWidget;
    pane->setMinimumWidth(300);
    pane->setLayout(padded(
        16, column(10, {
                           new Label(Tr::tr("Brett & LEDs"), Text::headline),
                           footnote(Tr::tr("Klick auf ein Feld schaltet dessen LED um.")),
                           grow(new BoardArea(new ChessBoardView(m_board, ChessBoardView::Clicks::toggleLEDs), pane)),
                           new Card(Tr::tr("FEN"), {row({grow(aligned(m_fen, Qt::AlignVCenter)), m_copyFEN})}),
                       })));
    return pane;
}

void DevConsoleView::refresh()
{
    // An empty FEN means there is no position yet: a placeholder is shown, and there is nothing to
    // copy.
    const bool known = !m_board.fen().isEmpty();
    m_fen->showText(known ? m_board.fen() : Tr::tr("– noch keine Daten –"));
    m_copyFEN->setEnabled(known);
}
