#pragma once

namespace desktop {

// The window system the program's windows are on, as Qt's platform plugin says: the one place
// that tells X11 from Wayland. Every other plugin (Windows, offscreen) is Other.
enum class Platform { X11, Wayland, Other };

// Once the application object is made.
Platform platform();

} // namespace desktop
