/*
 * Reads what the window manager has done to a window and asks it to undo that. Reading waits for
 * the server's replies to one property after another and gathers them into a ManagerState. Asking
 * sends client messages to the root window, which the manager acts on in its own time, so a state
 * read straight afterwards may still be the old one. Both sides share one table of atoms, filled
 * on first use and kept for the process.
 */
#include "desktop/linux/manager_state.h"

#include "desktop/linux/x11.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace desktop::x11 {

namespace {

// Filled by position from the list of names in stateAtoms(): a field added or moved here must be
// added or moved there and in the final initialiser as well.
struct StateAtoms
{
    xcb_atom_t wmState;        // WM_STATE
    xcb_atom_t netState;       // _NET_WM_STATE
    xcb_atom_t hidden;         // _NET_WM_STATE_HIDDEN
    xcb_atom_t shaded;         // _NET_WM_STATE_SHADED
    xcb_atom_t fullScreen;     // _NET_WM_STATE_FULLSCREEN
    xcb_atom_t maximisedVert;  // _NET_WM_STATE_MAXIMIZED_VERT
    xcb_atom_t maximisedHorz;  // _NET_WM_STATE_MAXIMIZED_HORZ
    xcb_atom_t desktop;        // _NET_WM_DESKTOP
    xcb_atom_t currentDesktop; // _NET_CURRENT_DESKTOP
};

const StateAtoms &stateAtoms(xcb_connection_t *connection)
{
    // Runs once, with the connection of the first caller; later calls get the same atoms whatever
    // connection they pass.
    static const StateAtoms atoms = [connection] {
        constexpr std::array names{"WM_STATE",
                                   "_NET_WM_STATE",
                                   "_NET_WM_STATE_HIDDEN",
                                   "_NET_WM_STATE_SHADED",
                                   "_NET_WM_STATE_FULLSCREEN",
                                   "_NET_WM_STATE_MAXIMIZED_VERT",
                                   "_NET_WM_STATE_MAXIMIZED_HORZ",
                                   "_NET_WM_DESKTOP",
                                   "_NET_CURRENT_DESKTOP"};
        // All the questions are sent before the first answer is read, so the nine names cost about
        // one round trip and not nine.
        std::array<xcb_intern_atom_cookie_t, names.size()> cookies{};
        std::transform(names.begin(), names.end(), cookies.begin(),
                       [connection](const char *name) { return internAtom(connection, name); });
        std::array<xcb_atom_t, names.size()> found{};
        std::transform(
            cookies.begin(), cookies.end(), found.begin(),
            [connection](xcb_intern_atom_cookie_t cookie) { return atomOf(connection, cookie); });
        return StateAtoms{found[0], found[1], found[2], found[3], found[4],
                          found[5], found[6], found[7], found[8]};
    }();
    return atoms;
}

using PropertyReply = Reply<xcb_get_property_reply_t>;

PropertyReply property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name,
                       xcb_atom_t type)
{
    // The longest list read here is the states: 32 of them are more than any manager sets.
    return owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, type, 0, 32), nullptr));
}

// The first 32-bit item of a property, if it has one.
bool firstItem(const PropertyReply &reply, std::uint32_t &item)
{
    // A missing property has format 0, and one of another type than asked for comes back without
    // items; in both cases `item` keeps its value.
    if (!reply || reply->format != 32 || reply->value_len == 0)
        return false;
    item = *static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    return true;
}

xcb_window_t rootOf(xcb_connection_t *connection, xcb_window_t window)
{
    const auto tree =
        owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    // The query fails when the window no longer exists; the caller then gets XCB_WINDOW_NONE.
    return tree ? tree->root : xcb_window_t(XCB_WINDOW_NONE);
}

// A request to the manager about `window`, sent to the root window as the extended window
// manager hints ask.
void askManager(xcb_connection_t *connection, xcb_window_t root, xcb_window_t window,
                xcb_atom_t type, std::array<std::uint32_t, 4> data)
{
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = type;
    // Four of the message's five items are filled; the fifth stays zero from the initialisation.
    std::copy(data.begin(), data.end(), request.data.data32);
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&request));
}

