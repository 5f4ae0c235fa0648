#pragma once

#include <QMargins>

#include <optional>

class QWindow;

namespace controls {

// The frame the window manager will put around `window`, a created top-level window that is not
// yet mapped, as the manager itself reports it when asked (the extended window manager hint
// _NET_REQUEST_FRAME_EXTENTS). Null margins where the program does not run on X11, no manager
// runs, or it does not answer within a tenth of a second.
QMargins expectedFrameMargins(const QWindow &window);

// The frame the window manager reports for `window` in the X event `xcbEvent`, if that event is
// the manager setting it (a change of _NET_FRAME_EXTENTS, as when it frames the window on mapping).
std::optional<QMargins> reportedFrameMargins(const QWindow &window, const void *xcbEvent);

} // namespace controls
