#pragma once

#include <QClipboard>
#include <QString>

#include <chrono>
#include <optional>

namespace desktop {

// The text on the X11 selection that `mode` names, the clipboard (QClipboard::Clipboard: X's
// CLIPBOARD) or the text last selected (QClipboard::Selection: X's PRIMARY), asked of the program
// that holds it over a connection of our own to the X server (the one the DISPLAY variable names),
// waiting at most `patience` in all for its answers, a long text sent in parts included. Nothing
// when no answer came in time, the holder has no text for it, no X server can be reached or X has
// no such selection; an empty text when the selection is empty. Qt's own clipboard waits up to 5 s
// for each answer, and the window stands still meanwhile. Not for a selection this program holds:
// its answers come from its own event loop, which waits here.
std::optional<QString> x11ClipboardText(QClipboard::Mode mode, std::chrono::milliseconds patience);

} // namespace desktop
