#pragma once

#include <QMargins>

class QWindow;

namespace controls {

// The frame the window manager will put around `window`, a created top-level window that is not
// yet mapped, as the manager itself reports it when asked (the extended window manager hint
// _NET_REQUEST_FRAME_EXTENTS). Null margins where the program does not run on X11, no manager
// runs, or it does not answer within a tenth of a second.
QMargins expectedFrameMargins(const QWindow &window);

} // namespace controls
