#pragma once

#include <functional>

class QLineEdit;
class QMenu;

namespace controls {

class Memo;

// The context menu Qt gives an editable box, with its items, texts (translated as Qt's own),
// icons and enabled states, except that Paste is enabled by `canPaste` and does `paste`: Qt's
// own menu reads the clipboard while it is built, to enable its Paste, and waits for a holder
// that does not answer. The menu is unshown, deletes itself once closed, and belongs to the box
// (to the memo's viewport, as Qt's does).
QMenu *editMenu(QLineEdit *line, bool canPaste, const std::function<void()> &paste);
QMenu *editMenu(Memo *memo, bool canPaste, const std::function<void()> &paste);

} // namespace controls
