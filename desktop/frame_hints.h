#pragma once

#include <Qt>

class QWidget;

namespace desktop {

// The buttons a fixed window's title bar may carry besides its caption.
enum class TitleButtons { None, CloseOnly };

// The window flags of a window with a caption and a single fixed border with only `buttons`: no
// window menu, minimise or maximise. On Windows they make the border itself thin and fixed.
Qt::WindowFlags fixedFrameFlags(TitleButtons buttons);

// Asks the X window manager for a title bar and a single fixed border with only `buttons`: no
// window menu, minimise or maximise. Qt's window flags cannot say this: for a title bar without
// buttons Qt's X11 plugin writes only the Motif functions, and managers that read the Motif
// decorations (openbox, weston) then draw every button. Call it each time before the window is
// mapped (Qt writes its own hints again whenever the window's flags change); on any platform
// other than X11 it does nothing: there the flags above say it all.
void askForFixedFrame(QWidget &window, TitleButtons buttons);

// Gives a message box, not yet shown, the frame of the program's windows where the platform's
// own boxes would carry more (Windows: a window menu and a close box). A Linux window manager
// frames the box as it frames every dialog.
void useFixedMessageBoxFrame(QWidget &box);

} // namespace desktop
