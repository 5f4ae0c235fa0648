/*
 * Tries the native restore on a visible window first; a hidden window, or a false result, takes
 * the Qt calls instead.
 */
#include "desktop/bring_back.h"

#include "desktop/native_restore.h"

#include <QWidget>

namespace desktop {

void bringBack(QWidget &window)
{
    if (window.isVisible() && restoreNatively(window))
        return;
    window.setWindowState(window.windowState() &
                          ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace desktop
