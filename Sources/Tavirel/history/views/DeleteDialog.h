#pragma once

#include <QDialog>

/// Asks before a game is deleted: accepted() means yes. It deletes itself when it closes.
class DeleteDialog : public QDialog
{
public:
    explicit DeleteDialog(QWidget *parent);
};
