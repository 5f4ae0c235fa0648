#include "desktop/native_restore.h"

#include <QWidget>

#include <windows.h>

namespace desktop {

bool restoreNatively(QWidget &window)
{
    // Qt restores by the state it last heard of, which the window's own can be ahead of (a
    // minimise through the title bar or the task bar): the window's own state tells.
    const HWND handle = reinterpret_cast<HWND>(window.winId());
    if (IsIconic(handle) || IsZoomed(handle))
        ShowWindow(handle, SW_RESTORE);
    return false;
}

} // namespace desktop
