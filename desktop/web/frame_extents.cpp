#include "desktop/frame_extents.h"

#include <QWindow>

namespace desktop {

std::optional<QMargins> expectedFrameMargins(const QWindow &window)
{
    // The frame is Qt's own title bar and border in the page, known as soon as the window's
    // element exists, shown or not.
    return window.handle() ? window.frameMargins() : QMargins();
}

std::optional<QMargins> reportedFrameMargins(const QWindow &, const void *)
{
    return std::nullopt;
}

} // namespace desktop
