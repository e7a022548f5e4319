#include "app/Windows.h"

#include "app/AboutPanel.h"
#include "app/MainView.h"
#include "app/QuitDialog.h"
#include "app/settings/SettingsView.h"
#include "board/views/DevConsole.h"
#include "platform/Memory.h"
#include "platform/Tr.h"
#include "ui/FirstFrame.h"
#include "ui/Layout.h"

#include <QApplication>
#include <QBackingStore>
#include <QMenuBar>
#include <QScreen>

namespace {

struct Sizes
{
    QSize minimum;
    QSize initial;
};

constexpr Sizes mainSizes{{1100, 720}, {1440, 900}};
constexpr Sizes consoleSizes{{820, 560}, {1150, 780}};

/// The sizes are those of the content: a menu bar comes on top of them.
QWidget *windowAround(QWidget *content, const QString &id, const QString &title, Sizes sizes,
                      QMenuBar *menuBar = nullptr)
{
    QWidget *window = box(column(0, {content}));
    window->setObjectName(id);
    window->setWindowTitle(title);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->layout()->setMenuBar(menuBar);
    content->setMinimumSize(sizes.minimum);
    const QSize frame = window->layout()->totalMinimumSize() - sizes.minimum;
    window->resize((sizes.initial + frame).boundedTo(window->screen()->availableSize()));
    return window;
}

/// Makes the backing store of a window that is still to be shown and has other threads fault in its memory while the
/// window is laid out, which its first paint would otherwise do page by page: several milliseconds at this size.
void prepareBackingStore(QWidget *window)
{
    if (window->testAttribute(Qt::WA_WState_Created))
        return;
    window->winId();
    QBackingStore *store = window->backingStore();
    if (!store)
        return;
    store->resize(window->size());
    if (const auto *image = dynamic_cast<const QImage *>(store->paintDevice()); image && !image->isNull())
        populateForWriting(image->constBits(), image->sizeInBytes());
}

} // namespace

Windows::Windows(const SharedObjects &shared) : m_shared(shared), m_commands(shared.board, shared.session, *this) {}

Windows::~Windows()
{
    for (const QPointer<QWidget> &window : {m_about, m_settings, m_console, m_main})
        delete window;
}

QIcon Windows::icon()
{
    return QIcon(":/tavirel.svg");
}

void Windows::showMain()
{
    show(m_main, [this] {
        auto *view = new MainView(m_shared);
        QWidget *window = windowAround(view, "main", view->windowTitle(), mainSizes, m_commands.createMenuBar());
        QObject::connect(view, &QWidget::windowTitleChanged, window, &QWidget::setWindowTitle);
        // The window would otherwise draw the icon in all its sizes before its first frame.
        if (QApplication::windowIcon().isNull())
            afterFirstFrame(window, [] { QApplication::setWindowIcon(icon()); });
        return window;
    });
}

void Windows::showConsole()
{
    show(m_console, [this] {
        return windowAround(new DevConsoleView(m_shared.board, m_shared.desktop), "dev", Tr::tr("Entwicklerkonsole"),
                            consoleSizes);
    });
}

void Windows::showSettings()
{
    show(m_settings, [this] { return new SettingsView(m_shared); });
}

void Windows::showAbout()
{
    show(m_about, [this] { return aboutPanel(m_shared.desktop); });
}

void Windows::quit()
{
    if (!hasUnsaved(m_shared.history, m_shared.progress)) {
        QApplication::exit();
        return;
    }
    showMain();
    auto *dialog = new QuitDialog(m_shared.history, m_shared.progress, m_main);
    QObject::connect(dialog, &QDialog::accepted, [] { QApplication::exit(); });
    dialog->open();
}

void Windows::show(QPointer<QWidget> &window, const std::function<QWidget *()> &build)
{
    if (!window) {
        window = build();
        window->addActions(m_commands.shortcuts());
    }
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    prepareBackingStore(window);
    window->show();
    window->raise();
    window->activateWindow();
}
