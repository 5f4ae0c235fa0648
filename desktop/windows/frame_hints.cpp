#include "desktop/frame_hints.h"

#include <QWidget>

namespace desktop {

Qt::WindowFlags fixedFrameFlags(TitleButtons buttons)
{
    // Without the fixed-size hint Qt gives every window a thick, sizing border; with it the border
    // is the thin dialog frame. No window menu hint: no menu, minimise, maximise or close box.
    // A close box alone stands in a dialog's caption without a window menu or an icon.
    const Qt::WindowFlags caption =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
    return buttons == TitleButtons::CloseOnly ? caption | Qt::WindowCloseButtonHint : caption;
}

void askForFixedFrame(QWidget &, TitleButtons) {}

void useFixedMessageBoxFrame(QWidget &box)
{
    box.setWindowFlags(Qt::Dialog | fixedFrameFlags(TitleButtons::None));
}

} // namespace desktop
