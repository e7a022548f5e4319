// A window with the things that are hard to click, on which the driver is tried. It shows what was done to it.

#include "platform/linux/Termination.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

int main(int argc, char **argv)
{
    const QApplication application(argc, argv);
    const Termination termination;
    QWidget window;
    auto *report = new QLabel;
    // Entries are only ever appended, so the report also shows their order and whether something
    // happened twice.
    const auto note = [report](const QString &text) { report->setText(report->text() + '[' + text + ']'); };

    auto *menus = new QMenuBar;
    menus->addMenu("File")->addAction("Greet", QKeySequence("Ctrl+G"), [note] { note("greeted"); });

    // The field starts with a text, so the report shows whether typing replaced it or was added to
    // it.
    auto *field = new QLineEdit("old");
    field->setAccessibleName("Field");
    QObject::connect(field, &QLineEdit::returnPressed, [=] { note(field->text()); });

    auto *choice = new QComboBox;
    choice->addItems({"one", "two"});
    // Sent only when the user picks an entry, even the one that is already chosen.
    QObject::connect(choice, &QComboBox::textActivated, note);

    auto *list = new QListWidget;
    for (int row = 0; row < 200; ++row)
        list->addItem(QString("row %1 of many").arg(row));
    QObject::connect(list, &QListWidget::itemClicked, [note](const QListWidgetItem *item) { note(item->text()); });

    auto *tall = new QWidget;
    tall->resize(200, 3000);
    auto *ask = new QPushButton("Ask", tall);
    // Far below what the scroll area shows at first, so it must be scrolled to before it can be
    // clicked.
    ask->move(0, 2900);
    // Whoever looks for the button at once finds it disabled and has to wait.
    ask->setEnabled(false);
    QTimer::singleShot(200, ask, [ask] { ask->setEnabled(true); });
    // question() returns only once the dialog is closed, so the answer is noted after that. The
    // references stay valid because `window` and `note` live until exec() has returned.
    QObject::connect(ask, &QPushButton::clicked,
                     [&] { note(QMessageBox::question(&window, {}, "Really?") == QMessageBox::Yes ? "yes" : "no"); });
    auto *scroller = new QScrollArea;
    scroller->setWidget(tall);

    // The layout gives the widgets above their parent, and with it the window deletes them.
    auto *layout = new QVBoxLayout(&window);
    layout->setMenuBar(menus);
    for (QWidget *widget : std::initializer_list<QWidget *>{report, field, choice, list, scroller})
        layout->addWidget(widget);
    window.show();
    return QApplication::exec();
}
