#include "ui/Alert.h"

#include "ui/Label.h"

#include <QDialog>

void layOutAlert(QDialog &dialog, Label *message, int messageWidth, const LayoutItems &buttons)
{
    dialog.setAttribute(Qt::WA_DeleteOnClose);
    message->setFixedWidth(messageWidth);
    dialog.setLayout(padded(20, column(8, {
                                              new Label(dialog.windowTitle(), Text::title3.semibold()),
                                              message,
                                              gap(10),
                                              row(LayoutItems{stretch()} + buttons),
                                          })));
    dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
}
