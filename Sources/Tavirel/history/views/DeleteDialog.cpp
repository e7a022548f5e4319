/*
 * Shows a warning that the deletion is final and maps the two buttons to the dialog's result:
 * cancelling calls reject(), the destructive button accept(), so that the caller learns the answer
 * from the dialog's signals.
 */
#include "history/views/DeleteDialog.h"

#include "platform/Tr.h"
#include "ui/Alert.h"
#include "ui/Button.h"
#include "ui/Label.h"

DeleteDialog::DeleteDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(Tr::tr("Partie löschen?"));
    Label *message =
        paragraph(Tr::tr("Die Partie wird aus dem Verlauf entfernt. Das kann nicht rückgängig gemacht werden."),
                  Text::body, Colour::secondary);
    Button *cancel = button(Tr::tr("Abbrechen"), [this] { reject(); });
    Button *remove = button(Tr::tr("Löschen"), [this] { accept(); })->destructive();
    layOutAlert(*this, message, 320, {cancel, remove});

    // A stray Return must not cost a game.
    cancel->setFocus();
}
