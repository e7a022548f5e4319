/*
 * Fills a page with the symbol, title and summary of the given section and a promise that it will
 * come in a later version.
 */
#include "app/play/ComingSoonView.h"

#include "platform/Tr.h"
#include "ui/Card.h"
#include "ui/Label.h"

ComingSoonView::ComingSoonView(AppSection section) : Page(sectionTitle(section))
{
    auto *promise = new Label(Tr::tr("Kommt in einer der nächsten Versionen."), Text::callout);
    // The stretches at both ends share the spare height and so keep the block centred.
    const LayoutItems items{
        stretch(),
        aligned(new SymbolView(sectionSymbol(section), Colour::secondary, 56), Qt::AlignHCenter),
        aligned(new Label(sectionTitle(section), Text::largeTitle.bold()), Qt::AlignHCenter),
        centredParagraph(sectionSummary(section), Text::title3, Colour::secondary, 480),
        aligned(new Panel(20, padded({12, 6, 12, 6}, row({promise}))), Qt::AlignHCenter),
        stretch(),
    };
    setContent(padded(40, column(16, items)));
}
