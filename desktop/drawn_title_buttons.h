#pragma once

class QWidget;

namespace desktop {

// On Wayland, where the compositor leaves the title bar to the program (weston, GNOME), Qt draws
// it itself, with minimise, maximise and close buttons on every window whatever its flags ask.
// For `window` the first two then change nothing: the window is shown again at once as it was.
// A maximised fixed window would break the protocol (its size cannot follow the maximised one,
// and weston then ends the program), and a minimised one could never be brought back by the
// program, nor at all under a compositor without a task bar. Call once, before the window is
// first shown; on any other platform it does nothing.
void disarmDrawnTitleButtons(QWidget &window);

} // namespace desktop
