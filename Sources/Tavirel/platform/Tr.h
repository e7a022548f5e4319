#pragma once

#include <QCoreApplication>

/// The one translation context: `Tr::tr("Aufgeben")`. The German text is the source; English is in
/// Resources/Translations. A second argument tells apart two meanings of one German text.
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(Tr)
};
