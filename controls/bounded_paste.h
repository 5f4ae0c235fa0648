#pragma once

namespace controls {

// On X11, a paste key (Ctrl+V, Shift+Insert) in an editable box takes the clipboard's text as the
// program reads it itself, giving up after a second (x11ClipboardText): Qt's own clipboard would
// hold the window up to 5 s for each answer of a holder that has stopped or gone, 15 s in all
// for one Ctrl+V. A text that cannot be had in time leaves the box as it was. A clipboard the
// program holds itself, and the pastes of the context menu and the middle mouse button, are left
// to Qt. Call once, after the application object is made; elsewhere than on X11 it does nothing.
void boundPastes();

} // namespace controls
