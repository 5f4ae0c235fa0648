/*
 * Finds out how wide a frame the X window manager will put around a window that is not yet mapped.
 * It first reads the frame property from the window itself; if that is not set, it sends the
 * manager a request through the root window and polls the property until it appears or the time is
 * up. The request is sent only to a manager that lists it as supported, so that one without it
 * costs no wait. A failed X call counts as no answer and ends in null margins.
 */
#include "controls/frame_extents.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>

namespace controls {

namespace {

// The polling blocks the calling thread, so this limits how long the program can stand still for a
// silent manager.
constexpr auto answerTimeout = std::chrono::milliseconds(100);
constexpr auto pollInterval = std::chrono::milliseconds(1);

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// xcb hands over replies allocated with malloc(), so they must go back through free(), not delete.
// A null reply, which means the request failed, may be passed in too.
template <typename Reply> ReplyPtr<Reply> owned(Reply *reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    // The 0 makes the server create a name it does not know yet, so XCB_ATOM_NONE comes back only
    // when the request itself fails.
    const auto reply = owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Whether the running window manager lists `feature` among the hints it supports.
bool managerSupports(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t feature)
{
    const auto reply = owned(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0,
                         4096),
        nullptr));
    // A property that does not exist arrives as a reply of format 0, not as a null reply.
    if (!reply || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    // The length is in bytes and an atom takes four: 240 bytes are 60 atoms.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, feature) != atoms + count;
}

// The window's _NET_FRAME_EXTENTS once the manager has set it.
std::optional<QMargins> frameExtents(xcb_connection_t *connection, xcb_window_t window,
                                     xcb_atom_t extents)
{
    const auto reply = owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    // Left, right, top, bottom.
    const auto *widths = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    // QMargins takes left, top, right, bottom, so the middle two change places: 4, 5, 28, 6 in the
    // property becomes QMargins(4, 28, 5, 6).
    return QMargins(static_cast<int>(widths[0]), static_cast<int>(widths[2]),
                    static_cast<int>(widths[1]), static_cast<int>(widths[3]));
}

xcb_window_t rootOf(xcb_connection_t *connection, xcb_window_t window)
{
    const auto reply =
        owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    return reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
}

} // namespace

QMargins expectedFrameMargins(const QWindow &window)
{
    // Other platforms than xcb may offer the X11 interface too (offscreen does) with no window
    // of theirs on an X server.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The handle is checked because winId() below would otherwise create the native window as a
    // side effect.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !window.handle())
        return {};
    xcb_connection_t *connection = x11->connection();
    if (!connection)
        return {};
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = rootOf(connection, id);
    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (root == XCB_WINDOW_NONE || !managerSupports(connection, root, request))
        return {};
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    if (const auto known = frameExtents(connection, id, extents))
        return *known;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    // The manager listens on the root window with these two masks, so the event goes there and
    // names the window it is about in its own field.
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);

    const auto deadline = std::chrono::steady_clock::now() + answerTimeout;
    // The property is read before the first sleep, so a quick answer costs no delay.
    do {
        if (const auto answer = frameExtents(connection, id, extents))
            return *answer;
        std::this_thread::sleep_for(pollInterval);
    } while (std::chrono::steady_clock::now() < deadline);
    return {};
}

} // namespace controls
