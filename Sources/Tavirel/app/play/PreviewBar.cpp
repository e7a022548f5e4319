#include "app/play/PreviewBar.h"

#include "app/play/GameTexts.h"
#include "platform/Tr.h"
#include "session/LichessController.h"
#include "ui/Button.h"
#include "ui/DropShadow.h"
#include "ui/Indicators.h"
#include "ui/Label.h"
#include "ui/Layout.h"

#include <QShortcut>

namespace {

/// Room for most moves, so that the buttons stay under the pointer from one click to the next.
constexpr int steadyLabelWidth = 136;

Button *stepButton(Symbol symbol, const QString &name, LichessController &session, int step)
{
    Button *result = symbolButton(symbol, name, [&session, step] { session.stepPreview(step); });
    result->borderless()->small()->withTextStyle(Text::caption2)->setFixedWidth(20);
    return result;
}

} // namespace

PreviewBar::PreviewBar(LichessController &session)
    : m_back(stepButton(Symbol::chevronLeft, Tr::tr("Zug zurück (←)"), session, -1))
    , m_position(new Label({}, Text::callout.semibold()))
{
    m_position->setAlignment(Qt::AlignCenter);
    m_position->setMinimumWidth(steadyLabelWidth);
    m_position->setMinimumScale(0.75);

    auto *divider = new Divider(Qt::Vertical);
    divider->setFixedHeight(16);

    const auto showLive = [&session] { session.setPreviewPly({}); };
    Button *live = button(Tr::tr("Zurück zur Partie"), showLive)->link()->small();
    live->withHelp(Tr::tr("Aktuelle Stellung zeigen (Esc)"));
    new QShortcut(Qt::Key_Escape, this, showLive);

    Button *forward = stepButton(Symbol::chevronRight, Tr::tr("Zug vor (→)"), session, 1);
    setLayout(padded({14, 8, 14, 8}, row(10, {m_back, m_position, forward, divider, live})));
    new DropShadow(this, {.cornerRadius = sizeHint().height() / 2, .blur = 6, .opacity = 0.33});
}

void PreviewBar::setPly(const QStringList &sanMoves, int ply)
{
    m_back->setEnabled(ply > 0);
    m_position->setText(previewText(sanMoves, ply));
}

void PreviewBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    fillRounded(painter, rect(), capsule, colour(Colour::popover, 0.96));
}
