#pragma once

class QWidget;

namespace controls {

// The buttons a fixed window's title bar may carry besides its caption.
enum class TitleButtons { None, CloseOnly };

// Asks the X window manager for a title bar and a single fixed border with only `buttons`: no
// window menu, minimise or maximise. Qt's window flags cannot say this: for a title bar without
// buttons Qt's X11 plugin writes only the Motif functions, and managers that read the Motif
// decorations (openbox, weston) then draw every button. Call it each time before the window is
// mapped (Qt writes its own hints again whenever the window's flags change); on any platform
// other than X11 it does nothing.
void askForFixedFrame(QWidget &window, TitleButtons buttons);

} // namespace controls
