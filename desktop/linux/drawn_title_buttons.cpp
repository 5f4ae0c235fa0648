#include "desktop/drawn_title_buttons.h"

#include "desktop/platform.h"

#include "desktop/linux/manager_buttons.h"
#include "desktop/linux/show_anew.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace desktop {

namespace {

// Follows the window's native window, which exists from the first show on.
class DrawnButtonsGuard : public QObject
{
public:
    explicit DrawnButtonsGuard(QWidget &window) : QObject(&window), m_window(window)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_window && event->type() == QEvent::Show)
            follow(m_window.windowHandle());
        return false;
    }

private:
    void follow(QWindow *handle)
    {
        if (!handle || handle == m_followed)
            return;
        m_followed = handle;
        // Qt's title bar sets the native window's state, which tells it at once, before the
        // compositor has answered.
        connect(handle, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
            if (state == Qt::WindowMinimized || state == Qt::WindowMaximized ||
                state == Qt::WindowFullScreen)
                QMetaObject::invokeMethod(this, &DrawnButtonsGuard::showAgain,
                                          Qt::QueuedConnection);
        });
    }

    // The compositor's answer to the old native window's request goes nowhere. This runs before
    // Qt hands that answer on, which comes after the event that made the request and queued this.
    void showAgain() { showAnew(m_window); }

    QWidget &m_window;
    QPointer<QWindow> m_followed;
};

} // namespace

void disarmDrawnTitleButtons(QWidget &window)
{
    if (platform() == Platform::Wayland)
        new DrawnButtonsGuard(window);
    else if (platform() == Platform::X11)
        guardManagerButtons(window);
}

} // namespace desktop
