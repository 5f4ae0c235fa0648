#pragma once

class QWidget;

namespace desktop {

// Under an X window manager: what the manager's own buttons do to `window` whatever its hints
// ask, undone where it would leave the window of no use. A shaded window (xfwm4's shade button,
// the wheel over an openbox title bar, kwin_x11's window menu) is unshaded at once: only its
// title bar would be left, which no learner knows to open again. A window minimised while no
// other window of the program is on the screen (the name prompt always, the menu on its own)
// comes back at once, restored and active: without a task bar nothing would bring it back, and
// the program would go on running with no window. Call once, before the window is first shown.
void guardManagerButtons(QWidget &window);

} // namespace desktop
