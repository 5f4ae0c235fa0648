#include "desktop/native_restore.h"

#include <QWidget>

#include <windows.h>

namespace desktop {

bool restoreNatively(QWidget &window)
{
    // Qt restores by the state it last heard of, which the window's own can be ahead of (a
    // minimise through the title bar or the task bar): the window's own state tells.
    const HWND handle = reinterpret_cast<HWND>(window.winId());
    if (IsIconic(handle) || IsZoomed(handle)) {
        ShowWindow(handle, SW_RESTORE);
    } else if (GetForegroundWindow() != handle) {
        // Under Wine an X window manager can minimise a window without Windows hearing of it:
        // shown anew, the window is mapped again whatever the manager did.
        ShowWindow(handle, SW_HIDE);
        ShowWindow(handle, SW_SHOWNORMAL);
    }
    return false;
}

} // namespace desktop
