#include "desktop/frame_extents.h"

#include <QWindow>

namespace desktop {

std::optional<QMargins> expectedFrameMargins(const QWindow &window)
{
    // Windows draws the frame that the window's own style asks for, and Qt works it out from
    // that style as soon as the native window exists, shown or not.
    return window.handle() ? window.frameMargins() : QMargins();
}

std::optional<QMargins> reportedFrameMargins(const QWindow &, const void *)
{
    return std::nullopt;
}

} // namespace desktop
