#pragma once

class QWidget;

namespace desktop {

// Shows `window` to the learner out of whatever state the window manager or the system has left
// it in (minimised, shaded, full screen, maximised, on another desktop, or several of these at
// once): restored, on the current desktop, in front and active. A hidden window is shown. Under
// X the manager is asked by what it says of the window, not by what Qt believes; on Windows the
// system's own state of the window is restored; a Wayland window is shown anew, the only way back
// there. A dialog's exec() goes on.
void bringBack(QWidget &window);

} // namespace desktop
