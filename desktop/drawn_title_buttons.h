#pragma once

class QWidget;

namespace desktop {

// Keeps the title-bar buttons that are drawn for `window` whatever its flags ask from leaving it
// of no use. On Wayland, where the compositor leaves the title bar to the program (weston, GNOME),
// Qt draws it itself, with minimise, maximise and close buttons on every window; the first two
// then change nothing: the window is shown again at once as it was. A maximised fixed window
// would break the protocol (its size cannot follow the maximised one, and weston then ends the
// program), and a minimised one could never be brought back by the program, nor at all under a
// compositor without a task bar. Under an X window manager a shaded window is unshaded at once,
// and one minimised while no other window of the program is on the screen comes back at once.
// Call once, before the window is first shown; on any other platform it does nothing.
void disarmDrawnTitleButtons(QWidget &window);

} // namespace desktop
