/*
 * Builds the column beside the board from parts that each watch the session and update or hide
 * themselves. The widgets keep no game state: buttons and menu entries call the session, and what
 * they change comes back through the observers. The callbacks hold the session by reference, so it
 * must outlive the panel.
 */
#include "app/play/GamePanel.h"

#include "app/play/CoachCard.h"
#include "app/play/GameCommands.h"
#include "app/play/GameTexts.h"
#include "courses/views/CourseGameCard.h"
#include "platform/Servers.h"
#include "platform/Tr.h"
#include "session/LichessController.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/MoveTable.h"
#include "ui/Toggle.h"

#include <QMenu>

namespace {

constexpr int bannerChangeMilliseconds = 200;

QWidget *statusBanner(LichessController &session)
{
    Label *line = paragraph({}, Text::title3.semibold());
    auto *panel = new Card({}, {line});
    // Banner text, symbol and tint come from one bannerFor() result, so they cannot contradict
    // each other. Only the text is eased in; symbol and colours change at once.
    observe(panel, {&session}, [&session, line, panel] {
        const Banner banner = bannerFor(session.game(), session.coach().busy);
        line->setSymbol(banner.symbol);
        line->setTint(banner.colour);
        panel->setTint({banner.colour, 0.14});
        line->easeInText(banner.text, bannerChangeMilliseconds);
    });
    return panel;
}

// Accepting uses the same session call as offering a draw from the action row; only declining has
// a call of its own.
QWidget *drawOffer(LichessController &session)
{
    const LayoutItems items{
        grow(paragraph(Tr::tr("Gegner bietet Remis an"), Text::body)),
        button(Tr::tr("Annehmen"), [&session] { session.offerDraw(); })->small(),
        button(Tr::tr("Ablehnen"), [&session] { session.declineDraw(); })->small(),
    };
    return new Notice(row(items));
}

QWidget *moveListView(LichessController &session)
{
    auto *table = new MoveTable(MoveTable::Use::liveGame);
    observe(table, {&session}, [&session, table] {
        table->setMoves(session.game().sanMoves, session.coach().grades, session.game().previewPly);
    });
    QObject::connect(table, &MoveTable::plyChosen, table, [&session](int ply) {
        // Choosing the ply already previewed ends the preview: with ply 5 on show, another click
        // on 5 sets nullopt, while a click on 7 moves the preview there.
        session.setPreviewPly(session.game().previewPly == ply ? std::nullopt : std::optional(ply));
    });
    return table;
}

void fillOptions(QMenu &menu, LichessController &session)
{
    SessionSettings &settings = session.settings;
    // The coach, the retries, the hints and the evaluation bar are offered in training only. The
    // entries below this block apply to every kind of game.
    if (session.isTraining()) {
        addToggle(menu, Tr::tr("&Coach bewertet jeden Zug"), settings.coachEnabled);
        addToggle(menu, Tr::tr("Nach Fehlern &zurücknehmen lassen"), settings.retryOnMistakes);
        addToggle(menu, Tr::tr("Zug&hinweise beim Anheben"), settings.showMoveHints);
        addToggle(menu, Tr::tr("&Bewertungsbalken"), settings.showEvalBar);
        menu.addSeparator();
    }
    addToggle(menu, Tr::tr("Gegnerzüge &ansagen"), settings.announceMoves);
    addToggle(menu, Tr::tr("Abweichungen per &LED zeigen"), settings.showMismatchLEDs);
    menu.addSeparator();
    menu.addAction(Tr::tr("PGN &kopieren"), &session, &LichessController::copyPGN);
    // A local game has no page to open. Any online platform other than chess.com is named by the
    // host of the configured Lichess server.
    if (!session.game().isLocal()) {
        const QString site =
            session.game().platform == GamePlatform::chesscom ? "chess.com" : Servers::lichess().host();
        menu.addAction(Tr::tr("Auf %1 ö&ffnen").arg(site), &session, &LichessController::openInBrowser);
    }
}

/// For an online game that has hardly begun.
Button *abortButton(LichessController &session)
{
    Button *abort = button(Tr::tr("Abbrechen", "abort a game"), Symbol::crossCircle, [&session] { session.abort(); });
    observe(abort, {&session}, [abort, &session] {
        // The command is also enabled for local games, but there the action row's own button for
        // ending the game makes the same abort() call. Online, this one shows at 0 or 1 half-moves
        // and goes at 2.
        const bool shown = enabledGameCommands(session).abort && !session.game().isLocal();
        // The opponent's reply takes this button away, and Qt would pass its focus on to the one that resigns.
        if (!shown)
            abort->clearFocus();
        setShown(abort, shown);
    });
    return abort;
}

// Creates the buttons for all states at once and lets each condition show or hide its own. A local
// game in play shows end and resign, an online one draw, resign and at first abort. Outside play,
// new game and PGN take their place, while the options stay throughout.
QLayout *actionRow(LichessController &session)
{
    const auto isPlaying = [&session] { return session.phase() == GamePhase::playing; };
    // This is true in every phase but playing, not just in the finished one.
    const auto isOver = std::not_fn(isPlaying);
    const auto isLocal = [&session, isPlaying] { return isPlaying() && session.game().isLocal(); };
    const auto isOnline = [&session, isPlaying] { return isPlaying() && !session.game().isLocal(); };

    // Ending a local game goes through abort(), so it is recorded without a result, unlike
    // resigning.
    Button *end = button(Tr::tr("Partie beenden"), Symbol::stopCircle, [&session] { session.abort(); });
    end->withHelp(Tr::tr("Partie ohne Ergebnis beenden (%1) – im Verlauf als „nicht beendet“")
                      .arg(GameShortcuts::text(GameShortcuts::endGame)));
    Button *draw = button(Tr::tr("Remis"), Symbol::equalCircle, [&session] { session.offerDraw(); });
    Button *resign = button(Tr::tr("Aufgeben"), Symbol::flag, [&session] { session.resign(); })->destructive();
    Button *again = button(Tr::tr("Neue Partie"), Symbol::plus, [&session] { session.resetGame(); })->prominent();
    Button *copy = button(Tr::tr("PGN"), Symbol::copy, [&session] { session.copyPGN(); });
    copy->withHelp(Tr::tr("PGN kopieren (%1)").arg(GameShortcuts::text(GameShortcuts::copyPGN)));
    Button *options = symbolButton(Symbol::sliders, Tr::tr("Optionen"));
    options->withMenu([&session](QMenu &menu) { fillOptions(menu, session); });

    return row(6, {
                      shownWhile(session, isLocal, end),
                      shownWhile(session, isOnline, draw),
                      abortButton(session),
                      shownWhile(session, isOver, again),
                      shownWhile(session, isOver, copy),
                      stretch(),
                      shownWhile(session, isPlaying, resign),
                      options,
                  });
}

} // namespace

GamePanel::GamePanel(LichessController &session)
{
    const auto isTraining = [&session] { return session.isTraining(); };
    const auto isDrawOffered = [&session] {
        // The phase is checked too, so an offer still standing when the game ends does not leave
        // its buttons behind.
        return session.game().opponentOffersDraw && session.phase() == GamePhase::playing;
    };
    setLayout(column(12, {
                             statusBanner(session),
                             new CourseGameCard(session),
                             shownWhile(session, isTraining, new CoachCard(session)),
                             shownWhile(session, isDrawOffered, drawOffer(session)),
                             grow(moveListView(session)),
                             actionRow(session),
                         }));
}
