#include "desktop/linux/manager_buttons.h"

#include "desktop/bring_back.h"

#include "desktop/linux/manager_state.h"
#include "desktop/linux/x11.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <cstdint>

namespace desktop {

namespace {

// Whether a window of the program other than `window` is on the screen, as the manager says:
// Qt may still believe a window shown that the manager has minimised and shaded.
bool anotherWindowOnScreen(xcb_connection_t *connection, const QWidget &window)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [&](const QWidget *other) {
        const Qt::WindowType type = other->windowType();
        return other != &window && (type == Qt::Window || type == Qt::Dialog) &&
               other->isVisible() &&
               x11::managerState(connection, static_cast<xcb_window_t>(other->internalWinId()))
                   .onScreen();
    });
}

class ManagerButtonsGuard : public QObject, public QAbstractNativeEventFilter
{
public:
    ManagerButtonsGuard(QWidget &window, xcb_connection_t *connection)
        : QObject(&window), m_window(window), m_connection(connection),
          m_netState(x11::atomOf(connection, x11::internAtom(connection, "_NET_WM_STATE")))
    {
        window.installEventFilter(this);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    // The event filter on the window goes with this object; the native one is taken off here.
    ~ManagerButtonsGuard() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto &event = *static_cast<const xcb_generic_event_t *>(message);
        if ((event.response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto &change = reinterpret_cast<const xcb_property_notify_event_t &>(event);
        const xcb_window_t window = static_cast<xcb_window_t>(m_window.internalWinId());
        // Qt has no state for a shaded window, and hears of full screen or maximise only after
        // the manager has done it (a dialog's as well as a window's): the manager's list of
        // states tells at once.
        if (window != XCB_WINDOW_NONE && change.window == window && change.atom == m_netState &&
            change.state == XCB_PROPERTY_NEW_VALUE) {
            const x11::ManagerState state = x11::managerState(m_connection, window);
            if (state.shaded || state.resized)
                x11::askForPlainState(m_connection, window);
            // Some managers leave the window elsewhere once they have undone it: xfwm4 one that
            // was full screen at the screen's corner, kwin_x11 one that was shaded 21 px higher.
            if (state.resized || state.shaded)
                m_putBack = true;
            else if (m_putBack)
                QMetaObject::invokeMethod(this, &ManagerButtonsGuard::putBack,
                                          Qt::QueuedConnection);
        }
        return false;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Where the window is while the manager has not resized it is where it goes back to; a
        // manager may move it out of full screen after it has said so.
        if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
            m_window.isVisible() &&
            !x11::managerState(m_connection, static_cast<xcb_window_t>(m_window.internalWinId()))
                 .resized) {
            if (m_putBack)
                QMetaObject::invokeMethod(this, &ManagerButtonsGuard::putBack,
                                          Qt::QueuedConnection);
            else
                m_plainGeometry = m_window.geometry();
        }
        // After the event: Qt is still handling it, and the windows minimised together with this
        // one (a box's owner) may be told next.
        if (event->type() == QEvent::WindowStateChange && m_window.isMinimized())
            QMetaObject::invokeMethod(this, &ManagerButtonsGuard::bringBackIfAlone,
                                      Qt::QueuedConnection);
        return false;
    }

private:
    void bringBackIfAlone()
    {
        if (!m_window.isVisible() || !m_window.isMinimized() ||
            anotherWindowOnScreen(m_connection, m_window))
            return;
        bringBack(m_window);
    }

    // Qt's own idea of the geometry may still be the plain one: then the manager's move is yet
    // to be told, and the window is put back once it is.
    void putBack()
    {
        if (!m_putBack || !m_plainGeometry.isValid() || m_window.geometry() == m_plainGeometry)
            return;
        m_putBack = false;
        m_window.setGeometry(m_plainGeometry);
    }

    QWidget &m_window;
    xcb_connection_t *m_connection;
    const xcb_atom_t m_netState; // _NET_WM_STATE
    QRect m_plainGeometry;
    // Shade, full screen or maximise has been undone, and the window is to go back where it was.
    bool m_putBack = false;
};

} // namespace

void guardManagerButtons(QWidget &window)
{
    if (xcb_connection_t *connection = x11::qtConnection())
        new ManagerButtonsGuard(window, connection);
}

} // namespace desktop
