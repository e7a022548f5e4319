#include "app/AboutPanel.h"
#include "app/settings/Form.h"
#include "app/settings/SettingsTabs.h"
#include "chess/LocalEngine.h"
#include "platform/Folders.h"
#include "platform/Tr.h"
#include "ui/Label.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>

namespace {

/// Looks again whenever the user comes back to it, who may have installed the file meanwhile.
class AvailabilityLabel : public Label
{
public:
    explicit AvailabilityLabel(std::function<bool()> isAvailable) : m_isAvailable(std::move(isAvailable)) {}

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)
            refresh();
        return Label::event(event);
    }

private:
    void refresh()
    {
        const bool available = m_isAvailable();
        setText(available ? Tr::tr("Vorhanden") : Tr::tr("fehlt"));
        setSymbol(available ? Symbol::checkCircleFilled : Symbol::warningFilled);
        setTint(available ? Colour::green : Colour::orange);
    }

    std::function<bool()> m_isAvailable;
};

QLayout *programRow(const QString &label, const QString &program)
{
    return formRow(label, {new AvailabilityLabel([program] { return LocalEngine::findBinary(program).has_value(); })});
}

QLayout *networkRow(int level)
{
    return formRow(Tr::tr("Maia %1").arg(level),
                   {new AvailabilityLabel([level] { return QFileInfo::exists(LocalEngine::maiaWeights(level)); })});
}

QString footer()
{
    const QString origin =
        shipsEngines()
            ? Tr::tr("Stockfish, lc0 und die Maia-Netze sind in der App enthalten.")
            : Tr::tr("Stockfish, lc0 und die Maia-Netze werden getrennt von der App installiert; wie, steht unter "
                     "„Engines“ in %1.")
                  .arg(QDir::toNativeSeparators(Folders::readme()));
    return origin + ' '
           + Tr::tr("Sie stehen unter der GNU General Public License v3; Lizenztexte und Quellcode findest du unter "
                    "„Über Tavirel“.");
}

} // namespace

QWidget *engineSettings()
{
    LayoutItems rows{programRow(Tr::tr("lc0 (für Maia)"), "lc0"), programRow("Stockfish", "stockfish")};
    for (const int level : LocalEngine::maiaLevels)
        rows << networkRow(level);
    return box(form({formSection(Tr::tr("Engines"), rows, footer())}));
}
