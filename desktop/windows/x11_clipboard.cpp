#include "desktop/x11_clipboard.h"

namespace desktop {

// No X server is reached from Windows, whose clipboard Qt reads at once.
std::optional<QString> x11ClipboardText(QClipboard::Mode, std::chrono::milliseconds)
{
    return std::nullopt;
}

} // namespace desktop
