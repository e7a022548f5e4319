#include "history/views/DeleteDialog.h"

#include "platform/Tr.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Layout.h"

DeleteDialog::DeleteDialog(QWidget *parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Tr::tr("Partie löschen?"));

    Label *message =
        paragraph(Tr::tr("Die Partie wird aus dem Verlauf entfernt. Das kann nicht rückgängig gemacht werden."),
                  Text::body, Colour::secondary);
    message->setFixedWidth(320);
    Button *cancel = button(Tr::tr("Abbrechen"), [this] { reject(); });
    Button *remove = button(Tr::tr("Löschen"), [this] { accept(); })->destructive();

    setLayout(padded(20, column(8, {
                                       new Label(windowTitle(), Text::title3.semibold()),
                                       message,
                                       gap(10),
                                       row({stretch(), cancel, remove}),
                                   })));
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // A stray Return must not cost a game.
    cancel->setFocus();
}
