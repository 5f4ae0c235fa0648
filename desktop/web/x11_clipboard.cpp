#include "desktop/x11_clipboard.h"

namespace desktop {

// No X server is reached from the page: Qt reads the browser's clipboard in its paste event.
std::optional<QString> x11ClipboardText(QClipboard::Mode, std::chrono::milliseconds)
{
    return std::nullopt;
}

} // namespace desktop
