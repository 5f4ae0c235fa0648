/*
 * Brings a visible window back by its platform's own means, and tells the caller whether Qt's
 * restore must still follow.
 */
#include "desktop/native_restore.h"

#include "desktop/platform.h"

#include "desktop/linux/manager_state.h"
#include "desktop/linux/show_anew.h"
#include "desktop/linux/x11.h"

#include <QWidget>

namespace desktop {

bool restoreNatively(QWidget &window)
{
    if (platform() == Platform::Wayland) {
        showAnew(window);
        return true;
    }
    // internalWinId() makes no native window where none exists, as winId() would.
    if (xcb_connection_t *connection = x11::qtConnection())
        x11::askToBringBack(connection, static_cast<xcb_window_t>(window.internalWinId()));
    return false;
}

} // namespace desktop
