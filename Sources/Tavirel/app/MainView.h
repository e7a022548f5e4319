#pragma once

#include "app/SharedObjects.h"
#include "app/sections/AppSection.h"
#include "session/SessionTypes.h"

#include <QPointer>
#include <QWidget>

class QBoxLayout;

enum class PageKind { game, comingSoon, openings, history };

PageKind pageFor(AppSection section, GamePhase phase);

/// Prepares an idle session for the kind of game that `section` plays.
void applySection(AppSection section, LichessController &session);

/// The content of the main window: the sidebar, and the page of the selected section. Only that page exists; leaving
/// it destroys it.
class MainView : public QWidget
{
public:
    explicit MainView(const SharedObjects &shared);

private:
    void refresh();
    QWidget *createPage(AppSection section, PageKind kind);

    const SharedObjects m_shared;
    QBoxLayout *m_detail;
    QPointer<QWidget> m_chessComLayer;
    std::optional<std::pair<AppSection, PageKind>> m_shown;
};
