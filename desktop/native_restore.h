#pragma once

class QWidget;

namespace desktop {

// The window system's part of bringBack() for a visible window, asked of the system by what it
// says of the window. True where the window has been shown to the learner by it alone (Wayland's
// show anew); otherwise Qt's restore, raise and activation follow.
bool restoreNatively(QWidget &window);

} // namespace desktop
