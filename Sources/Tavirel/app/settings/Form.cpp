#include "app/settings/Form.h"

#include "ui/Card.h"
#include "ui/Indicators.h"
#include "ui/Label.h"

namespace {

constexpr int inset = 12;
constexpr int lowestRow = 28;
constexpr int rowMargin = 3;

QLayout *indented(QWidget *text)
{
    return padded({inset, 0, inset, 0}, row({text}));
}

} // namespace

QLayout *formSection(const QString &header, const LayoutItems &rows, const QString &footer)
{
    QBoxLayout *lines = column(rowMargin, {});
    for (const LayoutItem &item : rows) {
        QBoxLayout *line = row({grow(item)});
        line->addStrut(lowestRow);
        addTo(lines, {lines->count() > 0 ? new Divider : nullptr, line});
    }

    QBoxLayout *section = column(6, {});
    if (!header.isEmpty())
        section->addLayout(indented(new Label(header, Text::headline)));
    section->addWidget(new Panel(10, padded({inset, rowMargin, inset, rowMargin}, lines)));
    if (!footer.isEmpty())
        section->addLayout(indented(footnote(footer)));
    return section;
}

QLayout *formRow(const QString &label, const LayoutItems &value)
{
    auto *text = new Label(label);
    text->setRigid();
    return row(LayoutItems{text, stretch()} + value);
}

QLayout *form(const LayoutItems &sections)
{
    return padded({20, 14, 20, 14}, column(14, sections));
}
