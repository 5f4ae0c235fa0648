#pragma once

#include <xcb/xcb.h>

namespace desktop::x11 {

// What an X window manager has done to a window, read back from the properties it keeps on it
// (WM_STATE, _NET_WM_STATE, _NET_WM_DESKTOP): Qt's own window state misses shade and desktops,
// and falls behind when a manager combines them (minimised, then shaded).
struct ManagerState
{
    bool mapped = false;    // the client window is viewable
    bool iconic = false;    // WM_STATE Iconic: minimised
    bool hidden = false;    // _NET_WM_STATE_HIDDEN: minimised or shaded out of sight
    bool shaded = false;    // _NET_WM_STATE_SHADED
    bool resized = false;   // full screen or maximised in either direction
    bool elsewhere = false; // on another desktop than the current one

    // Shown as the program made it: a learner sees and can use it.
    bool onScreen() const { return mapped && !iconic && !hidden && !shaded && !elsewhere; }
};

ManagerState managerState(xcb_connection_t *connection, xcb_window_t window);

// Asks the manager, as a pager would, to take shade, full screen and maximise off the window.
void askForPlainState(xcb_connection_t *connection, xcb_window_t window);

// Asks the manager to show the window, out of any state it is in: plain, on the current desktop,
// mapped again if minimised.
void askToBringBack(xcb_connection_t *connection, xcb_window_t window);

} // namespace desktop::x11