constexpr std::uint32_t removeState = 0;
// Names the sender as an ordinary application. It goes fourth in a state request but second in a
// desktop request.
constexpr std::uint32_t fromApplication = 1;
// The desktop number of a window shown on every desktop, which therefore is never elsewhere.
constexpr std::uint32_t allDesktops = 0xFFFFFFFF;
constexpr std::uint32_t iconicState = 3; // WM_STATE's IconicState

// Takes the root so that a caller who has it already saves a query, and only queues the messages:
// flushing is left to the caller. The states are removed without first reading which are set.
void askForPlainState(xcb_connection_t *connection, xcb_window_t root, xcb_window_t window)
{
    const StateAtoms &atoms = stateAtoms(connection);
    // Two states a request, as the hints allow.
    askManager(connection, root, window, atoms.netState,
               {removeState, atoms.shaded, atoms.fullScreen, fromApplication});
    askManager(connection, root, window, atoms.netState,
               {removeState, atoms.maximisedVert, atoms.maximisedHorz, fromApplication});
}

} // namespace

// Waits for several round trips, so the fields aren't from one single instant. A reply that fails
// leaves its fields false: for a window that is gone, `mapped` is false and so onScreen() is too.
ManagerState managerState(xcb_connection_t *connection, xcb_window_t window)
{
    const StateAtoms &atoms = stateAtoms(connection);
    ManagerState state;
    const auto attributes = owned(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr));
    // Viewable asks more than mapped: the window's ancestors must be mapped too, among them a
    // frame the manager has put around it.
    state.mapped = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::uint32_t wmState = 0;
    state.iconic = firstItem(property(connection, window, atoms.wmState, atoms.wmState), wmState) &&
                   wmState == iconicState;
    const PropertyReply netState = property(connection, window, atoms.netState, XCB_ATOM_ATOM);
    if (netState && netState->format == 32) {
        const auto *states =
            static_cast<const xcb_atom_t *>(xcb_get_property_value(netState.get()));
        // Here the length counts items, not bytes: a 12-byte list has value_len 3, and the end
        // lies three atoms on.
        const auto *end = states + netState->value_len;
        const auto holds = [&](xcb_atom_t atom) { return std::find(states, end, atom) != end; };
        state.hidden = holds(atoms.hidden);
        state.shaded = holds(atoms.shaded);
        state.resized =
            holds(atoms.fullScreen) || holds(atoms.maximisedVert) || holds(atoms.maximisedHorz);
    }
    std::uint32_t desktop = 0;
    std::uint32_t current = 0;
    // The order saves work: the root and its current desktop are asked for only when the window
    // has a desktop of its own. Desktop 1 with 0 current gives true; 0xFFFFFFFF, or either number
    // missing, gives false.
    state.elsewhere =
        firstItem(property(connection, window, atoms.desktop, XCB_ATOM_CARDINAL), desktop) &&
        desktop != allDesktops &&
        firstItem(property(connection, rootOf(connection, window), atoms.currentDesktop,
                           XCB_ATOM_CARDINAL),
                  current) &&
        desktop != current;
    return state;
}

void askForPlainState(xcb_connection_t *connection, xcb_window_t window)
{
    askForPlainState(connection, rootOf(connection, window), window);
    xcb_flush(connection);
}

// Requests go out in order: states off, then the move to the current desktop, then the mapping, so
// that the window is asked for where the learner is. If the manager doesn't publish a current
// desktop, the move is left out and the rest still happens.
void askToBringBack(xcb_connection_t *connection, xcb_window_t window)
{
    const StateAtoms &atoms = stateAtoms(connection);
    const xcb_window_t root = rootOf(connection, window);
    askForPlainState(connection, root, window);
    std::uint32_t current = 0;
    if (firstItem(property(connection, root, atoms.currentDesktop, XCB_ATOM_CARDINAL), current))
        askManager(connection, root, window, atoms.desktop, {current, fromApplication, 0, 0});
    // Mapping a minimised window is how a client asks for it back (ICCCM 4.1.4); mapping a
    // mapped one changes nothing.
    xcb_map_window(connection, window);
    // Nothing after the mapping waits for a reply, so without this it could stay in the buffer and
    // the window stay away.
    xcb_flush(connection);
}

} // namespace desktop::x11
