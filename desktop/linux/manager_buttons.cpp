#include "desktop/linux/manager_buttons.h"

#include "desktop/linux/show_anew.h"
#include "desktop/linux/x11.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <cstdint>

namespace desktop {

namespace {

struct StateAtoms
{
    xcb_atom_t state = XCB_ATOM_NONE;  // _NET_WM_STATE
    xcb_atom_t shaded = XCB_ATOM_NONE; // _NET_WM_STATE_SHADED
};

const StateAtoms &stateAtoms(xcb_connection_t *connection)
{
    static const StateAtoms atoms = [connection] {
        const xcb_intern_atom_cookie_t state = x11::internAtom(connection, "_NET_WM_STATE");
        const xcb_intern_atom_cookie_t shaded = x11::internAtom(connection, "_NET_WM_STATE_SHADED");
        return StateAtoms{x11::atomOf(connection, state), x11::atomOf(connection, shaded)};
    }();
    return atoms;
}

bool isShaded(xcb_connection_t *connection, xcb_window_t window, const StateAtoms &atoms)
{
    // The states are a short list of atoms: 32 of them are more than any manager sets.
    const auto reply = x11::owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atoms.state, XCB_ATOM_ATOM, 0, 32),
        nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto *states = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const auto *end = states + reply->value_len; // in items of the format
    return std::find(states, end, atoms.shaded) != end;
}

// Asks the manager to take the shade off, as a pager would (the extended window manager hints'
// _NET_WM_STATE request, sent to the root window).
void askToUnshade(xcb_connection_t *connection, xcb_window_t window, const StateAtoms &atoms)
{
    const auto geometry = x11::owned(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!geometry)
        return;
    constexpr std::uint32_t remove = 0;
    constexpr std::uint32_t fromApplication = 1;
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = atoms.state;
    request.data.data32[0] = remove;
    request.data.data32[1] = atoms.shaded;
    request.data.data32[3] = fromApplication;
    xcb_send_event(connection, 0, geometry->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&request));
    xcb_flush(connection);
}

// Whether a window of the program other than `window` is shown and not minimised.
bool anotherWindowOnScreen(const QWidget &window)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [&window](const QWidget *other) {
        const Qt::WindowType type = other->windowType();
        return other != &window && (type == Qt::Window || type == Qt::Dialog) &&
               other->isVisible() && !other->isMinimized();
    });
}

class ManagerButtonsGuard : public QObject, public QAbstractNativeEventFilter
{
public:
    ManagerButtonsGuard(QWidget &window, xcb_connection_t *connection)
        : QObject(&window), m_window(window), m_connection(connection),
          m_atoms(stateAtoms(connection))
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
        // Qt has no state for a shaded window: the manager's list of states tells.
        if (window != XCB_WINDOW_NONE && change.window == window && change.atom == m_atoms.state &&
            change.state == XCB_PROPERTY_NEW_VALUE && isShaded(m_connection, window, m_atoms))
            askToUnshade(m_connection, window, m_atoms);
        return false;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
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
        if (!m_window.isVisible() || !m_window.isMinimized() || anotherWindowOnScreen(m_window))
            return;
        restore(m_window);
        m_window.raise();
        m_window.activateWindow();
    }

    QWidget &m_window;
    xcb_connection_t *m_connection;
    const StateAtoms &m_atoms;
};

} // namespace

void guardManagerButtons(QWidget &window)
{
    if (xcb_connection_t *connection = x11::qtConnection())
        new ManagerButtonsGuard(window, connection);
}

} // namespace desktop
