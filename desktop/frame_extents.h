#pragma once

#include <QMargins>

#include <optional>

class QWindow;

namespace desktop {

// The frame the window system will put around `window`, a created top-level window that is not
// yet shown. On X11 the window manager itself reports it when asked (the extended window manager
// hint _NET_REQUEST_FRAME_EXTENTS); null margins where no manager offers that, and on Wayland;
// none where a manager that offers it has not answered within a second (a very busy machine):
// it will frame the window, in a frame not known yet. On Windows it is the frame of the
// window's style.
std::optional<QMargins> expectedFrameMargins(const QWindow &window);

// The frame the X window manager reports for `window` in the X event `xcbEvent`, if that event
// is the manager setting it (a change of _NET_FRAME_EXTENTS, as when it frames the window on
// mapping).
std::optional<QMargins> reportedFrameMargins(const QWindow &window, const void *xcbEvent);

} // namespace desktop
