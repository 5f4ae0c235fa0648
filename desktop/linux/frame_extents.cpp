/*
 * Finds out how wide a frame the X window manager puts around a window. One entry point asks
 * ahead: it reads _NET_FRAME_EXTENTS, and where the manager offers the request but has set no
 * value, it sends the request and polls the property until it appears or a second has passed. The
 * other is fed raw xcb events and rereads the property when one of them says it changed. Both go
 * through the same query and decoder. Zero margins mean that no frame can be asked about, an empty
 * optional that no value is there.
 */
#include "desktop/frame_extents.h"

#include "desktop/linux/x11.h"

#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

namespace desktop {

namespace {

// A manager busy with a loaded machine can take a few tenths of a second to answer; the wait
// ends with its answer, so only a manager that never answers costs the whole second.
constexpr auto answerTimeout = std::chrono::seconds(1);
constexpr auto pollInterval = std::chrono::milliseconds(1);

using PropertyReply = x11::Reply<xcb_get_property_reply_t>;

PropertyReply propertyOf(xcb_connection_t *connection, xcb_get_property_cookie_t cookie)
{
    // No place is given for an error, so a failed request, such as one about a window already
    // gone, comes out as an empty reply; the readers below test for that.
    return x11::owned(xcb_get_property_reply(connection, cookie, nullptr));
}

xcb_get_property_cookie_t askFrameExtents(xcb_connection_t *connection, xcb_window_t window,
                                          xcb_atom_t extents)
{
    // Offset and length count 32-bit units: four of them are the 16 bytes that frameExtents()
    // insists on.
    return xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4);
}

// Whether the manager's list of the hints it supports (_NET_SUPPORTED) holds `feature`.
bool listsFeature(const PropertyReply &supported, xcb_atom_t feature)
{
    // Format is 0 where the property doesn't exist, and the cast below holds only for 32-bit
    // items.
    if (!supported || supported->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(supported.get()));
    // The length is in bytes, four to an atom: 240 bytes are 60 atoms.
    const int count = xcb_get_property_value_length(supported.get()) / 4;
    return std::find(atoms, atoms + count, feature) != atoms + count;
}

// The window's _NET_FRAME_EXTENTS once the manager has set it.
std::optional<QMargins> frameExtents(const PropertyReply &extents)
{
    if (!extents || extents->format != 32 || xcb_get_property_value_length(extents.get()) != 16)
        return std::nullopt;
    // Left, right, top, bottom.
    const auto *widths = static_cast<const uint32_t *>(xcb_get_property_value(extents.get()));
    // QMargins takes left, top, right, bottom, so the middle two change places: a property of 1,
    // 2, 30, 4 becomes QMargins(1, 30, 2, 4).
    return QMargins(static_cast<int>(widths[0]), static_cast<int>(widths[2]),
                    static_cast<int>(widths[1]), static_cast<int>(widths[3]));
}

} // namespace

std::optional<QMargins> expectedFrameMargins(const QWindow &window)
{
    xcb_connection_t *connection = x11::qtConnection();
    // The handle is tested before winId(), which would otherwise create the native window.
    if (!connection || !window.handle())
        return QMargins();
    const auto id = static_cast<xcb_window_t>(window.winId());
    // Each question goes out before any answer is read: two round trips to the server in all
    // before the request, however many questions.
    const auto geometryCookie = xcb_get_geometry(connection, id);
    const auto supportedCookie = x11::internAtom(connection, "_NET_SUPPORTED");
    const auto requestCookie = x11::internAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const auto extentsCookie = x11::internAtom(connection, "_NET_FRAME_EXTENTS");
    const auto geometry = x11::owned(xcb_get_geometry_reply(connection, geometryCookie, nullptr));
    const xcb_atom_t supported = x11::atomOf(connection, supportedCookie);
    const xcb_atom_t request = x11::atomOf(connection, requestCookie);
    const xcb_atom_t extents = x11::atomOf(connection, extentsCookie);
    if (!geometry)
        return QMargins();
    const auto listCookie =
        xcb_get_property(connection, 0, geometry->root, supported, XCB_ATOM_ATOM, 0, 4096);
    const auto knownCookie = askFrameExtents(connection, id, extents);
    const PropertyReply list = propertyOf(connection, listCookie);
    const std::optional<QMargins> known = frameExtents(propertyOf(connection, knownCookie));
    // Decided before the known value is looked at: extents found on the window count only under a
    // manager that lists the request.
    if (!listsFeature(list, request))
        return QMargins();
    if (known)
        return *known;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, geometry->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);

    const auto deadline = std::chrono::steady_clock::now() + answerTimeout;
    // Blocks the calling thread. The property is read at least once, and each round costs a round
    // trip to the server besides the pause.
    do {
        if (const auto answer =
                frameExtents(propertyOf(connection, askFrameExtents(connection, id, extents))))
            return *answer;
        std::this_thread::sleep_for(pollInterval);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

std::optional<QMargins> reportedFrameMargins(const QWindow &window, const void *xcbEvent)
{
    const auto &event = *static_cast<const xcb_generic_event_t *>(xcbEvent);
    // The top bit marks an event sent by another client: 156 and 28 are both a property notify.
    if ((event.response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
        return std::nullopt;
    const auto &change = reinterpret_cast<const xcb_property_notify_event_t &>(event);
    xcb_connection_t *connection = x11::qtConnection();
    if (!connection || change.window != static_cast<xcb_window_t>(window.winId()))
        return std::nullopt;
    static const xcb_atom_t extents =
        x11::atomOf(connection, x11::internAtom(connection, "_NET_FRAME_EXTENTS"));
    if (change.atom != extents)
        return std::nullopt;
    // The event carries no value, so the current one is fetched; a property that was deleted gives
    // an empty optional.
    return frameExtents(
        propertyOf(connection, askFrameExtents(connection, change.window, extents)));
}

} // namespace desktop
