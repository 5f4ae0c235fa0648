#pragma once

namespace controls {

// On X11, every paste into an editable box from another program gives up after a second, leaving
// the box as it was: a paste key (Ctrl+V, Shift+Insert), the context menu, whose opening reads the
// clipboard to enable Paste, and the middle mouse button, which pastes the text last selected.
// The program reads the clipboard itself (x11ClipboardText): Qt's own clipboard would hold the
// window up to 5 s for each answer of a holder that has stopped or gone, 15 s in all for one
// Ctrl+V or one menu. What the program holds itself is left to Qt, which answers it from memory.
// Call once, after the application object is made; elsewhere than on X11 it does nothing.
void boundPastes();

} // namespace controls
