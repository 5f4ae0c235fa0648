#pragma once

#include <QString>

#include <chrono>
#include <optional>

namespace desktop {

// The text on the X11 clipboard, asked of the program that holds it over a connection of our own
// to the X server (the one the DISPLAY variable names), waiting at most `patience` in all for its
// answers, a long text sent in parts included. Nothing when no answer came in time, the holder
// has no text for it or no X server can be reached; an empty text when the clipboard is empty.
// Qt's own clipboard waits up to 5 s for each answer, and the window stands still meanwhile.
// Not for a clipboard this program holds: its answers come from its own event loop, which waits
// here.
std::optional<QString> x11ClipboardText(std::chrono::milliseconds patience);

} // namespace desktop
