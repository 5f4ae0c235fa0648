#include "desktop/frame_hints.h"

namespace desktop {

// Qt draws the frame in the page from the flags alone: a title bar with only the buttons asked
// for, and no sizing handles on a window of fixed size.
Qt::WindowFlags fixedFrameFlags(TitleButtons buttons)
{
    const Qt::WindowFlags caption = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    return buttons == TitleButtons::CloseOnly ? caption | Qt::WindowCloseButtonHint : caption;
}

void askForFixedFrame(QWidget &, TitleButtons) {}

void useFixedMessageBoxFrame(QWidget &) {}

} // namespace desktop
